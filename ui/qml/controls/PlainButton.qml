// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic

// A button that draws everything itself (a bell, a swatch, a whole card), pressed by Return and
// Enter and by a screen reader like the others (see NvButton).
AbstractButton {
    function press() { if (enabled) clicked() }
    Keys.onReturnPressed: press()
    Keys.onEnterPressed: press()
    Accessible.onPressAction: press()
    Accessible.ignored: parent !== null && !parent.enabled
}
