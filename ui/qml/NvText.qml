import QtQuick

// Interface text: plain text only, whatever it holds.
Text {
    color: Theme.text
    textFormat: Text.PlainText
    font.pixelSize: 13
    font.weight: Font.Medium
    wrapMode: Text.NoWrap
    elide: Text.ElideRight
}
