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
    implicitHeight: body.implicitHeight + 2 * pad
    // What the card needs to show everything whole; the grid picks its columns from it.
    implicitWidth: body.implicitWidth + 2 * pad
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
                text: card.extra.arabic || card.info.arabic || ""
                font.family: Theme.arabicFamily
                font.pixelSize: 19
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
                    anchors.centerIn: parent
                    text: card.info.badge || ""
                    color: Theme.textOnGold
                    font.pixelSize: 10
                    font.weight: Font.ExtraBold
                    font.letterSpacing: 0.8
                }
            }
        }
        NvText {
            objectName: "english"
            text: card.extra.english || card.info.english || ""
            color: Theme.textMuted
            font.pixelSize: 12
            font.weight: Font.Bold
            font.letterSpacing: 0.5
        }
        TabularText {
            objectName: "time"
            text: card.info.time || "—"
            pixelSize: 24
            weight: Font.ExtraBold
            color: card.isNext ? Theme.goldText : Theme.text
        }
        NvText {
            objectName: "iqamah"
            visible: text !== ""
            text: card.extra.iqamah || ""
            color: Theme.textSoft
            font.pixelSize: 12
            font.weight: Font.DemiBold
            Layout.fillWidth: true
        }
        NvText {
            objectName: "highLatNote"
            visible: text !== ""
            text: card.extra.note || ""
            color: Theme.textFaint
            font.pixelSize: 11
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
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 6
            spacing: 4

            // Sunrise's bell is informational and inactive, but still shows its hover text: the
            // area lies over the bell, not in it, where the disabled bell would disable it too.
            Item {
                implicitWidth: 24
                implicitHeight: 24
                AbstractButton {
                    id: bell
                    objectName: "bellToggle"
                    enabled: !card.info.informational
                    hoverEnabled: true
                    anchors.fill: parent
                    // 85 %, 100 % on hover, 45 % while muted
                    opacity: card.info.informational ? 0.45 : !card.info.enabled ? 0.45 : hovered ? 1 : 0.85
                    checkable: false
                    Accessible.checked: !card.info.enabled
                    ToolTip.visible: hovered
                    ToolTip.text: card.info.bellTip || ""
                    onClicked: DashboardController.toggleBell(card.info.key)
                    contentItem: Emoji {
                        text: card.info.bell || ""
                        font.pixelSize: 14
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
                objectName: "adjust"
                text: card.info.adjust || ""
                color: Theme.textFaint
                font.pixelSize: 11
                font.weight: Font.Bold
                HoverArea { id: adjustHover }
                ToolTip.visible: adjustHover.containsMouse
                ToolTip.text: "Manual adjustment"
            }
            Item { Layout.fillWidth: true }
            NvComboBox {
                objectName: "perRec"
                visible: !card.info.informational
                quick: true
                font.pixelSize: 11
                model: AdhanPlayer.reciters
                valueRole: "id"
                textRole: "name"
                value: card.info.reciter || ""
                ToolTip.visible: hovered && !popup.visible
                ToolTip.text: "Reciter for this prayer"
                onSelected: v => DashboardController.selectPrayerReciter(card.info.key, v)
            }
        }
    }
}
