#include "prayers.h"

#include "engine/methods.h"

namespace noorvale {

const std::array<PrayerInfo, 6> PRAYERS = {{
    {"fajr", "Fajr", "الفجر"},
    {"sunrise", "Sunrise", "الشروق"},
    {"dhuhr", "Dhuhr", "الظهر"},
    {"asr", "Asr", "العصر"},
    {"maghrib", "Maghrib", "المغرب"},
    {"isha", "Isha", "العشاء"},
}};

const std::array<const char *, 5> OBLIG = {"fajr", "dhuhr", "asr", "maghrib", "isha"};

const PrayerInfo *prayerInfo(const QString &key)
{
    for (const PrayerInfo &p : PRAYERS)
        if (key == QLatin1String(p.key))
            return &p;
    return nullptr;
}

QString englishName(const QString &key)
{
    const PrayerInfo *p = prayerInfo(key);
    return p ? QString::fromUtf8(p->english) : key;
}

bool isMethodId(const QString &id)
{
    for (const MethodChoice &m : METHODS)
        if (id == QString::fromUtf8(m.id.data(), qsizetype(m.id.size())))
            return true;
    return false;
}

bool isMadhab(const QString &madhab)
{
    return madhab == QLatin1String("shafi") || madhab == QLatin1String("hanafi");
}

} // namespace noorvale
