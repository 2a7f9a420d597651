// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/prayers.h"

#include <algorithm>

namespace noorvale {

// Looks prayers up in the PRAYERS table by stored key or by enum value, and answers the name, key
// and adjustment questions that hang on a prayer. The lookups scan the six rows and return a
// pointer into that constant table, or nullptr; the conversions after them go through these
// lookups and turn nullptr into a default of their own. The method and madhab checks scan METHODS
// and MADHABS the same way.
const PrayerInfo *prayerInfo(const QString &key)
{
    for (const PrayerInfo &p : PRAYERS)
        if (key == QLatin1String(p.key))
            return &p;
    return nullptr;
}

const PrayerInfo *prayerInfo(std::string_view key)
{
    for (const PrayerInfo &p : PRAYERS)
        if (key == p.key)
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

// Prayer::None has no row and gives a null string, where the key overload above hands back its
// argument.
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

// False for Sunrise as well as Prayer::None, since neither has a row in OBLIGATORY.
bool isObligatory(Prayer prayer)
{
    return std::any_of(OBLIGATORY.begin(), OBLIGATORY.end(), [&](const PrayerInfo &p) { return p.prayer == prayer; });
}

QString nameKey(Prayer prayer, bool jumuah)
{
    // The flag counts for Dhuhr alone: Asr with jumuah true still gives colAsr. The English name
    // is part of the key, so renaming a row's english breaks the translation lookup.
    return jumuah && prayer == Prayer::Dhuhr ? QStringLiteral("jumuah") : QStringLiteral("col") + englishName(prayer);
}

bool isMethodId(const QString &id)
{
    return std::any_of(METHODS.begin(), METHODS.end(), [&](const MethodChoice &m) {
        return id == QString::fromUtf8(m.id);
    });
}

bool isMadhab(const QString &madhab)
{
    return std::any_of(MADHABS.begin(), MADHABS.end(), [&](const MadhabChoice &m) {
        return madhab == QString::fromUtf8(m.id);
    });
}

QVariantList madhabOptions()
{
    QVariantList list;
    for (const MadhabChoice &m : MADHABS)
        list.append(QVariantMap{{"value", QString::fromUtf8(m.id)},
                                {"text", QString::fromUtf8(m.label)}});
    return list;
}

double adjustmentOf(const PrayerAdjustments &a, Prayer p)
{
    switch (p) {
    case Prayer::Fajr: return a.fajr;
    case Prayer::Sunrise: return a.sunrise;
    case Prayer::Dhuhr: return a.dhuhr;
    case Prayer::Asr: return a.asr;
    case Prayer::Maghrib: return a.maghrib;
    case Prayer::Isha: return a.isha;
    case Prayer::None: break;
    }
    return 0;
}

} // namespace noorvale
