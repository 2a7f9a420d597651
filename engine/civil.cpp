// SPDX-License-Identifier: GPL-3.0-or-later
#include "civil.h"

namespace noorvale {

// Converts between Gregorian dates, day counts from 1970-01-01 and UTC instants in milliseconds.
// daysFromCivil and civilFromDays undo each other and carry the rest; both count years from March,
// so that the leap day comes last. daysFromCivil does not check its fields, while startOfDayUtc
// answers an impossible date with an invalid Instant.
bool isLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int daysInMonth(int year, int month)
{
    static constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

bool isValidDate(const DateComponents &d)
{
    return d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1
        && d.day <= daysInMonth(d.year, d.month);
}

// Era-based conversion (400-year cycles of 146097 days), exact for every proleptic date.
std::int64_t daysFromCivil(const DateComponents &d)
{
    const std::int64_t y = static_cast<std::int64_t>(d.year) - (d.month <= 2 ? 1 : 0);
    // Division truncates toward zero, so negative years are shifted first: y = −1 gives era −1 and
    // yoe 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;                                        // [0, 399]
    const std::int64_t mp = d.month > 2 ? d.month - 3 : d.month + 9;               // [0, 11]
    // The fraction yields the days before each month counted from March: 31 for April (mp = 1), 61
    // for May (mp = 2).
    const std::int64_t doy = (153 * mp + 2) / 5 + d.day - 1;                       // [0, 365]
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;                // [0, 146096]
    return era * 146097 + doe - 719468;
}

DateComponents civilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;                                     // [0, 146096]
    // Takes out the leap days before dividing. Day 1460, a 29 February, gives 1459 / 365 = 3;
    // undivided by this correction it would start year 4.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365; // [0, 399]
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);               // [0, 365]
    const std::int64_t mp = (5 * doy + 2) / 153;                                    // [0, 11]
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

DateComponents addDays(const DateComponents &d, int n)
{
    // Within the month (what a timetable asks for most) the field is simply the next day.
    if (n == 1 && isValidDate(d) && d.day < daysInMonth(d.year, d.month))
        return {d.year, d.month, d.day + 1};
    // Also serves negative n and steps across months or years.
    return civilFromDays(daysFromCivil(d) + n);
}

int ordinalDay(const DateComponents &d)
{
    int sum = 0;
    for (int m = 1; m < d.month; ++m)
        sum += daysInMonth(d.year, m);
    return sum + d.day;
}

Instant startOfDayUtc(const DateComponents &d)
{
    if (!isValidDate(d))
        return Instant::invalid();
    return Instant::fromMs(daysFromCivil(d) * 86400000LL);
}

UtcFields utcFields(Instant t)
{
    UtcFields f;
    const std::int64_t ms = t.ms();
    std::int64_t days = ms / 86400000LL;
    std::int64_t rem = ms % 86400000LL;
    // Before 1970 the remainder is negative: −1 ms becomes day −1 at 23:59:59.999.
    if (rem < 0) {
        rem += 86400000LL;
        --days;
    }
    f.date = civilFromDays(days);
    f.hour = static_cast<int>(rem / 3600000);
    f.minute = static_cast<int>(rem / 60000 % 60);
    f.second = static_cast<int>(rem / 1000 % 60);
    f.millisecond = static_cast<int>(rem % 1000);
    return f;
}

} // namespace noorvale
