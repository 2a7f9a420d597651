// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Noorvale

Card {
    objectName: "calendarCard"

    RowLayout {
        Layout.fillWidth: true
        Eyebrow {
            text: I18n.strings.calTitle
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
        }
        NvText {
            objectName: "hijriMonth"
            text: DashboardController.hijriMonth
            color: Theme.textSoft
            font.pixelSize: Theme.px(12)
            font.weight: Font.Bold
        }
    }

    GridLayout {
        objectName: "hijriStrip"
        Layout.fillWidth: true
        columns: 7
        columnSpacing: 4
        Repeater {
            model: DashboardController.hijriStrip
            Rectangle {
                id: stripDay
                required property var modelData
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: 32
                radius: 8
                color: modelData.today ? Theme.goldStrong : Theme.fill
                NvText {
                    anchors.centerIn: parent
                    text: String(stripDay.modelData.day)
                    font.pixelSize: Theme.px(13)
                    font.weight: stripDay.modelData.today ? Font.ExtraBold : Font.Bold
                    color: stripDay.modelData.today ? Theme.textOnGold : Theme.textMuted
                }
            }
        }
    }

    Repeater {
        model: [["fasting", "sunnah"], ["ayyam", "monthly"]]
        RowLayout {
            id: fastRow
            required property var modelData
            Layout.fillWidth: true
            NvText {
                text: I18n.strings[fastRow.modelData[0]]
                color: Theme.textSoft
                font.pixelSize: Theme.px(12)
                Layout.fillWidth: true
            }
            NvText {
                text: I18n.strings[fastRow.modelData[1]]
                color: Theme.goldText
                font.pixelSize: Theme.px(11)
                font.weight: Font.Bold
            }
        }
    }

    PillButton {
        objectName: "btnOpenCalendar"
        text: I18n.strings.viewMonthly
        Layout.fillWidth: true
        onClicked: Shell.openView("calendarView")
    }
}
