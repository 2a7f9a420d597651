// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/location/locationsearch.h"
#include "app/schedule/timefmt.h"
#include "locationfixture.h"

#include <gtest/gtest.h>

using namespace noorvale;
using namespace noorvale::test;

namespace {
// A canned reply with two matches of the same name, shared by several tests. Row 0 is the English
// city and row 1 the Canadian one.
const QByteArray london = R"({"results":[
  {"name":"London","admin1":"England","country":"United Kingdom","latitude":51.50853,"longitude":-0.12574,"timezone":"Europe/London"},
  {"name":"London","admin1":"Ontario","country":"Canada","latitude":42.98339,"longitude":-81.23304,"timezone":"America/Toronto"}]})";
} // namespace

TEST(CitySearch, TypingFastSendsOneRequestForTheWholeText)
{
    LocationFixture f;
    // The pauses of 120 ms are shorter than the debounce, but the five together make 600 ms. A
    // timer that was not restarted by each key would have sent a request before the loop ended.
    for (const char *t : {"L", "Lo", "Lon", "Lond", "London"}) {
        f.search().input(t);
        f.host.advance(120);
    }
    EXPECT_TRUE(f.host.requests.empty());
    f.host.advance(300);
    ASSERT_EQ(f.host.requests.size(), 1u);
    EXPECT_EQ(f.lastUrl(), "https://geocoding-api.open-meteo.com/v1/search?name=London&count=6&language=en&format=json");
}

TEST(CitySearch, TrimAndTheTwoCharacterRule)
{
    LocationFixture f;
    f.search().input("Lo");
    f.host.advance(300);
    f.host.replyBody(0, london);
    EXPECT_TRUE(f.search().resultsShown());
    // Trimmed, this is a single character, too short to search for. The earlier rows must go as
    // well, or they would stand under a text they do not belong to.
    f.search().input(" a ");
    f.host.advance(1000);
    EXPECT_EQ(f.host.requests.size(), 1u) << "nothing sent";
    EXPECT_FALSE(f.search().resultsShown()) << "and the list hidden";
    f.search().input(" ab ");
    f.host.advance(300);
    // The spaces around the text count neither for its length nor in the request.
    EXPECT_TRUE(f.lastUrl().contains("?name=ab&count=6"));
}

TEST(CitySearch, PercentEncodingOfAUriComponent)
{
    struct Case { const char *text; const char *encoded; };
    // Letters, digits and - _ . ! ~ * ' ( ) stay as they are. Everything else becomes the
    // percent-encoded bytes of its UTF-8 form, so "ã" gives the two bytes %C3%A3 and a space gives
    // %20, not a plus sign.
    for (const Case &c : {Case{"São Paulo", "S%C3%A3o%20Paulo"}, Case{"a&b=c#d", "a%26b%3Dc%23d"},
                          Case{"It's (ok)!*~_.-", "It's%20(ok)!*~_.-"}, Case{"Zürich/ZH?", "Z%C3%BCrich%2FZH%3F"},
                          Case{"مكة", "%D9%85%D9%83%D8%A9"}})
        EXPECT_EQ(LocationSearch::encodeComponent(QString::fromUtf8(c.text)), QByteArray(c.encoded)) << c.text;

    LocationFixture f;
    f.search().input("São Paulo");
    f.host.advance(300);
    // The encoded text must reach the URL untouched: encoding it a second time would turn %C3 into
    // %25C3, and decoding it would bring the space back.
    EXPECT_TRUE(f.lastUrl().endsWith("?name=S%C3%A3o%20Paulo&count=6&language=en&format=json")) << f.lastUrl().toStdString();
}

TEST(CitySearch, RowsAndTheRecordBuiltFromAMatch)
{
    LocationFixture f;
    f.search().input("Tokyo");
    f.host.advance(300);
    // Neither match has a first-level area, and the second has no country or zone either. Its row
    // is therefore the bare name, with no separator left over.
    f.host.replyBody(0, R"({"results":[{"name":"Tokyo","country":"Japan","latitude":35.6895,"longitude":139.69171,"timezone":"Asia/Tokyo"},
                                        {"name":"Nowhere","latitude":1,"longitude":2}]})");
    EXPECT_EQ(f.rowTexts(), QStringList({"Tokyo Japan", "Nowhere"}));
    f.search().choose(0);
    const QJsonObject l = f.storedLocation();
    // Without a first-level area the country takes its place after the comma.
    EXPECT_EQ(l.value("name"), "Tokyo, Japan");
    EXPECT_EQ(l.value("lat"), 35.6895);
    EXPECT_EQ(l.value("lon"), 139.69171);
    EXPECT_EQ(l.value("tz"), "Asia/Tokyo");
    EXPECT_FALSE(f.search().resultsShown());
    EXPECT_EQ(f.app->toast.text(), "Location set to Tokyo, Japan");
    // Recomputed at once, in the new place's zone.
    EXPECT_EQ(f.app->dashboard.locLabel(), "Tokyo, Japan");
    EXPECT_EQ(f.app->dashboard.setLoc(), "Tokyo, Japan · Asia/Tokyo");
    EXPECT_EQ(f.app->clock.clock(), "2:00:00 AM"); // noon in Houston is 2 AM in Tokyo
    // The bearing shows that the new coordinates reach the Qiblah view too, and not only the name
    // and zone.
    EXPECT_EQ(f.app->qiblah.qBearing(), "293°");

    // Choosing a row closed the list, so the second match has to be searched for again.
    f.search().input("Nowhere");
    f.host.advance(300);
    f.host.replyBody(1, R"({"results":[{"name":"Nowhere","latitude":1,"longitude":2}]})");
    f.search().choose(0);
    EXPECT_EQ(f.storedLocation().value("name"), "Nowhere");
    EXPECT_EQ(f.storedLocation().value("tz"), "UTC") << "no timezone: UTC";
}

TEST(CitySearch, NoResultsAndFailures)
{
    LocationFixture f;
    struct Case { std::optional<QByteArray> body; const char *message; };
    // A readable object with missing or empty results means that nothing was found. A body that is
    // not JSON, not an object, or whose results are not a list counts as a failed search and gets
    // the same message as no connection.
    const Case cases[] = {
        {QByteArray(R"({"generationtime_ms":0.5})"), "No results"},
        {QByteArray(R"({"results":[]})"), "No results"},
        {std::nullopt, "Search needs an internet connection"},
        {QByteArray("<html>502 Bad Gateway</html>"), "Search needs an internet connection"},
        {QByteArray("null"), "Search needs an internet connection"},
        {QByteArray("[1,2]"), "Search needs an internet connection"},
        {QByteArray(R"({"results":"London"})"), "Search needs an internet connection"},
        // A reply whose every match is impossible has nothing to offer.
        {QByteArray(R"({"results":[{"name":"X","latitude":"51.5","longitude":0}]})"), "No results"},
        {QByteArray(R"({"results":[{"name":"X","latitude":95,"longitude":0}]})"), "No results"},
        {QByteArray(R"({"results":[{"latitude":1,"longitude":0}]})"), "No results"},
    };
    const QJsonObject before = f.stored().value("location").toObject();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Each pass types a new text, "query 0", "query 1" and so on, so every case has a request
        // of its own to answer.
        f.search().input(QStringLiteral("query %1").arg(i));
        f.host.advance(300);
        if (cases[i].body)
            f.host.replyBody(f.host.requests.size() - 1, *cases[i].body);
        else
            f.host.replyFailure(f.host.requests.size() - 1);
        // The list is shown although it has no rows, because the message appears in it.
        EXPECT_TRUE(f.search().resultsShown()) << i;
        EXPECT_TRUE(f.search().results().isEmpty()) << i;
        EXPECT_EQ(f.search().message(), cases[i].message) << i;
    }
    f.search().choose(0); // nothing to choose
    // If no record is in storage, an empty object stands for its location, so the comparison also
    // covers a search that never saved anything.
    EXPECT_EQ(f.host.storage.count("nv") ? f.stored().value("location").toObject() : QJsonObject(), before);
}

// One impossible match (no coordinates, a latitude of 95, a name with nothing to see, not an
// object) is left out; the reply's other matches are listed and chosen as usual.
TEST(CitySearch, AnImpossibleMatchDropsOnlyItself)
{
    LocationFixture f;
    f.search().input("Par");
    f.host.advance(300);
    // The escapes sit in a raw string, so it is the JSON parser that decodes them. The third name
    // then consists only of characters that show nothing and counts as no name.
    f.host.replyBody(0, R"({"results":[
        {"name":"Paris","country":"France","latitude":48.85,"longitude":2.35,"timezone":"Europe/Paris"},
        {"name":"Nowhere","latitude":95,"longitude":0},
        {"name":"\u200b\u2067\u3164","latitude":1,"longitude":2},
        {"name":"No place"},
        "Parma",
        {"name":"Paro","country":"Bhutan","latitude":27.43,"longitude":89.41,"timezone":"Asia/Thimphu"}]})");
    EXPECT_EQ(f.rowTexts(), QStringList({"Paris France", "Paro Bhutan"}));
    EXPECT_EQ(f.search().message(), "");
    // Row 1 is the sixth match of the reply. The index counts the listed rows, so the dropped
    // matches must not shift which record is stored.
    f.search().choose(1);
    EXPECT_EQ(f.storedLocation().value("name"), "Paro, Bhutan");
}

// Names with direction controls show as sent, never reversed; the joiners of Arabic-script
// spelling stay.
TEST(CitySearch, DirectionControlsInANameAreDropped)
{
    LocationFixture f;
    f.search().input("xx");
    f.host.advance(300);
    f.host.replyBody(0, QJsonDocument(QJsonObject{{"results", QJsonArray{QJsonObject{
        {"name", QString::fromUtf8("\u202Enodnol\u202C \u2066\u0645\u06cc\u200c\u0634\u2069")},
        {"country", QString::fromUtf8("\u200FUK\u200E")}, {"latitude", 51.5}, {"longitude", -0.12},
        {"timezone", "Europe/London"}}}}}).toJson());
    // The override, the isolates and the direction marks are gone, so "nodnol" shows in the order
    // it was sent. The zero-width non-joiner inside the Persian word is kept, since the spelling
    // needs it.
    EXPECT_EQ(f.rowTexts(), QStringList({QString::fromUtf8("nodnol \u0645\u06cc\u200c\u0634 UK")}));
}

TEST(CitySearch, NamesAreStoredAsCleanPlainText)
{
    LocationFixture f;
    f.search().input("xx");
    f.host.advance(300);
    // An area name of 100,000 characters shows that the length is limited before the name is
    // stored.
    const QString huge(100000, QChar('A'));
    const QJsonObject match{{"name", QStringLiteral("  <b>Bad</b>\u0007\nTown\u202e ")}, {"admin1", huge},
                            {"latitude", 10.0}, {"longitude", 20.0}, {"timezone", "Not/AZone"}};
    f.host.replyBody(0, QJsonDocument(QJsonObject{{"results", QJsonArray{match}}}).toJson());
    f.search().choose(0);
    const QJsonObject l = f.storedLocation();
    // The tags stay as literal text. The bell and the line break together become one space, the
    // spaces at the ends are trimmed and the direction override is dropped.
    EXPECT_TRUE(l.value("name").toString().startsWith("<b>Bad</b> Town, AAAA")) << l.value("name").toString().toStdString();
    // The name and the area are each cut to the limit, and the separator ", " adds the last two
    // characters.
    EXPECT_LE(l.value("name").toString().size(), 2 * LocationSearch::maxNameLength + 2);
    EXPECT_EQ(l.value("tz"), "UTC") << "a zone the system does not know falls back to UTC";
    // The date must still be worked out with the fallback zone: noon in Chicago is 17:00 UTC, on
    // the same day.
    EXPECT_EQ(f.app->clock.gregDate(), "Saturday, June 21, 2025");
}

TEST(CitySearch, AReplyToAnOlderQueryIsDropped)
{
    LocationFixture f;
    f.search().input("Paris");
    f.host.advance(300);
    f.search().input("London");
    f.host.advance(300);
    ASSERT_EQ(f.host.requests.size(), 2u);
    // Both requests are open and the newer one is answered first. The late reply for Paris must
    // not replace the rows for London, which is what the user typed last.
    f.host.replyBody(1, london);
    f.host.replyBody(0, R"({"results":[{"name":"Paris","country":"France","latitude":48.85,"longitude":2.35,"timezone":"Europe/Paris"}]})");
    EXPECT_EQ(f.rowTexts(), QStringList({"London England, United Kingdom", "London Ontario, Canada"}));
    f.search().choose(1);
    EXPECT_EQ(f.storedLocation().value("name"), "London, Ontario");
}

TEST(NetworkDetection, RepliesAndTheirEffects)
{
    LocationFixture f;
    f.search().detect();
    // Detection has no debounce: the request is out as soon as detect() returns, without any time
    // advanced.
    EXPECT_EQ(f.lastUrl(), "https://ipapi.co/json/");
    f.host.replyBody(0, R"({"city":"Leeds","latitude":53.79,"longitude":-1.54,"timezone":"Europe/London"})");
    EXPECT_EQ(f.storedLocation().value("name"), "Leeds");
    EXPECT_EQ(f.storedLocation().value("tz"), "Europe/London");
    EXPECT_EQ(f.app->toast.text(), "Location detected: Leeds");
    EXPECT_EQ(f.app->dashboard.locLabel(), "Leeds");

    // Without a timezone the previous zone stays; a numeric string latitude is read as a number.
    f.search().detect();
    // The zone of the first detection is the one that has to survive. Unlike in a search match, a
    // latitude sent as a numeric string is accepted here.
    f.host.replyBody(1, R"({"city":"Bradford","region":"England","latitude":"53.8","longitude":-1.75})");
    EXPECT_EQ(f.storedLocation().value("name"), "Bradford, England");
    EXPECT_EQ(f.storedLocation().value("lat"), 53.8);
    EXPECT_EQ(f.storedLocation().value("tz"), "Europe/London");

    // Neither city nor region: an empty name, and the toast says nothing after the colon.
    f.search().detect();
    f.host.replyBody(2, R"({"latitude":10,"longitude":10,"timezone":"Africa/Lagos"})");
    EXPECT_EQ(f.storedLocation().value("name"), "");
    EXPECT_EQ(f.app->toast.text(), "Location detected: ");
}

TEST(NetworkDetection, UnusableRepliesChangeNothingAndFailuresToast)
{
    LocationFixture f;
    f.search().detect();
    f.host.replyBody(0, R"({"city":"Leeds","latitude":53.79,"longitude":-1.54,"timezone":"Europe/London"})");
    const QJsonObject leeds = f.storedLocation();
    // These replies are readable JSON, or close enough to be read, but give no usable position: a
    // value is missing, empty, not a number or out of range, and a latitude of exactly 0 counts as
    // missing too.
    const QByteArray ignored[] = {R"({"latitude":0,"longitude":5})", R"({"latitude":"","longitude":5})",
                                  R"({"error":true,"reason":"RateLimited"})", "null", "[53.8]",
                                  R"({"latitude":"north","longitude":5})", R"({"latitude":91,"longitude":5})",
                                  R"({"latitude":53})"};
    for (const QByteArray &body : ignored) {
        // The marker text makes any new toast visible; without it, one left from an earlier pass
        // could hide that nothing was said or that something was.
        f.app->toast.show("unchanged");
        f.search().detect();
        f.host.replyBody(f.host.requests.size() - 1, body);
        EXPECT_EQ(f.storedLocation(), leeds) << body.toStdString();
        EXPECT_EQ(f.app->toast.text(), "unchanged") << body.toStdString();
    }
    // An empty optional stands for a failed request and the other for a body that is not JSON.
    // Unlike the ignored replies above, both tell the user, and both keep the last place.
    for (const std::optional<QByteArray> &bad : {std::optional<QByteArray>(), std::optional<QByteArray>("not json")}) {
        f.search().detect();
        if (bad)
            f.host.replyBody(f.host.requests.size() - 1, *bad);
        else
            f.host.replyFailure(f.host.requests.size() - 1);
        EXPECT_EQ(f.app->toast.text(), "Couldn't detect location");
        EXPECT_EQ(f.storedLocation(), leeds);
    }
}

TEST(Services, BaseAddressesFollowTheEnvironment)
{
    // The variable is set before the fixture builds the app, so the address is in place when the
    // app first needs it. Its closing slash must not be doubled in front of the path.
    qputenv("NOORVALE_GEOCODING_API", "http://127.0.0.1:8080/");
    LocationFixture f;
    f.search().input("Oslo");
    f.host.advance(300);
    EXPECT_EQ(f.lastUrl(), "http://127.0.0.1:8080/v1/search?name=Oslo&count=6&language=en&format=json");
    // The environment belongs to the whole process, so later tests would inherit the address. The
    // check above is an EXPECT, which lets this line run even when it fails.
    qunsetenv("NOORVALE_GEOCODING_API");
}

// A service that takes its time: the user sees at once that something is under way.
TEST(SlowService, SearchingAndDetectingSayWhatTheyWaitFor)
{
    struct Case
    {
        const char *lang, *searching, *detecting;
    };
    // There is no German text for these two messages, so that case expects the English one.
    for (const Case &c : {Case{"en", "Searching…", "Detecting…"}, Case{"fr", "Recherche…", "Détection…"},
                          Case{"ar", "جارٍ البحث…", "جارٍ تحديد الموقع…"}, Case{"de", "Searching…", "Detecting…"}}) {
        SCOPED_TRACE(c.lang);
        AppFixture f(at("America/Chicago", 2025, 6, 21, 12, 0), {{"eula", true}, {"lang", c.lang}});
        LocationSearch &s = f.app->location;
        s.input("Lon");
        EXPECT_TRUE(s.resultsShown()) << "before the debounce has even run out";
        EXPECT_EQ(s.message(), QString::fromUtf8(c.searching));
        f.host.advance(10'000); // sent, and no answer for ten seconds
        EXPECT_EQ(s.message(), QString::fromUtf8(c.searching));
        f.host.replyBody(0, london);
        EXPECT_TRUE(s.message().isEmpty());
        EXPECT_EQ(s.results().size(), 2);

        s.input("Lond");
        f.host.advance(300);
        f.host.replyFailure(1);
        // This message and the toast below are expected in English for every language of the loop,
        // unlike the two progress texts.
        EXPECT_EQ(s.message(), "Search needs an internet connection") << "the failure replaces it";

        s.detect();
        EXPECT_TRUE(s.detecting());
        EXPECT_EQ(s.detectLabel(), QString::fromUtf8(c.detecting));
        s.detect();
        // Two searches and one detection make three. The second detect() is dropped while the
        // first is still waiting.
        EXPECT_EQ(f.host.requests.size(), 3u) << "a second click while waiting asks nothing more";
        f.host.advance(14'000);
        f.host.replyFailure(2);
        // The failure has to end the waiting state, or detect() would go on ignoring clicks.
        EXPECT_FALSE(s.detecting());
        EXPECT_EQ(f.app->toast.text(), "Couldn't detect location");
    }
}

TEST(CitySearch, ZoneNamesTheSystemResolvesAreKeptAsGivenEvenWhereQtDoesNotListThem)
{
    // Backward names Qt 6.4 does not list as available, and two it does.
    struct Case { const char *zone; const char *stored; const char *clock; };
    // The clock column proves that the zone is really applied and not just stored. At 17:00 UTC,
    // Kolkata at +5:30 shows 10:30 PM and Buenos Aires at -3 shows 2 PM. A path is refused even
    // when it leads to a real zone file.
    const Case cases[] = {
        {"Asia/Calcutta", "Asia/Calcutta", "10:30:00 PM"},
        {"US/Eastern", "US/Eastern", "1:00:00 PM"},
        {"Europe/Kiev", "Europe/Kiev", "8:00:00 PM"},
        {"Etc/UTC", "Etc/UTC", "5:00:00 PM"},
        {"America/Buenos_Aires", "America/Buenos_Aires", "2:00:00 PM"},
        {"Asia/Kolkata", "Asia/Kolkata", "10:30:00 PM"},
        {"../../../../etc/passwd", "UTC", "5:00:00 PM"},
        {"/usr/share/zoneinfo/Asia/Kolkata", "UTC", "5:00:00 PM"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.zone);
        // A fresh fixture for each case starts again from the same zone and an empty request list,
        // so the reply can go to request 0.
        LocationFixture f; // 12:00 in Chicago, 17:00 UTC
        f.search().input("somewhere");
        f.host.advance(300);
        const QJsonObject match{{"name", "Somewhere"}, {"latitude", 20.0}, {"longitude", 70.0}, {"timezone", c.zone}};
        f.host.replyBody(0, QJsonDocument(QJsonObject{{"results", QJsonArray{match}}}).toJson());
        f.search().choose(0);
        EXPECT_EQ(f.storedLocation().value("tz"), c.stored);
        EXPECT_EQ(f.app->clock.clock(), c.clock);
    }
}
