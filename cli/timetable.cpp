#include "timetable.h"

namespace noorvale {

std::vector<DayTimes> timetable(const Options &o)
{
    const CalculationParameters p = calculationParameters(o);
    std::vector<DayTimes> days;
    days.reserve(static_cast<std::size_t>(o.days));
    for (int i = 0; i < o.days; ++i) {
        const DateComponents date = addDays(o.date, i);
        const qint64 noonUtc = startOfDayUtc(date).ms() + 12 * 3600 * 1000;
        days.push_back({date, hijri::dateAt(noonUtc, 0), PrayerTimes(o.place, date, p)});
    }
    return days;
}

} // namespace noorvale
