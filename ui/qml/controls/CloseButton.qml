// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Noorvale

NvButton {
    id: control
    hoverEnabled: true
    implicitWidth: Theme.px(32)
    implicitHeight: Theme.px(32)
    Accessible.name: I18n.strings.a11yClose
    contentItem: NvText {
        text: "✕"
        font.pixelSize: Theme.px(15)
        font.weight: Font.Bold
        color: control.hovered ? Theme.text : Theme.textMuted
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: 8
        color: control.hovered ? Theme.fillHover : Theme.fill
        FocusRing { control: control }
    }
}
