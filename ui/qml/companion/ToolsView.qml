// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Noorvale

// Zakat, the Hijri converter, the age tool and the Qibla distance, one tab at a time.
ViewLayer {
    id: view
    viewId: "toolsView"
    closeId: "toolsClose"
    //% "Islamic Tools"
    title: qsTrId("toolsTitle")
    cardWidth: 600

    component Caption: NvText {
        color: Theme.textMuted
        font.pixelSize: Theme.px(12)
        font.weight: Font.Bold
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
    }
    component NumberField: TextField {
        id: nf
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        placeholderTextColor: Theme.textFaint
        color: Theme.text
        font.pixelSize: Theme.px(13)
        selectByMouse: true
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        Accessible.name: placeholderText
        Accessible.ignored: parent !== null && !parent.enabled
        // Whatever is typed stays as typed ("1 000,50", "1e3"): the calculation reads it, or
        // says which field is not a number. A filter here would silently change the amount.
        maximumLength: 40
        readonly property bool bad: ToolsController.zBad[objectName] === true
        LayoutMirroring.enabled: false
        background: Rectangle {
            implicitHeight: 38
            radius: 10
            color: Theme.input
            border.width: 1
            border.color: nf.activeFocus ? Theme.focusRing : nf.bad ? Theme.danger : Theme.hairline
            FocusRing { control: nf; radius: 12 }
        }
    }
    // A result line: a text with an optional part in the accent colour (before or after it).
    // The line is English: it reads left to right and sits at the start edge in every language.
    // It holds a line's height while empty, so a result appearing moves nothing; a long message
    // (a field that is not a number) wraps within the card.
    component ResultLine: Row {
        id: line
        property string lead
        property string accent
        property string tail
        LayoutMirroring.enabled: false
        Layout.alignment: Qt.AlignLeft
        Layout.fillWidth: true
        Layout.minimumHeight: probe.implicitHeight
        spacing: 0
        NvText { id: probe; text: " "; font.pixelSize: Theme.px(14); font.weight: Font.Bold; visible: false }
        NvText {
            text: I18n.inDigits(line.lead, I18n.digits)
            font.pixelSize: Theme.px(14)
            font.weight: Font.Bold
            visible: text !== ""
            width: Math.min(implicitWidth, line.width)
            wrapMode: Text.WordWrap
        }
        NvText { text: I18n.inDigits(line.accent, I18n.digits); font.pixelSize: Theme.px(14); font.weight: Font.ExtraBold; color: Theme.goldText; visible: text !== "" }
        NvText { text: I18n.inDigits(line.tail, I18n.digits); font.pixelSize: Theme.px(14); font.weight: Font.Bold; visible: text !== "" }
    }
    // A tab's icon and name, centred in `room` (the tab's width inside its padding).
    component TabFace: Row {
        id: face
        property real room
        property string emoji
        property string text
        property color color
        spacing: 6
        Item { width: Math.max(0, (face.room - icon.width - label.width - 6) / 2); height: 1 }
        Emoji { id: icon; text: face.emoji; font.pixelSize: Theme.px(14); anchors.verticalCenter: parent.verticalCenter }
        NvText {
            id: label
            text: face.text
            font.weight: Font.ExtraBold
            color: face.color
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        // Read as tabs: a screen reader says which of the four is chosen and that there are four.
        Accessible.role: Accessible.PageTabList
        Accessible.name: qsTrId("navTools")
        Repeater {
            model: [
                //% "Zakat"
                ["zakat", "💰", QT_TRID_NOOP("toolZakat")],
                //% "Hijri"
                ["hijri", "📆", QT_TRID_NOOP("toolHijri")],
                //% "Age"
                ["age", "🎂", QT_TRID_NOOP("toolAge")],
                //% "Qibla"
                ["qibla", "🧭", QT_TRID_NOOP("toolQibla")]
            ]
            NvTabButton {
                id: tab
                required property var modelData
                active: ToolsController.activeTab === modelData[0]
                objectName: "toolTab_" + modelData[0]
                text: qsTrId(modelData[2]) // its name; the face draws it
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                hoverEnabled: true
                topPadding: 9
                bottomPadding: 9
                contentItem: TabFace {
                    room: tab.availableWidth
                    emoji: tab.modelData[1]
                    text: qsTrId(tab.modelData[2])
                    color: tab.active ? Theme.goldText : Theme.textSoft
                }
                background: Rectangle {
                    radius: 10
                    color: tab.active ? Theme.goldSoft : tab.hovered ? Theme.fillHover : Theme.fill
                    border.width: 1
                    border.color: tab.active ? Theme.gold : Theme.hairline
                    FocusRing { control: tab; radius: 12 }
                }
                onClicked: ToolsController.selectTab(modelData[0])
            }
        }
    }

    // The panels, one at a time, in a stack as tall as the tallest: the card keeps its height and
    // the tab row its place whichever tab is chosen.
    StackLayout {
        objectName: "toolPanels"
        Layout.fillWidth: true
        currentIndex: ToolsController.tabIndex

        // Zakat
        ColumnLayout {
            objectName: "toolPanel_zakat"
            Layout.fillWidth: true
            spacing: 10
            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 10
                rowSpacing: 10
                NumberField {
                    id: zCash
                    objectName: "zCash"
                    //% "Cash & savings"
                    placeholderText: qsTrId("zakatCash")
                }
                NumberField {
                    id: zGold
                    objectName: "zGold"
                    //% "Gold/silver value"
                    placeholderText: qsTrId("zakatGold")
                }
                NumberField {
                    id: zInvest
                    objectName: "zInvest"
                    //% "Investments"
                    placeholderText: qsTrId("zakatInvest")
                }
                NumberField {
                    id: zLiab
                    objectName: "zLiab"
                    //% "Liabilities due now"
                    placeholderText: qsTrId("zakatLiab")
                }
                NumberField {
                    id: zNisab
                    objectName: "zNisab"
                    //% "Today's Nisab value"
                    placeholderText: qsTrId("zakatNisab")
                    Layout.columnSpan: 2
                }
            }
            GoldButton {
                objectName: "zCalc"
                //% "Calculate"
                text: qsTrId("toolCalculate")
                Layout.fillWidth: true
                onClicked: ToolsController.zCalc(zCash.text, zGold.text, zInvest.text, zLiab.text, zNisab.text)
            }
            ResultLine { objectName: "zResult"; lead: ToolsController.zResultText; accent: ToolsController.zAmount }
        }

        // Hijri
        ColumnLayout {
            objectName: "toolPanel_hijri"
            Layout.fillWidth: true
            spacing: 8
            //% "Today's date"
            Caption { text: qsTrId("hijriToday") }
            NvText { objectName: "hToday"; text: I18n.inDigits(ToolsController.hToday, I18n.digits); font.pixelSize: Theme.px(20); font.weight: Font.ExtraBold; color: Theme.goldText }
            Caption {
                //% "Gregorian date to Hijri"
                text: qsTrId("hijriFromGregorian") + I18n.colon.trim()
                Layout.topMargin: 8
            }
            DateField {
                id: hGregIn
                objectName: "hGregIn"
                label: qsTrId("hijriFromGregorian")
                Layout.fillWidth: true
                onEdited: ToolsController.convertGregorian(hGregIn.text)
            }
            NvText { objectName: "hResult"; text: I18n.inDigits(ToolsController.hResult, I18n.digits); font.pixelSize: Theme.px(15); font.weight: Font.Bold }
            Item { Layout.fillHeight: true }
        }

        // Age
        ColumnLayout {
            objectName: "toolPanel_age"
            Layout.fillWidth: true
            spacing: 8
            //% "Date of birth"
            Caption { text: qsTrId("ageBirth") }
            DateField { id: ageBirth; objectName: "ageBirth"; label: qsTrId("ageBirth"); Layout.fillWidth: true }
            GoldButton {
                objectName: "ageCalc"
                text: qsTrId("toolCalculate")
                Layout.fillWidth: true
                onClicked: ToolsController.ageCalc(ageBirth.text)
            }
            ResultLine { objectName: "ageResult"; accent: ToolsController.ageYears; tail: ToolsController.ageRest }
            Item { Layout.fillHeight: true }
        }

        // Qibla
        ColumnLayout {
            objectName: "toolPanel_qibla"
            Layout.fillWidth: true
            spacing: 8
            //% "Uses your saved location from Settings."
            Caption { text: qsTrId("qiblaUsesLocation") }
            GoldButton {
                objectName: "qCalc"
                //% "Calculate distance"
                text: qsTrId("qiblaCalc")
                Layout.fillWidth: true
                onClicked: Qiblah.qCalc()
            }
            ResultLine { objectName: "qResult"; accent: Qiblah.qResultDistance; tail: Qiblah.qResult.substring(Qiblah.qResultDistance.length) }
            Item { Layout.fillHeight: true }
        }
    }
}
