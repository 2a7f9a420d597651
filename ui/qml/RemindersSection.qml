// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Noorvale

// Per prayer: the notices before it, how it alerts at its time and its iqamah; then the iqamah
// notice, Jumu'ah, Fajr's voice and the fade-in. Every choice acts at once, like the voice chips.
ColumnLayout {
    id: section
    objectName: "remindersSection"
    spacing: 10

    readonly property int nameWidth: 74
    readonly property int leadsWidth: 7 * 32 + 6 * 4
    readonly property int alertWidth: 184
    readonly property int labelWidth: nameWidth + 12 + leadsWidth

    component Head: NvText {
        color: Theme.textMuted
        font.pixelSize: 11
        font.weight: Font.Bold
        wrapMode: Text.WordWrap
    }

    SectionLabel { text: I18n.strings.remTitle; objectName: "lblReminders" }
    NvText {
        text: I18n.strings.remSub
        color: Theme.textMuted
        font.pixelSize: 12
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        Item { Layout.preferredWidth: section.nameWidth }
        Head { text: I18n.strings.remLeads; Layout.preferredWidth: section.leadsWidth }
        Head { text: I18n.strings.remAlert; Layout.preferredWidth: section.alertWidth }
        Head { text: I18n.strings.remIqamah; Layout.fillWidth: true }
    }

    // A fixed model: a change of the record redraws the rows in place, so the focus stays put.
    Repeater {
        model: RemindersController.prayerKeys
        RowLayout {
            id: row
            required property string modelData
            required property int index
            readonly property var entry: RemindersController.prayers[index]
            objectName: "reminderRow_" + modelData
            Layout.fillWidth: true
            spacing: 12

            NvText {
                objectName: "name"
                text: row.entry.label
                font.pixelSize: 13
                font.weight: Font.Bold
                Layout.preferredWidth: section.nameWidth
                elide: Text.ElideRight
            }
            Row {
                objectName: "leads_" + row.modelData
                spacing: 4
                Layout.preferredWidth: section.leadsWidth
                Repeater {
                    model: RemindersController.leadChoices
                    PlainCheck {
                        id: lead
                        required property int modelData
                        readonly property bool chosen: row.entry.leads.indexOf(modelData) >= 0
                        objectName: "lead_" + row.modelData + "_" + modelData
                        width: 32
                        height: 30
                        hoverEnabled: true
                        checked: chosen
                        Accessible.name: I18n.strings.a11yLeadFor.arg(modelData).arg(row.entry.label)
                        onToggled: RemindersController.toggleLead(row.modelData, modelData)
                        background: Rectangle {
                            radius: 9
                            color: lead.chosen ? Theme.goldSoft : lead.hovered ? Theme.fillHover : Theme.fill
                            border.width: 1
                            border.color: lead.chosen ? Theme.gold : Theme.hairline
                            FocusRing { control: lead; radius: 11 }
                        }
                        contentItem: NvText {
                            text: String(lead.modelData)
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: lead.chosen ? Theme.goldText : Theme.textSoft
                            font.pixelSize: 12
                            font.weight: lead.chosen ? Font.ExtraBold : Font.DemiBold
                        }
                    }
                }
            }
            NvComboBox {
                objectName: "alert_" + row.modelData
                Layout.preferredWidth: section.alertWidth
                model: RemindersController.alertOptions
                value: row.entry.alert
                label: row.entry.label + I18n.colon + I18n.strings.remAlert
                onSelected: v => RemindersController.setAlert(row.modelData, v)
            }
            SpinBox {
                id: iqamah
                objectName: "iqamah_" + row.modelData
                Layout.preferredWidth: 112
                from: -1 // none
                to: 60
                value: row.entry.iqamah
                editable: false
                hoverEnabled: true
                Accessible.name: row.entry.label + I18n.colon + I18n.strings.remIqamah
                Accessible.ignored: parent !== null && !parent.enabled
                font.pixelSize: 13
                font.weight: Font.Bold
                textFromValue: (v, locale) => v < 0 ? I18n.strings.remOff : String(v)
                onValueModified: {
                    RemindersController.setIqamah(row.modelData, value)
                    value = Qt.binding(() => row.entry.iqamah)
                }
                Keys.onPressed: e => {
                    if (e.key === Qt.Key_PageUp || e.key === Qt.Key_PageDown) {
                        const v = Math.max(-1, Math.min(60, value + (e.key === Qt.Key_PageUp ? 5 : -5)))
                        RemindersController.setIqamah(row.modelData, v)
                        e.accepted = true
                    }
                }
                implicitHeight: 36
                leftPadding: 30
                rightPadding: 30
                contentItem: NvText {
                    // Not displayText: that keeps the language it was made in.
                    text: iqamah.value < 0 ? I18n.strings.remOff : String(iqamah.value)
                    font: iqamah.font
                    color: Theme.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    implicitWidth: 112
                    radius: 10
                    color: Theme.input
                    border.width: 1
                    border.color: Theme.hairline
                    FocusRing { control: iqamah; radius: 12 }
                }
                down.indicator: NvText {
                    x: iqamah.mirrored ? iqamah.width - width : 0
                    height: iqamah.height
                    width: 28
                    text: "−"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: iqamah.down.pressed ? Theme.goldText : Theme.textMuted
                    font.pixelSize: 15
                    font.weight: Font.Bold
                }
                up.indicator: NvText {
                    x: iqamah.mirrored ? 0 : iqamah.width - width
                    height: iqamah.height
                    width: 28
                    text: "+"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: iqamah.up.pressed ? Theme.goldText : Theme.textMuted
                    font.pixelSize: 15
                    font.weight: Font.Bold
                }
            }
        }
    }

    // What the Save-bound switches of the Adhan section do to these choices, as they are ticked now.
    NvText {
        objectName: "remAthanOff"
        visible: !SettingsPanel.athan
        text: I18n.strings.remAthanOff.arg(I18n.strings.playAdhan)
        color: Theme.textMuted
        font.pixelSize: 12
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
    }
    NvText {
        objectName: "remNotifyOff"
        visible: !SettingsPanel.notify
        text: I18n.strings.remNotifyOff.arg(I18n.strings.notify5)
        color: Theme.textMuted
        font.pixelSize: 12
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
    }

    // Labels as wide as the name and chip columns: the selects line up under the rows' selects.
    GridLayout {
        Layout.topMargin: 4
        columns: 2
        columnSpacing: 12
        rowSpacing: 10

        NvText { text: I18n.strings.remIqamahLead; font.pixelSize: 13; color: Theme.textSoft; Layout.preferredWidth: section.labelWidth; wrapMode: Text.WordWrap }
        NvComboBox {
            objectName: "iqamahLead"
            Layout.preferredWidth: 220
            model: RemindersController.iqamahLeadOptions
            value: String(RemindersController.iqamahLead)
            label: I18n.strings.remIqamahLead
            onSelected: v => RemindersController.iqamahLead = parseInt(v)
        }

        NvCheckBox {
            id: jumuah
            objectName: "jumuah"
            text: I18n.strings.remJumuah
            checked: RemindersController.jumuah
            onToggled: RemindersController.jumuah = checked
            Layout.columnSpan: 2
        }
        NvText { text: I18n.strings.remJumuahLead; font.pixelSize: 13; color: Theme.textSoft; Layout.preferredWidth: section.labelWidth; wrapMode: Text.WordWrap }
        NvComboBox {
            objectName: "jumuahLead"
            Layout.preferredWidth: 220
            model: RemindersController.jumuahLeadOptions
            value: String(RemindersController.jumuahLead)
            label: I18n.strings.remJumuahLead
            onSelected: v => RemindersController.jumuahLead = parseInt(v)
        }

        NvText { text: I18n.strings.remFajrVoice; font.pixelSize: 13; color: Theme.textSoft; Layout.preferredWidth: section.labelWidth; wrapMode: Text.WordWrap }
        NvComboBox {
            objectName: "fajrVoice"
            Layout.preferredWidth: 220
            model: RemindersController.fajrVoiceOptions
            value: RemindersController.fajrReciter
            label: I18n.strings.remFajrVoice
            onSelected: v => RemindersController.fajrReciter = v
        }
    }

    NvCheckBox {
        id: fadeIn
        objectName: "fadeIn"
        text: I18n.strings.remFadeIn
        checked: RemindersController.fadeIn
        onToggled: RemindersController.fadeIn = checked
        Layout.fillWidth: true
    }
}
