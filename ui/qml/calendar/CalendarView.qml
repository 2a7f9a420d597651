// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Noorvale

// The monthly timetable: one row per day, today's row and Fridays marked, paged month by month.
ViewLayer {
    id: view
    viewId: "calendarView"
    closeId: "calClose"
    title: I18n.strings.calModalTitle
    cardWidth: 1000

    // Share of the table's width per column: date, day, Hijri, then the six times.
    readonly property var columns: [0.085, 0.07, 0.125, 0.12, 0.12, 0.12, 0.12, 0.12, 0.12]
    readonly property var heads: ["colDate", "colDay", "colHijri", "colFajr", "colSunrise", "colDhuhr", "colAsr",
                                  "colMaghrib", "colIsha"]

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        PillButton {
            objectName: "calPrev"
            text: I18n.rtl ? "›" : "‹"
            Accessible.name: I18n.strings.a11yPrevMonth
            font.pixelSize: Theme.px(15)
            onClicked: CalendarController.calPrev()
        }
        NvText {
            objectName: "calMonthLabel"
            text: CalendarController.calMonthLabel
            font.pixelSize: Theme.px(17)
            font.weight: Font.ExtraBold
            Layout.minimumWidth: 150
            horizontalAlignment: Text.AlignHCenter
        }
        PillButton {
            objectName: "calNext"
            text: I18n.rtl ? "‹" : "›"
            Accessible.name: I18n.strings.a11yNextMonth
            font.pixelSize: Theme.px(15)
            onClicked: CalendarController.calNext()
        }
        PillButton { objectName: "calToday"; text: I18n.strings.thisMonth; onClicked: CalendarController.calToday() }
        Item { Layout.fillWidth: true }
        PillButton { objectName: "calSavePdf"; text: I18n.strings.savePdf; emoji: "📄"; onClicked: CalendarController.calSavePdf() }
        GoldButton { objectName: "calPrint"; text: I18n.strings.printCalendar; onClicked: CalendarController.calPrint() }
    }

    // Two rows, so the longest labels (French, Urdu) fit at 1024 px.
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        NvText {
            objectName: "calLocLine"
            text: CalendarController.calLocLine
            color: Theme.textSoft
            font.pixelSize: Theme.px(12)
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
        PillButton { objectName: "calSaveIcs"; text: I18n.strings.addIcs; emoji: "🗓️"; onClicked: CalendarController.calSaveIcs() }
    }

    Rectangle {
        id: table
        Layout.fillWidth: true
        implicitHeight: tableColumn.implicitHeight
        radius: 10
        color: "transparent"
        border.width: 1
        border.color: Theme.hairline
        clip: true
        // Read as a table: a row of column heads, then a row a day, each cell "head: value".
        Accessible.role: Accessible.Table
        Accessible.name: CalendarController.calMonthLabel
        Accessible.ignored: !enabled

        Column {
            id: tableColumn
            width: parent.width

            Rectangle {
                width: parent.width
                height: 30
                color: Theme.fill
                Accessible.role: Accessible.Row
                Accessible.name: view.heads.map(k => I18n.strings[k]).join(", ")
                Accessible.ignored: !enabled
                Row {
                    anchors.fill: parent
                    Repeater {
                        model: view.heads
                        NvText {
                            required property var modelData
                            required property int index
                            width: table.width * view.columns[index]
                            height: 30
                            leftPadding: 10
                            rightPadding: 6
                            verticalAlignment: Text.AlignVCenter
                            text: I18n.strings[modelData]
                            Accessible.role: Accessible.ColumnHeader
                            color: Theme.textMuted
                            font.pixelSize: Theme.px(11)
                            font.weight: Font.ExtraBold
                            font.letterSpacing: 0.6
                        }
                    }
                }
            }

            Column {
                objectName: "calBody"
                width: parent.width
                Repeater {
                    model: CalendarController.calBody
                    Rectangle {
                        id: rowItem
                        required property var modelData
                        required property int index
                        objectName: "calRow_" + index
                        readonly property bool today: modelData.today
                        readonly property bool fri: modelData.fri
                        width: tableColumn.width
                        height: 27
                        color: today ? Theme.goldSoft : "transparent"
                        readonly property var cells: [modelData.date, modelData.day, modelData.hijri].concat(modelData.times)
                        Accessible.role: Accessible.Row
                        Accessible.name: cells.join(", ")
                        Accessible.selected: today
                        Accessible.ignored: !enabled
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 1
                            color: Theme.hairline
                        }
                        Row {
                            anchors.fill: parent
                            Repeater {
                                model: rowItem.cells
                                NvText {
                                    required property var modelData
                                    required property int index
                                    width: table.width * view.columns[index]
                                    height: 27
                                    leftPadding: 10
                                    rightPadding: 6
                                    verticalAlignment: Text.AlignVCenter
                                    text: modelData
                                    Accessible.role: Accessible.Cell
                                    Accessible.name: I18n.strings[view.heads[index]] + I18n.colon + modelData
                                    font.pixelSize: Theme.px(12)
                                    font.weight: rowItem.today || (index === 1 && rowItem.fri) ? Font.ExtraBold : Font.Medium
                                    color: index === 1 && rowItem.fri ? Theme.goldText
                                           : index === 2 ? Theme.textSoft : Theme.text
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    NvText {
        objectName: "printFoot"
        text: CalendarController.printFoot
        color: Theme.textMuted
        font.pixelSize: Theme.px(11)
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
    }
}
