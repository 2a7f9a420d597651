// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Noorvale

// The spans of the day and fasting: the disliked times and Duha on the dashboard, the time left
// in the current prayer and a notice before it runs out, and Suhoor and Iftar. Each acts at once.
ColumnLayout {
    id: section
    objectName: "daySection"
    spacing: 8

    // A label over its select.
    component Choice: ColumnLayout {
        id: choice
        property alias text: head.text
        property alias objectName: select.objectName
        property alias model: select.model
        property alias value: select.value
        signal selected(string v)
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        // The row's height, its rest left below the select: aligned to the top instead, a grid
        // made in a view that opens later kept its first, too low, height and overlapped what follows.
        Layout.fillHeight: true
        spacing: 6
        NvText {
            id: head
            font.pixelSize: Theme.px(12)
            font.weight: Font.DemiBold
            color: choice.enabled ? Theme.text : Theme.textFaint
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            spoken: false // the select's own name
        }
        NvComboBox {
            id: select
            Layout.fillWidth: true
            label: head.text
            onSelected: v => choice.selected(v)
        }
        Item { Layout.fillHeight: true }
    }
    // A setting's box, whose label wraps within the section. (A click sets `checked` from C++,
    // which keeps its binding: the box still follows the setting when it changes elsewhere.)
    component Box: NvCheckBox {
        Layout.fillWidth: true
    }

    //% "PRAYER WINDOWS AND FASTING"
    SectionLabel { text: qsTrId("secDay") }

    Box {
        id: makruh
        objectName: "makruh"
        //% "Show the disliked (makruh) times and Duha on the dashboard"
        text: qsTrId("makruhLbl")
        checked: DayOptions.makruh
        onToggled: DayOptions.makruh = checked
    }
    Hint {
        under: makruh
        //% "Voluntary prayer is disliked from sunrise until the sun has risen a spear's length, in the minutes before Dhuhr when the sun stands at its height (zawal), and from the sun's yellowing until sunset; it is disliked as well after one has prayed Fajr, until sunrise, and after Asr, until sunset. Duha (Ishraq) runs from the end of the first window to the zawal. None of these is announced."
        text: qsTrId("makruhHint")
    }
    GridLayout {
        Layout.fillWidth: true
        columns: 3
        columnSpacing: 14
        enabled: DayOptions.makruh
        Choice {
            objectName: "selMakruhSunrise"
            //% "After sunrise"
            text: qsTrId("makruhSunriseLbl")
            model: DayOptions.makruhSunriseOptions
            value: String(DayOptions.makruhSunrise)
            onSelected: v => DayOptions.makruhSunrise = Number(v)
        }
        Choice {
            objectName: "selMakruhZawal"
            //% "Before Dhuhr (zawal)"
            text: qsTrId("makruhZawalLbl")
            model: DayOptions.makruhZawalOptions
            value: String(DayOptions.makruhZawal)
            onSelected: v => DayOptions.makruhZawal = Number(v)
        }
        Choice {
            objectName: "selMakruhSunset"
            //% "Before sunset"
            text: qsTrId("makruhSunsetLbl")
            model: DayOptions.makruhSunsetOptions
            value: String(DayOptions.makruhSunset)
            onSelected: v => DayOptions.makruhSunset = Number(v)
        }
    }

    Box {
        id: timeLeft
        objectName: "timeLeft"
        //% "Show the time left in the current prayer (“Fajr ends in 32 min”)"
        text: qsTrId("timeLeftLbl")
        checked: DayOptions.timeLeft
        onToggled: DayOptions.timeLeft = checked
    }
    Hint {
        under: timeLeft
        //% "Fajr's time ends at sunrise, Dhuhr's at Asr, Asr's at sunset, Maghrib's at Isha, and Isha's as chosen below."
        text: qsTrId("timeLeftHint")
    }
    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: 14
        Choice {
            objectName: "selIshaEnds"
            //% "Isha's time ends"
            text: qsTrId("ishaEndsLbl")
            //% "At the middle of the night"
            model: [{value: "middle", text: qsTrId("ishaEndsMiddle")},
                    //% "At Fajr"
                    {value: "fajr", text: qsTrId("ishaEndsFajr")}]
            value: DayOptions.ishaEnds
            onSelected: v => DayOptions.ishaEnds = v
        }
        Choice {
            objectName: "selEndsLead"
            //% "Notice before a prayer's time runs out"
            text: qsTrId("endsLeadLbl")
            model: DayOptions.endsLeadOptions
            value: String(DayOptions.endsLead)
            onSelected: v => DayOptions.endsLead = Number(v)
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        Box {
            id: suhoor
            objectName: "suhoor"
            //% "Suhoor notice in Ramadan, before Fajr by"
            text: qsTrId("suhoorLbl")
            checked: DayOptions.suhoor
            onToggled: DayOptions.suhoor = checked
            Layout.fillWidth: true
        }
        NvComboBox {
            objectName: "selSuhoorLead"
            Layout.preferredWidth: Theme.px(120)
            model: DayOptions.suhoorLeadOptions
            value: String(DayOptions.suhoorLead)
            label: suhoor.text
            onSelected: v => DayOptions.suhoorLead = Number(v)
        }
    }
    Box {
        id: iftar
        objectName: "iftar"
        //% "Iftar notice in Ramadan at Maghrib, with the dua for breaking the fast"
        text: qsTrId("iftarLbl")
        checked: DayOptions.iftar
        onToggled: DayOptions.iftar = checked
    }
    Box {
        id: sunnahFasts
        objectName: "sunnahFasts"
        //% "The same on the sunnah fasts"
        text: qsTrId("sunnahFastsLbl")
        checked: DayOptions.sunnahFasts
        onToggled: DayOptions.sunnahFasts = checked
    }
    Hint {
        under: sunnahFasts
        //% "Mondays and Thursdays, the 13th to 15th of each Hijri month, the day of Arafah and Ashura; never on the two Eids or the days of Tashriq. The days of Ramadan follow the Hijri date with your adjustment."
        text: qsTrId("sunnahFastsHint")
    }
}
