// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Templates as T

// An on/off control that draws everything itself (a bell, a lead-time chip): a check box to a
// screen reader. Its `checked` follows what it stands for, `toggled` reports the user's change;
// Return, Enter and the reader's Toggle and Press change it as a click does.
T.CheckBox {
    function press() {
        if (!enabled)
            return
        toggle()
        toggled()
    }
    Keys.onReturnPressed: press()
    Keys.onEnterPressed: press()
    Accessible.onToggleAction: press()
    Accessible.onPressAction: press()
    Accessible.ignored: parent !== null && !parent.enabled
}
