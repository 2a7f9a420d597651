// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Templates as T

// The keyboard's mark around a control that Tab reached (not one the mouse pressed), in a colour
// that stands out on every theme's grounds.
Rectangle {
    property Item control: parent
    property real inset: -3
    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: inset
    radius: 10
    color: "transparent"
    border.width: 2
    border.color: Theme.focusRing
    // A control knows whether the keyboard brought the focus; a text field has no such notion.
    readonly property T.Control asControl: control as T.Control
    visible: asControl ? asControl.visualFocus : control !== null && control.activeFocus
}
