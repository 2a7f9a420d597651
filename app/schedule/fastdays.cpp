// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/schedule/fastdays.h"

namespace noorvale {

namespace {
// Sorts a Hijri date and its weekday into one kind of fast and gives each kind its English name;
// the tests run in order of precedence, and the first match decides.
constexpr int muharram = 1, ramadan = 9, shawwal = 10, dhulHijjah = 12;
} // namespace

Fast fastOn(const HijriDate &date, int weekday)
{
    if (date.month == ramadan)
        return Fast::Ramadan;
    const bool eid = (date.month == shawwal && date.day == 1) || (date.month == dhulHijjah && date.day == 10);
    const bool tashriq = date.month == dhulHijjah && date.day >= 11 && date.day <= 13;
    // This has to come before the white days: the 13th of Dhul-Hijjah is also a day of Tashriq and
    // would otherwise come out as WhiteDay.
    if (eid || tashriq)
        return Fast::None;
    if (date.month == dhulHijjah && date.day == 9)
        return Fast::Arafah;
    if (date.month == muharram && date.day == 10)
        return Fast::Ashura;
    // Only one kind is reported, so the 14th falling on a Thursday gives WhiteDay, not Thursday.
    if (date.day >= 13 && date.day <= 15)
        return Fast::WhiteDay;
    if (weekday == 1)
        return Fast::Monday;
    if (weekday == 4)
        return Fast::Thursday;
    return Fast::None;
}

QString fastName(Fast fast)
{
    switch (fast) {
    case Fast::None: return {};
    case Fast::Ramadan: return QStringLiteral("Ramadan");
    case Fast::Monday: return QStringLiteral("Monday");
    case Fast::Thursday: return QStringLiteral("Thursday");
    case Fast::WhiteDay: return QStringLiteral("Ayyam al-Beed");
    case Fast::Arafah: return QStringLiteral("the day of Arafah");
    case Fast::Ashura: return QStringLiteral("Ashura");
    }
    return {};
}

} // namespace noorvale
