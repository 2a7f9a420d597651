// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A chip of a chip row; `chosen` marks the one whose content is shown.
PillButton {
    id: chip
    property bool chosen: false
    background: Rectangle {
        radius: height / 2
        color: chip.chosen ? Theme.goldSoft : chip.hovered ? Theme.fillHover : Theme.fill
        border.width: 1
        border.color: chip.chosen ? Theme.gold : Theme.hairline
        FocusRing { control: chip; radius: height / 2 }
    }
}
