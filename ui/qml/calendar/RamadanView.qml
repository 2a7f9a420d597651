// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Noorvale

// The countdown to the first of Ramadan, or during Ramadan to Eid al-Fitr.
ViewLayer {
    id: view
    viewId: "ramadanView"
    closeId: "ramadanClose"
    title: I18n.strings.ramadanTitle
    cardWidth: 560

    NvText {
        text: "Estimated from the tabular calendar — confirm with your local mosque."
        color: Theme.textMuted
        font.pixelSize: Theme.px(12)
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
    }

    Eyebrow {
        objectName: "rmdEyebrow"
        text: RamadanController.rmdEyebrow
        font.pixelSize: Theme.px(13)
        Layout.alignment: Qt.AlignHCenter
        horizontalAlignment: Text.AlignHCenter
        Layout.topMargin: 6
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        LayoutMirroring.enabled: false // days, hours, minutes, seconds read left to right
        LayoutMirroring.childrenInherit: true
        Repeater {
            model: [["rmdDays", "Days"], ["rmdHours", "Hours"], ["rmdMins", "Min"], ["rmdSecs", "Sec"]]
            Rectangle {
                id: unit
                required property var modelData
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: 104
                radius: 14
                color: Theme.fill
                border.width: 1
                border.color: Theme.hairline
                Column {
                    anchors.centerIn: parent
                    spacing: 4
                    TabularText {
                        objectName: unit.modelData[0]
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: RamadanController[unit.modelData[0]]
                        pixelSize: 40
                        weight: Font.ExtraBold
                        color: Theme.goldText
                    }
                    NvText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: unit.modelData[1].toUpperCase()
                        color: Theme.textMuted
                        font.pixelSize: Theme.px(11)
                        font.weight: Font.ExtraBold
                        font.letterSpacing: 1.2
                    }
                }
            }
        }
    }

    NvText {
        objectName: "rmdDate"
        text: RamadanController.rmdDate
        color: Theme.textSoft
        font.pixelSize: Theme.px(13)
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
        Layout.bottomMargin: 4
    }
}
