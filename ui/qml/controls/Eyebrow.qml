// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// Small gold caps above a heading or a section.
NvText {
    color: Theme.goldText
    font.pixelSize: Theme.px(11)
    font.weight: Font.ExtraBold
    font.letterSpacing: 1.2
}
