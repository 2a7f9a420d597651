// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Noorvale

Item {
    id: right
    objectName: "rightColumn"
    property int band: 0

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: NvScrollBar {
            // In the gap beside the column, never over its cards (mirrored with the layout).
            parent: flick.parent
            anchors.top: flick.top
            anchors.bottom: flick.bottom
            anchors.left: flick.right
            anchors.leftMargin: 2
        }

        ColumnLayout {
            id: column
            width: parent.width
            spacing: right.band === 2 ? 12 : 16

            QiblahCard { Layout.fillWidth: true }

            // The whole card is one button: a click or Space shows another name.
            PlainButton {
                id: nameOfAllahCard
                objectName: "nameOfAllahCard"
                Layout.fillWidth: true
                hoverEnabled: true
                padding: 16
                Accessible.name: I18n.strings.a11yNameOfAllah
                Accessible.description: NameOfAllahCard.nameOfAllahAr + ", " + NameOfAllahCard.nameOfAllahTr + ", "
                                        + NameOfAllahCard.nameOfAllahEn
                onClicked: NameOfAllahCard.renderNameOfAllah()
                background: Rectangle {
                    color: nameOfAllahCard.hovered ? Qt.tint(Theme.card, Theme.goldSoft) : Theme.card
                    border.color: Theme.cardBorder
                    border.width: 1
                    radius: Theme.radius
                    FocusRing { control: nameOfAllahCard; radius: Theme.radius + 3 }
                }
                contentItem: ColumnLayout {
                    spacing: 6
                    Eyebrow { text: I18n.strings.nameOfAllahTitle; Layout.fillWidth: true }
                    ArabicText {
                        objectName: "nameOfAllahAr"
                        text: NameOfAllahCard.nameOfAllahAr
                        font.pixelSize: Theme.px(30)
                        color: Theme.goldText
                        horizontalAlignment: Text.AlignHCenter
                        Layout.fillWidth: true
                    }
                    NvText {
                        objectName: "nameOfAllahTr"
                        text: NameOfAllahCard.nameOfAllahTr
                        font.pixelSize: Theme.px(15)
                        font.weight: Font.ExtraBold
                        horizontalAlignment: Text.AlignHCenter
                        LayoutMirroring.enabled: false
                        Layout.fillWidth: true
                    }
                    NvText {
                        objectName: "nameOfAllahEn"
                        text: NameOfAllahCard.nameOfAllahEn
                        color: Theme.textSoft
                        horizontalAlignment: Text.AlignHCenter
                        LayoutMirroring.enabled: false
                        wrapMode: Text.WordWrap
                        elide: Text.ElideNone
                        Layout.fillWidth: true
                    }
                    NvText {
                        objectName: "nameOfAllahHint"
                        text: I18n.strings.nameOfAllahHint
                        color: Theme.textFaint
                        font.pixelSize: Theme.px(11)
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        elide: Text.ElideNone
                        Layout.fillWidth: true
                    }
                }
            }

            CalendarCard { Layout.fillWidth: true }
            StatusCard { Layout.fillWidth: true; Layout.bottomMargin: 8 }
        }
    }
}
