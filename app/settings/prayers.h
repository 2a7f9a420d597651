// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/settings/methods.h"
#include "engine/prayertimes.h"

#include <QString>
#include <QVariantList>

#include <array>
#include <optional>
#include <string_view>

namespace noorvale {

// The program's one table of the day's times: each Prayer with the key it is stored, typed and
// sent under, its names, and where its time and its adjustment are kept.
struct PrayerInfo
{
    Prayer prayer = Prayer::None;
    const char *key = nullptr;     // fajr, sunrise, dhuhr, asr, maghrib, isha
    const char *english = nullptr; // never translated
    const char *arabic = nullptr;
    Instant PrayerTimes::*time = nullptr;
    std::optional<double> ParamsInput::Adjust::*adjust = nullptr;
};

// The six times of a day in their order.
inline constexpr std::array<PrayerInfo, 6> PRAYERS = {{
    {Prayer::Fajr, "fajr", "Fajr", "الفجر", &PrayerTimes::fajr, &ParamsInput::Adjust::fajr},
    {Prayer::Sunrise, "sunrise", "Sunrise", "الشروق", &PrayerTimes::sunrise, &ParamsInput::Adjust::sunrise},
    {Prayer::Dhuhr, "dhuhr", "Dhuhr", "الظهر", &PrayerTimes::dhuhr, &ParamsInput::Adjust::dhuhr},
    {Prayer::Asr, "asr", "Asr", "العصر", &PrayerTimes::asr, &ParamsInput::Adjust::asr},
    {Prayer::Maghrib, "maghrib", "Maghrib", "المغرب", &PrayerTimes::maghrib, &ParamsInput::Adjust::maghrib},
    {Prayer::Isha, "isha", "Isha", "العشاء", &PrayerTimes::isha, &ParamsInput::Adjust::isha},
}};

// The five obligatory prayers: the day's times but sunrise, which only marks the end of Fajr.
inline constexpr std::array<PrayerInfo, 5> OBLIGATORY = [] {
    std::array<PrayerInfo, 5> five{};
    std::size_t i = 0;
    for (const PrayerInfo &p : PRAYERS)
        if (p.prayer != Prayer::Sunrise)
            five[i++] = p;
    return five;
}();

const PrayerInfo *prayerInfo(const QString &key); // nullptr when unknown
const PrayerInfo *prayerInfo(std::string_view key);
const PrayerInfo *prayerInfo(Prayer prayer); // nullptr for Prayer::None
QString englishName(const QString &key); // the key itself when unknown
QString englishName(Prayer prayer);
Prayer prayerOf(const QString &key); // Prayer::None when unknown
QString prayerKey(Prayer prayer);    // "" for Prayer::None
bool isObligatory(Prayer prayer);
// The translation key of a prayer's name in the interface: the calendar's column head (colFajr …
// colIsha), or jumuah for a Dhuhr that is Jumu'ah.
QString nameKey(Prayer prayer, bool jumuah = false);
// A prayer's minutes in a parameter record's adjustments (0 for Prayer::None).
double adjustmentOf(const PrayerAdjustments &adjustments, Prayer prayer);

// The choices a selector offers: a method id of METHODS, a madhab id of MADHABS.
bool isMethodId(const QString &id);
bool isMadhab(const QString &madhab);
// The madhab choices of every selector, in their order: {value, text}.
QVariantList madhabOptions();

} // namespace noorvale
