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

    readonly property int nameWidth: Theme.px(74)
    readonly property int chipWidth: Theme.px(32)
    readonly property int leadsWidth: 7 * chipWidth + 6 * 4
    readonly property int alertWidth: Theme.px(184)
    // As wide as its widest value ("Off" in French is "Désactivé") between the − and + of its sides.
    readonly property int stepperSide: Theme.px(30)
    readonly property int iqamahWidth: Math.max(Theme.px(112), Math.ceil(offText.advanceWidth) + 2 * stepperSide + 8)
    readonly property int labelWidth: nameWidth + 12 + leadsWidth
    // Large text: each prayer's alert and iqamah go on a second line, under its lead times.
    readonly property bool twoLines: nameWidth + leadsWidth + alertWidth + iqamahWidth + 3 * 12 > width
    TextMetrics {
        id: offText
        font.pixelSize: Theme.px(13)
        font.weight: Font.Bold
        //% "Off"
        text: qsTrId("remOff")
    }

    component Head: NvText {
        color: Theme.textMuted
        font.pixelSize: Theme.px(11)
        font.weight: Font.Bold
        wrapMode: Text.WordWrap
    }

    //% "REMINDERS"
    SectionLabel { text: qsTrId("remTitle"); objectName: "lblReminders" }
    NvText {
        //% "Notices before each prayer, and what happens at its time. Changes apply at once."
        text: qsTrId("remSub")
        color: Theme.textMuted
        font.pixelSize: Theme.px(12)
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
    }

    // The heads, placed as the rows' cells below them.
    GridLayout {
        Layout.fillWidth: true
        columnSpacing: 12
        rowSpacing: 4
        Item { Layout.preferredWidth: section.nameWidth; Layout.row: 0; Layout.column: 0 }
        Head {
            //% "Notify before (min)"
            text: qsTrId("remLeads")
            Layout.preferredWidth: section.leadsWidth
            Layout.row: 0
            Layout.column: 1
            Layout.columnSpan: section.twoLines ? 2 : 1
        }
        Head {
            //% "At prayer time"
            text: qsTrId("remAlert")
            Layout.preferredWidth: section.alertWidth
            Layout.row: section.twoLines ? 1 : 0
            Layout.column: section.twoLines ? 1 : 2
        }
        Head {
            //% "Iqamah after adhan (min)"
            text: qsTrId("remIqamah")
            Layout.fillWidth: true
            Layout.row: section.twoLines ? 1 : 0
            Layout.column: section.twoLines ? 2 : 3
        }
    }

    // A fixed model: a change of the record redraws the rows in place, so the focus stays put.
    Repeater {
        model: RemindersController.prayerKeys
        GridLayout {
            id: row
            required property string modelData
            required property int index
            readonly property var entry: RemindersController.prayers[index]
            objectName: "reminderRow_" + modelData
            Layout.fillWidth: true
            columnSpacing: 12
            rowSpacing: 6

            NvText {
                objectName: "name"
                text: row.entry.label
                font.pixelSize: Theme.px(13)
                font.weight: Font.Bold
                Layout.preferredWidth: section.nameWidth
                Layout.row: 0
                Layout.column: 0
                elide: Text.ElideRight
            }
            Row {
                objectName: "leads_" + row.modelData
                spacing: 4
                Layout.preferredWidth: section.leadsWidth
                Layout.row: 0
                Layout.column: 1
                Layout.columnSpan: section.twoLines ? 2 : 1
                Repeater {
                    model: RemindersController.leadChoices
                    PlainCheck {
                        id: lead
                        required property int modelData
                        readonly property bool chosen: row.entry.leads.indexOf(modelData) >= 0
                        objectName: "lead_" + row.modelData + "_" + modelData
                        width: section.chipWidth
                        height: Theme.px(30)
                        hoverEnabled: true
                        checked: chosen
                        //% "Notify %n min before %2"
                        Accessible.name: qsTrId("a11yLeadFor", modelData).arg(row.entry.label)
                        onToggled: RemindersController.toggleLead(row.modelData, modelData)
                        background: Rectangle {
                            radius: 9
                            color: lead.chosen ? Theme.goldSoft : lead.hovered ? Theme.fillHover : Theme.fill
                            border.width: 1
                            border.color: lead.chosen ? Theme.gold : Theme.hairline
                            FocusRing { control: lead; radius: 11 }
                        }
                        contentItem: NvText {
                            text: I18n.inDigits(String(lead.modelData), I18n.digits)
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: lead.chosen ? Theme.goldText : Theme.textSoft
                            font.pixelSize: Theme.px(12)
                            font.weight: lead.chosen ? Font.ExtraBold : Font.DemiBold
                        }
                    }
                }
            }
            NvComboBox {
                objectName: "alert_" + row.modelData
                Layout.preferredWidth: section.alertWidth
                Layout.row: section.twoLines ? 1 : 0
                Layout.column: section.twoLines ? 1 : 2
                model: RemindersController.alertOptions
                value: row.entry.alert
                //% "At prayer time"
                label: row.entry.label + I18n.colon + qsTrId("remAlert")
                onSelected: v => RemindersController.setAlert(row.modelData, v)
            }
            SpinBox {
                id: iqamah
                objectName: "iqamah_" + row.modelData
                Layout.preferredWidth: section.iqamahWidth
                Layout.row: section.twoLines ? 1 : 0
                Layout.column: section.twoLines ? 2 : 3
                from: -1 // none
                to: 60
                value: row.entry.iqamah
                editable: false
                hoverEnabled: true
                //% "Iqamah after adhan (min)"
                Accessible.name: row.entry.label + I18n.colon + qsTrId("remIqamah")
                Accessible.ignored: parent !== null && !parent.enabled
                font.pixelSize: Theme.px(13)
                font.weight: Font.Bold
                //% "Off"
                textFromValue: (v, locale) => v < 0 ? qsTrId("remOff") : String(v)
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
                implicitHeight: Theme.px(36)
                leftPadding: section.stepperSide
                rightPadding: section.stepperSide
                contentItem: NvText {
                    // Not displayText: that keeps the language it was made in.
                    //% "Off"
                    text: iqamah.value < 0 ? qsTrId("remOff") : I18n.inDigits(String(iqamah.value), I18n.digits)
                    font: iqamah.font
                    color: Theme.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    implicitWidth: section.iqamahWidth
                    radius: 10
                    color: Theme.input
                    border.width: 1
                    border.color: Theme.hairline
                    FocusRing { control: iqamah; radius: 12 }
                }
                down.indicator: NvText {
                    x: iqamah.mirrored ? iqamah.width - width : 0
                    height: iqamah.height
                    width: section.stepperSide - 2
                    text: "−"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: iqamah.down.pressed ? Theme.goldText : Theme.textMuted
                    font.pixelSize: Theme.px(15)
                    font.weight: Font.Bold
                }
                up.indicator: NvText {
                    x: iqamah.mirrored ? 0 : iqamah.width - width
                    height: iqamah.height
                    width: section.stepperSide - 2
                    text: "+"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: iqamah.up.pressed ? Theme.goldText : Theme.textMuted
                    font.pixelSize: Theme.px(15)
                    font.weight: Font.Bold
                }
            }
        }
    }

    // What the Save-bound switches of the Adhan section do to these choices, as they are ticked now.
    NvText {
        objectName: "remAthanOff"
        visible: !SettingsPanel.athan
        //% "“%1” is off: adhan and chime give a notification only."
        text: qsTrId("remAthanOff").arg(qsTrId("playAdhan"))
        color: Theme.textMuted
        font.pixelSize: Theme.px(12)
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
    }
    NvText {
        objectName: "remNotifyOff"
        visible: !SettingsPanel.notify
        //% "“%1” is off: no notice before a prayer or its iqamah."
        text: qsTrId("remNotifyOff").arg(qsTrId("notify5"))
        color: Theme.textMuted
        font.pixelSize: Theme.px(12)
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
    }

    // Labels as wide as the name and chip columns: the selects line up under the rows' selects.
    GridLayout {
        Layout.topMargin: 4
        columns: section.labelWidth + 12 + Theme.px(220) <= section.width ? 2 : 1 // large text: a label above its select
        columnSpacing: 12
        rowSpacing: 10

        //% "Notice before the iqamah"
        NvText { text: qsTrId("remIqamahLead"); font.pixelSize: Theme.px(13); color: Theme.textSoft; Layout.preferredWidth: section.labelWidth; wrapMode: Text.WordWrap }
        NvComboBox {
            objectName: "iqamahLead"
            Layout.preferredWidth: Math.max(Theme.px(220), implicitWidth)
            model: RemindersController.iqamahLeadOptions
            value: String(RemindersController.iqamahLead)
            //% "Notice before the iqamah"
            label: qsTrId("remIqamahLead")
            onSelected: v => RemindersController.iqamahLead = parseInt(v)
        }

        NvCheckBox {
            id: jumuah
            objectName: "jumuah"
            //% "Friday's Dhuhr is Jumu'ah"
            text: qsTrId("remJumuah")
            checked: RemindersController.jumuah
            onToggled: RemindersController.jumuah = checked
            Layout.columnSpan: parent.columns
        }
        //% "Jumu'ah notice"
        NvText { text: qsTrId("remJumuahLead"); font.pixelSize: Theme.px(13); color: Theme.textSoft; Layout.preferredWidth: section.labelWidth; wrapMode: Text.WordWrap }
        NvComboBox {
            objectName: "jumuahLead"
            Layout.preferredWidth: Math.max(Theme.px(220), implicitWidth)
            model: RemindersController.jumuahLeadOptions
            value: String(RemindersController.jumuahLead)
            //% "Jumu'ah notice"
            label: qsTrId("remJumuahLead")
            onSelected: v => RemindersController.jumuahLead = parseInt(v)
        }

        //% "Fajr voice"
        NvText { text: qsTrId("remFajrVoice"); font.pixelSize: Theme.px(13); color: Theme.textSoft; Layout.preferredWidth: section.labelWidth; wrapMode: Text.WordWrap }
        NvComboBox {
            objectName: "fajrVoice"
            Layout.preferredWidth: Math.max(Theme.px(220), implicitWidth)
            model: RemindersController.fajrVoiceOptions
            value: RemindersController.fajrReciter
            //% "Fajr voice"
            label: qsTrId("remFajrVoice")
            onSelected: v => RemindersController.fajrReciter = v
        }
    }

    NvCheckBox {
        id: fadeIn
        objectName: "fadeIn"
        //% "Fade the adhan in over 10 seconds"
        text: qsTrId("remFadeIn")
        checked: RemindersController.fadeIn
        onToggled: RemindersController.fadeIn = checked
        Layout.fillWidth: true
    }
}
