// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
import QtQuick
import Noorvale

// What a screen reader says where the screen shows a picture or a compact form: translated prayer
// names, a countdown in words, a prayer card in one line.
QtObject {
    // The texts, made a script object once a language: read from I18n in a binding that reruns
    // every second (the ring's countdown), the whole table was converted anew each time, half of
    // what the idle window cost.
    readonly property var strings: I18n.strings

    // "fajr" → its name in the interface language ("jumuah" too).
    function prayer(key) {
        if (key === "jumuah")
            return strings.jumuah
        return strings["col" + key.charAt(0).toUpperCase() + key.slice(1)] || key
    }
    // An English name as the ring shows it ("Asr", "Jumu'ah") in the interface language.
    function prayerNamed(english) {
        const key = String(english).toLowerCase().replace("'", "")
        return strings[key === "jumuah" ? key : "col" + english] || english
    }
    function unit(n, one, many) { return (n === 1 ? one : many).arg(n) }
    // "00:14:52" → "14 minutes 52 seconds" (the zero parts left out, the seconds always said).
    function duration(hms) {
        const parts = String(hms).split(":").map(Number)
        if (parts.length !== 3 || parts.some(isNaN))
            return hms
        const s = strings
        const words = []
        if (parts[0] > 0)
            words.push(unit(parts[0], s.a11yHour, s.a11yHours))
        if (parts[1] > 0)
            words.push(unit(parts[1], s.a11yMinute, s.a11yMinutes))
        words.push(unit(parts[2], s.a11ySecond, s.a11ySeconds))
        return words.join(" ")
    }
    function countdown(name, hms) { return strings.a11yCountdown.arg(name).arg(duration(hms)) }
    // "Maghrib, 7:29 PM" and, for the next prayer, ", next".
    function card(name, time, next) { return next ? strings.a11yIsNext.arg(name).arg(time) : name + ", " + time }
}
