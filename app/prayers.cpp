// SPDX-License-Identifier: GPL-3.0-or-later
#include "prayers.h"

#include "methods.h"

#include <algorithm>

namespace noorvale {

// Fixed tables of the prayers and the madhab choices, with lookups between a prayer's enum value,
// its key and its English name. The name and key conversions go through the two prayerInfo
// overloads, which scan PRAYERS and give nullptr when no row matches; their callers turn that into
// their own fallback. isMadhab and madhabOptions read one table, so what is offered and what is
// accepted cannot drift apart.
const std::array<PrayerInfo, 6> PRAYERS = {{
    {Prayer::Fajr, "fajr", "Fajr", "الفجر"},
    {Prayer::Sunrise, "sunrise", "Sunrise", "الشروق"},
    {Prayer::Dhuhr, "dhuhr", "Dhuhr", "الظهر"},
    {Prayer::Asr, "asr", "Asr", "العصر"},
    {Prayer::Maghrib, "maghrib", "Maghrib", "المغرب"},
    {Prayer::Isha, "isha", "Isha", "العشاء"},
}};

const std::array<const char *, 5> OBLIG = {"fajr", "dhuhr", "asr", "maghrib", "isha"};

// The match is exact and case-sensitive: "fajr" finds its row, "Fajr" gives nullptr. The pointer
// aims into the static table, so a caller must not free it.
const PrayerInfo *prayerInfo(const QString &key)
{
    for (const PrayerInfo &p : PRAYERS)
        if (key == QLatin1String(p.key))
            return &p;
    return nullptr;
}

const PrayerInfo *prayerInfo(Prayer prayer)
{
    for (const PrayerInfo &p : PRAYERS)
        if (p.prayer == prayer)
            return &p;
    return nullptr;
}

QString englishName(const QString &key)
{
    const PrayerInfo *p = prayerInfo(key);
    return p ? QString::fromUtf8(p->english) : key;
}

QString englishName(Prayer prayer)
{
    const PrayerInfo *p = prayerInfo(prayer);
    return p ? QString::fromUtf8(p->english) : QString();
}

Prayer prayerOf(const QString &key)
{
    const PrayerInfo *p = prayerInfo(key);
    return p ? p->prayer : Prayer::None;
}

QString prayerKey(Prayer prayer)
{
    const PrayerInfo *p = prayerInfo(prayer);
    return p ? QLatin1String(p->key) : QString();
}

bool isMethodId(const QString &id)
{
    // The id is passed with its length, so the comparison does not count on a terminating zero.
    for (const MethodChoice &m : METHODS)
        if (id == QString::fromUtf8(m.id.data(), qsizetype(m.id.size())))
            return true;
    return false;
}

namespace {
struct MadhabChoice
{
    const char *value; // as stored
    const char *text;  // as shown, in every language
};
constexpr std::array<MadhabChoice, 2> MADHABS = {{{"shafi", "Standard"}, {"hanafi", "Hanafi"}}};
} // namespace

bool isMadhab(const QString &madhab)
{
    return std::any_of(MADHABS.begin(), MADHABS.end(),
                       [&](const MadhabChoice &m) { return madhab == QLatin1String(m.value); });
}

QVariantList madhabOptions()
{
    QVariantList list;
    for (const MadhabChoice &m : MADHABS)
        list.append(QVariantMap{{"value", QLatin1String(m.value)}, {"text", QLatin1String(m.text)}});
    return list;
}

} // namespace noorvale
