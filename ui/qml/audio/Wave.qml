// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts

// 40 gold bars, 6 px high at rest; while playing each swings to 30 px and back in 1.1 s, the bars
// in positions 3, 6, 9 … 0.2 s late and those in 1, 4, 7 … 0.45 s late.
Item {
    id: wave
    property bool playing: false
    implicitHeight: 32
    implicitWidth: 40 * 3 + 39 * 2
    Layout.minimumWidth: 40 * 3 + 39
    clip: true
    LayoutMirroring.enabled: false

    Row {
        objectName: "bars"
        anchors.verticalCenter: parent.verticalCenter
        spacing: Math.max(1, (wave.width - 40 * 3) / 39)
        Repeater {
            model: 40
            Rectangle {
                id: bar
                required property int index
                width: 3
                height: 6
                radius: 2
                color: Theme.gold
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                readonly property int delay: index % 3 === 2 ? 200 : index % 3 === 0 ? 450 : 0
                SequentialAnimation {
                    running: wave.playing
                    onRunningChanged: if (!running) bar.height = 6
                    PauseAnimation { duration: bar.delay }
                    SequentialAnimation {
                        loops: Animation.Infinite
                        NumberAnimation { target: bar; property: "height"; from: 6; to: 30; duration: 550; easing.type: Easing.InOutQuad }
                        NumberAnimation { target: bar; property: "height"; from: 30; to: 6; duration: 550; easing.type: Easing.InOutQuad }
                    }
                }
            }
        }
    }
}
