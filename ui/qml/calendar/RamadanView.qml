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
    //% "Ramadan Countdown"
    title: qsTrId("ramadanTitle")
    cardWidth: 560

    // A unit's name under its count, in the form the count takes.
    function unitName(unit, n) {
        switch (unit) {
        case "rmdDays":
            //% "Days"
            return qsTrId("rmdUnitDays", n)
        case "rmdHours":
            //% "Hours"
            return qsTrId("rmdUnitHours", n)
        case "rmdMins":
            //% "Min"
            return qsTrId("rmdUnitMins", n)
        default:
            //% "Sec"
            return qsTrId("rmdUnitSecs", n)
        }
    }

    NvText {
        //% "Estimated from the tabular calendar — confirm with your local mosque."
        text: qsTrId("ramadanNote")
        color: Theme.textMuted
        font.pixelSize: Theme.px(12)
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
    }

    Eyebrow {
        objectName: "rmdEyebrow"
        text: I18n.inDigits(RamadanController.rmdEyebrow, I18n.digits)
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
            model: ["rmdDays", "rmdHours", "rmdMins", "rmdSecs"]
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
                        objectName: unit.modelData
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: I18n.inDigits(RamadanController[unit.modelData], I18n.digits)
                        pixelSize: 40
                        weight: Font.ExtraBold
                        color: Theme.goldText
                    }
                    NvText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: view.unitName(unit.modelData, Number(RamadanController[unit.modelData]) || 0).toUpperCase()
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
        text: I18n.inDigits(RamadanController.rmdDate, I18n.digits)
        color: Theme.textSoft
        font.pixelSize: Theme.px(13)
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
        Layout.bottomMargin: 4
    }
}
