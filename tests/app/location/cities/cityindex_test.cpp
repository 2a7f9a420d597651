// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/location/cities/cityindex.h"
#include "support/cannedcitysource.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace noorvale;
using namespace noorvale::test;

namespace noorvale {
void PrintTo(CityMatch m, std::ostream *os)
{
    static const char *names[] = {"None", "Exact", "Prefix", "Words", "Place", "Region", "Fuzzy"};
    *os << names[int(m)];
}
} // namespace noorvale

namespace {
QString u8(const char *s) { return QString::fromUtf8(s); }

QStringList placesOf(const std::vector<City> &cities)
{
    QStringList out;
    for (const City &c : cities)
        out << c.name + QStringLiteral(", ") + c.country;
    return out;
}
} // namespace

TEST(CityIndex, FoldingIgnoresCaseAccentsPunctuationAndSpellingVariants)
{
    struct Case { const char *text, *folded; };
    const Case cases[] = {
        {"São Paulo", "sao paulo"},
        {"  ZÜRICH  ", "zurich"},
        {"Xi'an", "xian"},                   // apostrophe dropped, not a word break
        {"Ta\u02BCif", "taif"},              // modifier-letter apostrophe
        {"Abomey-Calavi", "abomey calavi"},
        {"St.  Louis (MO)", "st louis mo"},
        {"Łódź", "lodz"},                    // no decomposition takes ł to l
        {"İstanbul", "istanbul"},
        {"Straße", "strasse"},
        {"ＬＯＮＤＯＮ", "london"},           // full-width letters
        {"مكة", "مكه"},                      // teh marbuta typed as heh
        {"مکہ", "مكه"},                      // Urdu keheh and heh goal
        {"مِـنْـطَـقَـة", "منطقه"},              // harakat and tatweel
        {"أبو ظبي", "ابو ظبي"},               // hamza on alef
        {"ﻣﻜﺔ", "مكه"},                      // presentation forms
        {"!!", ""},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CityIndex::fold(u8(c.text)), u8(c.folded)) << c.text;
}

TEST(CityIndex, BestMatchFirstThenTheMostPopulous)
{
    const CannedCitySource source;
    struct Case { const char *text; QStringList expected; CityMatch firstMatch; };
    const Case cases[] = {
        // exact names before a longer one, the bigger London first
        {"London", {"London, United Kingdom", "London, Canada", "Londonderry, United Kingdom", "East London, South Africa"},
         CityMatch::Exact},
        // a prefix of the name outranks a more populous city whose second word starts so
        {"lon", {"London, United Kingdom", "London, Canada", "Londonderry, United Kingdom", "East London, South Africa"},
         CityMatch::Prefix},
        {"SAO-PAULO", {"São Paulo, Brazil"}, CityMatch::Exact},
        {"mukarramah", {"Makkah al Mukarramah, Saudi Arabia"}, CityMatch::Words},
        {"london ontario", {"London, Canada"}, CityMatch::Place},
        {"Houston, Texas", {"Houston, United States of America"}, CityMatch::Place},
        // no name says Mecca: the cities of the region, most populous first
        {"Mecca", {"Jeddah, Saudi Arabia", "Makkah al Mukarramah, Saudi Arabia"}, CityMatch::Region},
        // other languages' names
        {"مكة المكر", {"Makkah al Mukarramah, Saudi Arabia"}, CityMatch::Prefix},
        {"مكة", {"Makkah al Mukarramah, Saudi Arabia"}, CityMatch::Exact}, // Arabic for the Urdu name
        {"مکہ", {"Makkah al Mukarramah, Saudi Arabia"}, CityMatch::Exact},
        {"la mecque", {"Makkah al Mukarramah, Saudi Arabia"}, CityMatch::Exact},
        {"جدة", {"Jeddah, Saudi Arabia"}, CityMatch::Exact},
        {"المكرمة", {"Makkah al Mukarramah, Saudi Arabia"}, CityMatch::Words},
        // slips: a missing letter, two letters swapped; ties by population
        {"Londn", {"London, United Kingdom", "East London, South Africa", "London, Canada", "Londonderry, United Kingdom"},
         CityMatch::Fuzzy},
        {"Hosuton", {"Houston, United States of America"}, CityMatch::Fuzzy},
        {"Qwerty", {}, CityMatch::None},
        {"zz", {}, CityMatch::None},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<City> found = source.search(u8(c.text), 10);
        EXPECT_EQ(placesOf(found), c.expected);
        if (!found.empty()) {
            EXPECT_EQ(found.front().match, c.firstMatch);
        }
    }
    EXPECT_EQ(source.searches.size(), qsizetype(std::size(cases)));
}

TEST(CityIndex, LimitsAndTextsThatFindNothing)
{
    const CannedCitySource source;
    EXPECT_EQ(placesOf(source.search("lon", 2)), QStringList({"London, United Kingdom", "London, Canada"}));
    EXPECT_TRUE(source.search("lon", 0).empty());
    EXPECT_TRUE(source.search("lon", -1).empty());
    for (const char *text : {"", "   ", "!!", "-", "'"})
        EXPECT_TRUE(source.search(u8(text), 5).empty()) << '"' << text << '"';
    // a slip is looked for only when nothing matches as typed, and only from four letters
    EXPECT_FALSE(source.search("Lodon", 5).empty());
    EXPECT_TRUE(source.search("Lnd", 5).empty());
    EXPECT_TRUE(source.search("Lndn", 5).empty()) << "two slips in four letters";
    for (const City &c : source.search("Lon", 10))
        EXPECT_NE(c.match, CityMatch::Fuzzy);
    // a name with no letters is found by its region and nearby, and breaks no search
    const CannedCitySource odd({{City{"?!", "Nowhere", "Land", 10, 10, "Etc/UTC", 5}, {"", "…"}}});
    EXPECT_EQ(odd.search("nowhere", 5).size(), 1u);
    EXPECT_TRUE(odd.search("Lodon", 5).empty());
    EXPECT_TRUE(odd.search("?!", 5).empty());
    ASSERT_TRUE(odd.nearest(0, 0));
    EXPECT_EQ(odd.nearest(0, 0)->name, "?!");
    // one letter lists the cities that start with it, the biggest first
    EXPECT_EQ(placesOf(source.search("j", 5)), QStringList({"Jakarta, Indonesia", "Jeddah, Saudi Arabia"}));
}

TEST(CityIndex, NearestAlongTheSurfaceAcrossTheDateLine)
{
    const auto city = [](const char *name, double lat, double lon) {
        return CannedCitySource::Place{City{name, {}, {}, lat, lon, "Etc/UTC", 1}, {}};
    };
    const CannedCitySource source({city("East of the line", -16.5, 179.8), city("Far west", -16.5, 170.0),
                                   city("North", 60.0, 10.0), city("Pole side", 89.0, -170.0)});
    struct Case { double lat, lon; const char *expected; };
    const Case cases[] = {
        {-16.5, -179.9, "East of the line"}, // 0.3° away over the date line, not 10° the other way
        {-16.5, 171.0, "Far west"},
        {89.5, 10.0, "Pole side"},           // meridians meet near the pole
        {60.0, 10.0, "North"},
        {90.0, 0.0, "Pole side"},
    };
    for (const Case &c : cases) {
        const std::optional<City> found = source.nearest(c.lat, c.lon);
        ASSERT_TRUE(found) << c.lat << ", " << c.lon;
        EXPECT_EQ(found->name, c.expected) << c.lat << ", " << c.lon;
        EXPECT_EQ(found->match, CityMatch::None);
    }
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    for (const auto &[lat, lon] : {std::pair{90.5, 0.0}, {-91.0, 0.0}, {0.0, 180.5}, {0.0, -181.0}, {nan, 0.0},
                                   {0.0, nan}, {inf, 0.0}})
        EXPECT_FALSE(source.nearest(lat, lon)) << lat << ", " << lon;
    EXPECT_TRUE(source.nearest(0, 180));
    EXPECT_TRUE(source.nearest(0, -180));
    EXPECT_FALSE(CannedCitySource(std::vector<CannedCitySource::Place>{}).nearest(0, 0)) << "an empty list";
}
