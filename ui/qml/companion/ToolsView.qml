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
        // A number field holds a decimal number or nothing.
        validator: RegularExpressionValidator { regularExpression: /-?[0-9]*[.]?[0-9]*/ }
        LayoutMirroring.enabled: false
        background: Rectangle {
            implicitHeight: 38
            radius: 10
            color: Theme.input
            border.width: 1
            border.color: nf.activeFocus ? Theme.focusRing : Theme.hairline
            FocusRing { control: nf; radius: 12 }
        }
    }
    // A result line: a text with an optional part in the accent colour (before or after it).
    // The line is English: it reads left to right and sits at the start edge in every language.
    component ResultLine: Row {
        property string lead
        property string accent
        property string tail
        LayoutMirroring.enabled: false
        Layout.alignment: Qt.AlignLeft
        spacing: 0
        NvText { text: parent.lead; font.pixelSize: Theme.px(14); font.weight: Font.Bold; visible: text !== "" }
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

    // Zakat
    ColumnLayout {
        objectName: "toolPanel_zakat"
        visible: ToolsController.activeTab === "zakat"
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
        visible: ToolsController.activeTab === "hijri"
        Layout.fillWidth: true
        spacing: 8
        Caption { text: "Today's date" }
        NvText { objectName: "hToday"; text: ToolsController.hToday; font.pixelSize: Theme.px(20); font.weight: Font.ExtraBold; color: Theme.goldText }
        Caption { text: "Gregorian date to Hijri:"; Layout.topMargin: 8 }
        DateField { objectName: "hGregIn"; label: "Gregorian date to Hijri"; Layout.fillWidth: true; onEdited: function(date) { ToolsController.convertGregorian(date) } }
        NvText { objectName: "hResult"; text: ToolsController.hResult; font.pixelSize: Theme.px(15); font.weight: Font.Bold }
    }

    // Age
    ColumnLayout {
        objectName: "toolPanel_age"
        visible: ToolsController.activeTab === "age"
        Layout.fillWidth: true
        spacing: 8
        Caption { text: "Date of birth" }
        DateField { id: ageBirth; objectName: "ageBirth"; label: "Date of birth"; Layout.fillWidth: true }
        GoldButton { objectName: "ageCalc"; text: "Calculate"; Layout.fillWidth: true; onClicked: ToolsController.ageCalc(ageBirth.value) }
        ResultLine { objectName: "ageResult"; accent: ToolsController.ageYears; tail: ToolsController.ageRest }
    }

    // Qibla
    ColumnLayout {
        objectName: "toolPanel_qibla"
        visible: ToolsController.activeTab === "qibla"
        Layout.fillWidth: true
        spacing: 8
        Caption { text: "Uses your saved location from Settings." }
        GoldButton { objectName: "qCalc"; text: "Calculate distance"; Layout.fillWidth: true; onClicked: Qiblah.qCalc() }
        ResultLine { objectName: "qResult"; accent: Qiblah.qResultDistance; tail: Qiblah.qResult.substring(Qiblah.qResultDistance.length) }
    }
}
