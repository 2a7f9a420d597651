// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Noorvale

Card {
    objectName: "statusCard"

    Eyebrow { text: I18n.strings.statusTitle }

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

    StatusRow { label: I18n.strings.statusNotify; valueName: "stNotify"; value: Reminders.stNotify }
    StatusRow { label: I18n.strings.statusAdhan; valueName: "stAthan"; value: Reminders.stAthan }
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
        text: I18n.strings.muteCardLbl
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
            text: I18n.strings.muteCardHour
            Accessible.name: I18n.strings.muteHour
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
            text: I18n.strings.resumeAdhan
            onClicked: AdhanMute.resume()
        }
    }
    StatusRow { label: I18n.strings.statusVerses; valueName: "stVerse"; value: VerseCard.stVerse }

    NvText {
        objectName: "trayNote"
        text: I18n.strings.trayNote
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
            text: I18n.strings.youtubeChannel
            emoji: "▶️"
            onClicked: Shell.openYoutube()
        }
        PillButton {
            objectName: "btnMinimize"
            text: I18n.strings.minimizeApp
            onClicked: Shell.minimize()
        }
        PillButton {
            objectName: "btnExitApp"
            text: I18n.strings.exitApp
            danger: true
            onClicked: Shell.askExit()
        }
    }
}
