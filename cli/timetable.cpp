// SPDX-License-Identifier: GPL-3.0-or-later
#include "timetable.h"

namespace noorvale {

// Builds the rows by stepping one PrayerTimesRun forward, so date and times always come from the
// same day of the run.
std::vector<DayTimes> timetable(const Options &o)
{
    const CalculationParameters p = calculationParameters(o);
    std::vector<DayTimes> days;
    days.reserve(static_cast<std::size_t>(o.days));
    PrayerTimesRun run(o.place, o.date, p);
    for (int i = 0; i < o.days; ++i, run.advance()) {
        const DateComponents date = run.today().date;
        // 43,200,000 ms after 0h UTC, whatever the place's longitude.
        const qint64 noonUtc = startOfDayUtc(date).ms() + 12 * 3600 * 1000;
        days.push_back({date, hijri::dateAt(noonUtc, 0), run.today()});
    }
    return days;
}

} // namespace noorvale
