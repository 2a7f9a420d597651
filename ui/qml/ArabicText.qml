import QtQuick

// Arabic content (a verse, a supplication, a Name): right to left in every interface language,
// in Amiri, wrapped, with room above and below the line for the vowel marks.
NvText {
    LayoutMirroring.enabled: false
    font.family: Theme.arabicFamily
    font.pixelSize: 22
    font.weight: Font.Bold
    horizontalAlignment: Text.AlignRight
    wrapMode: Text.WordWrap
    elide: Text.ElideNone
    lineHeight: 1.35
    topPadding: 4
    bottomPadding: 4
}
