// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// Colour emoji render only in their own font; keep them in Text items of their own.
Text {
    font.family: Theme.emojiFamily
    font.pixelSize: Theme.px(16)
    textFormat: Text.PlainText
    color: Theme.text
}
