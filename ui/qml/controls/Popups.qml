// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
import QtQuick

// How many drop-down lists are open: while one is, Escape closes it and nothing else.
QtObject {
    property int open: 0
}
