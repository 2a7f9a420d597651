// SPDX-License-Identifier: GPL-3.0-or-later
// What the dashboard adds from the user's own settings: Jumu'ah, the iqamah, how long ago the
// prayer began, the Hijri adjustment everywhere a Hijri date shows, the high-latitude rule and
// its note, and the night's Sunnah times.
#include "app/schedule/hijri.h"
#include "app/settings/methods.h"
#include "appfixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace noorvale;
using namespace noorvale::test;

namespace {

constexpr const char *machine = "Pacific/Kiritimati"; // the unit tests' computer zone

QVariantMap extra(const AppFixture &f, const char *key) { return f.app->extras.cards().value(key).toMap(); }

QStringList sunnahLines(const AppFixture &f)
{
    QStringList out;
    for (const QVariant &v : f.app->extras.sunnah())
        out << v.toMap().value("key").toString() + " " + v.toMap().value("time").toString();
    return out;
}

QJsonObject place(const char *name, double lat, double lon, const char *tz)
{
    return QJsonObject{{"name", name}, {"lat", lat}, {"lon", lon}, {"tz", tz}};
}

} // namespace

// Friday 14 March 2025 in Houston: Dhuhr 1:32 PM; the next day's is Saturday's.
TEST(DashboardExtras, FridaysDhuhrIsJumuahOnlyWhenAskedFor)
{
    struct Case
    {
        int day, hour;
        bool jumuah;
        const char *english; // the Dhuhr card's name ("" = its own)
        const char *next;    // the countdown's
    };
    const Case cases[] = {
        {14, 10, true, "Jumu'ah", "Jumu'ah"}, // Friday morning, Dhuhr next
        {14, 10, false, "", "Dhuhr"},          // the same Friday without the setting
        {15, 10, true, "", "Dhuhr"},           // Saturday
        {13, 22, true, "", "Fajr"},            // Thursday night: the next prayer is Fajr
        {14, 14, true, "Jumu'ah", "Asr"},      // after Jumu'ah the card still says so
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << " " << c.hour << "h jumuah " << c.jumuah);
        AppFixture f(at(chicago, 2025, 3, c.day, c.hour, 0), {{"eula", true}, {"jumuah", c.jumuah}});
        EXPECT_EQ(extra(f, "dhuhr").value("english").toString(), c.english);
        EXPECT_EQ(extra(f, "dhuhr").value("arabic").toString(), *c.english ? "الجمعة" : "");
        EXPECT_EQ(f.app->clock.nextName(), c.next);
        EXPECT_EQ(f.app->extras.nextName(), c.next);
        // The grid of the Parts is untouched: its Dhuhr card stays Dhuhr.
        EXPECT_EQ(f.card("dhuhr").value("english"), "Dhuhr");
    }

    // Translated with the interface; the clock's own name stays English.
    AppFixture ar(at(chicago, 2025, 3, 14, 10, 0), {{"eula", true}, {"jumuah", true}, {"lang", "ar"}});
    EXPECT_EQ(ar.app->extras.nextName(), "صلاة الجمعة");
    EXPECT_EQ(extra(ar, "dhuhr").value("english"), "صلاة الجمعة");
    EXPECT_EQ(ar.app->clock.nextName(), "Jumu'ah");

    // Turned on while running: the card and the countdown follow at once.
    AppFixture later(at(chicago, 2025, 3, 14, 10, 0));
    later.app->settings.setJumuah(true);
    EXPECT_EQ(extra(later, "dhuhr").value("english"), "Jumu'ah");
    later.host.advance(1000);
    EXPECT_EQ(later.app->extras.nextName(), "Jumu'ah");
}

TEST(DashboardExtras, IqamahTimeUnderThePrayersTime)
{
    AppFixture f(at(chicago, 2025, 3, 14, 10, 0),
                 {{"eula", true}, {"iqamah", QJsonObject{{"dhuhr", 15}, {"isha", 0}, {"asr", "10"}}}});
    EXPECT_EQ(extra(f, "dhuhr").value("iqamah"), "Iqamah 1:47 PM"); // Dhuhr 1:32 PM
    EXPECT_EQ(extra(f, "isha").value("iqamah"), "Iqamah 8:35 PM");  // 0 minutes: at the adhan
    EXPECT_FALSE(extra(f, "asr").contains("iqamah"));                // not a number of minutes
    EXPECT_FALSE(extra(f, "fajr").contains("iqamah"));
    EXPECT_FALSE(extra(f, "sunrise").contains("iqamah"));

    // The clock format and the language follow.
    AppFixture h24(at(chicago, 2025, 3, 14, 10, 0),
                   {{"eula", true}, {"hour24", true}, {"lang", "fr"}, {"iqamah", QJsonObject{{"dhuhr", 15}}}});
    EXPECT_EQ(extra(h24, "dhuhr").value("iqamah"), "Iqama 13:47");
}

TEST(DashboardExtras, BeganAgoCountsFromThePrayerUntilTheNextAcrossMidnight)
{
    // Houston, 14 March 2025: Fajr 6:27, sunrise 7:32, Dhuhr 1:32 PM, Isha 8:35 PM.
    struct Case
    {
        int day, hour, minute, second;
        bool jumuah;
        const char *since;
    };
    const Case cases[] = {
        {14, 6, 20, 0, false, "Isha began 9 h 46 min ago"}, // last night's Isha, 13 March at 8:34 PM
        {14, 6, 27, 40, false, "Fajr began just now"},
        {14, 6, 40, 0, false, "Fajr began 13 min ago"},
        {14, 7, 40, 0, false, ""}, // after sunrise no prayer is running
        {14, 13, 44, 0, false, "Dhuhr began 12 min ago"},
        {14, 13, 44, 0, true, "Jumu'ah began 12 min ago"},
        {14, 21, 35, 0, false, "Isha began 1 h ago"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << " " << c.hour << ":" << c.minute);
        AppFixture f(at(chicago, 2025, 3, c.day, c.hour, c.minute, c.second),
                     {{"eula", true}, {"jumuah", c.jumuah}, {"sinceAdhan", true}});
        EXPECT_EQ(f.app->extras.since(), c.since);
    }

    // One run over midnight: the new day's timeline still knows yesterday's Isha.
    AppFixture f(at(chicago, 2025, 3, 14, 23, 50), {{"eula", true}, {"sinceAdhan", true}});
    EXPECT_EQ(f.app->extras.since(), "Isha began 3 h 15 min ago");
    int changes = 0;
    QObject::connect(&f.app->extras, &DashboardExtras::changed, [&] { ++changes; });
    f.host.advanceTo(at(chicago, 2025, 3, 15, 0, 42, 0));
    EXPECT_EQ(f.app->clock.times()->date.day, 15);
    EXPECT_EQ(f.app->extras.since(), "Isha began 4 h 7 min ago");
    EXPECT_LE(changes, 52 + 2) << "once a minute (and the recompute at the new day), not every second";

    AppFixture ar(at(chicago, 2025, 3, 14, 13, 44), {{"eula", true}, {"lang", "ar"}, {"sinceAdhan", true}});
    EXPECT_EQ(ar.app->extras.since(), "دخل وقت الظهر منذ 12 د");

    // Off unless asked for, and at once when asked.
    AppFixture older(at(chicago, 2025, 3, 14, 13, 44));
    EXPECT_EQ(older.app->extras.since(), "");
    older.app->displayOptions.setSinceAdhan(true);
    EXPECT_EQ(older.stored().value("sinceAdhan"), true);
    EXPECT_EQ(older.app->extras.since(), "Dhuhr began 12 min ago");
}

// 29 March 2025 is 29 Ramadan 1446 in Umm al-Qura and 30 March is 1 Shawwal.
TEST(DashboardExtras, HijriAdjustmentMovesTheDashboardLineAndStripAcrossTheMonthsEnd)
{
    struct Case
    {
        int day, adjust;
        const char *line, *month;
        int today, after; // the strip's middle cell and the one after it
    };
    const Case cases[] = {
        {29, 0, "Ramadan 29, 1446 AH", "Ram.", 29, 30},
        {29, 1, "Shawwal 1, 1446 AH", "Shaw.", 1, 2},
        {30, 0, "Shawwal 1, 1446 AH", "Shaw.", 1, 2},
        {30, -1, "Ramadan 29, 1446 AH", "Ram.", 29, 30},
        {30, -2, "Ramadan 28, 1446 AH", "Ram.", 28, 29},
        {28, 2, "Shawwal 1, 1446 AH", "Shaw.", 1, 2},
        {30, 3, "Shawwal 1, 1446 AH", "Shaw.", 1, 2}, // out of range: no adjustment
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "March " << c.day << " adjust " << c.adjust);
        AppFixture f(at(chicago, 2025, 3, c.day, 12, 0), {{"eula", true}, {"hijriAdjust", c.adjust}});
        EXPECT_EQ(f.app->clock.hijriDate(), c.line);
        EXPECT_EQ(f.app->dashboard.hijriMonth(), c.month);
        const QVariantList strip = f.app->dashboard.hijriStrip();
        ASSERT_EQ(strip.size(), 7);
        EXPECT_EQ(strip.at(3).toMap().value("day"), c.today);
        EXPECT_EQ(strip.at(4).toMap().value("day"), c.after);
    }

    // Chosen while running: the line and the strip change at once, and the choice is stored.
    AppFixture f(at(chicago, 2025, 3, 29, 12, 0));
    f.app->displayOptions.setHijriAdjust(1);
    EXPECT_EQ(f.app->clock.hijriDate(), "Shawwal 1, 1446 AH");
    EXPECT_EQ(f.app->dashboard.hijriMonth(), "Shaw.");
    EXPECT_EQ(f.stored().value("hijriAdjust"), 1);
    f.app->displayOptions.setHijriAdjust(5); // not a choice
    EXPECT_EQ(f.stored().value("hijriAdjust"), 1);
}

TEST(DashboardExtras, HijriAdjustmentReachesTheCalendarRamadanAndTools)
{
    // The calendar's Hijri column: 30 March, 1 Shawwal, becomes 29 Ramadan.
    AppFixture cal(at(chicago, 2025, 3, 10, 12, 0), {{"eula", true}, {"hijriAdjust", -1}});
    cal.app->calendar.openCalendar();
    EXPECT_EQ(cal.app->calendar.calBody().at(29).toMap().value("hijri"), "29 Ram.");
    EXPECT_EQ(cal.app->calendar.calBody().at(0).toMap().value("hijri"), "29 Sha."); // 1 Ramadan in Umm al-Qura; Sha'ban had 29 days
    cal.app->displayOptions.setHijriAdjust(0);
    EXPECT_EQ(cal.app->calendar.calBody().at(29).toMap().value("hijri"), "1 Shaw.") << "the open calendar follows";

    // Ramadan: 28 February is the last day of Sha'ban; a day later by sighting it is already Ramadan.
    AppFixture ramadan(at(machine, 2025, 2, 28, 18, 30, 15), {{"eula", true}, {"hijriAdjust", 1}});
    ramadan.app->ramadan.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    ramadan.app->ramadan.openRamadan();
    EXPECT_EQ(ramadan.app->ramadan.rmdEyebrow(), "Ramadan Mubarak — Day 1");
    EXPECT_EQ(ramadan.app->ramadan.rmdDate(), "Eid al-Fitr (estimated): Saturday, March 29, 2025");
    // And a day behind, 1 March (1 Ramadan in Umm al-Qura) still counts down to Ramadan.
    AppFixture behind(at(machine, 2025, 3, 1, 12, 0), {{"eula", true}, {"hijriAdjust", -1}});
    behind.app->ramadan.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    behind.app->ramadan.openRamadan();
    EXPECT_EQ(behind.app->ramadan.rmdDate(), "Ramadan 1 (estimated): Sunday, March 2, 2025");

    // Tools: today's date and the converter both.
    AppFixture tools(at(machine, 2025, 3, 15, 12, 0), {{"eula", true}, {"hijriAdjust", 1}});
    tools.app->tools.openTools();
    EXPECT_EQ(tools.app->tools.hToday(), "16 Ramadan 1446 AH");
    tools.app->tools.convertGregorian("2025-03-29");
    EXPECT_EQ(tools.app->tools.hResult(), "1 Shawwal 1446 AH");
    tools.app->displayOptions.setHijriAdjust(-2);
    tools.app->tools.convertGregorian("2025-03-01");
    EXPECT_EQ(tools.app->tools.hResult(), "28 Sha'ban 1446 AH") << "1 Ramadan in Umm al-Qura";
}

// At 55° N in June the Sun never sinks 15–18° below the horizon: Fajr and Isha come from the rule.
TEST(DashboardExtras, EachHighLatitudeRuleSetsIshaAsTheEngineDoesAndTheCardSaysSo)
{
    const double lat = 55.0, lon = 12.6;
    struct Case
    {
        const char *rule;
        std::optional<HighLatitudeRule> engine;
        const char *note;
    };
    const Case cases[] = {
        {"auto", HighLatitudeRule::SeventhOfTheNight, "Isha by seventh of the night"},
        {"middle", HighLatitudeRule::MiddleOfTheNight, "Isha by middle of the night"},
        {"seventh", HighLatitudeRule::SeventhOfTheNight, "Isha by seventh of the night"},
        {"twilight", HighLatitudeRule::TwilightAngle, "Isha by twilight angle"},
    };
    QSet<QString> ishas;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rule);
        AppFixture f(at("Europe/Copenhagen", 2025, 6, 20, 12, 0),
                     {{"eula", true}, {"method", "mwl"}, {"highLatRule", c.rule},
                      {"location", place("Sjælland", lat, lon, "Europe/Copenhagen")}});
        CalculationParameters p = CalculationMethod::MuslimWorldLeague();
        p.adjustments.sunrise = 0;
        p.highLatitudeRule = *c.engine;
        const PrayerTimes expected(Coordinates{lat, lon}, {2025, 6, 20}, p);
        EXPECT_EQ(f.app->clock.times()->calculationParameters.highLatitudeRule, *c.engine);
        EXPECT_EQ(f.app->clock.times()->isha, expected.isha);
        EXPECT_EQ(f.card("isha").value("time"), f.app->clock.fmt(expected.isha));
        EXPECT_EQ(extra(f, "isha").value("note"), c.note);
        EXPECT_FALSE(extra(f, "isha").value("noteTip").toString().isEmpty());
        EXPECT_TRUE(extra(f, "fajr").value("note").toString().startsWith("Fajr by "));
        EXPECT_FALSE(extra(f, "dhuhr").contains("note"));
        ishas.insert(f.card("isha").value("time").toString());
    }
    EXPECT_EQ(ishas.size(), 3) << "three rules, three different times";

    // A record without the choice gets the recommended rule's times, without the note.
    AppFixture older(at("Europe/Copenhagen", 2025, 6, 20, 12, 0),
                     {{"eula", true}, {"method", "mwl"}, {"location", place("Sjælland", lat, lon, "Europe/Copenhagen")}});
    EXPECT_EQ(older.app->clock.times()->calculationParameters.highLatitudeRule, HighLatitudeRule::SeventhOfTheNight);
    EXPECT_FALSE(extra(older, "isha").contains("note"));
    EXPECT_FALSE(extra(older, "fajr").contains("note"));

    // London, 21 June 2025, seventh of the night: Isha 21:25 UTC (22:25 in summer time).
    AppFixture london(at("Europe/London", 2025, 6, 21, 12, 0),
                      {{"eula", true}, {"method", "mwl"}, {"highLatRule", "seventh"}, {"hour24", true},
                       {"location", place("London", 51.5074, -0.1278, "Europe/London")}});
    EXPECT_EQ(london.card("isha").value("time"), "22:25");
    EXPECT_EQ(london.card("fajr").value("time"), "03:40");

    // The rule chosen while running moves the time at once and is stored.
    london.app->displayOptions.setHighLatRule("middle");
    EXPECT_EQ(london.stored().value("highLatRule"), "middle");
    EXPECT_EQ(london.app->clock.times()->calculationParameters.highLatitudeRule, HighLatitudeRule::MiddleOfTheNight);
    EXPECT_EQ(extra(london, "isha").value("note"), "Isha by middle of the night");
    london.app->displayOptions.setHighLatRule("polar"); // not a choice
    EXPECT_EQ(london.stored().value("highLatRule"), "middle");
}

TEST(DashboardExtras, TheRuleNoteAppearsOnlyWhenTheRuleMovedTheTime)
{
    struct Case
    {
        const char *what;
        QJsonObject location;
        int month, day;
        const char *method;
        bool fajrNote, ishaNote;
    };
    const Case cases[] = {
        {"55° N in December: the angles are reached", place("Sjælland", 55.0, 12.6, "Europe/Copenhagen"), 12, 20,
         "mwl", false, false},
        {"Houston in June", place("Houston", 29.7604, -95.3698, "America/Chicago"), 6, 21, "isna", false, false},
        {"Makkah's Isha is 90 minutes after sunset at any latitude", place("Sjælland", 55.0, 12.6, "Europe/Copenhagen"),
         6, 20, "makkah", true, false},
        {"the Moonsighting Committee's own seasonal rules", place("Sjælland", 55.0, 12.6, "Europe/Copenhagen"), 6,
         20, "moonsighting", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const char *rule : {"auto", "middle", "seventh", "twilight"}) {
            SCOPED_TRACE(rule);
            const QString tz = c.location.value("tz").toString();
            AppFixture f(at(tz.toUtf8().constData(), 2025, c.month, c.day, 12, 0),
                         {{"eula", true}, {"method", c.method}, {"highLatRule", rule}, {"location", c.location}});
            EXPECT_EQ(extra(f, "fajr").contains("note"), c.fajrNote);
            EXPECT_EQ(extra(f, "isha").contains("note"), c.ishaNote);
        }
    }
}

TEST(DashboardExtras, SunnahTimesOfTheNightInProgressAndImsakInRamadan)
{
    // Houston, 14 March 2025 (14 Ramadan 1446): Maghrib 7:29 PM; Fajr on the 15th.
    AppFixture off(at(chicago, 2025, 3, 14, 22, 0));
    EXPECT_TRUE(off.app->extras.sunnah().isEmpty()) << "off unless asked for";

    const QJsonObject on{{"eula", true}, {"sunnahTimes", true}, {"hour24", true}};
    AppFixture evening(at(chicago, 2025, 3, 14, 22, 0), on);
    const PrayerTimes &today = *evening.app->clock.times();
    const PrayerTimes tomorrow(today.coordinates, {2025, 3, 15}, today.calculationParameters);
    const SunnahTimes night(today);
    // The middle lies halfway from Maghrib to the next Fajr, the last third two thirds of the way.
    EXPECT_LE(std::abs(night.middleOfTheNight.ms() - (today.maghrib.ms() + tomorrow.fajr.ms()) / 2), 30'000);
    const QStringList tonight = {"middleNight " + evening.app->clock.fmt(night.middleOfTheNight),
                                 "lastThird " + evening.app->clock.fmt(night.lastThirdOfTheNight),
                                 "imsak " + evening.app->clock.fmt(tomorrow.fajr.plusMinutes(-10))};
    EXPECT_EQ(sunnahLines(evening), tonight);

    // After midnight, before Fajr, the same night is still the one in progress.
    evening.host.advanceTo(at(chicago, 2025, 3, 15, 3, 0));
    EXPECT_EQ(evening.app->clock.times()->date.day, 15);
    EXPECT_EQ(sunnahLines(evening), tonight);
    // After Fajr the coming night is listed.
    evening.host.advanceTo(at(chicago, 2025, 3, 15, 9, 0));
    EXPECT_NE(sunnahLines(evening), tonight);
    EXPECT_EQ(sunnahLines(evening).size(), 3);

    // Imsak only for a fasting day of Ramadan, as the adjusted Hijri date reckons it: the night
    // before 1 Ramadan (1 March 2025) has it, unless the month starts a day later here.
    struct Case
    {
        int month, day, adjust;
        bool imsak;
    };
    const Case cases[] = {{2, 28, 0, true}, {2, 28, -1, false}, {2, 27, 1, true}, {5, 1, 0, false}, {3, 29, 0, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.month << "-" << c.day << " adjust " << c.adjust);
        QJsonObject stored = on;
        stored.insert("hijriAdjust", c.adjust);
        AppFixture f(at(chicago, 2025, c.month, c.day, 21, 0), stored);
        const QStringList lines = sunnahLines(f);
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines.size() == 3 && lines[2].startsWith("imsak "), c.imsak) << lines.join(", ").toStdString();
    }

    // Turned on and off while running.
    off.app->displayOptions.setSunnahTimes(true);
    EXPECT_EQ(off.app->extras.sunnah().size(), 3);
    EXPECT_EQ(off.stored().value("sunnahTimes"), true);
    off.app->displayOptions.setSunnahTimes(false);
    EXPECT_TRUE(off.app->extras.sunnah().isEmpty());
}

// A record with only the older members: nothing of the above shows, and the times are those the
// recommended rule gives.
TEST(DashboardExtras, AnOlderRecordShowsNothingNew)
{
    AppFixture f(at(chicago, 2025, 3, 14, 15, 30, 7),
                 {{"eula", true}, {"location", place("Sjælland", 55.0, 12.6, "Europe/Copenhagen")}});
    for (const QVariant &card : f.app->extras.cards()) {
        EXPECT_FALSE(card.toMap().contains("english"));
        EXPECT_FALSE(card.toMap().contains("iqamah"));
    }
    EXPECT_TRUE(f.app->extras.sunnah().isEmpty());
    EXPECT_EQ(f.app->displayOptions.hijriAdjust(), 0);
    EXPECT_EQ(f.app->displayOptions.highLatRule(), "auto");
    EXPECT_EQ(f.app->clock.times()->calculationParameters.highLatitudeRule,
              recommendedHighLatitudeRule({55.0, 12.6}));
    const QJsonObject stored = f.stored();
    for (const char *member : {"hijriAdjust", "highLatRule", "sunnahTimes"})
        EXPECT_FALSE(stored.contains(member)) << member << " is not written until chosen";
}

// Houston, 14 March 2025: sunrise 7:32, Dhuhr 1:32 PM, sunset 7:29 PM; the next sunrise 7:31.
TEST(DashboardExtras, MakruhLineThroughTheDayWithTheChosenLengths)
{
    struct Case
    {
        int hour, minute;
        QJsonObject lengths;
        const char *line;
    };
    const QJsonObject standard;
    const QJsonObject longer{{"makruhSunrise", 20}, {"makruhZawal", 10}, {"makruhSunset", 30}};
    const Case cases[] = {
        {6, 40, standard, "Makruh from 7:32 AM"}, // after Fajr, before sunrise
        {7, 32, standard, "Makruh until 7:47 AM"},
        {7, 47, standard, "Duha until 1:27 PM"},
        {13, 30, standard, "Makruh until 1:32 PM"},
        {13, 32, standard, "Makruh from 7:14 PM"},
        {19, 20, standard, "Makruh until 7:29 PM"},
        {21, 0, standard, "Makruh from 7:31 AM"}, // tomorrow's sunrise
        {7, 40, longer, "Makruh until 7:52 AM"},
        {13, 25, longer, "Makruh until 1:32 PM"},
        {13, 0, longer, "Duha until 1:22 PM"},
        {19, 0, longer, "Makruh until 7:29 PM"},
        {7, 50, {{"makruhSunrise", 25}}, "Duha until 1:27 PM"}, // out of range: 15 minutes
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
        QJsonObject stored = c.lengths;
        stored.insert("eula", true);
        stored.insert("makruh", true);
        AppFixture f(at(chicago, 2025, 3, 14, c.hour, c.minute), stored);
        EXPECT_EQ(f.app->extras.makruh(), c.line);
    }

    // Off unless asked for; asked for while running, it follows the minute.
    AppFixture f(at(chicago, 2025, 3, 14, 7, 30));
    EXPECT_EQ(f.app->extras.makruh(), "");
    f.app->dayOptions.setMakruh(true);
    EXPECT_EQ(f.stored().value("makruh"), true);
    EXPECT_EQ(f.app->extras.makruh(), "Makruh from 7:32 AM");
    f.host.advanceTo(at(chicago, 2025, 3, 14, 7, 32, 1));
    EXPECT_EQ(f.app->extras.makruh(), "Makruh until 7:47 AM");
    f.app->dayOptions.setMakruhSunrise(10);
    EXPECT_EQ(f.app->extras.makruh(), "Makruh until 7:42 AM");
    f.app->dayOptions.setMakruhSunrise(11); // not a choice
    EXPECT_EQ(f.stored().value("makruhSunrise"), 10);

    // In Arabic, like the other lines.
    AppFixture ar(at(chicago, 2025, 3, 14, 7, 40), {{"eula", true}, {"makruh", true}, {"lang", "ar"}});
    EXPECT_NE(ar.app->extras.makruh(), "Makruh until 7:47 AM");
    EXPECT_TRUE(ar.app->extras.makruh().contains("7:47")) << ar.app->extras.makruh().toStdString();
}

// In Tromsø's midnight sun there is no sunrise or sunset: only the zawal before Dhuhr remains.
TEST(DashboardExtras, MakruhLineWhereTheSunNeitherRisesNorSets)
{
    AppFixture f(at("Europe/Oslo", 2025, 6, 21, 9, 0),
                 {{"eula", true}, {"makruh", true}, {"method", "mwl"}, {"hour24", true},
                  {"location", place("Tromsø", 69.6492, 18.9553, "Europe/Oslo")}});
    ASSERT_FALSE(f.app->clock.times()->sunrise.isValid());
    const Instant dhuhr = f.app->clock.times()->dhuhr;
    EXPECT_EQ(f.app->extras.makruh(), "Makruh from " + f.app->clock.fmt(dhuhr.plusMinutes(-5)));
    f.host.advanceTo(dhuhr.ms() + 60'000);
    EXPECT_EQ(f.app->extras.makruh(), "Makruh from " + f.app->clock.fmt(dhuhr.plusMinutes(24 * 60 - 5)))
        << "tomorrow's zawal, never a sunrise or sunset window";
}

// Houston, 14 March 2025 (a Friday): Fajr 6:27, sunrise 7:32, Dhuhr 1:32 PM, Asr 4:56 PM,
// Maghrib 7:29 PM, Isha 8:35 PM, the middle of the night 12:57 AM, the next Fajr 6:25.
TEST(DashboardExtras, TimeLeftInTheCurrentPrayerAcrossMidnight)
{
    struct Case
    {
        int day, hour, minute, second;
        QJsonObject more;
        const char *line;
    };
    const QJsonObject none;
    const Case cases[] = {
        {14, 7, 0, 0, none, "Fajr ends in 32 min"},
        {14, 6, 27, 30, none, "Fajr ends in 1 h 5 min"},
        {14, 7, 31, 30, none, "Fajr ends in 1 min"}, // never "0 min" while time remains
        {14, 7, 40, 0, none, ""},                    // after sunrise no prayer's time runs
        {14, 13, 44, 0, none, "Dhuhr ends in 3 h 12 min"},
        {14, 13, 44, 0, {{"jumuah", true}}, "Jumu'ah ends in 3 h 12 min"},
        {14, 19, 0, 0, none, "Asr ends in 29 min"},
        {14, 20, 0, 0, none, "Maghrib ends in 35 min"},
        {14, 23, 50, 0, none, "Isha ends in 1 h 7 min"},
        {15, 0, 30, 0, none, "Isha ends in 27 min"},
        {15, 1, 0, 0, none, ""},
        {15, 1, 0, 0, {{"ishaEnds", "fajr"}}, "Isha ends in 5 h 25 min"},
        {14, 6, 0, 0, {{"ishaEnds", "fajr"}}, "Isha ends in 27 min"}, // last night's
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << " " << c.hour << ":" << c.minute);
        QJsonObject stored = c.more;
        stored.insert("eula", true);
        stored.insert("timeLeft", true);
        AppFixture f(at(chicago, 2025, 3, c.day, c.hour, c.minute, c.second), stored);
        EXPECT_EQ(f.app->extras.timeLeft(), c.line);
    }

    // One run over midnight; the choice of Isha's end applies at once.
    AppFixture f(at(chicago, 2025, 3, 14, 23, 58), {{"eula", true}, {"timeLeft", true}});
    f.host.advanceTo(at(chicago, 2025, 3, 15, 0, 2));
    EXPECT_EQ(f.app->extras.timeLeft(), "Isha ends in 55 min");
    f.app->dayOptions.setIshaEnds("fajr");
    EXPECT_EQ(f.app->extras.timeLeft(), "Isha ends in 6 h 23 min");
    f.app->dayOptions.setIshaEnds("dawn"); // not a choice
    EXPECT_EQ(f.stored().value("ishaEnds"), "fajr");
    AppFixture off(at(chicago, 2025, 3, 14, 7, 0));
    EXPECT_EQ(off.app->extras.timeLeft(), "");
}

// The digits option: off (0–9) by default; a chosen set reaches the clock, the dates, the
// countdown, the prayer times and the counts in the interface texts at once, and is stored; an
// unknown stored set reads as 0–9.
TEST(DisplayOptions, TheDigitsOptionShowsNumbersInTheChosenDigits)
{
    const auto ascii = [](const QString &s) {
        return std::all_of(s.begin(), s.end(), [](QChar c) { return !c.isDigit() || (c >= u'0' && c <= u'9'); });
    };
    AppFixture f(at(chicago, 2025, 3, 14, 12, 0));
    EXPECT_EQ(f.app->displayOptions.digits(), "latin");
    EXPECT_EQ(f.app->clock.hijriDate(), "Ramadan 14, 1446 AH");
    EXPECT_TRUE(ascii(f.app->clock.clock()) && ascii(f.card("asr").value("time").toString()));
    EXPECT_FALSE(f.stored().contains("digits")) << "nothing stored until chosen";

    const struct
    {
        const char *set, *hijri;
        char16_t zero;
    } cases[] = {
        {"persian", "Ramadan ۱۴, ۱۴۴۶ AH", u'\u06F0'},
        {"bengali", "Ramadan ১৪, ১৪৪৬ AH", u'\u09E6'},
        {"arabic", "Ramadan ١٤, ١٤٤٦ AH", u'\u0660'},
    };
    for (const auto &c : cases) {
        f.app->displayOptions.setDigits(c.set);
        EXPECT_EQ(f.stored().value("digits"), c.set);
        EXPECT_EQ(f.app->clock.hijriDate(), QString::fromUtf8(c.hijri));
        const QString zero(QChar{c.zero});
        const QString fifteen = QString(QChar(char16_t(c.zero + 1))) + QChar(char16_t(c.zero + 5));
        EXPECT_EQ(f.app->i18n.t("remMinutes", 15), fifteen + " min");
        // The numbers written in a text too, not the placeholders'.
        EXPECT_EQ(f.app->i18n.t("muteCardHour"), "For " + QString(QChar(char16_t(c.zero + 1))) + " hour");
        EXPECT_EQ(qtTrId("coordLatRange").arg("x"), withDigits("Latitude x is out of range (-90 to 90)", c.set));
        EXPECT_EQ(f.app->tasbih.tasbihCycles(), zero + " cycles completed");
        for (const QString &text : {f.app->clock.clock(), f.app->clock.countdown(), f.app->clock.gregDate(),
                                    f.card("asr").value("time").toString()}) {
            EXPECT_FALSE(ascii(text)) << c.set << " " << text.toStdString();
            EXPECT_TRUE(std::any_of(text.begin(), text.end(), [&](QChar ch) { return ch.unicode() >= c.zero && ch.unicode() <= c.zero + 9; }))
                << c.set << " " << text.toStdString();
        }
    }
    f.app->displayOptions.setDigits("roman"); // not a set
    EXPECT_EQ(f.stored().value("digits"), "arabic");
    f.app->displayOptions.setDigits("latin");
    EXPECT_TRUE(ascii(f.app->clock.clock()));
    EXPECT_EQ(f.app->i18n.t("remMinutes", 15), "15 min");
}

// Every other number the controllers write for reading follows the digits, and comes back to
// 0–9 unchanged: the open calendar's cells and title, the cards' adjustment, the day's lines, the
// Qiblah card, the printed page's coordinates.
TEST(DisplayOptions, EveryNumberShownFollowsTheDigits)
{
    AppFixture f(at(chicago, 2025, 3, 14, 14, 0),
                 {{"eula", true}, {"makruh", true}, {"timeLeft", true}, {"adjust", QJsonObject{{"asr", 2}}}});
    f.app->calendar.openCalendar();
    const auto calendarRow = [&] { return f.app->calendar.calBody().at(13).toMap(); };
    const struct
    {
        const char *place;
        std::function<QString()> text;
    } places[] = {
        {"calendar date", [&] { return calendarRow().value("date").toString(); }},
        {"calendar hijri", [&] { return calendarRow().value("hijri").toString(); }},
        {"calendar time", [&] { return calendarRow().value("times").toStringList().value(3); }},
        {"calendar month", [&] { return f.app->calendar.calMonthLabel(); }},
        {"calendar print title", [&] { return f.app->calendar.printTitle(); }},
        {"card adjustment", [&] { return f.card("asr").value("adjust").toString(); }},
        {"makruh line", [&] { return f.app->extras.makruh(); }},
        {"time left", [&] { return f.app->extras.timeLeft(); }},
        {"qiblah bearing", [&] { return f.app->qiblah.qBearing(); }},
        {"qiblah distance", [&] { return f.app->qiblah.qDist(); }},
        {"printed coordinates", [&] { return f.app->calendar.printMeta(); }},
    };
    const auto digitsIn = [](const QString &s, char16_t zero) {
        return std::ranges::count_if(s, [zero](QChar c) { return c.unicode() >= zero && c.unicode() <= zero + 9; });
    };
    QStringList latin;
    for (const auto &p : places) {
        latin.append(p.text());
        EXPECT_GT(digitsIn(latin.back(), u'0'), 0) << p.place << ": " << latin.back().toStdString();
    }
    EXPECT_EQ(latin[0], "14 Mar");
    EXPECT_EQ(latin[3], "March 2025");
    EXPECT_EQ(latin[5], "+2 min");
    EXPECT_EQ(f.app->calendar.suggestedFileName("pdf"), "Noorvale March 2025 Houston, Texas.pdf");

    for (const auto &[set, zero] : {std::pair{"persian", u'\u06F0'}, {"bengali", u'\u09E6'}, {"arabic", u'\u0660'}}) {
        f.app->displayOptions.setDigits(set);
        for (std::size_t i = 0; i < std::size(places); ++i) {
            const QString text = places[i].text();
            EXPECT_EQ(digitsIn(text, u'0'), 0) << set << " " << places[i].place << ": " << text.toStdString();
            EXPECT_EQ(digitsIn(text, zero), digitsIn(latin[qsizetype(i)], u'0'))
                << set << " " << places[i].place << ": " << text.toStdString();
        }
        // A file name is for other programs: it keeps 0–9.
        EXPECT_EQ(f.app->calendar.suggestedFileName("pdf"), "Noorvale March 2025 Houston, Texas.pdf");
    }
    f.app->displayOptions.setDigits("latin");
    for (std::size_t i = 0; i < std::size(places); ++i)
        EXPECT_EQ(places[i].text(), latin[qsizetype(i)]) << places[i].place;

    AppFixture odd(at(chicago, 2025, 3, 14, 12, 0), {{"eula", true}, {"digits", "klingon"}});
    EXPECT_EQ(odd.app->displayOptions.digits(), "latin");
    EXPECT_EQ(odd.app->clock.hijriDate(), "Ramadan 14, 1446 AH");
}
