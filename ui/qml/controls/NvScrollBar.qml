// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic

// 8 px wide, thumb white at 12 %, rounded.
ScrollBar {
    id: bar
    implicitWidth: 8
    padding: 0
    policy: size < 1 ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
    Accessible.ignored: parent !== null && !parent.enabled
    contentItem: Rectangle {
        implicitWidth: 8
        radius: 4
        color: Theme.track
        opacity: bar.active || bar.hovered ? 1 : 0.6
    }
    background: Item {}
}
