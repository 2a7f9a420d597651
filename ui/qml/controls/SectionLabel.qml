// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A settings section's caps label.
NvText {
    color: Theme.textMuted
    font.pixelSize: Theme.px(11)
    font.weight: Font.ExtraBold
    font.letterSpacing: 1.1
}
