// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
import QtQuick
import Noorvale

// What a screen reader says where the screen shows a picture or a compact form: translated prayer
// names, a countdown in words, a prayer card in one line.
QtObject {
    // The text of an id named at run time; the fallback where there is none.
    function named(id, fallback) {
        const text = qsTrId(id)
        return text === id ? fallback : text
    }
    // "fajr" → its name in the interface language ("jumuah" too).
    function prayer(key) {
        if (key === "jumuah")
            //% "Jumu'ah"
            return qsTrId("jumuah")
        return named("col" + key.charAt(0).toUpperCase() + key.slice(1), key)
    }
    // An English name as the ring shows it ("Asr", "Jumu'ah") in the interface language.
    function prayerNamed(english) {
        const key = String(english).toLowerCase().replace("'", "")
        return named(key === "jumuah" ? key : "col" + english, english)
    }
    // A countdown in words: "Asr in 14 minutes 52 seconds" (the zero parts left out, the seconds
    // always said), from the part that changes once a minute, made beforehand: 14 → "14 minutes ".
    function hoursMinutes(minutes) {
        const h = Math.floor(minutes / 60), m = minutes % 60
        //% "%n hours"
        const hours = h > 0 ? qsTrId("a11yHours", h) : ""
        //% "%n minutes"
        const mins = m > 0 ? qsTrId("a11yMinutes", m) : ""
        return (hours !== "" ? hours + " " : "") + (mins !== "" ? mins + " " : "")
    }
    function countdown(name, hoursMinutes, seconds) {
        //% "%n seconds"
        const secs = qsTrId("a11ySeconds", seconds % 60)
        //% "%1 in %2"
        return qsTrId("a11yCountdown").arg(name).arg(hoursMinutes + secs)
    }
    // "Maghrib, 7:29 PM" and, for the next prayer, ", next".
    //% "%1, %2, next"
    function card(name, time, next) { return next ? qsTrId("a11yIsNext").arg(name).arg(time) : name + ", " + time }
}
