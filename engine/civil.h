// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "instant.h"

#include <cstdint>

namespace noorvale {

// A date of the proleptic Gregorian calendar. Years 1..9999 are supported; any other field
// combination is an invalid date, for which the engine yields invalid instants.
struct DateComponents
{
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31

    friend constexpr bool operator==(const DateComponents &, const DateComponents &) = default;
};

bool isLeapYear(int year);
int daysInMonth(int year, int month);
bool isValidDate(const DateComponents &d);

// Days since 1970-01-01 (negative before it), for any valid date.
std::int64_t daysFromCivil(const DateComponents &d);
DateComponents civilFromDays(std::int64_t days);

// The date n civil days later (n may be negative); month and year roll over.
DateComponents addDays(const DateComponents &d, int n);
inline DateComponents nextDay(const DateComponents &d) { return addDays(d, 1); }

// 1 January is day 1.
int ordinalDay(const DateComponents &d);

// 0h UTC of the date; invalid for an invalid date.
Instant startOfDayUtc(const DateComponents &d);

// The UTC calendar date and time fields of an instant.
struct UtcFields
{
    DateComponents date;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};
UtcFields utcFields(Instant t);

} // namespace noorvale
