// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Noorvale

// Voices, the player with its wave and volume, the user's own recording, and the three switches.
ColumnLayout {
    id: section
    spacing: 10
    readonly property var current: SettingsPanel.voice

    // A voice chip's face, 12 px either side of its words.
    component ChipFace: Item {
        id: face
        required property var reciter
        implicitWidth: chipRow.implicitWidth + 24
        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: 6
            Emoji {
                visible: face.reciter.beep
                text: "🔔"
                font.pixelSize: Theme.px(12)
                anchors.verticalCenter: parent.verticalCenter
            }
            NvText {
                text: face.reciter.name
                color: face.reciter.active ? Theme.goldText : Theme.textSoft
                font.pixelSize: Theme.px(12)
                font.weight: Font.Bold
                anchors.verticalCenter: parent.verticalCenter
            }
            NvText {
                visible: face.reciter.custom
                //% "• yours"
                text: qsTrId("adhanYours")
                color: Theme.textFaint
                font.pixelSize: Theme.px(11)
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    //% "ADHAN"
    SectionLabel { text: qsTrId("lblAdhanSettings") }
    NvText {
        //% "Plays automatically at each prayer. Choose a reciter and preview."
        text: qsTrId("adhanSub")
        color: Theme.textMuted
        font.pixelSize: Theme.px(12)
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
    }

    Flow {
        id: reciters
        objectName: "reciters"
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: AdhanPlayer.reciters
            PlainRadio {
                id: chip
                required property var modelData
                objectName: "reciter_" + modelData.id
                checked: modelData.active === true
                Accessible.name: modelData.custom ? modelData.name + " " + qsTrId("adhanYours") : modelData.name
                hoverEnabled: true
                implicitHeight: 34
                implicitWidth: implicitContentWidth
                onClicked: AdhanPlayer.selectReciter(modelData.id)
                background: Rectangle {
                    radius: 17
                    color: chip.modelData.active ? Theme.goldSoft : chip.hovered ? Theme.fillHover : Theme.fill
                    border.width: 1
                    border.color: chip.modelData.active ? Theme.gold : Theme.hairline
                    FocusRing { control: chip; radius: 19 }
                }
                contentItem: ChipFace { reciter: chip.modelData }
            }
        }
    }

    Rectangle {
        id: player
        objectName: "player" // carries the state "playing"
        readonly property bool playing: AdhanPlayer.playing
        Layout.fillWidth: true
        implicitHeight: Theme.px(60)
        radius: 14
        color: Theme.fill
        border.width: 1
        border.color: Theme.hairline

        RowLayout {
            anchors.fill: parent
            anchors.margins: 10
            spacing: 12
            PlainButton {
                id: playBtn
                objectName: "playBtn"
                implicitWidth: Theme.px(40)
                implicitHeight: Theme.px(40)
                hoverEnabled: true
                onClicked: AdhanPlayer.playButton()
                Accessible.name: AdhanPlayer.playing
                    //% "Stop"
                    ? qsTrId("a11yStop")
                    //% "Play"
                    : qsTrId("a11yPlay")
                background: Rectangle {
                    radius: 20
                    color: Theme.goldStrong
                    opacity: playBtn.hovered ? 0.9 : 1
                    FocusRing { control: playBtn; radius: 23 }
                }
                contentItem: Item {
                    NvText {
                        objectName: "playIco"
                        anchors.centerIn: parent
                        anchors.horizontalCenterOffset: 1
                        visible: !AdhanPlayer.playing
                        text: "▶"
                        color: Theme.textOnGold
                        font.pixelSize: Theme.px(15)
                    }
                    Rectangle {
                        objectName: "stopIco"
                        anchors.centerIn: parent
                        visible: AdhanPlayer.playing
                        width: 12; height: 12; radius: 2
                        color: Theme.textOnGold
                    }
                }
            }
            ColumnLayout {
                spacing: 2
                // Fixed: a child that fills would make the column fill too and squeeze the wave.
                Layout.fillWidth: false
                Layout.preferredWidth: Theme.px(150)
                NvText {
                    objectName: "nowPlaying"
                    text: AdhanPlayer.nowPlaying
                    font.pixelSize: Theme.px(13)
                    font.weight: Font.Bold
                    Layout.fillWidth: true
                }
                TabularText {
                    objectName: "elapsed"
                    text: I18n.inDigits(AdhanPlayer.elapsed, I18n.digits)
                    color: Theme.textMuted
                    pixelSize: 11
                    weight: Font.DemiBold
                }
            }
            Wave {
                objectName: "wave"
                Layout.fillWidth: true
                Layout.fillHeight: true
                playing: player.playing && section.visible
                         && section.Window.visibility !== Window.Hidden && section.Window.visibility !== Window.Minimized
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        NvText { text: "🔈"; font.family: Theme.emojiFamily; font.pixelSize: Theme.px(14) }
        Slider {
            id: volume
            objectName: "volume"
            Layout.fillWidth: true
            from: 0
            to: 100
            stepSize: 1
            value: AdhanPlayer.volume
            //% "Adhan volume"
            Accessible.name: qsTrId("a11yVolume")
            Accessible.ignored: parent !== null && !parent.enabled
            onMoved: AdhanPlayer.setVolume(Math.round(value))
            background: Rectangle {
                x: volume.leftPadding
                y: volume.topPadding + volume.availableHeight / 2 - height / 2
                width: volume.availableWidth
                height: 4
                radius: 2
                color: Theme.track
                Rectangle {
                    objectName: "volumeFill"
                    // From the start side: the right one in Arabic and Urdu.
                    width: volume.position * parent.width
                    x: volume.mirrored ? parent.width - width : 0
                    height: parent.height
                    radius: 2
                    color: Theme.gold
                }
            }
            handle: Rectangle {
                x: volume.leftPadding + volume.visualPosition * (volume.availableWidth - width)
                y: volume.topPadding + volume.availableHeight / 2 - height / 2
                width: 16; height: 16; radius: 8
                color: Theme.gold
                FocusRing { control: volume; radius: 11 }
            }
        }
        TabularText { objectName: "adhanVolume"; text: I18n.inDigits(String(AdhanPlayer.volume), I18n.digits); pixelSize: 12; color: Theme.textMuted; weight: Font.Bold }
    }

    RowLayout {
        objectName: "voiceLine"
        Layout.fillWidth: true
        visible: section.current !== null && !section.current.beep
        spacing: 8
        NvText {
            objectName: "voiceNote"
            text: !section.current ? ""
                  : section.current.custom
                  //% "%1 plays your recording"
                  ? qsTrId("adhanPlaysOwn").arg(section.current.name)
                  //% "%1 plays the built-in recording"
                  : qsTrId("adhanPlaysBuiltIn").arg(section.current.name)
            color: Theme.textMuted
            font.pixelSize: Theme.px(12)
            Layout.fillWidth: true
        }
        PillButton {
            objectName: "useOwnRecording"
            //% "Use my own recording…"
            text: qsTrId("adhanUseOwn")
            onClicked: AdhanPlayer.chooseRecording(section.current.id)
        }
        PillButton {
            objectName: "resetRecording"
            visible: section.current !== null && section.current.custom
            //% "Reset"
            text: qsTrId("adhanResetOwn")
            onClicked: AdhanPlayer.resetRecording(section.current.id)
        }
    }

    NvCheckBox {
        id: setAthan
        objectName: "setAthan"
        //% "Play Adhan at prayer time"
        text: qsTrId("playAdhan")
        checked: SettingsPanel.athan
        onToggled: SettingsPanel.athan = checked
    }
    NvCheckBox {
        id: setDua
        objectName: "setDua"
        //% "Dua after Adhan"
        text: qsTrId("duaAfter2")
        checked: SettingsPanel.dua
        onToggled: SettingsPanel.dua = checked
    }
    NvCheckBox {
        id: setNotify
        objectName: "setNotify"
        //% "Desktop notification 5 min before"
        text: qsTrId("notify5")
        checked: SettingsPanel.notify
        onToggled: SettingsPanel.notify = checked
    }
}
