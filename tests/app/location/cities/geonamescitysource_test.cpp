// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/location/cities/geonamescitysource.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTimeZone>

#include <geonames.h>
#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

using namespace noorvale;

namespace {
QString u8(const char *s) { return QString::fromUtf8(s); }

// The list is read once for the whole suite: it takes a quarter of a second.
class GeonamesCities : public ::testing::Test
{
protected:
    static const GeonamesCitySource &source()
    {
        static const GeonamesCitySource s;
        return s;
    }
};
} // namespace

TEST_F(GeonamesCities, FindsCitiesByTheirNamesInTheInterfaceLanguages)
{
    struct Case { const char *text; const char *name, *region, *country, *tz; };
    const Case cases[] = {
        {"Jakarta", "Jakarta", "Jakarta Special Capital Region", "Indonesia", "Asia/Jakarta"},
        {"jakar", "Jakarta", nullptr, "Indonesia", "Asia/Jakarta"},
        {"Makkah", "Makkah al Mukarramah", "Mecca Region", "Saudi Arabia", "Asia/Riyadh"},
        {"London", "London", "England", "United Kingdom", "Europe/London"},
        {"London, Ontario", "London", "Ontario", "Canada", "America/Toronto"},
        {"Houston Texas", "Houston", "Texas", "United States of America", "America/Chicago"},
        {"Sao Paulo", "São Paulo", nullptr, "Brazil", "America/Sao_Paulo"},  // accents not typed
        {"Zürich", "Zurich", nullptr, "Switzerland", "Europe/Zurich"},       // accents typed, none in the list
        {"Londn", "London", "England", "United Kingdom", "Europe/London"},    // a letter missing
        {"Kuala Lumpr", "Kuala Lumpur", nullptr, "Malaysia", "Asia/Kuala_Lumpur"},
        {"Port aux Francais", "Port-aux-Français", nullptr, nullptr, "Indian/Kerguelen"}, // 45 inhabitants
        {"Brades", "Brades", nullptr, "Montserrat", "America/Montserrat"},   // a village of a thousand
        {"مكة", "Makkah al Mukarramah", nullptr, "Saudi Arabia", "Asia/Riyadh"},
        {"مكه المكرمه", "Makkah al Mukarramah", nullptr, "Saudi Arabia", "Asia/Riyadh"},
        {"مکہ", "Makkah al Mukarramah", nullptr, "Saudi Arabia", "Asia/Riyadh"},    // Urdu
        {"جدة", "Jeddah", nullptr, "Saudi Arabia", "Asia/Riyadh"},
        {"المدينة", "Medina", nullptr, "Saudi Arabia", "Asia/Riyadh"},
        {"کراچی", "Karachi", nullptr, "Pakistan", "Asia/Karachi"},                  // Urdu
        {"La Mecque", "Makkah al Mukarramah", nullptr, "Saudi Arabia", "Asia/Riyadh"}, // French
        {"Mekke", "Makkah al Mukarramah", nullptr, "Saudi Arabia", "Asia/Riyadh"},     // Turkish
        {"İstanbul", "Istanbul", nullptr, "Turkey", "Europe/Istanbul"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<City> found = source().search(u8(c.text), 6);
        ASSERT_FALSE(found.empty());
        const City &first = found.front();
        EXPECT_EQ(first.name, u8(c.name));
        if (c.region) {
            EXPECT_EQ(first.region, u8(c.region));
        }
        if (c.country) {
            EXPECT_EQ(first.country, u8(c.country));
        }
        EXPECT_EQ(first.tz, u8(c.tz));
        EXPECT_GT(first.population, 0u);
    }
    const std::vector<City> jakarta = source().search("Jakarta", 1);
    ASSERT_EQ(jakarta.size(), 1u);
    EXPECT_NEAR(jakarta[0].lat, -6.2146, 1e-3);
    EXPECT_NEAR(jakarta[0].lon, 106.8451, 1e-3);
}

TEST_F(GeonamesCities, ShortEmptyAndStrangeTexts)
{
    // one letter: cities starting with it, the most populous first
    const std::vector<City> j = source().search("J", 8);
    ASSERT_EQ(j.size(), 8u);
    for (std::size_t i = 0; i < j.size(); ++i) {
        EXPECT_TRUE(CityIndex::fold(j[i].name).startsWith(u'j')) << j[i].name.toStdString();
        if (i > 0) {
            EXPECT_GE(j[i - 1].population, j[i].population);
        }
    }
    for (const QString &text : {QString(), QStringLiteral("   "), QStringLiteral("?!"), u8("ـــ")})
        EXPECT_TRUE(source().search(text, 8).empty()) << text.toStdString();
    // unknown Arabic, a lone surrogate, control characters, a very long text: nothing, no crash
    EXPECT_TRUE(source().search(u8("قثقثقثقث"), 8).empty());
    EXPECT_TRUE(source().search(QString(QChar(0xD800)) + u8("x\u0000\u0007y"), 8).size() <= 8);
    EXPECT_TRUE(source().search(QString(20000, u'a'), 8).empty());
    EXPECT_EQ(source().search("a", 3).size(), 3u);
}

TEST_F(GeonamesCities, NearestCityAndItsZone)
{
    struct Case { double lat, lon; const char *name, *tz; };
    const Case cases[] = {
        {21.4225, 39.8262, "Makkah al Mukarramah", "Asia/Riyadh"}, // the Kaaba
        {21.0, 38.6, "Jeddah", "Asia/Riyadh"},                      // the Red Sea, off Jeddah
        {0, 0, "Takoradze", "Africa/Accra"},                        // the Gulf of Guinea: the nearest coast
        {-16.5, -179.99, "Labasa", "Pacific/Fiji"},                 // over the date line
        {78.5, 15.5, "Longyearbyen", "Arctic/Longyearbyen"},
    };
    for (const Case &c : cases) {
        const std::optional<City> found = source().nearest(c.lat, c.lon);
        ASSERT_TRUE(found) << c.lat << ", " << c.lon;
        EXPECT_EQ(found->name, u8(c.name)) << c.lat << ", " << c.lon;
        EXPECT_EQ(found->tz, u8(c.tz)) << c.lat << ", " << c.lon;
    }
    EXPECT_TRUE(source().nearest(90, 0));
    EXPECT_TRUE(source().nearest(-90, 0));
    EXPECT_FALSE(source().nearest(91, 0));
    EXPECT_FALSE(source().nearest(0, std::numeric_limits<double>::quiet_NaN()));
}

// The program stores whatever zone the list names: every one must be known to the system.
TEST_F(GeonamesCities, EveryZoneIsKnownToTheSystem)
{
    const int count = geonames_get_n_cities();
    ASSERT_GT(count, 20000);
    EXPECT_EQ(source().size(), std::size_t(count));
    QSet<QByteArray> unknown, seen;
    for (int i = 0; i < count; ++i) {
        GeonamesCity *c = geonames_get_city(i);
        const QByteArray tz = geonames_city_get_timezone(c);
        geonames_city_free(c);
        if (!seen.contains(tz)) {
            seen.insert(tz);
            if (!QTimeZone(tz).isValid())
                unknown.insert(tz);
        }
    }
    EXPECT_TRUE(unknown.isEmpty()) << QStringList(QList<QString>(unknown.begin(), unknown.end())).join(u' ').toStdString();
    EXPECT_GT(seen.size(), 300);
}

// The library names cities in the process's message language; ours stay English, like the
// online search's, whatever the desktop speaks.
TEST(GeonamesCitySource, NamesAreEnglishWhateverTheSystemLanguage)
{
    // an Arabic desktop, for this test only
    struct ArabicMessages
    {
        std::string messages = std::setlocale(LC_MESSAGES, nullptr);
        std::string characters = std::setlocale(LC_CTYPE, nullptr);
        std::optional<std::string> language;
        ArabicMessages()
        {
            if (const char *l = std::getenv("LANGUAGE"))
                language = l;
            std::setlocale(LC_MESSAGES, "C.UTF-8");
            std::setlocale(LC_CTYPE, "C.UTF-8"); // gettext gives '?' for what the character set cannot hold
            setenv("LANGUAGE", "ar", 1);
        }
        ~ArabicMessages()
        {
            std::setlocale(LC_MESSAGES, messages.c_str());
            std::setlocale(LC_CTYPE, characters.c_str());
            if (language)
                setenv("LANGUAGE", language->c_str(), 1);
            else
                unsetenv("LANGUAGE");
        }
    } arabic;
    bindtextdomain("geonames", "/usr/share/locale"); // as the library finds it on its own

    // what the library gives on an Arabic desktop
    const GeonamesCitySource probe;
    int jakarta = -1;
    for (int i = 0; i < geonames_get_n_cities() && jakarta < 0; ++i) {
        GeonamesCity *c = geonames_get_city(i);
        if (QByteArray(geonames_city_get_timezone(c)) == "Asia/Jakarta" && geonames_city_get_population(c) > 8000000)
            jakarta = i;
        geonames_city_free(c);
    }
    ASSERT_GE(jakarta, 0);
    GeonamesCity *c = geonames_get_city(jakarta);
    const QString libraryName = QString::fromUtf8(geonames_city_get_name(c));
    geonames_city_free(c);
    EXPECT_EQ(libraryName, u8("جاكارتا")) << "the library translates here; otherwise this test proves nothing";

    const std::vector<City> found = probe.search(u8("جاكارتا"), 1);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].name, "Jakarta");
    EXPECT_EQ(found[0].country, "Indonesia");
}

TEST(GeonamesCitySource, WithoutTheNameCataloguesEnglishStillWorks)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    GeonamesCitySource source(empty.path());
    ASSERT_FALSE(source.search("Makkah", 1).empty());
    EXPECT_EQ(source.search("Makkah", 1).front().name, "Makkah al Mukarramah");
    EXPECT_TRUE(source.search(u8("مكة"), 5).empty());

    // given back, and read again at the next use
    source.release();
    ASSERT_EQ(source.search("Jakarta", 1).size(), 1u);
    EXPECT_EQ(source.search("Jakarta", 1).front().tz, "Asia/Jakarta");
}

// The list is read from the library's resource rather than through its functions, which keep a
// decompressed copy for good: read that way it must be the same list, city for city.
TEST(GeonamesCitySource, ItsOwnReadingOfTheListIsTheLibrarys)
{
    bindtextdomain("geonames", "/nonexistent"); // untranslated, as the source reads it
    const std::vector<City> own = GeonamesCitySource::readCities(GeonamesCitySource::Reader::Resource);
    const std::vector<City> library = GeonamesCitySource::readCities(GeonamesCitySource::Reader::Library);
    ASSERT_GT(library.size(), 20000u);
    ASSERT_EQ(own.size(), library.size());
    int differ = 0;
    for (std::size_t i = 0; i < own.size(); ++i) {
        const City &a = own[i], &b = library[i];
        if (a.name != b.name || a.region != b.region || a.country != b.country || a.tz != b.tz
            || a.population != b.population || a.lat != b.lat || a.lon != b.lon) {
            if (++differ <= 5)
                ADD_FAILURE() << i << ": " << a.name.toStdString() << " / " << b.name.toStdString();
        }
    }
    EXPECT_EQ(differ, 0);
}
