// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// Hover over its parent, for a tooltip; it takes no clicks. In place of Qt's HoverHandler, which
// in Qt 6.4 grows a list by one entry at every frame drawn while the pointer rests anywhere on the
// window (some 5 MB a day for the dashboard's handlers).
MouseArea {
    anchors.fill: parent
    hoverEnabled: true
    acceptedButtons: Qt.NoButton
}
