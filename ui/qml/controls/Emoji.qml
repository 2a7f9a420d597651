// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Noorvale

// Colour emoji render only in their own font; each is a picture of its own (see EmojiPicture),
// laid out as a line of text in that font would be.
EmojiPicture {
    font.family: Theme.emojiFamily
    font.pixelSize: Theme.px(16)
    color: Theme.text
}
