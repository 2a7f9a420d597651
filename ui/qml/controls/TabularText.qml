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
    Accessible.name: spoken ? text : "" // (not re-read every second where it is not said)
    Accessible.ignored: !spoken || !enabled

    FontMetrics {
        id: metrics
        font.pixelSize: Theme.px(root.pixelSize)
        font.weight: root.weight
    }
    readonly property int zero: I18n.digitZero
    readonly property var digitPattern: new RegExp("[" + String.fromCharCode(zero) + "-" + String.fromCharCode(zero + 9) + "]", "g")
    // The text with every digit as one mark: what the widths follow, and it changes far less often
    // than the text (a ticking clock keeps it from one second to the next).
    readonly property string shape: text.replace(digitPattern, "\uFFFF")
    readonly property real digitWidth: {
        let w = metrics.height * 0 // re-measure whenever the font changes
        for (let d = 0; d <= 9; ++d)
            w = Math.max(w, metrics.advanceWidth(String.fromCharCode(zero + d)))
        return Math.ceil(w)
    }
    // The width at the full size, and the share of it that fits.
    readonly property real naturalWidth: {
        let w = 0
        for (let i = 0; i < shape.length; ++i) {
            const ch = shape.charAt(i)
            w += ch === "\uFFFF" ? digitWidth : metrics.advanceWidth(ch)
        }
        return w
    }
    readonly property real fit: naturalWidth > maxWidth ? maxWidth / naturalWidth : 1

    // Each character is set only when it changed, not re-read by a binding of its own: a second
    // moves one or two of them. (New cells, whenever the shape changes, read theirs at creation.)
    property var cells: []
    property string drawn
    onTextChanged: {
        const n = Math.min(text.length, chars.count)
        for (let i = 0; i < n; ++i) {
            const c = text.charAt(i)
            if (c !== drawn.charAt(i) && cells[i])
                cells[i].text = c
        }
        drawn = text
    }
    Repeater {
        id: chars
        model: root.shape.length
        onItemAdded: (index, item) => root.cells[index] = item
        onItemRemoved: (index, item) => {
            if (root.cells[index] === item)
                root.cells[index] = null
        }
        Text {
            required property int index
            readonly property bool digit: root.shape.charAt(index) === "\uFFFF"
            Component.onCompleted: text = root.text.charAt(index)
            textFormat: Text.PlainText
            color: root.color
            font.pixelSize: Math.floor(Theme.px(root.pixelSize) * root.fit)
            font.weight: root.weight
            // Anything else its own width: unset, not bound to implicitWidth, which re-lays out
            // while the digits switch and loops.
            width: digit ? Math.floor(root.digitWidth * root.fit) : undefined
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
