// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Noorvale

// The settings panel. The Save-bound controls edit SettingsPanel's fields (refilled at every
// opening); the theme, voice, volume and location act at once.
ViewLayer {
    id: view
    viewId: "settings"
    closeId: "settingsClose"
    backdropKind: "settings"
    //% "Settings"
    title: qsTrId("settingsTitle")
    cardWidth: 760

    component Section: ColumnLayout {
        property alias label: sectionLabel.text
        spacing: 8
        Layout.fillWidth: true
        SectionLabel { id: sectionLabel }
    }

    Section {
        //% "THEME"
        label: qsTrId("lblTheme")
        Row {
            spacing: 10
            Repeater {
                model: Shell.themes
                PlainRadio {
                    id: swatch
                    required property var modelData
                    readonly property bool active: Shell.theme === modelData.value
                    objectName: "themeSwatch_" + modelData.value
                    checked: active
                    Accessible.name: qsTrId(modelData.key)
                    hoverEnabled: true
                    implicitWidth: 86
                    implicitHeight: 64
                    onClicked: Shell.setTheme(modelData.value)
                    background: Rectangle {
                        radius: 12
                        color: swatch.active ? Qt.rgba(251 / 255, 191 / 255, 36 / 255, 0.1) : swatch.hovered ? Theme.fill : "transparent"
                        border.width: 1
                        border.color: swatch.active ? Theme.gold : Theme.hairline
                        FocusRing { control: swatch; radius: 14 }
                    }
                    contentItem: Column {
                        spacing: 6
                        topPadding: 10
                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 20; height: 20; radius: 10
                            color: swatch.modelData.swatch
                            border.width: swatch.modelData.pale ? 1 : 0
                            border.color: Qt.rgba(0, 0, 0, 0.13)
                        }
                        NvText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: qsTrId(swatch.modelData.key)
                            color: swatch.active ? Theme.goldText : Theme.textSoft
                            font.pixelSize: Theme.px(12)
                            font.weight: Font.Bold
                        }
                    }
                }
            }
        }
    }

    // In the order of the record: language, place, method, Asr rule, clock, adjustments.
    Section {
        //% "LANGUAGE"
        label: qsTrId("lblLanguage")
        NvComboBox {
            id: selLang
            objectName: "selLang"
            Layout.fillWidth: true
            Layout.maximumWidth: 360
            model: I18n.languages
            valueRole: "code"
            textRole: "name"
            value: SettingsPanel.lang
            //% "LANGUAGE"
            label: qsTrId("lblLanguage")
            onSelected: v => SettingsPanel.lang = v
        }
    }

    LocationBlock {
        Layout.fillWidth: true
        z: 2 // the result list lies over what follows
    }

    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: 18
        rowSpacing: 14

        Section {
            //% "CALCULATION METHOD"
            label: qsTrId("lblMethod")
            Layout.preferredWidth: 1
            NvComboBox {
                id: selMethod
                objectName: "selMethod"
                Layout.fillWidth: true
                model: SettingsPanel.methodOptions
                valueRole: "id"
                textRole: "label"
                value: SettingsPanel.method
                //% "CALCULATION METHOD"
                label: qsTrId("lblMethod")
                onSelected: v => SettingsPanel.method = v
            }
            // A matched timetable's own angles go with the method they were found with.
            NvText {
                objectName: "settingsCustomAngles"
                visible: DashboardController.customAngles !== "" && SettingsPanel.method === DashboardController.methodLabel
                text: qsTrId("customAngles").arg(DashboardController.customAngles)
                color: Theme.goldText
                font.pixelSize: Theme.px(11)
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
            }
            NvText {
                //% "All methods are free — pick what your local mosque follows."
                text: qsTrId("methodFreeNote")
                color: Theme.textFaint
                font.pixelSize: Theme.px(11)
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
            }
        }
        Section {
            //% "ASR (MADHAB)"
            label: qsTrId("lblMadhab")
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            NvComboBox {
                id: selMadhab
                objectName: "selMadhab"
                Layout.fillWidth: true
                model: SettingsPanel.madhabOptions
                value: SettingsPanel.madhab
                //% "ASR (MADHAB)"
                label: qsTrId("lblMadhab")
                onSelected: v => SettingsPanel.madhab = v
            }
        }
    }

    PillButton {
        objectName: "openMosque"
        //% "Match my mosque's timetable…"
        text: qsTrId("mosqueOpen")
        Accessible.name: text
        onClicked: MosqueMatchController.openMosque()
    }

    Section {
        //% "TIME FORMAT"
        label: qsTrId("lblTimeFormat")
        NvCheckBox {
            id: set24h
            objectName: "set24h"
            //% "24-hour clock"
            text: qsTrId("hour24")
            checked: SettingsPanel.hour24
            onToggled: SettingsPanel.hour24 = checked
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 8
        Row {
            spacing: 6
            //% "MINUTE ADJUSTMENTS"
            SectionLabel { text: qsTrId("lblAdjust"); objectName: "lblAdjust" }
            NvText {
                objectName: "adjustSub"
                //% "— sync with your masjid"
                text: qsTrId("adjustSub")
                color: Theme.textFaint
                font.pixelSize: Theme.px(11)
                anchors.baseline: parent.children[0].baseline
            }
        }
        RowLayout {
            id: adjust
            objectName: "adjust"
            Layout.fillWidth: true
            spacing: 10
            Repeater {
                model: SettingsPanel.adjust
                AdjustField {
                    id: adjustField
                    required property var modelData
                    required property int index
                    // Every opening refills the text, also where the user typed and closed.
                    Connections {
                        target: SettingsPanel
                        function onFilled() { adjustField.text = SettingsPanel.adjust[adjustField.index].text }
                    }
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    key: modelData.key
                    name: modelData.name
                    text: modelData.text
                    onEdited: t => SettingsPanel.setAdjustText(key, t)
                }
            }
        }
    }

    AdhanSection { Layout.fillWidth: true }

    RemindersSection { Layout.fillWidth: true }
    DisplaySection { Layout.fillWidth: true }
    DaySection { Layout.fillWidth: true }
    DesktopSection { Layout.fillWidth: true }

    // Acts at once, like the place: the entry is written or removed when the box is ticked.
    NvCheckBox {
        id: startAtLogin
        objectName: "startAtLogin"
        //% "Start Noorvale when I log in"
        text: qsTrId("startAtLogin")
        checked: Autostart.active
        onToggled: Autostart.active = checked
        // A failed change leaves the box as the entry is.
        Connections {
            target: Autostart
            function onActiveChanged() { startAtLogin.checked = Autostart.active }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 4
        Item { Layout.fillWidth: true }
        GoldButton {
            id: settingsSave
            objectName: "settingsSave"
            //% "Save"
            text: qsTrId("save")
            onClicked: SettingsPanel.save()
        }
    }
}
