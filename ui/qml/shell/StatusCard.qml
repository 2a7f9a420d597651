// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Noorvale

Card {
    objectName: "statusCard"

    //% "Status"
    Eyebrow { text: qsTrId("statusTitle") }

    component StatusRow: RowLayout {
        property alias label: label.text
        property alias value: value.text
        property alias valueName: value.objectName
        Layout.fillWidth: true
        NvText {
            id: label
            color: Theme.textMuted
            font.pixelSize: Theme.px(12)
            Layout.fillWidth: true
        }
        NvText {
            id: value
            font.pixelSize: Theme.px(12)
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignRight
        }
    }

    //% "Notifications"
    StatusRow { label: qsTrId("statusNotify"); valueName: "stNotify"; value: Reminders.stNotify }
    //% "Adhan"
    StatusRow { label: qsTrId("statusAdhan"); valueName: "stAthan"; value: Reminders.stAthan }
    // Why the last prayer's adhan gave way (do-not-disturb, a microphone in use).
    NvText {
        objectName: "stQuiet"
        visible: Reminders.stQuiet !== ""
        text: Reminders.stQuiet
        color: Theme.textMuted
        font.pixelSize: Theme.px(12)
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
    }
    // Silence for a while: the adhan only, the notifications still come.
    NvText {
        objectName: "stMute"
        visible: AdhanMute.muted
        text: AdhanMute.mutedUntil
        color: Theme.goldText
        font.pixelSize: Theme.px(12)
        font.weight: Font.Bold
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
    }
    NvText {
        objectName: "muteLbl"
        visible: !AdhanMute.muted
        //% "Mute the adhan"
        text: qsTrId("muteCardLbl")
        color: Theme.textMuted
        font.pixelSize: Theme.px(12)
        Layout.fillWidth: true
    }
    Flow {
        objectName: "muteButtons"
        Layout.fillWidth: true
        spacing: 6
        PillButton {
            objectName: "btnMuteHour"
            visible: !AdhanMute.muted
            //% "For 1 hour"
            text: qsTrId("muteCardHour")
            //% "Mute the adhan for 1 hour"
            Accessible.name: qsTrId("muteHour")
            onClicked: AdhanMute.muteForHour()
        }
        PillButton {
            objectName: "btnMuteFajr"
            visible: !AdhanMute.muted && AdhanMute.muteFajrShort !== ""
            text: AdhanMute.muteFajrShort
            Accessible.name: AdhanMute.muteFajrLabel
            onClicked: AdhanMute.muteUntilFajr()
        }
        PillButton {
            objectName: "btnResumeAdhan"
            visible: AdhanMute.muted
            //% "Resume"
            text: qsTrId("resumeAdhan")
            onClicked: AdhanMute.resume()
        }
    }
    //% "Verses"
    StatusRow { label: qsTrId("statusVerses"); valueName: "stVerse"; value: VerseCard.stVerse }

    NvText {
        objectName: "trayNote"
        //% "Closing the window keeps Noorvale running in the system tray."
        text: qsTrId("trayNote")
        color: Theme.textFaint
        font.pixelSize: Theme.px(11)
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
    }

    Flow {
        Layout.fillWidth: true
        spacing: 6
        PillButton {
            objectName: "linkWebsite"
            text: Shell.websiteName
            emoji: "🌐"
            onClicked: Shell.openWebsite()
        }
        PillButton {
            objectName: "linkYoutube"
            //% "YouTube channel"
            text: qsTrId("youtubeChannel")
            emoji: "▶️"
            onClicked: Shell.openYoutube()
        }
        PillButton {
            objectName: "btnMinimize"
            //% "Minimize"
            text: qsTrId("minimizeApp")
            onClicked: Shell.minimize()
        }
        PillButton {
            objectName: "btnExitApp"
            //% "Exit"
            text: qsTrId("exitApp")
            danger: true
            onClicked: Shell.askExit()
        }
    }
}
