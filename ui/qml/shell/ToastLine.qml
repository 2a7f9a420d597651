// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Noorvale

// One line at the bottom centre, above everything, transparent to the pointer.
Rectangle {
    id: toast
    objectName: "toast"
    // Announced: a screen reader speaks an alert as it appears.
    Accessible.role: Accessible.AlertMessage
    Accessible.name: Toast.text
    opacity: Toast.shown ? 1 : 0
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 150 } }
    implicitWidth: Math.min(line.implicitWidth + 32, 720)
    implicitHeight: line.implicitHeight + 18
    radius: height / 2
    color: Theme.light ? "#0d2a20" : "#1a2536"
    border.width: 1
    border.color: Theme.goldRing
    NvText {
        id: line
        objectName: "toastText"
        spoken: false
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 688)
        text: Toast.text
        color: "#ffffff"
        font.pixelSize: Theme.px(13)
        font.weight: Font.DemiBold
    }
}
