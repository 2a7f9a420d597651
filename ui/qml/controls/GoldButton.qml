// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic

// The primary action: strong gold with night-coloured text.
NvButton {
    id: control
    font.pixelSize: Theme.px(13)
    font.weight: Font.ExtraBold
    leftPadding: 12
    rightPadding: 12
    topPadding: 9
    bottomPadding: 9
    hoverEnabled: true
    contentItem: NvText {
        text: control.text
        font: control.font
        color: Theme.textOnGold
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideNone
        opacity: control.enabled ? 1 : 0.6
    }
    background: Rectangle {
        radius: 10
        color: Theme.goldStrong
        opacity: control.enabled ? (control.hovered ? 0.9 : 1) : 0.35
        FocusRing { control: control; radius: 12 }
    }
}
