// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Templates as T

// Interface text: plain text only, whatever it holds.
Text {
    color: Theme.text
    textFormat: Text.PlainText
    font.pixelSize: Theme.px(13)
    font.weight: Font.Medium
    wrapMode: Text.NoWrap
    elide: Text.ElideRight
    // Start-aligned, so that in Arabic and Urdu every text aligns right, whatever script it is in.
    horizontalAlignment: Text.AlignLeft

    // A screen reader reads it as it stands, except where a control already says it (its name)
    // or where `spoken` says something else does (a card read as one line); and never behind the
    // layer on top.
    property bool spoken: true
    readonly property bool inControl: {
        for (let p = parent; p; p = p.parent)
            if (p instanceof T.Control)
                return true
        return false
    }
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.ignored: !spoken || inControl || !enabled
}
