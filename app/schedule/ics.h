// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/settings/methods.h"
#include "engine/prayertimes.h"

#include <QtGlobal>

#include <array>
#include <string>
#include <vector>

namespace noorvale {

// The five prayers of consecutive days as an iCalendar file (RFC 5545): what noorvale-times
// --format ics prints and what the calendar view saves, from this one function.
struct IcsDay
{
    DateComponents date;
    PrayerTimes times;
};

struct IcsInput
{
    Coordinates place;
    std::string method; // a METHODS id
    std::string madhab; // a MADHABS id
    std::vector<IcsDay> days{};
    // Each event's title, in the order of OBLIGATORY; an empty one: the prayer's English name.
    std::array<std::string, 5> names{};
    // Not empty: Friday's Dhuhr is titled so.
    std::string jumuahName{};
    int durationMinutes = 15;
};

// nowMs stamps the events (DTSTAMP).
std::string formatIcs(const IcsInput &input, qint64 nowMs);

} // namespace noorvale
