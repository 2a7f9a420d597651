// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/schedule/hijri.h"

#include <QString>
#include <QtGlobal>

namespace noorvale {

// Which fast a day is: Ramadan; else a sunnah fast (Mondays and Thursdays, the 13th to the 15th
// of each month, the day of Arafah, Ashura); none on the days fasting is forbidden (the two Eids
// and the days of Tashriq), whatever their weekday or number.
// Imsak, when eating stops before the fast, ahead of Fajr.
inline constexpr qint64 imsakBeforeFajrMs = 10 * 60'000;

enum class Fast { None, Ramadan, Monday, Thursday, WhiteDay, Arafah, Ashura };

// weekday: 1 = Monday … 7 = Sunday, as QDate counts.
Fast fastOn(const HijriDate &date, int weekday);

// "Ramadan", "Monday", "Ayyam al-Beed", "the day of Arafah", "Ashura"; "" for None.
QString fastName(Fast fast);

} // namespace noorvale
