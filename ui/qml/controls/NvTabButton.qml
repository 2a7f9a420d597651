// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic

// One tab of a row of them, read by a screen reader as a tab (a button's role cannot be changed
// from QML), pressed as NvButton is. `active` is the chosen tab; a click asks for it through
// clicked(), so the choice stays with whoever keeps it.
TabButton {
    property bool active: false
    font.family: Theme.uiFamily
    checkable: false
    checked: active
    Accessible.selected: active
    function press() { if (enabled) clicked() }
    Keys.onReturnPressed: press()
    Keys.onEnterPressed: press()
    Accessible.onPressAction: press()
    Accessible.ignored: parent !== null && !parent.enabled
}
