// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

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
    visible: control !== null && (control.visualFocus === true
                                  || (control.visualFocus === undefined && control.activeFocus))
}
