// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Noorvale

// One of the six prayer cards: badge, Arabic and English names, today's time, and the row of the
// bell, the manual adjustment and the per-prayer voice.
Rectangle {
    id: card
    property var info: ({})
    readonly property bool isNext: info.isNext === true
    // Jumu'ah's names, the iqamah and the high-latitude note, where the user's settings give them.
    readonly property var extra: DashboardExtras.cards[info.key] || ({})
    objectName: "card_" + info.key
    // Read as one line, "Maghrib, 7:29 PM, next", its iqamah and notes after it.
    readonly property string name: extra.english ? A11y.prayer("jumuah") : A11y.prayer(info.key || "")
    Accessible.role: Accessible.ListItem
    Accessible.name: A11y.card(name, info.time || "—", isNext)
    Accessible.description: [extra.iqamah, extra.iqamahProblem, extra.note, info.adjust].filter(t => !!t).join(", ")
    Accessible.ignored: !enabled
    implicitHeight: body.implicitHeight + 2 * pad
    // What the card needs to show everything whole; the grid picks its columns from it.
    implicitWidth: Math.max(body.implicitWidth, controls.oneLine) + 2 * pad
    readonly property int pad: 12
    radius: Theme.radius
    color: isNext ? Qt.tint(Theme.card, Qt.rgba(251 / 255, 191 / 255, 36 / 255, 0.06)) : Theme.card
    border.width: 1
    border.color: isNext ? Theme.goldRing : Theme.cardBorder

    // The soft gold glow under the next prayer's card.
    Rectangle {
        visible: card.isNext
        z: -1
        anchors.fill: parent
        anchors.margins: -3
        anchors.topMargin: 4
        anchors.bottomMargin: -8
        radius: Theme.radius + 3
        color: Qt.rgba(251 / 255, 191 / 255, 36 / 255, 0.07)
        border.width: 0 // a glow, not a box: a scroll bar beside the grid may pass over its edge
    }

    ColumnLayout {
        id: body
        anchors.fill: parent
        anchors.margins: card.pad
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            NvText {
                objectName: "arabic"
                spoken: false
                text: card.extra.arabic || card.info.arabic || ""
                font.family: Theme.arabicFamily
                font.pixelSize: Theme.px(19)
                font.weight: Font.Bold
                color: card.isNext ? Theme.goldText : Theme.textSoft
                Layout.fillWidth: true
            }
            Rectangle {
                objectName: "badge"
                visible: card.isNext
                radius: 6
                color: Theme.goldStrong
                implicitWidth: badgeText.implicitWidth + 12
                implicitHeight: badgeText.implicitHeight + 4
                NvText {
                    id: badgeText
                    spoken: false
                    anchors.centerIn: parent
                    text: card.info.badge || ""
                    color: Theme.textOnGold
                    font.pixelSize: Theme.px(10)
                    font.weight: Font.ExtraBold
                    font.letterSpacing: 0.8
                }
            }
        }
        NvText {
            objectName: "english"
            spoken: false
            text: card.extra.english || card.info.english || ""
            color: Theme.textMuted
            font.pixelSize: Theme.px(12)
            font.weight: Font.Bold
            font.letterSpacing: 0.5
        }
        TabularText {
            objectName: "time"
            spoken: false
            text: card.info.time || "—"
            pixelSize: 24
            weight: Font.ExtraBold
            color: card.isNext ? Theme.goldText : Theme.text
        }
        NvText {
            objectName: "iqamah"
            spoken: false
            visible: text !== ""
            text: card.extra.iqamah || ""
            color: Theme.textSoft
            font.pixelSize: Theme.px(12)
            font.weight: Font.DemiBold
            Layout.fillWidth: true
        }
        // A fixed iqamah outside the prayer's time is shown, never used.
        NvText {
            objectName: "iqamahProblem"
            spoken: false
            visible: text !== ""
            text: card.extra.iqamahProblem || ""
            color: Theme.danger
            font.pixelSize: Theme.px(11)
            font.weight: Font.DemiBold
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
        }
        NvText {
            objectName: "highLatNote"
            spoken: false
            visible: text !== ""
            text: card.extra.note || ""
            color: Theme.textFaint
            font.pixelSize: Theme.px(11)
            font.italic: !I18n.rtl // no slanted Arabic or Urdu
            Layout.fillWidth: true
            Layout.preferredWidth: 0 // wraps to the card; never widens it
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            HoverArea { id: noteHover }
            ToolTip.visible: noteHover.containsMouse
            ToolTip.text: card.extra.noteTip || ""
        }
        Item { Layout.fillHeight: true } // the controls stay on the card's last line
        // The bell, the adjustment and the voice on one line; the voice on a line of its own where
        // the card is narrower than that (large text in the narrowest band).
        GridLayout {
            id: controls
            Layout.fillWidth: true
            Layout.topMargin: 6
            columnSpacing: 4
            rowSpacing: 4
            readonly property real oneLine: bell.implicitWidth + adjust.implicitWidth + perRec.implicitWidth + 3 * columnSpacing
            columns: oneLine <= card.width - 2 * card.pad ? 4 : 2 // (the card: a row of four is as wide as its content)

            // Sunrise's bell is informational and inactive, but still shows its hover text: the
            // area lies over the bell, not in it, where the disabled bell would disable it too.
            Item {
                implicitWidth: bell.implicitWidth
                implicitHeight: bell.implicitHeight
                PlainCheck {
                    id: bell
                    objectName: "bellToggle"
                    enabled: !card.info.informational
                    hoverEnabled: true
                    anchors.fill: parent
                    implicitWidth: 24
                    implicitHeight: 24
                    // 85 %, 100 % on hover, 45 % while muted
                    opacity: card.info.informational ? 0.45 : !card.info.enabled ? 0.45 : hovered ? 1 : 0.85
                    // "Mute Fajr", ticked while muted.
                    checked: !card.info.enabled
                    //% "Mute %1"
                    Accessible.name: qsTrId("a11yMute").arg(card.name)
                    Accessible.description: card.info.bellTip || ""
                    ToolTip.visible: hovered
                    ToolTip.text: card.info.bellTip || ""
                    onToggled: DashboardController.toggleBell(card.info.key)
                    contentItem: Emoji {
                        text: card.info.bell || ""
                        font.pixelSize: Theme.px(14)
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        radius: 8
                        color: bell.hovered ? Theme.fill : "transparent"
                        FocusRing { control: bell; inset: -1 }
                    }
                }
                HoverArea { id: bellHover; enabled: card.info.informational === true }
                ToolTip {
                    visible: bellHover.containsMouse
                    text: card.info.bellTip || ""
                }
            }
            NvText {
                id: adjust
                objectName: "adjust"
                spoken: false
                text: card.info.adjust || ""
                color: Theme.textFaint
                font.pixelSize: Theme.px(11)
                font.weight: Font.Bold
                HoverArea { id: adjustHover }
                ToolTip.visible: adjustHover.containsMouse
                //% "Manual adjustment"
                ToolTip.text: qsTrId("tipManualAdjust")
            }
            Item { Layout.fillWidth: true }
            NvComboBox {
                id: perRec
                objectName: "perRec"
                Layout.preferredWidth: implicitWidth // (stated: see the clock's)
                //% "Voice for %1"
                label: qsTrId("a11yVoiceFor").arg(card.name)
                visible: !card.info.informational
                quick: true
                font.pixelSize: Theme.px(11)
                model: AdhanPlayer.reciters
                valueRole: "id"
                textRole: "name"
                value: card.info.reciter || ""
                ToolTip.visible: hovered && !popup.visible
                //% "Reciter for this prayer"
                ToolTip.text: qsTrId("tipReciterFor")
                onSelected: v => DashboardController.selectPrayerReciter(card.info.key, v)
            }
        }
    }
}
