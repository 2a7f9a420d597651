import QtQuick
import QtQuick.Controls.Basic

// A light pill button; `danger` gives the red outline of the exit button.
Button {
    id: control
    property bool danger: false
    property string emoji: ""
    font.pixelSize: 12
    font.weight: Font.Bold
    leftPadding: 12
    rightPadding: 12
    topPadding: 7
    bottomPadding: 7
    hoverEnabled: true
    contentItem: Row {
        spacing: 6
        Emoji {
            visible: control.emoji !== ""
            text: control.emoji
            font.pixelSize: 13
            anchors.verticalCenter: parent.verticalCenter
        }
        NvText {
            text: control.text
            font: control.font
            color: control.danger ? Theme.danger : Theme.text
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    background: Rectangle {
        radius: height / 2
        color: control.danger ? "transparent" : control.hovered ? Theme.fillHover : Theme.fill
        border.width: 1
        border.color: control.danger ? Theme.dangerBorder : Theme.hairline
    }
}
