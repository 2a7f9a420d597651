#include "prayers.h"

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

} // namespace noorvale
