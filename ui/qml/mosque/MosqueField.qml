// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Noorvale

// A one-line field of the mosque view, named for the screen reader by its placeholder.
TextField {
    id: tf
    placeholderTextColor: Theme.textFaint
    color: Theme.text
    font.pixelSize: Theme.px(13)
    selectByMouse: true
    Accessible.name: placeholderText
    Accessible.ignored: parent !== null && !parent.enabled
    LayoutMirroring.enabled: false // dates and clock times read left to right
    background: Rectangle {
        implicitHeight: 36
        radius: 10
        color: Theme.input
        border.width: 1
        border.color: tf.activeFocus ? Theme.focusRing : Theme.hairline
        FocusRing { control: tf; radius: 12 }
    }
}
