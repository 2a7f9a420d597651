// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// Arabic content (a verse, a supplication, a Name): right to left in every interface language,
// in Amiri (whose own line spacing leaves room for the vowel marks), wrapped.
NvText {
    LayoutMirroring.enabled: false
    font.family: Theme.arabicFamily
    font.pixelSize: Theme.px(22)
    font.weight: Font.Bold
    horizontalAlignment: Text.AlignRight
    wrapMode: Text.WordWrap
    elide: Text.ElideNone
    topPadding: 4
    bottomPadding: 4
}
