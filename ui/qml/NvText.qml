// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// Interface text: plain text only, whatever it holds.
Text {
    color: Theme.text
    textFormat: Text.PlainText
    font.pixelSize: 13
    font.weight: Font.Medium
    wrapMode: Text.NoWrap
    elide: Text.ElideRight
    // Start-aligned, so that in Arabic and Urdu every text aligns right, whatever script it is in.
    horizontalAlignment: Text.AlignLeft
}
