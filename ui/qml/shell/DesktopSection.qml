// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Noorvale

// What the program takes from the computer around it and gives back to it: the question when
// the computer's time zone changes, do-not-disturb and a microphone in use, the calendar file,
// working offline. Each acts at once.
ColumnLayout {
    id: section
    objectName: "desktopSection"
    spacing: 8

    //% "DESKTOP"
    SectionLabel { text: qsTrId("secDesktop") }

    NvCheckBox {
        id: travelPrompt
        objectName: "travelPrompt"
        //% "When my computer's time zone changes, offer that zone's city"
        text: qsTrId("travelLbl")
        checked: DesktopOptions.travelPrompt
        onToggled: DesktopOptions.travelPrompt = checked
        Layout.fillWidth: true
    }
    Hint {
        under: travelPrompt
        //% "Asked once for each zone; the place changes only when you say so."
        text: qsTrId("travelHint")
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        NvText {
            //% "While do-not-disturb is on"
            text: qsTrId("quietLbl")
            font.pixelSize: Theme.px(13)
            font.weight: Font.DemiBold
            spoken: false // the select's own name
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
        }
        NvComboBox {
            objectName: "selQuietAlert"
            Layout.preferredWidth: Theme.px(260)
            model: DesktopOptions.quietOptions
            value: DesktopOptions.quietAlert
            label: qsTrId("quietLbl")
            onSelected: v => DesktopOptions.quietAlert = v
        }
    }
    Hint {
        //% "The prayer's notification still goes to the notification centre."
        text: qsTrId("quietHint")
    }
    NvCheckBox {
        id: micChime
        objectName: "micChime"
        //% "A short chime instead of the adhan while a microphone is in use (a call, a recording)"
        text: qsTrId("micLbl")
        checked: DesktopOptions.micChime
        onToggled: DesktopOptions.micChime = checked
        Layout.fillWidth: true
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        NvCheckBox {
            id: liveCalendar
            objectName: "liveCalendar"
            //% "Keep a calendar file of the next 60 days"
            text: qsTrId("liveCalLbl")
            checked: DesktopOptions.liveCalendar
            onToggled: DesktopOptions.liveCalendar = checked
            Layout.fillWidth: true
        }
        NvComboBox {
            objectName: "selLiveCalendarMinutes"
            visible: DesktopOptions.liveCalendar
            Layout.preferredWidth: Theme.px(110)
            model: DesktopOptions.minuteOptions
            value: String(DesktopOptions.liveCalendarMinutes)
            //% "Length of each event"
            label: qsTrId("liveCalMinutesLbl")
            onSelected: v => DesktopOptions.liveCalendarMinutes = Number(v)
        }
    }
    Hint {
        under: liveCalendar
        // Embedded left to right, or a right-to-left paragraph turns the path's slashes around.
        //% "Subscribe to it once in your calendar program (GNOME Calendar, Thunderbird, Evolution, khal); it stays current and nothing leaves your computer: %1"
        text: qsTrId("liveCalHint").arg("\u202a" + DesktopOptions.liveCalendarPath + "\u202c")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap // the path breaks where it must, the words between words
    }

    NvCheckBox {
        id: offline
        objectName: "offline"
        //% "Work offline"
        text: qsTrId("offlineLbl")
        checked: DesktopOptions.offline
        onToggled: DesktopOptions.offline = checked
        Layout.fillWidth: true
    }
    Hint {
        under: offline
        //% "Nothing is sent: no verse service, no online city search, no network detection. The built-in Quran text and city list serve instead."
        text: qsTrId("offlineHint")
    }
}
