// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace noorvale {

// How a search text met a city, best first; search results are ordered by it, then by population.
enum class CityMatch {
    None,   // not from a search (nearest)
    Exact,  // the whole name, ignoring case, accents and punctuation: "sao paulo" → São Paulo
    Prefix, // the start of the name: "lon" → London, Londonderry
    Words,  // every word of the text starts a word of the name: "mukarramah" → Makkah al Mukarramah
    Place,  // the name's words and the rest in its region or country: "london ontario"
    Region, // only region or country words: "texas" → Houston
    Fuzzy,  // one or two letters off the start of a name: "londn" → London
};

// A place of the built-in city list, in English.
struct City
{
    QString name;    // "Makkah al Mukarramah"
    QString region;  // first-level area, "Mecca Region"; may be empty
    QString country; // "Saudi Arabia"
    double lat = 0;  /**< -90..+90 degrees, north positive */
    double lon = 0;  /**< -180..+180 degrees, east positive */
    QString tz;      // IANA zone name as the list gives it, "Asia/Riyadh"
    quint32 population = 0;
    CityMatch match = CityMatch::None;
};

} // namespace noorvale
