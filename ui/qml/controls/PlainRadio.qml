// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Templates as T

// One of several choices that draws everything itself (a theme swatch, a voice chip): a radio
// button to a screen reader, `checked` bound to the choice made, `clicked` to choose it; pressed by
// Return, Enter and the reader's Press.
T.RadioButton {
    autoExclusive: false // `checked` follows the choice the model holds
    function press() { if (enabled) clicked() }
    Keys.onReturnPressed: press()
    Keys.onEnterPressed: press()
    Accessible.onPressAction: press()
    Accessible.ignored: parent !== null && !parent.enabled
}
