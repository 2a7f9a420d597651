// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTimeZone>

#include <array>
#include <optional>

namespace noorvale {

// Umm al-Qura calendar dates through ICU. ICU is never given a zone name (its zone data on
// older systems is stale); callers pass the UTC offset that QTimeZone reports for the instant.
struct HijriDate
{
    int day = 0;   // 1..30
    int month = 0; // 1..12, 1 = Muharram
    int year = 0;  // years of the Hijra
};

extern const std::array<const char *, 12> HIJRI_MONTHS;

namespace hijri {

// Where the moon is sighted, the date may run up to two days before or after Umm al-Qura: every
// Hijri date is taken for the instant moved by adjustDays (-2..2) whole days, so the civil day
// it falls on moves by exactly that many days at a fixed offset. Each function below takes the
// adjustment, so no date can be shown without it.
qint64 adjusted(qint64 ms, int adjustDays);

// The Umm al-Qura date of the civil day on which ms falls at the given UTC offset.
std::optional<HijriDate> dateAt(qint64 ms, int utcOffsetSeconds, int adjustDays);
// ICU's English long date, e.g. "Shawwal 1, 1446 AH".
std::optional<QString> longDate(qint64 ms, int utcOffsetSeconds, int adjustDays);
// ICU's English short month name, e.g. "Shaw.".
std::optional<QString> shortMonth(qint64 ms, int utcOffsetSeconds, int adjustDays);
// The plain Umm al-Qura date, with no adjustment.
inline std::optional<HijriDate> dateAt(qint64 ms, int utcOffsetSeconds) { return dateAt(ms, utcOffsetSeconds, 0); }
inline std::optional<QString> longDate(qint64 ms, int utcOffsetSeconds) { return longDate(ms, utcOffsetSeconds, 0); }

// "1446-10-01" for a date.
QString isoText(const HijriDate &d);

// The seven day numbers of the dashboard strip around day t, wrapping as if every month had
// 30 days (t − 3 … t + 3).
std::array<int, 7> stripDays(int t);

} // namespace hijri

// The instant's Umm al-Qura date in the machine's time zone, moved by adjustDays. Throws
// std::runtime_error when the calendar cannot give one; callers decide what to show then.
HijriDate hijriOf(qint64 ms, int adjustDays);
inline HijriDate hijriOf(qint64 ms) { return hijriOf(ms, 0); }

} // namespace noorvale
