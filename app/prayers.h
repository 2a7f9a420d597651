// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/prayertimes.h"

#include <QString>
#include <QVariantList>

#include <array>

namespace noorvale {

struct PrayerInfo
{
    Prayer prayer;
    const char *key;     // fajr, sunrise, dhuhr, asr, maghrib, isha
    const char *english; // never translated
    const char *arabic;
};

// The six times of a day in their order; OBLIG are the five obligatory prayers.
extern const std::array<PrayerInfo, 6> PRAYERS;
extern const std::array<const char *, 5> OBLIG;

const PrayerInfo *prayerInfo(const QString &key);
const PrayerInfo *prayerInfo(Prayer prayer);
QString englishName(const QString &key); // the key itself when unknown
QString englishName(Prayer prayer);
Prayer prayerOf(const QString &key); // Prayer::None when unknown
QString prayerKey(Prayer prayer);    // "" for Prayer::None

// The choices a selector offers: a method id of METHODS, "shafi" or "hanafi".
bool isMethodId(const QString &id);
bool isMadhab(const QString &madhab);
// The madhab choices of every selector, in their order: {value, text}.
QVariantList madhabOptions();

} // namespace noorvale
