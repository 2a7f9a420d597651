// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// The program's window size and ground, one line of text that changes every second, as large as the
// program's clock.
Window {
    title: "Bare window"
    width: 1280
    height: 820
    visible: true
    color: "#070d16"

    Text {
        id: clock
        x: 24
        y: 70
        color: "#ffffff"
        font.pixelSize: 56
        font.weight: Font.ExtraBold
        text: Qt.formatTime(new Date(), "h:mm:ss AP")
    }
    Timer {
        interval: 1000
        running: true
        repeat: true
        onTriggered: clock.text = Qt.formatTime(new Date(), "h:mm:ss AP")
    }
}
