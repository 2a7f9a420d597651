// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/schedule/hijri.h"
#include "engine/prayertimes.h"
#include "options.h"

#include <optional>
#include <vector>

namespace noorvale {

struct DayTimes
{
    DateComponents date;
    std::optional<HijriDate> hijri; // of the civil day, taken at 12:00 UTC
    PrayerTimes times;
};

// One entry per day of the run, starting on the given date.
std::vector<DayTimes> timetable(const Options &options);

} // namespace noorvale
