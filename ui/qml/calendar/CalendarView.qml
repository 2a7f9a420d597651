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
    //% "Monthly prayer calendar"
    title: qsTrId("calModalTitle")
    cardWidth: 1000

    // Share of the table's width per column: date, day, Hijri, then the six times.
    // A fixed iqamah's column shares the times' width with them.
    readonly property var columns: {
        const times = 6 + CalendarController.calIqamahHeads.length
        return [0.085, 0.07, 0.125].concat(Array(times).fill(0.72 / times))
    }
    readonly property var heads: [
        //% "Date"
        QT_TRID_NOOP("colDate"),
        //% "Day"
        QT_TRID_NOOP("colDay"),
        //% "Hijri"
        QT_TRID_NOOP("colHijri"),
        //% "Fajr"
        QT_TRID_NOOP("colFajr"),
        //% "Sunrise"
        QT_TRID_NOOP("colSunrise"),
        //% "Dhuhr"
        QT_TRID_NOOP("colDhuhr"),
        //% "Asr"
        QT_TRID_NOOP("colAsr"),
        //% "Maghrib"
        QT_TRID_NOOP("colMaghrib"),
        //% "Isha"
        QT_TRID_NOOP("colIsha")
    ]
    readonly property var headTexts: heads.map(k => qsTrId(k)).concat(CalendarController.calIqamahHeads)

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        PillButton {
            objectName: "calPrev"
            text: I18n.rtl ? "›" : "‹"
            //% "Previous month"
            Accessible.name: qsTrId("a11yPrevMonth")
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
            //% "Next month"
            Accessible.name: qsTrId("a11yNextMonth")
            font.pixelSize: Theme.px(15)
            onClicked: CalendarController.calNext()
        }
        PillButton {
            objectName: "calToday"
            //% "This month"
            text: qsTrId("thisMonth")
            onClicked: CalendarController.calToday()
        }
        Item { Layout.fillWidth: true }
        PillButton {
            objectName: "calSavePdf"
            //% "Save as PDF…"
            text: qsTrId("savePdf")
            emoji: "📄"
            onClicked: CalendarController.calSavePdf()
        }
        GoldButton {
            objectName: "calPrint"
            //% "Print calendar"
            text: qsTrId("printCalendar")
            onClicked: CalendarController.calPrint()
        }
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
        PillButton {
            objectName: "calSaveIcs"
            //% "Add to calendar (.ics)…"
            text: qsTrId("addIcs")
            emoji: "🗓️"
            onClicked: CalendarController.calSaveIcs()
        }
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
                Accessible.name: view.headTexts.join(", ")
                Accessible.ignored: !enabled
                Row {
                    anchors.fill: parent
                    Repeater {
                        model: view.headTexts
                        NvText {
                            required property var modelData
                            required property int index
                            width: table.width * view.columns[index]
                            height: 30
                            leftPadding: 10
                            rightPadding: 6
                            verticalAlignment: Text.AlignVCenter
                            text: modelData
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
                        readonly property var cells: [modelData.date, modelData.day, modelData.hijri].concat(modelData.times,
                                                                                                             modelData.iqamah)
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
                                    Accessible.name: view.headTexts[index] + I18n.colon + modelData
                                    font.pixelSize: Theme.px(12)
                                    font.weight: rowItem.today || (index === 1 && rowItem.fri) ? Font.ExtraBold : Font.Medium
                                    // A fixed iqamah outside its prayer's time (the note under the table says why).
                                    color: modelData.endsWith(" !") ? Theme.danger
                                           : index === 1 && rowItem.fri ? Theme.goldText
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
        objectName: "calIqamahNote"
        visible: text !== ""
        text: CalendarController.calIqamahNote
        color: Theme.danger
        font.pixelSize: Theme.px(11)
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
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
