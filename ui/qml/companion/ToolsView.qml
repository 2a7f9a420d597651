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
    title: I18n.strings.toolsTitle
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
            text: line.lead
            font.pixelSize: Theme.px(14)
            font.weight: Font.Bold
            visible: text !== ""
            width: Math.min(implicitWidth, line.width)
            wrapMode: Text.WordWrap
        }
        NvText { text: parent.accent; font.pixelSize: Theme.px(14); font.weight: Font.ExtraBold; color: Theme.goldText; visible: text !== "" }
        NvText { text: parent.tail; font.pixelSize: Theme.px(14); font.weight: Font.Bold; visible: text !== "" }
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
        Repeater {
            model: [["zakat", "💰", "Zakat"], ["hijri", "📆", "Hijri"], ["age", "🎂", "Age"], ["qibla", "🧭", "Qibla"]]
            NvButton {
                id: tab
                required property var modelData
                readonly property bool active: ToolsController.activeTab === modelData[0]
                objectName: "toolTab_" + modelData[0]
                text: modelData[2] // its name; the face draws it
                Accessible.selected: active
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                hoverEnabled: true
                topPadding: 9
                bottomPadding: 9
                contentItem: TabFace {
                    room: tab.availableWidth
                    emoji: tab.modelData[1]
                    text: tab.modelData[2]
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
                NumberField { id: zCash; objectName: "zCash"; placeholderText: "Cash & savings" }
                NumberField { id: zGold; objectName: "zGold"; placeholderText: "Gold/silver value" }
                NumberField { id: zInvest; objectName: "zInvest"; placeholderText: "Investments" }
                NumberField { id: zLiab; objectName: "zLiab"; placeholderText: "Liabilities due now" }
                NumberField { id: zNisab; objectName: "zNisab"; placeholderText: "Today's Nisab value"; Layout.columnSpan: 2 }
            }
            GoldButton {
                objectName: "zCalc"
                text: "Calculate"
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
            Caption { text: "Today's date" }
            NvText { objectName: "hToday"; text: ToolsController.hToday; font.pixelSize: Theme.px(20); font.weight: Font.ExtraBold; color: Theme.goldText }
            Caption { text: "Gregorian date to Hijri:"; Layout.topMargin: 8 }
            DateField { id: hGregIn; objectName: "hGregIn"; label: "Gregorian date to Hijri"; Layout.fillWidth: true; onEdited: ToolsController.convertGregorian(hGregIn.text) }
            NvText { objectName: "hResult"; text: ToolsController.hResult; font.pixelSize: Theme.px(15); font.weight: Font.Bold }
            Item { Layout.fillHeight: true }
        }

        // Age
        ColumnLayout {
            objectName: "toolPanel_age"
            Layout.fillWidth: true
            spacing: 8
            Caption { text: "Date of birth" }
            DateField { id: ageBirth; objectName: "ageBirth"; label: "Date of birth"; Layout.fillWidth: true }
            GoldButton { objectName: "ageCalc"; text: "Calculate"; Layout.fillWidth: true; onClicked: ToolsController.ageCalc(ageBirth.text) }
            ResultLine { objectName: "ageResult"; accent: ToolsController.ageYears; tail: ToolsController.ageRest }
            Item { Layout.fillHeight: true }
        }

        // Qibla
        ColumnLayout {
            objectName: "toolPanel_qibla"
            Layout.fillWidth: true
            spacing: 8
            Caption { text: "Uses your saved location from Settings." }
            GoldButton { objectName: "qCalc"; text: "Calculate distance"; Layout.fillWidth: true; onClicked: Qiblah.qCalc() }
            ResultLine { objectName: "qResult"; accent: Qiblah.qResultDistance; tail: Qiblah.qResult.substring(Qiblah.qResultDistance.length) }
            Item { Layout.fillHeight: true }
        }
    }
}
