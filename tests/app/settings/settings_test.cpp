// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/lenientjson.h"
#include "app/settings/prayers.h"
#include "app/settings/settings.h"
#include "app/settings/settingsschema.h"
#include "support/fakehost.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace noorvale;
using noorvale::test::FakeHost;

namespace {
// Follows the settings record from the text stored under "nv" to the typed getters and back.
// Loaded puts a text into a fake host and loads it; the tests then compare getters, stored text,
// signals, the count of writes and the copies kept aside. Values a getter cannot use read as
// defaults, while a text Qt's parser refuses is first kept aside and then replaced by what could
// be read. Setters change the record in memory and save it whole, so members nobody knows travel
// along. A test that needs signals from load, or a failing host, builds its Settings by hand.
struct Loaded
{
    explicit Loaded(std::optional<QString> text)
    {
        // Without a text the key is absent altogether, which is a different start from a stored
        // but empty text.
        if (text)
            host.storage["nv"] = *text;
        settings.load();
    }
    FakeHost host{1'750'500'000'000}; // 2025-06-21, 10:00 UTC: the day a kept file is named after
    // Declared after host because members are built in order and destroyed in reverse: the
    // settings use the host for as long as they live.
    Settings settings{host};
};
// Reads with Qt's own parser, not the lenient one. at() throws if nothing was ever stored, and a
// text Qt refuses comes back as an empty object.
QJsonObject storedObject(const FakeHost &h) { return QJsonDocument::fromJson(h.storage.at("nv").toUtf8()).object(); }
} // namespace

TEST(Settings, NothingStoredGivesTheDefaultsAndWritesNothingUntilAChange)
{
    Loaded s(std::nullopt);
    EXPECT_EQ(s.settings.record(), Settings::defaults());
    // Loading alone must not create a record; the count goes from 0 to 1 only with the first
    // setter, which saves at once.
    EXPECT_EQ(s.host.writes, 0);
    EXPECT_EQ(s.settings.location().name, "Houston, Texas");
    EXPECT_EQ(s.settings.location().tz, "America/Chicago");
    s.settings.setTheme("green");
    EXPECT_EQ(s.host.writes, 1);
    EXPECT_EQ(storedObject(s.host).value("theme"), "green");
    EXPECT_EQ(storedObject(s.host).value("volume"), 70); // the whole record is written
}

TEST(Settings, TheFourMergedMembersAndTheWholeLocation)
{
    // The stored object is laid over the default one key by key: fajr comes from the text, the
    // other four prayers keep 0.
    Loaded a(R"({"adjust":{"fajr":2}})");
    EXPECT_EQ(a.settings.adjust(Prayer::Fajr), 2);
    for (Prayer p : {Prayer::Dhuhr, Prayer::Asr, Prayer::Maghrib, Prayer::Isha})
        EXPECT_EQ(a.settings.adjust(p), 0) << prayerKey(p).toStdString();
    EXPECT_EQ(a.settings.theme(), "dark");

    Loaded e(R"({"prayerEnabled":{"asr":false}})");
    for (Prayer p : {Prayer::Fajr, Prayer::Dhuhr, Prayer::Maghrib, Prayer::Isha})
        EXPECT_TRUE(e.settings.prayerEnabled(p)) << prayerKey(p).toStdString();
    EXPECT_FALSE(e.settings.prayerEnabled(Prayer::Asr));

    // Only count is stored; target, phrase and sound are filled in from the defaults.
    Loaded t(R"({"tasbih":{"count":12}})");
    EXPECT_EQ(t.settings.tasbih().value("count"), 12);
    EXPECT_EQ(t.settings.tasbih().value("target"), 33);
    EXPECT_EQ(t.settings.tasbih().value("phrase"), "subhanallah");
    EXPECT_EQ(t.settings.tasbih().value("sound"), true);

    // reciterPer is replaced whole, not merged.
    Loaded r(R"({"reciterPer":{"fajr":"beep"}})");
    EXPECT_EQ(r.settings.reciterPer(Prayer::Fajr), "beep");
    // An empty string is the answer for a prayer without an entry of its own.
    EXPECT_EQ(r.settings.reciterPer(Prayer::Isha), "");

    // All four members are stored here, so nothing of the default Houston remains.
    Loaded l(R"({"location":{"name":"Leeds","lat":53.8,"lon":-1.55,"tz":"Europe/London"}})");
    EXPECT_EQ(l.settings.location().name, "Leeds");
    EXPECT_EQ(l.settings.location().lat, 53.8);
    EXPECT_EQ(l.settings.location().tz, "Europe/London");
}

// Text that is no JSON object gives the defaults; before they replace it, it is kept beside
// them, word for word. An empty file holds nothing to keep.
TEST(Settings, UnreadableTextIsKeptAsideBeforeTheDefaultsReplaceIt)
{
    // The last: a million brackets, never closed, which no reader may descend into.
    const QByteArray brackets(1'000'000, '[');
    // null, arrays, numbers and strings are valid JSON but no record. The texts with 1e309 make Qt
    // refuse them for the number, so that the lenient reader has to find the real mistake behind
    // it: a leading zero, a raw control character, a trailing or missing comma, a bad escape, a
    // cut literal. The 2000 brackets around "1,]" show that a member too deep to be read still has
    // its syntax checked.
    for (const QByteArray &text : {QByteArray("{not json"), QByteArray("null"), QByteArray("[1,2,3]"), QByteArray("42"),
                                   QByteArray("\"text\""), QByteArray(R"({"eula":true} trailing)"), "{\"a\":" + brackets,
                                   // Not JSON either, though the lenient reader looks further than Qt's:
                                   QByteArray(R"({"v":1e309,"a":01})"), QByteArray("{\"v\":1e309,\"a\":\"\x01\"}"),
                                   QByteArray(R"({"v":1e309,"a":[1,]})"), QByteArray(R"({"v":1e309 "a":1})"),
                                   QByteArray(R"({"v":1e309,"a":"\x"})"), QByteArray(R"({"v":1e309,"a":tru})"),
                                   "{\"v\":1e309,\"a\":" + QByteArray(2000, '[') + "1,]" + QByteArray(2000, ']') + "}",
                                   "{\"a\":" + QByteArray(2000, '{') + "}"}) {
        // Cut short, or a failure would print a million brackets.
        SCOPED_TRACE(text.left(40).toStdString());
        Loaded s(QString::fromUtf8(text));
        EXPECT_EQ(s.settings.record(), Settings::defaults());
        // Stops the test when nothing was kept, as begin() below may not be dereferenced on an
        // empty map.
        ASSERT_EQ(s.host.kept.size(), 1u);
        // The date comes from the fake host's clock, which is why the name is the same on every
        // run.
        EXPECT_EQ(s.host.kept.begin()->first, "nv.json.unreadable-2025-06-21");
        EXPECT_EQ(s.host.kept.begin()->second.toUtf8(), text);
        // Unlike a start with nothing stored, this one writes the defaults during load, after the
        // copy was made.
        EXPECT_EQ(storedObject(s.host), Settings::defaults()) << "the record as read replaces it";
        EXPECT_TRUE(s.settings.saveFailure().isEmpty());
    }
    // Text of nothing but white space counts as empty: no copy, and no write either.
    Loaded empty(QString(" \n"));
    EXPECT_TRUE(empty.host.kept.empty());
    EXPECT_EQ(empty.host.writes, 0);
}

// Qt's parser refuses a whole record for one number beyond a double's range or one member
// nested too deep: every other member is read, the number counts as missing, the deep member
// is left out, and the file as it was is kept.
TEST(Settings, ARecordQtRefusesIsReadAsFarAsItCanBe)
{
    // Balanced and valid JSON, but nested deeper than Qt's parser accepts.
    const QByteArray deep = QByteArray(2000, '[') + QByteArray(2000, ']');
    // expected names only the members to compare, not the whole record; absent names the keys that
    // must not be there at all.
    struct Case { QByteArray json; QJsonObject expected; QStringList absent; };
    // What is lost shows in three ways. A member with a default takes it, so volume 1e309 reads
    // 70. One without a default is missing from the record, as future and muteUntil are. A lost
    // array element closes up, so [5,-1e999,10] becomes [5,10].
    const Case cases[] = {
        {R"({"eula":true,"volume":1e309,"theme":"light","tasbih":{"count":12},
             "location":{"name":"Oslo","lat":59.91,"lon":10.75,"tz":"Europe/Oslo"}})",
         {{"eula", true}, {"volume", 70}, {"theme", "light"},
          {"location", QJsonObject{{"name", "Oslo"}, {"lat", 59.91}, {"lon", 10.75}, {"tz", "Europe/Oslo"}}}}, {}},
        {R"({"eula":true,"future":)" + deep + R"(,"theme":"green","verseIdx":3})",
         {{"eula", true}, {"theme", "green"}, {"verseIdx", 3}}, {"future"}},
        {R"({"adjust":{"fajr":1e-400,"isha":3},"leadTimes":{"asr":[5,-1e999,10]},"muteUntil":1e400})",
         {{"leadTimes", QJsonObject{{"asr", QJsonArray{5, 10}}}}}, {"muteUntil"}},
        // Deep inside a known member: that member takes its default.
        {R"({"eula":true,"location":{"name":)" + deep + R"(},"hour24":true})", {{"eula", true}, {"hour24", true}},
         {}},
        // Every escape and literal, read by the same rules as Qt's (1e309 makes Qt refuse it).
        {R"({"v":1e309,"eula":true,"a\u00e9\ud83d\ude00\n":"x\"\\\/\b\f\n\r\t\u0041","n":[-0,0.5e+2,1E-2,true,false,null,{}]})",
         {{"eula", true}, {QString::fromUtf8("aé😀\n"), QString::fromUtf8("x\"\\/\b\f\n\r\tA")},
          {"n", QJsonArray{0, 50, 0.01, true, false, QJsonValue::Null, QJsonObject{}}}}, {"v"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json.left(60).toStdString());
        Loaded s(QString::fromUtf8(c.json));
        for (auto it = c.expected.begin(); it != c.expected.end(); ++it)
            EXPECT_EQ(s.settings.record().value(it.key()), it.value()) << it.key().toStdString();
        for (const QString &key : c.absent)
            EXPECT_FALSE(s.settings.record().contains(key)) << key.toStdString();
        ASSERT_EQ(s.host.kept.size(), 1u);
        // The copy is the original text, with the number and the deep member that the new record
        // no longer has.
        EXPECT_EQ(s.host.kept.begin()->second.toUtf8(), c.json);
        // What was read is saved at once, as a record Qt reads again: the next start reads the
        // same and keeps nothing more.
        QJsonParseError error{};
        // Only the error matters here: a record that Qt refused again would be kept aside anew at
        // each start.
        QJsonDocument::fromJson(s.host.storage.at("nv").toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError);
        // A second start with a fresh host: only the storage is carried over, so a copy found in
        // its kept list could only come from this load.
        FakeHost again;
        again.storage = s.host.storage;
        Settings next(again);
        next.load();
        EXPECT_EQ(next.record(), s.settings.record());
        EXPECT_TRUE(again.kept.empty());
    }
    // Inside a merged member the number alone is lost, and the default 0 for Fajr shows through.
    EXPECT_EQ(Loaded(R"({"adjust":{"fajr":1e309}})").settings.adjust(Prayer::Fajr), 0);
    // The same for the place: a latitude that cannot be read gives the default's latitude.
    EXPECT_EQ(Loaded(R"({"location":{"lat":1e309,"lon":5}})").settings.location().lat, 29.7604);
}

// Where Qt's parser reads a record, the lenient reader reads the same, member for member.
TEST(Settings, TheLenientReaderReadsWhatQtReadsAlike)
{
    // 500 levels are within what Qt accepts, as the assertion on its error confirms, while the
    // 2000 levels used above are not.
    const QByteArray deep = "{\"d\":" + QByteArray(500, '[') + "1" + QByteArray(500, ']') + "}";
    // Chosen where two parsers could easily differ: a null character, half a surrogate pair, a key
    // given twice, -0, a number close to the largest double, and raw UTF-8 in keys and values.
    for (const QByteArray &text : {QByteArray(R"({})"), QByteArray(" {\n\t\"a\" : [ 1 , -2.5e-3 , 1E+2 ] \r}"),
                                   QByteArray(R"({"s":"\u0000\ud800x\u00e9\"","o":{"p":{"q":[]}},"n":null,"t":true})"),
                                   QByteArray(R"({"a":1,"a":2,"b":[{"c":1e308,"d":-0}]})"),
                                   QByteArray("{\"\xc3\xa9\xf0\x9f\x98\x80\":\"\xd8\xa7\xd9\x84\"}"), deep}) {
        SCOPED_TRACE(text.left(60).toStdString());
        QJsonParseError error{};
        const QJsonDocument qt = QJsonDocument::fromJson(text, &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError);
        const std::optional<QJsonObject> ours = LenientJson::readObject(text);
        ASSERT_TRUE(ours.has_value());
        // Compared with Qt's result instead of values written out here, so Qt's own choice, for
        // instance between two equal keys, is the rule.
        EXPECT_EQ(*ours, qt.object());
    }
}

// A record Qt reads is read and written exactly as before: nothing kept, nothing written.
TEST(Settings, AReadableRecordIsLeftAsItIs)
{
    // 1e308 still fits a double, whose largest value is about 1.8e308, and ten levels are shallow,
    // so Qt reads this without help.
    const QString text = R"({"theme":"light","x":1e308,"deep":[[[[[[[[[[1]]]]]]]]]],"verses":[]})";
    Loaded s(text);
    EXPECT_EQ(s.host.writes, 0);
    EXPECT_TRUE(s.host.kept.empty());
    // Compared as text, not as an object: even a rewrite with the same members, or with the
    // defaults filled in, would show.
    EXPECT_EQ(s.host.storage.at("nv"), text);
}

// Where the unreadable record cannot be kept aside, no save replaces it.
TEST(Settings, AnUnreadableRecordThatCannotBeKeptIsNeverOverwritten)
{
    // Built by hand because Loaded loads in its constructor, before keepFails could be set or a
    // signal connected.
    FakeHost host;
    host.keepFails = true;
    host.storage["nv"] = R"({"eula":true,"volume":1e309})";
    Settings settings(host);
    QStringList said;
    // An empty name in this signal tells that no copy could be made.
    QObject::connect(&settings, &Settings::unreadableKept, [&](const QString &as, bool) { said << "kept:" + as; });
    QObject::connect(&settings, &Settings::saveFailed, [&](const QString &why) { said << "failed:" + why; });
    settings.load();
    // Two changes, so that the expected list below also proves the failure is told once and not
    // with every save.
    settings.setTheme("light");
    settings.setTheme("green");
    EXPECT_EQ(host.writes, 0);
    // The stored text is the only copy of the user's record left, so it has to stay exactly as it
    // was.
    EXPECT_EQ(host.storage.at("nv"), R"({"eula":true,"volume":1e309})");
    EXPECT_EQ(settings.theme(), "green") << "memory stays authoritative";
    EXPECT_EQ(said, QStringList({"kept:", "failed:the settings file that could not be read could not be kept aside either"}));
}

TEST(Settings, UnknownMembersSurviveEverySave)
{
    // Neither setter knows futureFeature. Two saves in a row show that it is carried along each
    // time, nested array included.
    Loaded s(R"({"futureFeature":{"a":[1,2]},"method":"mwl"})");
    s.settings.setTheme("light");
    s.settings.setVolume(20);
    const QJsonObject o = storedObject(s.host);
    EXPECT_EQ(o.value("futureFeature").toObject().value("a").toArray().size(), 2);
    EXPECT_EQ(o.value("method"), "mwl");
    EXPECT_EQ(o.value("theme"), "light");
}

TEST(Settings, AFailingWriteIsSaidOnceAndMemoryStaysAuthoritative)
{
    Loaded s(R"({"theme":"green"})");
    QStringList said;
    QObject::connect(&s.settings, &Settings::saveFailed, [&](const QString &why) { said << "failed:" + why; });
    QObject::connect(&s.settings, &Settings::saveRecovered, [&] { said << "recovered"; });
    // Both setters below fail to save, yet only the first failure is announced.
    s.host.failWrites = true;
    s.settings.setTheme("light");
    s.settings.setVolume(10);
    EXPECT_EQ(s.settings.theme(), "light");
    // A failed write leaves the earlier text in place.
    EXPECT_EQ(s.host.storage.at("nv"), R"({"theme":"green"})");
    EXPECT_EQ(s.settings.saveFailure(), "No space left on device");
    s.host.failWrites = false;
    // The first save that succeeds announces the recovery; the one after it is silent again.
    s.settings.setVolume(20);
    s.settings.setVolume(30);
    EXPECT_TRUE(s.settings.saveFailure().isEmpty());
    // The theme was set while writes failed. It reaches the storage with the later volume change,
    // because a save writes the whole record and not just the changed member.
    EXPECT_EQ(storedObject(s.host).value("theme"), "light");
    EXPECT_EQ(said, QStringList({"failed:No space left on device", "recovered"}));
}

TEST(Settings, MistypedValuesAreReadLeniently)
{
    Loaded s(R"({"hour24":"yes","volume":"loud","adjust":{"fajr":"5"},"prayerEnabled":{"asr":0},
               "location":{"name":"Somewhere","lat":"10"}})");
    EXPECT_TRUE(s.settings.hour24());
    // Text does not pass for a number: "loud" gives the default 70, and the "5" for Fajr below
    // gives 0, not 5.
    EXPECT_EQ(s.settings.volume(), 70);
    EXPECT_EQ(s.settings.adjust(Prayer::Fajr), 0);
    EXPECT_TRUE(s.settings.prayerEnabled(Prayer::Asr)); // muted only by exactly false
    // A broken stored place keeps its name and takes the default's other members.
    EXPECT_EQ(s.settings.location().name, "Somewhere");
    EXPECT_EQ(s.settings.location().lat, 29.7604);
    EXPECT_EQ(s.settings.location().tz, "America/Chicago");
}

TEST(Settings, NumbersOutOfRangeCountAsMissing)
{
    struct Case { const char *json; double lat, lon, fajr, volume; };
    // A value out of range is dropped, not moved to the nearest bound: volume 101 reads 70, not
    // 100, and latitude -90.5 reads 29.7604. The limits are 90 degrees of latitude, 180 of
    // longitude, 1440 minutes (one day) of adjustment either way, and 0 to 100 for the volume. The
    // row with 1e999 is one Qt refuses, so it also goes through the lenient reader.
    const Case cases[] = {
        {R"({"location":{"lat":1e308,"lon":1e308},"adjust":{"fajr":1e15},"volume":1e308})", 29.7604, -95.3698, 0, 70},
        {R"({"location":{"lat":-90.5,"lon":180.5},"adjust":{"fajr":-2880},"volume":101})", 29.7604, -95.3698, 0, 70},
        {R"({"location":{"lat":1e999,"lon":-1e999},"adjust":{"fajr":1e999},"volume":-1})", 29.7604, -95.3698, 0, 70},
        // The bounds themselves are kept.
        {R"({"location":{"lat":-90,"lon":180},"adjust":{"fajr":-1440},"volume":0})", -90, 180, -1440, 0},
        {R"({"location":{"lat":90,"lon":-180},"adjust":{"fajr":1440.0},"volume":100})", 90, -180, 1440, 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        Loaded s(QString::fromUtf8(c.json));
        EXPECT_EQ(s.settings.location().lat, c.lat);
        EXPECT_EQ(s.settings.location().lon, c.lon);
        EXPECT_EQ(s.settings.adjust(Prayer::Fajr), c.fajr);
        EXPECT_EQ(s.settings.volume(), c.volume);
    }
}

TEST(Settings, EachSetterWritesItsMemberOnceAndKeepsWhatItDoesNotOwn)
{
    // Each object holds something its setter does not own: later, the beep for Isha, sunrise and
    // futureFeature. All of them must still be there at the end.
    Loaded s(R"({"prayerEnabled":{"asr":false,"later":1},"reciterPer":{"isha":"beep"},
                 "adjust":{"sunrise":3,"fajr":1},"futureFeature":true})");
    QStringList announced;
    QObject::connect(&s.settings, &Settings::changed, [&](Settings::Member m) { announced << settingsschema::key(m); });

    s.settings.setPrayerEnabled(Prayer::Fajr, false);
    s.settings.setReciterPer(Prayer::Fajr, "yahya");
    s.settings.setLocation({"Leeds", 53.8, -1.55, "Europe/London"});
    // The five adjustments stand in the order Fajr, Dhuhr, Asr, Maghrib, Isha; the 0.5 for Maghrib
    // shows that a fraction is stored as it is.
    Settings::Preferences p{.method = "mwl", .madhab = "hanafi", .lang = "ar", .hour24 = true,
                            .athan = false, .dua = false, .notify = false, .adjust = {2, -1, 0, 0.5, 30}};
    s.settings.setPreferences(p);

    // Four setters, four announcements. setPreferences changes eight members but announces once,
    // with a member whose key is empty, so a listener cannot wait for "method" or "lang" by name.
    EXPECT_EQ(announced, (QStringList{"prayerEnabled", "reciterPer", "location", ""}));
    // One write for each setter, also for the one that changes eight members.
    EXPECT_EQ(s.host.writes, 4);
    const QJsonObject o = storedObject(s.host);
    // Dhuhr, Maghrib and Isha were not in the stored text: they come from the merged defaults and
    // are written out with the rest.
    EXPECT_EQ(o.value("prayerEnabled").toObject(), (QJsonObject{{"fajr", false}, {"dhuhr", true}, {"asr", false},
                                                                {"maghrib", true}, {"isha", true}, {"later", 1}}));
    // This member is not merged with defaults, so only the new entry joins the old one.
    EXPECT_EQ(o.value("reciterPer").toObject(), (QJsonObject{{"fajr", "yahya"}, {"isha", "beep"}}));
    EXPECT_EQ(o.value("location").toObject(),
              (QJsonObject{{"name", "Leeds"}, {"lat", 53.8}, {"lon", -1.55}, {"tz", "Europe/London"}}));
    // The panel's five adjustments replace theirs; a key it does not show stays.
    EXPECT_EQ(o.value("adjust").toObject(), (QJsonObject{{"fajr", 2}, {"sunrise", 3}, {"dhuhr", -1}, {"asr", 0},
                                                         {"maghrib", 0.5}, {"isha", 30}}));
    EXPECT_EQ(o.value("method"), "mwl");
    EXPECT_EQ(o.value("madhab"), "hanafi");
    EXPECT_EQ(o.value("lang"), "ar");
    EXPECT_EQ(o.value("hour24"), true);
    EXPECT_EQ(o.value("athan"), false);
    EXPECT_EQ(o.value("dua"), false);
    EXPECT_EQ(o.value("notify"), false);
    EXPECT_EQ(o.value("futureFeature"), true);
}

TEST(Settings, JumuahAndIqamahReadOnlyWhatTheyCanUse)
{
    // The optional keeps two answers apart: 0 is an iqamah at the adhan itself, nullopt is no
    // iqamah.
    struct Case { const char *json; bool jumuah; int lead; std::optional<int> dhuhrIqamah; };
    // Only a real true turns jumuah on; 1 and "yes" do not. The lead has to be one of the offered
    // values, as 25 falls back to 45 although 30 is accepted. An iqamah is a whole number from 0
    // to 60, so 10.5, 61 and -1 read as none.
    const Case cases[] = {
        {"{}", false, 45, std::nullopt}, // an older record: Dhuhr stays Dhuhr, no iqamah
        {R"({"jumuah":true,"jumuahLead":30,"iqamah":{"dhuhr":10}})", true, 30, 10},
        {R"({"jumuah":1,"jumuahLead":25,"iqamah":{"dhuhr":0}})", false, 45, 0},
        {R"({"jumuah":"yes","jumuahLead":"30","iqamah":{"dhuhr":10.5}})", false, 45, std::nullopt},
        {R"({"jumuahLead":60,"iqamah":{"dhuhr":61}})", false, 60, std::nullopt},
        {R"({"jumuahLead":-5,"iqamah":{"dhuhr":-1}})", false, 45, std::nullopt},
        {R"({"iqamah":[10]})", false, 45, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        Loaded s(QString::fromUtf8(c.json));
        EXPECT_EQ(s.settings.jumuah(), c.jumuah);
        EXPECT_EQ(s.settings.jumuahLead(), c.lead);
        EXPECT_EQ(s.settings.iqamah(Prayer::Dhuhr), c.dhuhrIqamah);
    }
}

TEST(Settings, IqamahSetterKeepsOtherPrayersAndOffRemovesTheMember)
{
    Loaded s(R"({"iqamah":{"isha":15,"later":"x"}})");
    s.settings.setIqamah(Prayer::Fajr, 20);
    // Off takes the key out instead of storing null, while the unknown later stays.
    s.settings.setIqamah(Prayer::Isha, std::nullopt);
    EXPECT_EQ(storedObject(s.host).value("iqamah").toObject(), (QJsonObject{{"fajr", 20}, {"later", "x"}}));
    EXPECT_EQ(s.settings.iqamah(Prayer::Fajr), 20);
    EXPECT_EQ(s.settings.iqamah(Prayer::Isha), std::nullopt);
}

TEST(Settings, ReminderMembersReadOnlyWhatTheyCanUse)
{
    using A = Settings::Alert;
    struct Case
    {
        const char *json;
        // Usable leads are sorted and doubles dropped: [30,5,15,15] reads 5, 15, 30. From [7,60]
        // only 60 is left. If nothing usable is left, as in [7,"5",null], the default 5 applies,
        // but a list stored empty means no notice at all.
        std::vector<int> asrLeads;
        // prayerEnabled false wins over a stored mode and gives None. Without a usable mode, or
        // with "none" on a prayer that is enabled, athan decides: false gives Notify, otherwise
        // Adhan.
        A asr;
        // Empty stands for the common voice, which is also what an unknown name or a number reads
        // as.
        QString fajrVoice;
        bool fadeIn;
        int iqamahLead;
    };
    const Case cases[] = {
        // an older record: the one 5-minute notice, the adhan, Fajr in the common voice
        {"{}", {5}, A::Adhan, "", false, 0},
        {R"({"leadTimes":{"asr":[30,5,15,15]},"alert":{"asr":"chime"},"fajrReciter":"awaab","fadeIn":true,"iqamahLead":10})",
         {5, 15, 30}, A::Chime, "awaab", true, 10},
        {R"({"leadTimes":{"asr":[]},"alert":{"asr":"notify"},"fajrReciter":"beep","iqamahLead":60})", {}, A::Notify, "beep", false, 60},
        // unusable values read as the defaults
        {R"({"leadTimes":{"asr":[7,"5",null]},"alert":{"asr":"loud"},"fajrReciter":"nobody","fadeIn":1,"iqamahLead":61})",
         {5}, A::Adhan, "", false, 0},
        {R"({"leadTimes":{"asr":[7,60]},"alert":{"asr":5},"fajrReciter":3,"fadeIn":"true","iqamahLead":2.5})", {60}, A::Adhan, "", false, 0},
        {R"({"leadTimes":{"asr":30},"alert":"chime","fadeIn":false,"iqamahLead":-5})", {5}, A::Adhan, "", false, 0},
        {R"({"leadTimes":[5],"alert":{"asr":"adhan"},"iqamahLead":"10"})", {5}, A::Adhan, "", false, 0},
        // what today's members mean without an alert member
        {R"({"athan":false})", {5}, A::Notify, "", false, 0},
        {R"({"prayerEnabled":{"asr":false},"alert":{"asr":"adhan"}})", {5}, A::None, "", false, 0},
        // the bell turned a silenced prayer back on: today's members say how it alerts
        {R"({"prayerEnabled":{"asr":true},"alert":{"asr":"none"},"athan":false})", {5}, A::Notify, "", false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        Loaded s(QString::fromUtf8(c.json));
        EXPECT_EQ(s.settings.leadTimes(Prayer::Asr), c.asrLeads);
        EXPECT_EQ(s.settings.alert(Prayer::Asr), c.asr);
        EXPECT_EQ(s.settings.fajrReciter(), c.fajrVoice);
        EXPECT_EQ(s.settings.fadeIn(), c.fadeIn);
        EXPECT_EQ(s.settings.iqamahLead(), c.iqamahLead);
        EXPECT_EQ(s.settings.leadTimes(Prayer::Dhuhr), std::vector<int>{5}) << "another prayer keeps the default";
    }
    // The getters supply these defaults themselves. Put into the default record, they would be
    // written into every older record at its next save.
    EXPECT_FALSE(Settings::defaults().contains("leadTimes")) << "a record saved by defaults stays as it was";
}

TEST(Settings, AnAlertModeKeepsTheBellInStepAndOtherMembersAsTheyWere)
{
    using A = Settings::Alert;
    struct Case { A mode; bool enabled; const char *stored; };
    // Asr starts muted in the record below, so None has to leave it so and the three other modes
    // have to turn it on.
    for (const Case &c : {Case{A::None, false, "none"}, Case{A::Notify, true, "notify"}, Case{A::Chime, true, "chime"},
                          Case{A::Adhan, true, "adhan"}}) {
        SCOPED_TRACE(c.stored);
        Loaded s(R"({"prayerEnabled":{"asr":false,"isha":false},"alert":{"fajr":"chime"},"reciterPer":{"asr":"yusuf"}})");
        QStringList announced;
        QObject::connect(&s.settings, &Settings::changed, [&](Settings::Member m) { announced << settingsschema::key(m); });
        s.settings.setAlert(Prayer::Asr, c.mode);
        // Two members change, alert and prayerEnabled, but only alert is announced: whoever shows
        // the bell has to listen for alert as well.
        EXPECT_EQ(announced, QStringList{"alert"});
        EXPECT_EQ(s.settings.alert(Prayer::Asr), c.mode);
        EXPECT_EQ(s.settings.prayerEnabled(Prayer::Asr), c.enabled);
        const QJsonObject o = storedObject(s.host);
        EXPECT_EQ(o.value("alert").toObject(), (QJsonObject{{"fajr", "chime"}, {"asr", c.stored}}));
        EXPECT_EQ(o.value("prayerEnabled").toObject().value("asr"), c.enabled);
        // Isha was muted before and is not touched by a change to Asr.
        EXPECT_EQ(o.value("prayerEnabled").toObject().value("isha"), false);
        EXPECT_EQ(o.value("reciterPer").toObject(), (QJsonObject{{"asr", "yusuf"}}));
    }
    // The card's bell mutes and unmutes a prayer whatever its mode says.
    Loaded s(R"({"alert":{"asr":"chime"}})");
    // The bell changes only prayerEnabled. The stored "chime" stays behind it, which is how the
    // mode comes back when the prayer is enabled again.
    s.settings.setPrayerEnabled(Prayer::Asr, false);
    EXPECT_EQ(s.settings.alert(Prayer::Asr), A::None);
    s.settings.setPrayerEnabled(Prayer::Asr, true);
    EXPECT_EQ(s.settings.alert(Prayer::Asr), A::Chime);
}

TEST(Settings, LeadTimesAreWrittenInOrderPerPrayer)
{
    Loaded s(R"({"leadTimes":{"isha":[10],"later":"x"}})");
    s.settings.setLeadTimes(Prayer::Fajr, {30, 5, 15});
    // An empty list is stored as such and the key is not removed, since a missing one would read
    // as the default 5 minutes.
    s.settings.setLeadTimes(Prayer::Isha, {});
    EXPECT_EQ(storedObject(s.host).value("leadTimes").toObject(),
              (QJsonObject{{"fajr", QJsonArray{5, 15, 30}}, {"isha", QJsonArray{}}, {"later", "x"}}));
    EXPECT_EQ(s.settings.leadTimes(Prayer::Fajr), (std::vector<int>{5, 15, 30}));
    EXPECT_TRUE(s.settings.leadTimes(Prayer::Isha).empty());
}

TEST(Settings, DisplayOptionsReadOnlyWhatTheyCanUse)
{
    struct Case { const char *json; int hijriAdjust; const char *highLatRule; bool sunnahTimes; };
    // hijriAdjust takes whole numbers from -2 to 2, so 3, -1.5 and "1" all read 0. Rule names are
    // matched exactly, "Middle" being unknown, and sunnahTimes needs a real true.
    const Case cases[] = {
        {"{}", 0, "auto", false}, // an older record: the Umm al-Qura date, the recommended rule
        {R"({"hijriAdjust":-2,"highLatRule":"middle","sunnahTimes":true})", -2, "middle", true},
        {R"({"hijriAdjust":2,"highLatRule":"seventh"})", 2, "seventh", false},
        {R"({"hijriAdjust":1,"highLatRule":"twilight"})", 1, "twilight", false},
        {R"({"hijriAdjust":3,"highLatRule":"Middle","sunnahTimes":1})", 0, "auto", false},
        {R"({"hijriAdjust":-1.5,"highLatRule":"angle","sunnahTimes":"true"})", 0, "auto", false},
        {R"({"hijriAdjust":"1","highLatRule":2,"sunnahTimes":null})", 0, "auto", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        Loaded s(QString::fromUtf8(c.json));
        EXPECT_EQ(s.settings.hijriAdjust(), c.hijriAdjust);
        EXPECT_EQ(s.settings.highLatRule(), c.highLatRule);
        EXPECT_EQ(s.settings.sunnahTimes(), c.sunnahTimes);
    }

    // Starts from a record with none of the three members, so each setter has to add its own and
    // leave later alone.
    Loaded s(R"({"later":"x"})");
    s.settings.setHijriAdjust(-1);
    s.settings.setHighLatRule(QStringLiteral("twilight"));
    s.settings.setSunnahTimes(true);
    const QJsonObject o = storedObject(s.host);
    EXPECT_EQ(o.value("hijriAdjust"), -1);
    EXPECT_EQ(o.value("highLatRule"), "twilight");
    EXPECT_EQ(o.value("sunnahTimes"), true);
    EXPECT_EQ(o.value("later"), "x");
    EXPECT_FALSE(Settings::defaults().contains("hijriAdjust") || Settings::defaults().contains("highLatRule")
                 || Settings::defaults().contains("sunnahTimes"))
        << "a record saved by the defaults stays as it was";
}

TEST(Settings, TextSizeIsOneOfTheFourSizesAndAnOlderRecordStaysAsItWas)
{
    struct Case { const char *json; int percent; };
    // A size is not rounded to a neighbour: 120 reads 100 and not 115, and 150.5 reads 100 and not
    // 150.
    const Case cases[] = {
        {"{}", 100}, // an older record
        {R"({"textSize":115})", 115}, {R"({"textSize":130})", 130}, {R"({"textSize":150})", 150},
        {R"({"textSize":120})", 100}, {R"({"textSize":200})", 100}, {R"({"textSize":"150"})", 100},
        {R"({"textSize":150.5})", 100}, {R"({"textSize":null})", 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(Loaded(QString::fromUtf8(c.json)).settings.textSize(), c.percent);
    }

    const QString older = QStringLiteral(R"({"eula":true,"theme":"light","later":"x"})");
    Loaded s(older);
    s.settings.setTheme(QStringLiteral("light"));
    EXPECT_FALSE(storedObject(s.host).contains("textSize")) << "saved without the member it never had";
    s.settings.setTextSize(125); // no such size: nothing stored
    EXPECT_FALSE(storedObject(s.host).contains("textSize"));
    // Only a size from the list brings the member into an older record.
    s.settings.setTextSize(130);
    EXPECT_EQ(storedObject(s.host).value("textSize"), 130);
    EXPECT_EQ(storedObject(s.host).value("later"), "x");
    EXPECT_FALSE(Settings::defaults().contains("textSize"));
}

TEST(Settings, MuteUntilReadsOnlyAWholePositiveInstant)
{
    struct Case { const char *json; qint64 ms; };
    // The good value is 20:00 UTC on 21 June 2025 in milliseconds. A half millisecond makes it
    // unusable, and 1e300 is whole but far beyond a qint64. Whatever cannot be used reads 0, which
    // is not muted.
    const Case cases[] = {
        {"{}", 0},
        {R"({"muteUntil":1750536000000})", 1750536000000},
        {R"({"muteUntil":"1750536000000"})", 0},
        {R"({"muteUntil":1750536000000.5})", 0},
        {R"({"muteUntil":0})", 0},
        {R"({"muteUntil":-60000})", 0},
        {R"({"muteUntil":1e300})", 0},
        {R"({"muteUntil":null})", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        Loaded s(QString::fromUtf8(c.json));
        EXPECT_EQ(s.settings.muteUntil(), c.ms);
    }
}

TEST(Settings, MuteUntilZeroRemovesTheMember)
{
    Loaded s(R"({"later":"x"})");
    s.settings.setMuteUntil(1750536000000);
    // JSON numbers are doubles here; whole numbers up to 2^53 are exact in one, so this instant
    // comes back unchanged.
    EXPECT_EQ(storedObject(s.host).value("muteUntil").toDouble(), 1750536000000.0);
    // A missing member already reads as 0, so taking it out leaves a single stored form for not
    // muted.
    s.settings.setMuteUntil(0);
    EXPECT_FALSE(storedObject(s.host).contains("muteUntil"));
    EXPECT_EQ(storedObject(s.host).value("later"), "x");
}
