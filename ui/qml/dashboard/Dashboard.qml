// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Noorvale

// The middle column: greeting, clock, date line and countdown ring; today's prayers; the verse.
Item {
    id: dashboard
    property int band: 0

    Connections {
        target: Shell
        function onScrollToClock() { scroller.scrollTo(clock.mapToItem(column, 0, 0).y) }
    }

    Flickable {
        id: scroller
        objectName: "mainColumn"
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: NvScrollBar {
            // In the gap beside the column, never over its cards (mirrored with the layout).
            parent: scroller.parent
            anchors.top: scroller.top
            anchors.bottom: scroller.bottom
            anchors.left: scroller.right
            anchors.leftMargin: 2
        }

        function scrollTo(y) {
            scrollAnim.to = Math.max(0, Math.min(y, contentHeight - height))
            scrollAnim.restart()
        }
        NumberAnimation {
            id: scrollAnim
            target: scroller
            property: "contentY"
            duration: 350
            easing.type: Easing.OutCubic
        }

        ColumnLayout {
            id: column
            width: scroller.width
            spacing: dashboard.band === 2 ? 14 : 18

            Card {
                id: hero
                objectName: "hero"
                Layout.fillWidth: true
                padding: dashboard.band === 2 ? 18 : 24

                // The ring beside the clock, or under it where large text leaves no room beside it.
                GridLayout {
                    id: heroRow
                    Layout.fillWidth: true
                    columnSpacing: 18
                    rowSpacing: 14
                    // (Measured against the column, not the row: a row of two is as wide as its content.)
                    columns: clock.width + columnSpacing + ring.width <= scroller.width - 2 * hero.padding ? 2 : 1

                    ColumnLayout {
                        id: clockColumn
                        Layout.fillWidth: true
                        spacing: 6
                        Eyebrow {
                            objectName: "greeting"
                            //% "Assalamu alaikum"
                            text: qsTrId("greeting")
                            Layout.fillWidth: true
                        }
                        TabularText {
                            id: clock
                            objectName: "clock"
                            text: Clock.clock
                            pixelSize: [56, 46, 38][dashboard.band]
                            maxWidth: scroller.width - 2 * hero.padding
                            // (Stated, not left to the layout: a change of band that also moves the
                            // ring can come while the layout is busy, which then missed it.)
                            Layout.preferredWidth: implicitWidth
                            Layout.preferredHeight: implicitHeight
                            weight: Font.ExtraBold
                        }
                        Flow {
                            objectName: "dateLine"
                            Layout.fillWidth: true
                            spacing: 8
                            NvText {
                                id: gregDate
                                objectName: "gregDate"
                                text: Clock.gregDate
                                color: Theme.textSoft
                                font.pixelSize: Theme.px(14)
                                font.weight: Font.DemiBold
                            }
                            NvText {
                                text: "·"
                                spoken: false
                                color: Theme.goldText
                                font.pixelSize: Theme.px(14)
                                font.weight: Font.ExtraBold
                            }
                            NvText {
                                id: hijriDate
                                objectName: "hijriDate"
                                text: Clock.hijriDate
                                color: Theme.textSoft
                                font.family: Theme.arabicFamily
                                font.pixelSize: Theme.px(16)
                                font.weight: Font.Bold
                            }
                        }
                        NvText {
                            id: since
                            objectName: "since"
                            visible: text !== ""
                            text: DashboardExtras.since
                            color: Theme.goldText
                            font.pixelSize: Theme.px(13)
                            font.weight: Font.Bold
                            Layout.fillWidth: true
                            wrapMode: Text.WordWrap
                            elide: Text.ElideNone
                        }
                        NvText {
                            id: timeLeft
                            objectName: "timeLeftLine"
                            visible: text !== ""
                            text: DashboardExtras.timeLeft
                            color: Theme.goldText
                            font.pixelSize: Theme.px(13)
                            font.weight: Font.Bold
                            Layout.fillWidth: true
                            wrapMode: Text.WordWrap
                        }
                        // Quiet: a line to read, never a prayer with its adhan.
                        NvText {
                            id: makruh
                            objectName: "makruhLine"
                            visible: text !== ""
                            text: DashboardExtras.makruh
                            color: Theme.textMuted
                            font.pixelSize: Theme.px(12)
                            font.weight: Font.DemiBold
                            Layout.fillWidth: true
                            wrapMode: Text.WordWrap
                            //% "Voluntary prayer is disliked from sunrise until the sun has risen a spear's length, in the minutes before Dhuhr when the sun stands at its height (zawal), and from the sun's yellowing until sunset; it is disliked as well after one has prayed Fajr, until sunrise, and after Asr, until sunset. Duha (Ishraq) runs from the end of the first window to the zawal. None of these is announced."
                            Accessible.description: qsTrId("makruhHint")
                            HoverHandler { id: makruhHover }
                            ToolTip.visible: makruhHover.hovered
                            ToolTip.delay: 600
                            ToolTip.text: qsTrId("makruhHint")
                        }
                        Flow {
                            id: sunnah
                            objectName: "sunnah"
                            visible: DashboardExtras.sunnah.length > 0
                            Layout.fillWidth: true
                            spacing: 14
                            Repeater {
                                model: DashboardExtras.sunnah
                                Row {
                                    required property var modelData
                                    objectName: "sunnah_" + modelData.key
                                    spacing: 5
                                    NvText {
                                        text: parent.modelData.label
                                        color: Theme.textMuted
                                        font.pixelSize: Theme.px(12)
                                        font.weight: Font.DemiBold
                                    }
                                    NvText {
                                        text: parent.modelData.time
                                        color: Theme.textSoft
                                        font.pixelSize: Theme.px(12)
                                        font.weight: Font.ExtraBold
                                    }
                                }
                            }
                        }
                    }

                    CountdownRing {
                        id: ring
                        objectName: "ring"
                        size: Theme.px([150, 128, 110][dashboard.band])
                        Layout.alignment: heroRow.columns === 2 ? Qt.AlignVCenter : Qt.AlignHCenter
                    }
                }
            }

            // Heading at the start, the two quick selectors at the end, or on a line of their own
            // under it where both do not fit (a long method, large text). Placed by a Row, which
            // follows every change of their widths (a RowLayout missed the one after start-up).
            Item {
                id: headingRow
                Layout.fillWidth: true
                Layout.topMargin: 4
                readonly property bool stacked: todaysPrayers.implicitWidth + 12 + selectors.width > width
                implicitHeight: stacked ? todaysPrayers.implicitHeight + 6 + selectors.implicitHeight
                                        : Math.max(todaysPrayers.implicitHeight, selectors.implicitHeight)
                NvText {
                    id: todaysPrayers
                    objectName: "todaysPrayers"
                    //% "Today's prayers"
                    text: qsTrId("todaysPrayers")
                    font.pixelSize: Theme.px(17)
                    font.weight: Font.ExtraBold
                    anchors.left: parent.left
                    y: headingRow.stacked ? 0 : (parent.height - height) / 2
                    width: Math.min(implicitWidth, parent.width)
                }
                Row {
                    id: selectors
                    objectName: "quickSelectors"
                    anchors.right: parent.right
                    y: headingRow.stacked ? todaysPrayers.height + 6 : (parent.height - height) / 2
                    spacing: 8
                    NvText {
                        id: methodLbl
                        //% "Method"
                        text: qsTrId("methodLbl")
                        spoken: false // the select's own name
                        color: Theme.textMuted
                        font.pixelSize: Theme.px(12)
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    NvComboBox {
                        id: methodLabel
                        objectName: "methodLabel"
                        quick: true
                        // The method's whole label (cut only before " (" by the controller); shortened
                        // only where even a line of its own is too narrow.
                        width: Math.min(implicitWidth, headingRow.width - methodLbl.width - asrLbl.width - madhabLabel.width
                                                       - 3 * selectors.spacing)
                        anchors.verticalCenter: parent.verticalCenter
                        model: DashboardController.methodOptions
                        valueRole: "id"
                        textRole: "label"
                        value: DashboardController.methodLabel
                        //% "Method"
                        label: qsTrId("methodLbl")
                        ToolTip.visible: hovered && !popup.visible
                        //% "Change calculation method"
                        ToolTip.text: qsTrId("tipChangeMethod")
                        onSelected: v => DashboardController.selectMethod(v)
                    }
                    NvText {
                        id: asrLbl
                        //% "Asr"
                        text: qsTrId("asrLbl")
                        spoken: false
                        color: Theme.textMuted
                        font.pixelSize: Theme.px(12)
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    NvComboBox {
                        id: madhabLabel
                        objectName: "madhabLabel"
                        quick: true
                        width: Math.min(implicitWidth, 150)
                        anchors.verticalCenter: parent.verticalCenter
                        model: DashboardController.madhabOptions
                        value: DashboardController.madhabLabel
                        //% "Asr"
                        label: qsTrId("asrLbl")
                        ToolTip.visible: hovered && !popup.visible
                        //% "Change Asr calculation"
                        ToolTip.text: qsTrId("tipChangeAsr")
                        onSelected: v => DashboardController.selectMadhab(v)
                    }
                }
            }

            // Whose timetable the settings were matched to, while they stay as they were set.
            NvText {
                objectName: "timesSource"
                visible: DashboardController.timesSource !== ""
                //% "Times follow: %1"
                text: qsTrId("timesFollow").arg(DashboardController.timesSource)
                color: Theme.goldText
                font.pixelSize: Theme.px(12)
                font.weight: Font.Bold
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
                Layout.topMargin: -4
            }
            // The custom method's angles, found in a mosque's timetable, for as long as they hold.
            NvText {
                objectName: "customAngles"
                visible: DashboardController.customAngles !== ""
                //% "Custom angles: %1"
                text: qsTrId("customAngles").arg(DashboardController.customAngles)
                color: Theme.textMuted
                font.pixelSize: Theme.px(12)
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
                Layout.topMargin: -4
            }

            GridLayout {
                id: grid
                objectName: "grid"
                Layout.fillWidth: true
                Accessible.role: Accessible.List
                //% "Today's prayers"
                Accessible.name: qsTrId("todaysPrayers")
                Accessible.ignored: !enabled
                // Three columns where three cards fit whole side by side, else two (always two in
                // the narrowest band).
                readonly property real cardNeed: {
                    let need = 0
                    for (let i = 0; i < cards.count; ++i) {
                        const c = cards.itemAt(i)
                        if (c)
                            need = Math.max(need, c.implicitWidth)
                    }
                    return need
                }
                columns: dashboard.band !== 2 && (width - 2 * columnSpacing) / 3 >= cardNeed ? 3 : 2
                columnSpacing: 12
                rowSpacing: 12
                Repeater {
                    id: cards
                    model: DashboardController.grid
                    PrayerCard {
                        required property var modelData
                        info: modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.minimumWidth: 0
                        Layout.fillHeight: true // one height per row, also where a card has more lines
                    }
                }
            }

            Card {
                id: verseCard
                objectName: "verseCard"
                Layout.fillWidth: true
                Layout.bottomMargin: 8

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        //% "Verse of the moment"
                        Eyebrow { text: qsTrId("verseTitle") }
                        NvText {
                            id: verseRef
                            objectName: "verseRef"
                            text: I18n.inDigits(VerseCard.verseRef, I18n.digits)
                            font.pixelSize: Theme.px(13)
                            font.weight: Font.Bold
                            color: Theme.textSoft
                            Layout.fillWidth: true
                            wrapMode: Text.WordWrap
                            elide: Text.ElideNone
                        }
                    }
                    PillButton {
                        id: verseCopy
                        objectName: "verseCopy"
                        //% "Copy"
                        text: qsTrId("copy")
                        Layout.alignment: Qt.AlignTop
                        onClicked: VerseCard.copyVerse()
                    }
                    PillButton {
                        id: verseNext
                        objectName: "verseNext"
                        //% "Next verse ↻"
                        text: qsTrId("nextVerse")
                        Layout.alignment: Qt.AlignTop
                        onClicked: VerseCard.nextVerse()
                    }
                }
                ArabicText {
                    id: verseAr
                    objectName: "verseAr"
                    text: VerseCard.verseAr
                    visible: text !== ""
                    font.pixelSize: Theme.px(dashboard.band === 2 ? 22 : 26)
                    Layout.fillWidth: true
                }
                NvText {
                    id: verseTr
                    objectName: "verseTr"
                    text: VerseCard.verseTr
                    visible: text !== ""
                    font.italic: true
                    color: Theme.textSoft
                    LayoutMirroring.enabled: false
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                }
                NvText {
                    id: verseEn
                    objectName: "verseEn"
                    text: VerseCard.verseEn
                    visible: text !== ""
                    // An Urdu translation reads right to left, the others left to right.
                    LayoutMirroring.enabled: VerseCard.verseEnLang === "ur"
                    font.pixelSize: Theme.px(VerseCard.verseEnLang === "ur" ? 16 : 14)
                    lineHeight: VerseCard.verseEnLang === "ur" ? 1.3 : 1.1
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                }
                NvText {
                    id: verseNote
                    objectName: "verseNote"
                    text: VerseCard.verseNote
                    visible: text !== ""
                    color: Theme.textFaint
                    font.pixelSize: Theme.px(11)
                    LayoutMirroring.enabled: false
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                }
            }
        }
    }
}
