// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Noorvale

// What the dashboard and the calendars show: the Hijri date adjustment, the high-latitude rule and
// the night's Sunnah times. Each acts at once, like the place: everything shown follows.
ColumnLayout {
    id: section
    objectName: "displaySection"
    spacing: 8

    SectionLabel { text: I18n.strings.secDisplay }

    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: 18
        rowSpacing: 10

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            spacing: 6
            NvText {
                text: I18n.strings.hijriAdjustLbl
                font.pixelSize: Theme.px(13)
                font.weight: Font.DemiBold
                Layout.fillWidth: true
            }
            NvComboBox {
                id: selHijriAdjust
                objectName: "selHijriAdjust"
                Layout.fillWidth: true
                model: DisplayOptions.hijriAdjustOptions
                value: String(DisplayOptions.hijriAdjust)
                label: I18n.strings.hijriAdjustLbl
                onSelected: v => DisplayOptions.hijriAdjust = Number(v)
            }
            NvText {
                text: I18n.strings.hijriAdjustHint
                color: Theme.textFaint
                font.pixelSize: Theme.px(11)
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            spacing: 6
            NvText {
                text: I18n.strings.highLatLbl
                font.pixelSize: Theme.px(13)
                font.weight: Font.DemiBold
                Layout.fillWidth: true
            }
            NvComboBox {
                id: selHighLat
                objectName: "selHighLat"
                Layout.fillWidth: true
                model: DisplayOptions.highLatOptions
                value: DisplayOptions.highLatRule
                label: I18n.strings.highLatLbl
                onSelected: v => DisplayOptions.highLatRule = v
            }
            NvText {
                text: I18n.strings.highLatHint
                color: Theme.textFaint
                font.pixelSize: Theme.px(11)
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        NvText {
            text: I18n.strings.textSizeLbl
            font.pixelSize: Theme.px(13)
            font.weight: Font.DemiBold
            spoken: false // the select's own name
        }
        NvComboBox {
            objectName: "selTextSize"
            Layout.preferredWidth: Theme.px(110)
            model: Shell.textSizes
            value: String(Shell.textSize)
            label: I18n.strings.textSizeLbl
            onSelected: v => Shell.setTextSize(Number(v))
        }
    }

    NvCheckBox {
        id: sunnahTimes
        objectName: "sunnahTimes"
        text: I18n.strings.sunnahLbl
        checked: DisplayOptions.sunnahTimes
        onToggled: DisplayOptions.sunnahTimes = checked
        Connections {
            target: DisplayOptions
            function onChanged() { sunnahTimes.checked = DisplayOptions.sunnahTimes }
        }
    }
    NvText {
        text: I18n.strings.sunnahHint
        color: Theme.textFaint
        font.pixelSize: Theme.px(11)
        // Under the box's label, not under the box.
        Layout.leftMargin: sunnahTimes.leftPadding + sunnahTimes.indicator.width + sunnahTimes.spacing
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
    }
    NvCheckBox {
        id: sinceAdhan
        objectName: "sinceAdhan"
        text: I18n.strings.sinceLbl
        checked: DisplayOptions.sinceAdhan
        onToggled: DisplayOptions.sinceAdhan = checked
        Connections {
            target: DisplayOptions
            function onChanged() { sinceAdhan.checked = DisplayOptions.sinceAdhan }
        }
    }
}
