// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Noorvale

// Text whose digits all take the same width, so a ticking clock does not shift; the digits are
// those of the chosen set (I18n.digits). Wider than `maxWidth` (a large text size in a narrow
// column), it is drawn smaller to fit.
Row {
    id: root
    property string text
    property color color: Theme.text
    property int pixelSize: 13
    property int weight: Font.Bold
    property real maxWidth: Infinity
    LayoutMirroring.enabled: false // times read left to right in every language
    property bool spoken: true // as NvText's
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.ignored: !spoken || !enabled

    FontMetrics {
        id: metrics
        font.pixelSize: Theme.px(root.pixelSize)
        font.weight: root.weight
    }
    readonly property int zero: I18n.digitZero
    function isDigit(ch) { const c = ch.charCodeAt(0); return c >= zero && c <= zero + 9 }
    readonly property real digitWidth: {
        let w = metrics.height * 0 // re-measure whenever the font changes
        for (let d = 0; d <= 9; ++d)
            w = Math.max(w, metrics.advanceWidth(String.fromCharCode(zero + d)))
        return Math.ceil(w)
    }
    // The width at the full size, and the share of it that fits.
    readonly property real naturalWidth: {
        let w = 0
        for (let i = 0; i < text.length; ++i) {
            const ch = text.charAt(i)
            w += isDigit(ch) ? digitWidth : metrics.advanceWidth(ch)
        }
        return w
    }
    readonly property real fit: naturalWidth > maxWidth ? maxWidth / naturalWidth : 1
    Repeater {
        model: root.text.length
        Text {
            required property int index
            readonly property string ch: root.text.charAt(index)
            text: ch
            textFormat: Text.PlainText
            color: root.color
            font.pixelSize: Math.floor(Theme.px(root.pixelSize) * root.fit)
            font.weight: root.weight
            // Anything else its own width: unset, not bound to implicitWidth, which re-lays out
            // while the digits switch and loops.
            width: root.isDigit(ch) ? Math.floor(root.digitWidth * root.fit) : undefined
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
