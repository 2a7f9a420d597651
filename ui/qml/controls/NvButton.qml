// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic

// The base of the program's buttons. Return and Enter press it as Space does, a screen reader's
// Press action clicks it, and behind the layer on top (where it is disabled with its layer) it
// leaves the accessibility tree.
Button {
    function press() { if (enabled) clicked() }
    Keys.onReturnPressed: press()
    Keys.onEnterPressed: press()
    Accessible.onPressAction: press()
    Accessible.ignored: parent !== null && !parent.enabled
}
