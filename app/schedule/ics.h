// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/settings/methods.h"
#include "engine/prayertimes.h"

#include <QtGlobal>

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
    std::vector<IcsDay> days;
};

// nowMs stamps the events (DTSTAMP).
std::string formatIcs(const IcsInput &input, qint64 nowMs);

} // namespace noorvale
