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

    //% "DISPLAY"
    SectionLabel { text: qsTrId("secDisplay") }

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
                //% "Hijri date adjustment"
                text: qsTrId("hijriAdjustLbl")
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
                //% "Hijri date adjustment"
                label: qsTrId("hijriAdjustLbl")
                onSelected: v => DisplayOptions.hijriAdjust = Number(v)
            }
            NvText {
                //% "Where the new moon is sighted locally, move the Hijri date by a day or two."
                text: qsTrId("hijriAdjustHint")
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
                //% "High-latitude rule"
                text: qsTrId("highLatLbl")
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
                //% "High-latitude rule"
                label: qsTrId("highLatLbl")
                onSelected: v => DisplayOptions.highLatRule = v
            }
            NvText {
                //% "Sets Fajr and Isha where the sky stays light (above about 48° in summer)."
                text: qsTrId("highLatHint")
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
            //% "Text size"
            text: qsTrId("textSizeLbl")
            font.pixelSize: Theme.px(13)
            font.weight: Font.DemiBold
            spoken: false // the select's own name
        }
        NvComboBox {
            objectName: "selTextSize"
            Layout.preferredWidth: Theme.px(110)
            model: Array.from(Shell.textSizes, o => ({value: o.value, text: I18n.inDigits(o.text, I18n.digits)}))
            value: String(Shell.textSize)
            //% "Text size"
            label: qsTrId("textSizeLbl")
            onSelected: v => Shell.setTextSize(Number(v))
        }
        Item { Layout.preferredWidth: 8 }
        NvText {
            //% "Digits"
            text: qsTrId("digitsLbl")
            font.pixelSize: Theme.px(13)
            font.weight: Font.DemiBold
            spoken: false // the select's own name
        }
        NvComboBox {
            objectName: "selDigits"
            Layout.preferredWidth: Theme.px(110)
            model: DisplayOptions.digitOptions
            value: DisplayOptions.digits
            label: qsTrId("digitsLbl")
            onSelected: v => DisplayOptions.digits = v
        }
    }

    NvCheckBox {
        id: sunnahTimes
        objectName: "sunnahTimes"
        //% "Show the night's Sunnah times"
        text: qsTrId("sunnahLbl")
        checked: DisplayOptions.sunnahTimes
        onToggled: DisplayOptions.sunnahTimes = checked
    }
    Hint {
        under: sunnahTimes
        //% "The middle and the last third of the night, and Imsak (10 minutes before Fajr) in Ramadan."
        text: qsTrId("sunnahHint")
    }
    NvCheckBox {
        id: sinceAdhan
        objectName: "sinceAdhan"
        //% "Show how long ago the prayer began"
        text: qsTrId("sinceLbl")
        checked: DisplayOptions.sinceAdhan
        onToggled: DisplayOptions.sinceAdhan = checked
    }
}
