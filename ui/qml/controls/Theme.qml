// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
import QtQuick
import Noorvale

// The colours of the three themes. Components read colours only from here; the gold accent is the
// same in every theme, which change grounds, cards, borders and text.
QtObject {
    readonly property string name: Shell.theme
    readonly property bool light: name === "light"
    readonly property bool green: name === "green"

    readonly property color gold: "#fbbf24"
    // Text drawn in the accent. Gold text on the light grounds is unreadable (about 1.6:1); there it
    // takes a deep amber (the print amber #b45309 a shade darker, so that it reaches 4.5:1 on the
    // cream ground and on the gold-tinted active item too). Fills and rings stay gold in every theme.
    readonly property color goldText: light ? "#9c4708" : gold
    // A keyboard-focus ring that stands out on every ground.
    readonly property color focusRing: light ? "#9c4708" : gold
    readonly property color goldStrong: "#f59e0b"
    readonly property color textOnGold: "#070d16"

    readonly property color ground: light ? Qt.hsla(42 / 360, 0.39, 0.94, 1) : green ? "#03150f" : "#070d16"
    readonly property color topBar: light ? Qt.hsla(42 / 360, 0.39, 0.94, 0.92)
                                          : green ? Qt.rgba(3 / 255, 21 / 255, 15 / 255, 0.72)
                                                  : Qt.rgba(7 / 255, 13 / 255, 22 / 255, 0.6)
    function backdrop(kind) { // "settings", "view", "gate"
        if (light)
            return Qt.hsla(42 / 360, 0.39, 0.94, 0.92)
        const a = green ? (kind === "settings" ? 0.85 : kind === "gate" ? 0.96 : 0.9)
                        : (kind === "settings" ? 0.8 : kind === "gate" ? 0.95 : 0.85)
        return green ? Qt.rgba(3 / 255, 21 / 255, 15 / 255, a) : Qt.rgba(7 / 255, 13 / 255, 22 / 255, a)
    }

    readonly property color text: light ? "#0d2a20" : "#ffffff"
    // Secondary texts: white at 35 % to 85 % (one dimmed colour in the light theme).
    function dim(alpha) { return light ? "#4b6358" : Qt.rgba(1, 1, 1, alpha) }
    readonly property color textSoft: dim(0.7)
    readonly property color textMuted: dim(0.5)
    // The faintest text still reads at 4.5:1 (white at 35 % would not on these grounds).
    readonly property color textFaint: dim(0.5)

    readonly property color card: light ? "#ffffff" : green ? Qt.rgba(16 / 255, 185 / 255, 129 / 255, 0.055) : Qt.rgba(1, 1, 1, 0.035)
    readonly property color cardBorder: light ? Qt.rgba(6 / 255, 78 / 255, 59 / 255, 0.12)
                                              : green ? Qt.rgba(52 / 255, 211 / 255, 153 / 255, 0.14) : Qt.rgba(1, 1, 1, 0.07)
    readonly property color hairline: cardBorder
    readonly property color fill: light ? Qt.rgba(6 / 255, 78 / 255, 59 / 255, 0.06)
                                        : green ? Qt.rgba(52 / 255, 211 / 255, 153 / 255, 0.07) : Qt.rgba(1, 1, 1, 0.05)
    readonly property color fillHover: light ? Qt.rgba(6 / 255, 78 / 255, 59 / 255, 0.1)
                                             : green ? Qt.rgba(52 / 255, 211 / 255, 153 / 255, 0.14) : Qt.rgba(1, 1, 1, 0.09)
    readonly property color input: light ? Qt.rgba(6 / 255, 78 / 255, 59 / 255, 0.06)
                                         : green ? Qt.rgba(2 / 255, 12 / 255, 9 / 255, 0.55) : Qt.rgba(0, 0, 0, 0.25)
    readonly property color eulaBox: light ? Qt.rgba(6 / 255, 78 / 255, 59 / 255, 0.06) : Qt.rgba(0, 0, 0, 0.3)
    readonly property color popup: light ? "#ffffff" : "#0f1a2b"
    readonly property color popupText: light ? "#0d2a20" : "#f3efe2"
    // Tracks of sliders and rings, scroll bar thumbs: white at 12 % (a green tint in light).
    readonly property color track: light ? Qt.rgba(6 / 255, 78 / 255, 59 / 255, 0.15) : Qt.rgba(1, 1, 1, 0.12)
    readonly property real patternOpacity: green ? 0.07 : 0.05

    readonly property color goldSoft: Qt.rgba(251 / 255, 191 / 255, 36 / 255, 0.12)
    readonly property color goldRing: Qt.rgba(251 / 255, 191 / 255, 36 / 255, 0.35)
    // The exit button's red; on the light grounds a deeper red that stays readable.
    readonly property color danger: light ? "#b91c1c" : Qt.rgba(248 / 255, 113 / 255, 113 / 255, 0.85)
    readonly property color dangerBorder: Qt.rgba(248 / 255, 113 / 255, 113 / 255, 0.3)

    // Settings → Display → Text size: every type size goes through px(), and the sizes of what
    // holds text (rows, chips, columns) through it too, so the layout grows with its text.
    readonly property real textScale: Shell.textSize / 100
    // Display type (the clock, the big counters) is large already: above 20 px it grows half as much.
    function px(size) {
        const grown = size <= 20 ? size * textScale : 20 * textScale + (size - 20) * (1 + (textScale - 1) / 2)
        return Math.round(grown)
    }

    // Arabic letters in a text sized for Latin ones (a typed place, a city's name): Amiri draws them
    // at the same size much smaller than the Latin letters beside them, so they get 30 % more.
    function scriptPx(size, text) { return px(/[\u0600-\u06FF\u0750-\u077F\uFB50-\uFDFF\uFE70-\uFEFF]/.test(text) ? size * 1.3 : size) }

    readonly property string arabicFamily: "Amiri"
    readonly property string emojiFamily: "Noto Color Emoji"
    readonly property int radius: 14
}
