// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "civil.h"
#include "prayertimes.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace noorvale {

// The times a printed timetable gives for one date, as local clock minutes after midnight
// (0..1439), indexed by Prayer (Fajr … Isha); a time the table leaves out is empty.
struct PublishedDay
{
    DateComponents date;
    std::array<std::optional<int>, 6> minutes{};

    std::optional<int> &operator[](Prayer p) { return minutes[static_cast<std::size_t>(p)]; }
    const std::optional<int> &operator[](Prayer p) const { return minutes[static_cast<std::size_t>(p)]; }
};

// More days than ten years is no timetable, and would make a fit take seconds.
inline constexpr std::size_t maxPublishedDays = 3660;

struct PublishedTimetable
{
    std::vector<PublishedDay> days; // in the text's order, each date once, each with at least one time
    // The congregation times the table gives beside (or beneath) the adhan times, by date; only
    // the dates with at least one. Sunrise has none.
    std::vector<PublishedDay> iqamah;
    std::string error;              // empty when the text was read; else one line ("line 4: …")
};

// A timetable as CSV, or tab-separated as a spreadsheet copies it: the first line names the
// columns (date, fajr, dhuhr, asr, maghrib, isha and optionally sunrise, in any order, any
// case; other columns are ignored), then one line a date, YYYY-MM-DD, with its times as
// parseClockTime reads them. Iqamah times come in columns named after their prayer
// ("fajr_iqamah", "Fajr Iqamah", "fajr_jamaat") or as a second line of times with no date right
// beneath the date's line. An empty cell (or "-") is a time left out. Times
// with no AM or PM and none later than 12:59 are read as the 12-hour clock they are: Fajr and
// sunrise in the morning, the other prayers in the afternoon.
PublishedTimetable readPublishedTimetable(std::string_view text);

// A date and a clock time as timetables write them: "2027-03-01", "05:07" (minutes after
// midnight, of any day).
std::string isoDateText(const DateComponents &d);
std::string clockText(int minutes);

// "5:07", "05:07", "17:07" (24-hour) or "5:07 PM", "5:07pm", "12:15 a.m." as minutes after
// midnight; nothing for anything else.
std::optional<int> parseClockTime(std::string_view text);

} // namespace noorvale
