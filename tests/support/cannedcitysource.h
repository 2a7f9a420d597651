// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/location/cities/cityindex.h"

#include <QStringList>

#include <vector>

namespace noorvale::test {

// A city source of a few places, for tests of what shows the built-in rows: the real ranking
// over canned cities, recording every search text. Link noorvale_cities.
class CannedCitySource : public CitySource
{
public:
    // One city with the other names it can be found by; the constructor hands both to the index.
    struct Place
    {
        City city;
        QStringList aliases;
    };

    // Delegating works before any member exists because defaultPlaces is static.
    CannedCitySource() : CannedCitySource(defaultPlaces()) {}
    explicit CannedCitySource(const std::vector<Place> &places)
    {
        for (const Place &p : places)
            m_index.add(p.city, p.aliases);
    }

    std::vector<City> search(const QString &text, int limit) const override
    {
        // Logged before the lookup, so a text that finds nothing is recorded too; the list is
        // mutable because search is const.
        searches << text;
        return m_index.search(text, limit);
    }
    std::optional<City> nearest(double lat, double lon) const override { return m_index.nearest(lat, lon); }

    mutable QStringList searches;

    // Rows chosen to tell ranking rules apart: two cities named London, one name that starts with
    // it (Londonderry) and one that has it as a second word (East London). East London has 478676
    // people against 346765 for London in Ontario, so sorting by population alone would put it
    // first. Several rows carry Arabic, Urdu or French aliases.
    static std::vector<Place> defaultPlaces()
    {
        // The literals hold UTF-8 bytes, as in "São Paulo", so they are converted with fromUtf8.
        const auto city = [](const char *name, const char *region, const char *country, double lat, double lon,
                             const char *tz, quint32 population) {
            return City{QString::fromUtf8(name), QString::fromUtf8(region), QString::fromUtf8(country), lat, lon,
                        QString::fromUtf8(tz), population};
        };
        return {
            {city("Jakarta", "Jakarta Special Capital Region", "Indonesia", -6.21462, 106.84513, "Asia/Jakarta", 8540121),
             {QString::fromUtf8("جاكارتا")}},
            {city("Makkah al Mukarramah", "Mecca Region", "Saudi Arabia", 21.42664, 39.82563, "Asia/Riyadh", 1323624),
             {QString::fromUtf8("مكة المكرمة"), QString::fromUtf8("مکہ"), QStringLiteral("La Mecque")}},
            {city("Jeddah", "Mecca Region", "Saudi Arabia", 21.49012, 39.18624, "Asia/Riyadh", 2867446),
             {QString::fromUtf8("جدة")}},
            {city("London", "England", "United Kingdom", 51.50853, -0.12574, "Europe/London", 8961989), {}},
            {city("London", "Ontario", "Canada", 42.98339, -81.23304, "America/Toronto", 346765), {}},
            {city("Londonderry", "Northern Ireland", "United Kingdom", 54.9981, -7.30934, "Europe/London", 83652), {}},
            {city("East London", "Province of Eastern Cape", "South Africa", -33.01529, 27.91162,
                  "Africa/Johannesburg", 478676),
             {}},
            {city("São Paulo", "São Paulo", "Brazil", -23.5475, -46.63611, "America/Sao_Paulo", 10021295), {}},
            {city("Houston", "Texas", "United States of America", 29.76328, -95.36327, "America/Chicago", 2296224), {}},
        };
    }

private:
    // Filled only by the constructor; searches leave it unchanged.
    CityIndex m_index;
};

} // namespace noorvale::test
