// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick

// Text whose digits all take the same width, so a ticking clock does not shift.
Row {
    id: root
    property string text
    property color color: Theme.text
    property int pixelSize: 13
    property int weight: Font.Bold
    LayoutMirroring.enabled: false // times read left to right in every language
    property bool spoken: true // as NvText's
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.ignored: !spoken || !enabled

    FontMetrics {
        id: metrics
        font.pixelSize: root.pixelSize
        font.weight: root.weight
    }
    readonly property real digitWidth: {
        let w = metrics.height * 0 // re-measure whenever the font changes
        for (let d = 0; d <= 9; ++d)
            w = Math.max(w, metrics.advanceWidth(String(d)))
        return Math.ceil(w)
    }
    Repeater {
        model: root.text.length
        Text {
            required property int index
            readonly property string ch: root.text.charAt(index)
            text: ch
            textFormat: Text.PlainText
            color: root.color
            font.pixelSize: root.pixelSize
            font.weight: root.weight
            width: ch >= "0" && ch <= "9" ? root.digitWidth : implicitWidth
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
