import QtQuick
import QtQuick.Layouts
import Noorvale.Core

Card {
    objectName: "statusCard"

    Eyebrow { text: I18n.strings.statusTitle }

    Repeater {
        model: [
            { key: "statusNotify", id: "stNotify" },
            { key: "statusAdhan", id: "stAthan" },
            { key: "statusVerses", id: "stVerse" }
        ]
        RowLayout {
            required property var modelData
            Layout.fillWidth: true
            NvText {
                text: I18n.strings[modelData.key]
                color: Theme.textMuted
                font.pixelSize: 12
                Layout.fillWidth: true
            }
            NvText {
                objectName: modelData.id
                text: modelData.id === "stNotify" ? Reminders.stNotify
                    : modelData.id === "stAthan" ? Reminders.stAthan : Verse.stVerse
                font.pixelSize: 12
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignRight
            }
        }
    }

    NvText {
        objectName: "trayNote"
        text: I18n.strings.trayNote
        color: Theme.textFaint
        font.pixelSize: 11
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
