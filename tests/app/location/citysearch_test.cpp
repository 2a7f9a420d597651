// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/i18n/translations.h"
#include "app/location/cities/coordinateinput.h"
#include "app/location/locationsearch.h"
#include "locationfixture.h"
#include "support/cannedcitysource.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace noorvale;
using namespace noorvale::test;

namespace {
// The search with a few built-in cities (London ×2, Londonderry, East London, Jakarta, Makkah …).
struct BuiltInFixture : LocationFixture
{
    // The base constructor has already set up the app from the stored record when this body runs,
    // and cities is complete by then too, so the source can be handed over here.
    explicit BuiltInFixture(QJsonObject stored = {{"eula", true}}) : LocationFixture(std::move(stored))
    {
        app->location.setCitySource(&cities);
    }
    CannedCitySource cities;
};

// Each text is a row's name followed by its detail. The order is part of the expectation: exact
// names first, then a name that begins with the typed text, then one that has it as a later word.
const QStringList builtInLondons = {"London England, United Kingdom", "London Ontario, Canada",
                                    "Londonderry Northern Ireland, United Kingdom",
                                    "East London Province of Eastern Cape, South Africa"};
} // namespace

TEST(BuiltInCities, ListedAtOnceThenOnlineRowsFollowWithoutRepeats)
{
    BuiltInFixture f;
    // No time passes between typing and the next checks, so the built-in rows have to be listed
    // within the input call, while the online request still waits for its debounce.
    f.search().input("London");
    EXPECT_EQ(f.rowTexts(), builtInLondons) << "before any request";
    EXPECT_EQ(f.search().message(), "Searching…") << "the online half is on its way";
    EXPECT_TRUE(f.host.requests.empty());

    f.host.advance(300);
    ASSERT_EQ(f.host.requests.size(), 1u);
    // The service's London and London, Ontario are the built-in ones again (a few metres apart);
    // its London in Kentucky is new, and so is a "London" 60 km from the English one.
    f.host.replyBody(0, R"({"results":[
      {"name":"London","admin1":"England","country":"United Kingdom","latitude":51.5085,"longitude":-0.1257,"timezone":"Europe/London"},
      {"name":"London","admin1":"Kentucky","country":"United States","latitude":37.12898,"longitude":-84.08326,"timezone":"America/New_York"},
      {"name":"London","admin1":"Ontario","country":"Canada","latitude":42.98339,"longitude":-81.23304,"timezone":"America/Toronto"},
      {"name":"London","admin1":"Elsewhere","country":"United Kingdom","latitude":51.9,"longitude":0.5,"timezone":"Europe/London"}]})");
    // Repeats are told by distance and not by name: all four matches are called London, yet the
    // two far from any built-in one are kept. They follow the built-in rows in the order of the
    // reply.
    EXPECT_EQ(f.rowTexts(), builtInLondons + QStringList({"London Kentucky, United States", "London Elsewhere, United Kingdom"}));
    EXPECT_EQ(f.search().message(), "");

    // A built-in row stores the same record as an online one: name and first-level area, lat, lon, tz.
    f.search().choose(1);
    // Row 1 is the Ontario one. Its stored name joins the city and its first-level area and leaves
    // out the country that the row shows.
    EXPECT_EQ(f.storedLocation(), (QJsonObject{{"name", "London, Ontario"}, {"lat", 42.98339}, {"lon", -81.23304},
                                               {"tz", "America/Toronto"}}));
    EXPECT_EQ(f.app->toast.text(), "Location set to London, Ontario");
    EXPECT_EQ(f.app->dashboard.setLoc(), "London, Ontario · America/Toronto") << "recomputed at once";
    EXPECT_FALSE(f.search().resultsShown());

    f.search().input("London");
    f.host.advance(300);
    f.host.replyBody(1, R"({"results":[{"name":"London","admin1":"Kentucky","country":"United States",
      "latitude":37.12898,"longitude":-84.08326,"timezone":"America/New_York"}]})");
    // The four built-in rows hold indexes 0 to 3, so 4 is the first online row. The index counts
    // the merged list, not the positions in the reply.
    f.search().choose(4);
    EXPECT_EQ(f.storedLocation().value("name"), "London, Kentucky") << "an online row after the built-in ones";
}

TEST(BuiltInCities, WithoutNetworkTheBuiltInRowsStandAlone)
{
    BuiltInFixture f;
    // An empty body stands for a request that fails; otherwise the bytes are the reply.
    struct Case { const char *text; std::optional<QByteArray> body; QStringList rows; const char *message; };
    // A failed request, an unreadable reply, an impossible match and an empty result all leave the
    // built-in row without a message. The message appears only where there is no row at all, and
    // then it tells a failure from a search that found nothing.
    const Case cases[] = {
        {"Jakarta", std::nullopt, {"Jakarta Jakarta Special Capital Region, Indonesia"}, ""},
        {"Jakarta", QByteArray("<html>502</html>"), {"Jakarta Jakarta Special Capital Region, Indonesia"}, ""},
        {"Jakarta", QByteArray(R"({"results":[{"name":"X","latitude":95,"longitude":0}]})"),
         {"Jakarta Jakarta Special Capital Region, Indonesia"}, ""},
        {"Jakarta", QByteArray(R"({"results":[]})"), {"Jakarta Jakarta Special Capital Region, Indonesia"}, ""},
        {"Atlantis", std::nullopt, {}, "Search needs an internet connection"},
        {"Atlantis", QByteArray(R"({"results":[]})"), {}, "No results"},
    };
    for (const Case &c : cases) {
        f.search().input(c.text);
        f.host.advance(300);
        // The newest request is the one to answer, because those of the earlier passes stay in the
        // list.
        if (c.body)
            f.host.replyBody(f.host.requests.size() - 1, *c.body);
        else
            f.host.replyFailure(f.host.requests.size() - 1);
        EXPECT_TRUE(f.search().resultsShown()) << c.text;
        EXPECT_EQ(f.rowTexts(), c.rows) << c.text;
        EXPECT_EQ(f.search().message(), c.message) << c.text;
    }
    // "Makkah" with the cable out: the built-in row is enough to set the place.
    f.search().input(QString::fromUtf8("مكة"));
    f.host.advance(300);
    f.host.replyFailure(f.host.requests.size() - 1);
    // The Arabic spelling finds the city, while its row and the stored name stay in Latin letters.
    // The check is an ASSERT because the next step chooses row 0.
    ASSERT_EQ(f.rowTexts(), QStringList{"Makkah al Mukarramah Mecca Region, Saudi Arabia"});
    f.search().choose(0);
    EXPECT_EQ(f.storedLocation().value("name"), "Makkah al Mukarramah, Mecca Region");
    EXPECT_EQ(f.storedLocation().value("tz"), "Asia/Riyadh");
}

TEST(BuiltInCities, SearchingOnlineCanBeTurnedOffAndStaysOff)
{
    BuiltInFixture f;
    EXPECT_TRUE(f.search().searchOnline()) << "on by default";
    // With the online half off the built-in search gives its final answer at once, so a text
    // without a match says "No results" immediately and not "Searching…".
    f.search().setSearchOnline(false);
    EXPECT_EQ(f.stored().value("searchOnline"), false) << "saved at once";

    f.search().input("Jakarta");
    EXPECT_EQ(f.rowTexts(), QStringList{"Jakarta Jakarta Special Capital Region, Indonesia"});
    EXPECT_EQ(f.search().message(), "") << "nothing is on its way";
    f.search().input("Atlantis");
    EXPECT_EQ(f.search().message(), "No results");
    f.host.advance(5000);
    EXPECT_TRUE(f.host.requests.empty()) << "no request at all";

    // A new run keeps it; the panel's Save carries it along.
    BuiltInFixture again({{"eula", true}, {"searchOnline", false}});
    EXPECT_FALSE(again.search().searchOnline());
    // The panel is filled from the stored record before it saves, so this shows that a save that
    // never touches the flag writes it back unchanged.
    again.app->settingsPanel.fill();
    again.app->settingsPanel.save();
    EXPECT_EQ(again.stored().value("searchOnline"), false);
    // Anything stored but false keeps it on, as for the other flags of the record.
    BuiltInFixture odd({{"eula", true}, {"searchOnline", "no"}});
    // Only a JSON false turns the online search off; the string "no" is not one.
    EXPECT_TRUE(odd.search().searchOnline());
}

TEST(TypedCoordinates, OneRowWithTheNearestCitysZone)
{
    BuiltInFixture f;
    // Signed numbers with a comma, letters after the numbers, and letters before them with a
    // semicolon must all give the same single row.
    for (const char *typed : {"21.4225, 39.8262", "21.4225 N 39.8262 E", "N 21.4225; E 39.8262"}) {
        f.search().input(typed);
        ASSERT_EQ(f.search().results().size(), 1) << typed;
        const QVariantMap row = f.search().results().at(0).toMap();
        EXPECT_EQ(row.value("name"), QString::fromUtf8("Use 21.4225°, 39.8262°")) << typed;
        EXPECT_EQ(row.value("detail"), QString::fromUtf8("time zone of Makkah al Mukarramah · Asia/Riyadh")) << typed;
        EXPECT_EQ(f.search().message(), "");
        EXPECT_EQ(f.search().hint(), "");
    }
    f.host.advance(2000);
    EXPECT_TRUE(f.host.requests.empty()) << "coordinates are not a name to look up";

    f.search().input("-6.2, 106.8");
    // The nearest city lends only its zone. The record keeps the typed latitude and longitude, and
    // the coordinates themselves become the name.
    f.search().choose(0);
    EXPECT_EQ(f.storedLocation(),
              (QJsonObject{{"name", QString::fromUtf8("-6.2°, 106.8°")}, {"lat", -6.2}, {"lon", 106.8}, {"tz", "Asia/Jakarta"}}));
    EXPECT_EQ(f.app->toast.text(), QString::fromUtf8("Location set to -6.2°, 106.8°"));
    EXPECT_EQ(f.app->dashboard.setLoc(), QString::fromUtf8("-6.2°, 106.8° · Asia/Jakarta"));
}

TEST(TypedCoordinates, TheRowSpeaksTheLanguageAndWorksWithoutBuiltInCities)
{
    BuiltInFixture f({{"eula", true}, {"lang", "fr"}});
    f.search().input("51.5, -0.12");
    // The sentence around the values is translated, but the numbers keep their decimal point and
    // the city its name.
    EXPECT_EQ(f.search().results().at(0).toMap().value("name"), QString::fromUtf8("Utiliser 51.5°, -0.12°"));
    EXPECT_EQ(f.search().results().at(0).toMap().value("detail"),
              QString::fromUtf8("fuseau horaire de London · Europe/London"));

    // No city list at all: the zone of the current place, named as such.
    AppFixture bare(at("America/Chicago", 2025, 6, 21, 12, 0));
    // This app never gets a city source, so there is no nearest city to ask. The zone comes from
    // the current place, Houston, and the row names that place so the user can see where it came
    // from.
    bare.app->location.input("30, -95");
    ASSERT_EQ(bare.app->location.results().size(), 1);
    EXPECT_EQ(bare.app->location.results().at(0).toMap().value("detail"),
              QString::fromUtf8("time zone of Houston, Texas · America/Chicago"));
    bare.app->location.choose(0);
    EXPECT_EQ(bare.stored().value("location").toObject().value("tz"), "America/Chicago");
}

TEST(TypedCoordinates, NumbersThatAreNoPlaceAreRefusedAndTheNameSearchGoesOn)
{
    BuiltInFixture f;
    struct Case { const char *text; const char *hint; };
    // Each text breaks a different rule: a latitude or longitude beyond its range, two latitudes,
    // south given by both sign and letter, and a single number that lacks its longitude.
    const Case cases[] = {
        {"91, 39", "Latitude 91 is out of range (-90 to 90)"},
        {"21, 181", "Longitude 181 is out of range (-180 to 180)"},
        {"21 N, 39 S", "Give one latitude (N or S) and one longitude (E or W)"},
        {"-33.9 S, 18.4 E", "Use either a minus sign or S/W, not both"},
        {"10115", "Type the longitude too, after a comma: 21.4225, 39.8262"},
    };
    const QJsonObject before = f.storedLocation();
    for (const Case &c : cases) {
        // No time is advanced in this loop, so no debounce can run out. The one request counted
        // after it therefore belongs to the last text, the postcode.
        f.search().input(c.text);
        EXPECT_EQ(f.search().hint(), c.hint) << c.text;
        EXPECT_TRUE(f.search().results().isEmpty()) << c.text;
        // Choosing from an empty list must do nothing, even though the index would be valid in a
        // filled one.
        f.search().choose(0);
        EXPECT_EQ(f.storedLocation(), before) << c.text << ": nothing to choose";
    }
    // A postcode is a name to the service: its rows come under the hint.
    f.host.advance(300);
    ASSERT_EQ(f.host.requests.size(), 1u);
    EXPECT_TRUE(f.host.requests.back().url.toString().contains("name=10115"));
    f.host.replyBody(0, R"({"results":[{"name":"Berlin","admin1":"Land Berlin","country":"Germany",
      "latitude":52.52437,"longitude":13.41053,"timezone":"Europe/Berlin"}]})");
    EXPECT_EQ(f.rowTexts(), QStringList{"Berlin Land Berlin, Germany"});
    // The hint comes from the typed text, so the arriving rows do not remove it; the next input
    // does.
    EXPECT_FALSE(f.search().hint().isEmpty());
    f.search().input("Berlin");
    EXPECT_EQ(f.search().hint(), "") << "a name clears the hint";

    BuiltInFixture ar({{"eula", true}, {"lang", "ar"}});
    ar.search().input("95, 40");
    // The refused number is put into the translated sentence, so the Arabic hint must still show
    // 95.
    EXPECT_EQ(ar.search().hint(), QString::fromUtf8("خط العرض 95 خارج النطاق (من -90 إلى 90)"));
}

TEST(TypedCoordinates, TheZoneTakenFromTheNearestCityCanBeChanged)
{
    BuiltInFixture f;
    // Near the border: the nearest city may keep another clock than the place.
    f.search().input("24.2, 55.7");
    f.search().choose(0);
    const QJsonObject chosen = f.storedLocation();
    // Which zone the nearest city gives is left open here. What counts is that zone() agrees with
    // the stored record.
    EXPECT_EQ(f.search().zone(), chosen.value("tz").toString());

    f.search().setZone("Asia/Dubai");
    EXPECT_EQ(f.storedLocation(), (QJsonObject{{"name", chosen.value("name")}, {"lat", 24.2}, {"lon", 55.7}, {"tz", "Asia/Dubai"}}))
        << "only the zone changes, saved at once";
    EXPECT_EQ(f.app->dashboard.setLoc(), QString::fromUtf8("24.2°, 55.7° · Asia/Dubai")) << "recomputed";
    EXPECT_EQ(f.app->toast.text(), "Time zone set to Asia/Dubai");

    // An unknown name, an empty one and names with ".." are all refused, and the zone set before
    // stays. The last would lead to a real zone if it were followed as a path.
    for (const char *bad : {"Mars/Olympus_Mons", "", "../../etc/passwd", "Asia/../UTC"}) {
        f.search().setZone(bad);
        EXPECT_EQ(f.storedLocation().value("tz"), "Asia/Dubai") << bad;
    }

    // The list is fetched anew on each call, so the check after the next change of zone sees the
    // updated list and not an earlier copy.
    const auto listed = [&](const QString &zone) {
        for (const QVariant &z : f.search().zones())
            if (z.toMap().value("value") == zone)
                return true;
        return false;
    };
    EXPECT_TRUE(listed("Asia/Dubai") && listed("Europe/London") && listed("UTC"));
    // An older name the system resolves but does not list still shows as the current one.
    f.search().setZone("Asia/Calcutta");
    // The name is kept as given and not turned into its newer form Asia/Kolkata.
    EXPECT_EQ(f.search().zone(), "Asia/Calcutta");
    EXPECT_TRUE(listed("Asia/Calcutta"));
}

TEST(BuiltInCities, TheListStaysShortAndTurningOnlineOffStopsAQueuedRequest)
{
    BuiltInFixture f;
    f.search().input("London");
    f.host.advance(300);
    QJsonArray six;
    // The latitudes are one degree apart, about 111 km, and far from the built-in cities, so no
    // match is dropped as a repeat and only the row limit can shorten the list.
    for (int i = 0; i < 6; ++i)
        six.append(QJsonObject{{"name", QStringLiteral("London %1").arg(i)}, {"latitude", 10 + i}, {"longitude", 20},
                               {"timezone", "UTC"}});
    f.host.replyBody(0, QJsonDocument(QJsonObject{{"results", six}}).toJson());
    // Four built-in and six online rows would make ten. The limit of eight cuts the end of the
    // list, so "London 4" and "London 5" are lost and row 7 is "London 3".
    ASSERT_EQ(f.search().results().size(), LocationSearch::maxRows);
    EXPECT_EQ(f.rowTexts().mid(0, 4), builtInLondons) << "the built-in rows first";
    EXPECT_EQ(f.rowTexts().mid(4), QStringList({"London 0", "London 1", "London 2", "London 3"}));
    f.search().choose(7);
    EXPECT_EQ(f.storedLocation().value("name"), "London 3");

    // Typed, then turned off before the debounce ran out: nothing goes out.
    f.search().input("Jakarta");
    f.search().setSearchOnline(false);
    f.host.advance(1000);
    // The single request is the one for London from above; the queued one for Jakarta was
    // cancelled with the switch.
    EXPECT_EQ(f.host.requests.size(), 1u);
    EXPECT_EQ(f.search().message(), "") << "no \"Searching…\" left behind";
    EXPECT_EQ(f.rowTexts(), QStringList{"Jakarta Jakarta Special Capital Region, Indonesia"});
}

TEST(TypedCoordinates, EveryRefusalHasItsTextInTheTranslationTable)
{
    const TranslationRecord en = I18N().value("en");
    // The reasons are listed by hand, so a new CoordinateError value is tested only once it is
    // added here.
    for (const CoordinateError e : {CoordinateError::Incomplete, CoordinateError::TooManyNumbers, CoordinateError::NotANumber,
                                    CoordinateError::LatitudeRange, CoordinateError::LongitudeRange, CoordinateError::Hemispheres,
                                    CoordinateError::SignAndHemisphere, CoordinateError::MinutesSeconds}) {
        const QString key = coordinateMessageKey(e);
        ASSERT_FALSE(key.isEmpty());
        // The English text exists both in the table and as the template in the code. They must be
        // changed together.
        EXPECT_EQ(en.value(key), coordinateMessageTemplate(e)) << key.toStdString();
        // A translation with no %1 would lose the detail, such as the number out of range, and one
        // with an extra %1 would have a place too many.
        for (const QString &lang : I18N().keys())
            EXPECT_EQ(I18N().value(lang).value(key).count("%1"), coordinateMessageTemplate(e).count("%1"))
                << lang.toStdString() << " " << key.toStdString() << ": the detail has its place";
    }
}
