// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Noorvale

// A mosque's published timetable, pasted or opened, becomes the settings; its fixed iqamah times.
ViewLayer {
    id: view
    viewId: "mosqueView"
    closeId: "mosqueClose"
    //% "Match my mosque's timetable"
    title: qsTrId("mosqueTitle")
    cardWidth: 820

    component Caption: NvText {
        color: Theme.textMuted
        font.pixelSize: Theme.px(12)
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
    }

    Caption {
        //% "Paste your mosque's timetable (copied from a spreadsheet, or a CSV file) whose first line names the columns date, fajr, sunrise, dhuhr, asr, maghrib and isha, with dates as YYYY-MM-DD. Iqamah columns such as isha_iqamah, or a second line of times beneath a date, become fixed iqamah times."
        text: qsTrId("mosqueIntro")
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        PillButton {
            objectName: "matchOpen"
            //% "Open a file…"
            text: qsTrId("mosqueOpenFile")
            Accessible.name: text
            onClicked: MosqueMatchController.chooseMatchFile()
        }
        MosqueField {
            id: matchName
            objectName: "matchName"
            Layout.fillWidth: true
            //% "The mosque's name, as the dashboard should show it"
            placeholderText: qsTrId("mosqueName")
            LayoutMirroring.enabled: I18n.rtl
            text: MosqueMatchController.matchName
            maximumLength: 120
            onTextEdited: MosqueMatchController.matchName = text
        }
    }

    ScrollView {
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.px(130)
        ScrollBar.vertical: NvScrollBar {}
        background: Rectangle {
            radius: 12
            color: Theme.input
            border.width: 1
            border.color: matchText.activeFocus ? Theme.focusRing : Theme.hairline
            FocusRing { control: matchText; inset: -1; radius: 13 }
        }
        TextArea {
            id: matchText
            objectName: "matchText"
            //% "The timetable's text"
            Accessible.name: qsTrId("mosqueText")
            Accessible.ignored: !enabled
            placeholderText: "date,fajr,sunrise,dhuhr,asr,maghrib,isha\n2027-03-01,5:12,6:40,12:30,15:45,18:20,19:40"
            placeholderTextColor: Theme.textFaint
            textFormat: TextEdit.PlainText
            selectByMouse: true
            wrapMode: TextEdit.NoWrap
            color: Theme.text
            font.family: "DejaVu Sans Mono"
            font.pixelSize: Theme.px(12)
            padding: 10
            background: null
            LayoutMirroring.enabled: false
            horizontalAlignment: TextEdit.AlignLeft
            text: MosqueMatchController.matchText
            onTextChanged: if (text !== MosqueMatchController.matchText) MosqueMatchController.matchText = text
            // A pasted table keeps its tabs; the keyboard's Tab moves on, as everywhere else.
            Keys.onTabPressed: event => { nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason); event.accepted = true }
            Keys.onBacktabPressed: event => { nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason); event.accepted = true }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        GoldButton {
            id: matchFit
            objectName: "matchFit"
            //% "Match"
            text: qsTrId("mosqueFit")
            Accessible.name: text
            enabled: matchText.text.trim() !== ""
            onClicked: MosqueMatchController.fitMatch()
        }
        NvText {
            objectName: "matchError"
            visible: text !== ""
            text: MosqueMatchController.matchError
            color: Theme.danger
            font.pixelSize: Theme.px(12)
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
    }

    // What was found.
    ColumnLayout {
        objectName: "matchResult"
        visible: MosqueMatchController.matchFitted
        Layout.fillWidth: true
        spacing: 8

        SectionLabel {
            //% "SETTINGS FOUND"
            text: qsTrId("mosqueFound")
        }
        GridLayout {
            objectName: "matchFound"
            columns: 2
            columnSpacing: 14
            rowSpacing: 4
            Layout.fillWidth: true
            Repeater {
                model: MosqueMatchController.matchFound
                delegate: NvText {
                    required property var modelData
                    required property int index
                    Layout.row: index
                    Layout.column: 0
                    text: qsTrId(modelData.key)
                    color: Theme.textMuted
                    font.pixelSize: Theme.px(12)
                    font.weight: Font.Bold
                }
            }
            Repeater {
                model: MosqueMatchController.matchFound
                delegate: NvText {
                    required property var modelData
                    required property int index
                    Layout.row: index
                    Layout.column: 1
                    Layout.fillWidth: true
                    text: I18n.inDigits(modelData.value, I18n.digits)
                    font.pixelSize: Theme.px(13)
                    font.weight: Font.ExtraBold
                    wrapMode: Text.WordWrap
                }
            }
        }
        NvText {
            objectName: "matchAgree"
            //% "%1 of %n times agree within a minute"
            text: qsTrId("mosqueAgree", MosqueMatchController.matchTotal).arg(I18n.inDigits(String(MosqueMatchController.matchWithin), I18n.digits))
            color: MosqueMatchController.matchWithin === MosqueMatchController.matchTotal ? Theme.goldText : Theme.text
            font.pixelSize: Theme.px(14)
            font.weight: Font.ExtraBold
        }
        Caption {
            objectName: "matchIqamah"
            visible: MosqueMatchController.matchIqamah > 0
            //% "%n iqamah times in the table: they become fixed iqamah times too"
            text: qsTrId("mosqueIqamahFound", MosqueMatchController.matchIqamah)
        }
        // The outliers, one a line; English, as the program's other status lines.
        Repeater {
            model: MosqueMatchController.matchOutliers
            NvText {
                required property string modelData
                required property int index
                objectName: "matchOutlier_" + index
                text: I18n.inDigits(modelData, I18n.digits)
                color: Theme.danger
                font.pixelSize: Theme.px(12)
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
                LayoutMirroring.enabled: false
                horizontalAlignment: Text.AlignLeft
            }
        }

        // The table as published, each time that the settings do not give within a minute marked.
        Rectangle {
            objectName: "matchTable"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(tableRows.contentHeight, Theme.px(22) * 8) + tableHead.height + 2
            radius: 10
            color: "transparent"
            border.width: 1
            border.color: Theme.hairline
            clip: true
            Accessible.role: Accessible.Table
            //% "The timetable as published"
            Accessible.name: qsTrId("mosqueTable")
            Accessible.ignored: !enabled
            Row {
                id: tableHead
                x: 1
                y: 1
                Repeater {
                    model: ["colDate", "colFajr", "colSunrise", "colDhuhr", "colAsr", "colMaghrib", "colIsha"]
                    NvText {
                        required property var modelData
                        width: tableRows.width / 7
                        height: Theme.px(22)
                        leftPadding: 8
                        verticalAlignment: Text.AlignVCenter
                        text: qsTrId(modelData)
                        color: Theme.textMuted
                        font.pixelSize: Theme.px(11)
                        font.weight: Font.ExtraBold
                    }
                }
            }
            ListView {
                id: tableRows
                anchors.fill: parent
                anchors.margins: 1
                anchors.topMargin: 1 + tableHead.height
                model: MosqueMatchController.matchTable
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: NvScrollBar {}
                LayoutMirroring.enabled: false
                delegate: Row {
                    id: tableRow
                    required property var modelData
                    Accessible.role: Accessible.Row
                    Accessible.name: [modelData.date].concat(modelData.cells.map(c => c.text)).join(", ")
                    NvText {
                        width: tableRows.width / 7
                        height: Theme.px(22)
                        leftPadding: 8
                        verticalAlignment: Text.AlignVCenter
                        text: I18n.inDigits(tableRow.modelData.date, I18n.digits)
                        font.pixelSize: Theme.px(12)
                        font.weight: Font.Bold
                    }
                    Repeater {
                        model: tableRow.modelData.cells
                        Rectangle {
                            id: cell
                            required property var modelData
                            width: tableRows.width / 7
                            height: Theme.px(22)
                            color: modelData.outlier ? Theme.dangerBorder : "transparent"
                            Accessible.role: Accessible.Cell
                            Accessible.name: modelData.outlier ? modelData.text + " — " + modelData.tip : modelData.text
                            NvText {
                                anchors.fill: parent
                                leftPadding: 8
                                verticalAlignment: Text.AlignVCenter
                                text: I18n.inDigits(cell.modelData.text, I18n.digits)
                                color: cell.modelData.outlier ? Theme.danger : Theme.text
                                font.pixelSize: Theme.px(12)
                                font.weight: cell.modelData.outlier ? Font.ExtraBold : Font.Medium
                                HoverArea { id: cellHover }
                                ToolTip.visible: cellHover.containsMouse && cell.modelData.outlier
                                ToolTip.text: cell.modelData.tip
                            }
                        }
                    }
                }
            }
        }

        NvText {
            objectName: "matchSource"
            //% "The dashboard will say: Times follow: %1"
            text: qsTrId("mosqueWillSay").arg(MosqueMatchController.matchSource)
            color: Theme.textSoft
            font.pixelSize: Theme.px(12)
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        GoldButton {
            objectName: "matchUse"
            visible: MosqueMatchController.matchFitted
            //% "Use these settings"
            text: qsTrId("mosqueUse")
            Accessible.name: text
            onClicked: MosqueMatchController.useMatch()
        }
        PillButton {
            objectName: "matchRestore"
            visible: MosqueMatchController.canRestore
            //% "Restore my previous settings"
            text: qsTrId("mosqueRestore")
            Accessible.name: text
            onClicked: MosqueMatchController.restoreMatch()
        }
        Item { Layout.fillWidth: true }
    }

    // Fixed iqamah times, typed by hand or kept from a table.
    SectionLabel {
        Layout.topMargin: 6
        //% "FIXED IQAMAH TIMES"
        text: qsTrId("mosqueIqamahTitle")
    }
    Caption {
        //% "The mosque's iqamah clock times by date range; where ranges overlap, the one added last counts. A time before its prayer's adhan or after its time is shown on the card and not used."
        text: qsTrId("mosqueIqamahHint")
    }
    Repeater {
        model: MosqueMatchController.iqamahRanges
        RowLayout {
            id: rangeRow
            required property var modelData
            required property int index
            Layout.fillWidth: true
            spacing: 10
            NvText {
                objectName: "iqamahRange_" + rangeRow.index
                text: I18n.inDigits(rangeRow.modelData.from + " – " + rangeRow.modelData.to + "   " + rangeRow.modelData.times, I18n.digits)
                font.pixelSize: Theme.px(12)
                font.weight: Font.Bold
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }
            PillButton {
                objectName: "iqamahRemove_" + rangeRow.index
                //% "Remove"
                text: qsTrId("mosqueRemove")
                //% "Remove the iqamah times from %1 to %2"
                Accessible.name: qsTrId("mosqueRemoveRange").arg(rangeRow.modelData.from).arg(rangeRow.modelData.to)
                onClicked: MosqueMatchController.removeIqamahRange(rangeRow.index)
            }
        }
    }
    GridLayout {
        id: addRange
        Layout.fillWidth: true
        columns: 4
        columnSpacing: 8
        rowSpacing: 8
        MosqueField {
            id: rangeFrom
            objectName: "iqamahFrom"
            Layout.fillWidth: true
            Layout.columnSpan: 2
            //% "From (YYYY-MM-DD)"
            placeholderText: qsTrId("mosqueFrom")
            maximumLength: 10
        }
        MosqueField {
            id: rangeTo
            objectName: "iqamahTo"
            Layout.fillWidth: true
            Layout.columnSpan: 2
            //% "To (YYYY-MM-DD)"
            placeholderText: qsTrId("mosqueTo")
            maximumLength: 10
        }
        Repeater {
            id: rangeTimes
            model: ["fajr", "dhuhr", "asr", "maghrib", "isha"]
            MosqueField {
                required property var modelData
                objectName: "iqamahTime_" + modelData
                Layout.fillWidth: true
                //% "%1 iqamah"
                placeholderText: qsTrId("colIqamah").arg(qsTrId("col" + modelData.charAt(0).toUpperCase() + modelData.slice(1)))
                maximumLength: 12
            }
        }
        GoldButton {
            objectName: "iqamahAdd"
            //% "Add"
            text: qsTrId("mosqueAdd")
            //% "Add the iqamah times"
            Accessible.name: qsTrId("mosqueAddRange")
            Layout.fillWidth: true
            onClicked: {
                const times = []
                for (let i = 0; i < rangeTimes.count; ++i)
                    times.push(rangeTimes.itemAt(i).text)
                if (MosqueMatchController.addIqamahRange(rangeFrom.text, rangeTo.text, times)) {
                    rangeFrom.text = ""
                    rangeTo.text = ""
                    for (let j = 0; j < rangeTimes.count; ++j)
                        rangeTimes.itemAt(j).text = ""
                }
            }
        }
    }
    NvText {
        objectName: "iqamahNote"
        visible: text !== ""
        text: I18n.inDigits(MosqueMatchController.iqamahNote, I18n.digits)
        color: Theme.danger
        font.pixelSize: Theme.px(12)
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
    }
}
