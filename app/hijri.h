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

// The Umm al-Qura date of the civil day on which ms falls at the given UTC offset.
std::optional<HijriDate> dateAt(qint64 ms, int utcOffsetSeconds);
// ICU's English long date, e.g. "Shawwal 1, 1446 AH".
std::optional<QString> longDate(qint64 ms, int utcOffsetSeconds);
// ICU's English short month name, e.g. "Shaw.".
std::optional<QString> shortMonth(qint64 ms, int utcOffsetSeconds);

// "1446-10-01" for a date.
QString isoText(const HijriDate &d);

// The seven day numbers of the dashboard strip around day t, wrapping as if every month had
// 30 days (t − 3 … t + 3).
std::array<int, 7> stripDays(int t);

} // namespace hijri

// The instant's Umm al-Qura date in the machine's time zone. Throws std::runtime_error when
// the calendar cannot give one; callers decide what to show then.
HijriDate hijriOf(qint64 ms);

} // namespace noorvale
