// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts

// A faint line explaining a setting, set under its box's label rather than under the box.
NvText {
    property NvCheckBox under
    color: Theme.textFaint
    font.pixelSize: Theme.px(11)
    Layout.leftMargin: under ? under.leftPadding + under.indicator.width + under.spacing : 0
    Layout.fillWidth: true
    wrapMode: Text.WordWrap
}
