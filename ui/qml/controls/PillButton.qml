// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic

// A light pill button; `danger` gives the red outline of the exit button.
NvButton {
    id: control
    property bool danger: false
    property string emoji: ""
    font.pixelSize: Theme.px(12)
    font.weight: Font.Bold
    leftPadding: 12
    rightPadding: 12
    topPadding: 7
    bottomPadding: 7
    hoverEnabled: true
    // Sized by its whole text; a narrower pill (a long place name) ends the text with "…".
    contentItem: Face {
        emoji: control.emoji
        text: control.text
        font: control.font
        color: control.danger ? Theme.danger : Theme.text
    }
    // A type of its own: an id inside the content would make Qt build it at once, not when shown.
    component Face: Item {
        id: face
        property string emoji
        property string text
        property font font
        property color color
        // By whether it has an emoji, not by the icon's visibility, which is false while the
        // button is made inside something hidden: it would be measured too narrow.
        implicitWidth: (face.emoji !== "" ? icon.implicitWidth + 6 : 0) + label.implicitWidth
        implicitHeight: Math.max(icon.implicitHeight, label.implicitHeight)
        Emoji {
            id: icon
            visible: face.emoji !== ""
            text: face.emoji
            font.pixelSize: Theme.px(13)
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
        }
        NvText {
            id: label
            text: face.text
            font: face.font
            color: face.color
            anchors.left: icon.visible ? icon.right : parent.left
            anchors.leftMargin: icon.visible ? 6 : 0
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    background: Rectangle {
        radius: height / 2
        color: control.danger ? "transparent" : control.hovered ? Theme.fillHover : Theme.fill
        border.width: 1
        border.color: control.danger ? Theme.dangerBorder : Theme.hairline
        FocusRing { control: control; radius: height / 2 }
    }
}
