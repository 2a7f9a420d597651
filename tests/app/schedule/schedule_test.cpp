// SPDX-License-Identifier: GPL-3.0-or-later
#include "appfixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

using namespace noorvale;
using namespace noorvale::test;

namespace {
// Drives the app through the fixture and checks the prayer grid, the clock, countdown and ring,
// the saving of dashboard choices, and when the schedule is rebuilt. The tick moves the clock's
// lines each second, while the grid and its badge come from the last computed schedule, so the two
// may differ for a while. Cards show what the user sees and stored() what was saved. The later
// tests use places and adjustments that leave no prayer ahead, where the app must neither loop nor
// recompute on each tick.
const char *keys[] = {"fajr", "sunrise", "dhuhr", "asr", "maghrib", "isha"};

// Follows the order of keys, so expected lists run from Fajr to Isha with sunrise second.
QStringList gridTimes(const AppFixture &f)
{
    QStringList out;
    for (const char *k : keys)
        out << f.card(k).value("time").toString();
    return out;
}
} // namespace

TEST(Schedule, DefaultPlaceGridIn12And24HourForm)
{
    AppFixture f(at(chicago, 2025, 6, 21, 12, 0));
    EXPECT_EQ(gridTimes(f), QStringList({"5:04 AM", "6:22 AM", "1:24 PM", "4:58 PM", "8:25 PM", "9:43 PM"}));
    EXPECT_EQ(f.app->dashboard.locLabel(), "Houston, Texas");
    EXPECT_EQ(f.app->dashboard.setLoc(), "Houston, Texas · America/Chicago");
    // Fifteen is five prayers on each of three days. Sunrise has a card but is no entry here.
    EXPECT_EQ(f.app->clock.timeline().entries().size(), 15u);

    // Same instant and place, so only the form of the times may differ between the two fixtures.
    AppFixture h24(at(chicago, 2025, 6, 21, 12, 0), {{"eula", true}, {"hour24", true}});
    EXPECT_EQ(gridTimes(h24), QStringList({"05:04", "06:22", "13:24", "16:58", "20:25", "21:43"}));
    EXPECT_EQ(h24.app->clock.clock(), "12:00:00");
    EXPECT_EQ(f.app->clock.clock(), "12:00:00 PM");
    EXPECT_EQ(f.app->clock.gregDate(), "Saturday, June 21, 2025");

    const QVariantMap sunrise = f.card("sunrise");
    EXPECT_TRUE(sunrise.value("informational").toBool());
    EXPECT_EQ(sunrise.value("bellTip"), "Informational only, no reminder");
    EXPECT_EQ(sunrise.value("adjust"), "0 min");
    EXPECT_EQ(f.card("asr").value("bellTip"), "Notifications & Adhan on — click to mute");
    EXPECT_EQ(f.card("asr").value("reciter"), "yahya");
    EXPECT_EQ(f.card("dhuhr").value("badge"), "NEXT");
}

TEST(Schedule, CountdownSecondBySecondAcrossDhuhr)
{
    const qint64 dhuhr = at(chicago, 2025, 6, 21, 13, 24);
    AppFixture f(dhuhr - 3000);
    Clock &s = f.app->clock;
    struct Step { const char *countdown, *name, *nextAt; };
    // The first row is the state at the start, since the loop checks before it advances. The
    // fourth is Dhuhr's own second: the countdown never shows zero but goes straight to Asr, 16:58
    // less 13:24, which is 3 h 34 min.
    const Step steps[] = {{"00:00:03", "Dhuhr", "1:24 PM"}, {"00:00:02", "Dhuhr", "1:24 PM"},
                          {"00:00:01", "Dhuhr", "1:24 PM"}, {"03:34:00", "Asr", "4:58 PM"},
                          {"03:33:59", "Asr", "4:58 PM"}};
    for (const Step &step : steps) {
        EXPECT_EQ(s.countdown(), step.countdown);
        EXPECT_EQ(s.nextName(), step.name);
        EXPECT_EQ(s.nextAt(), step.nextAt);
        f.host.advance(1000);
    }
    // Just after Dhuhr the ring is empty; half way to Asr it is half drawn.
    f.host.advanceTo(dhuhr + (at(chicago, 2025, 6, 21, 16, 58) - dhuhr) / 2 - 500);
    f.host.advance(1000); // the tick's phase is that of its start: land on the midpoint tick
    // Dhuhr to Asr is 12,840 s, so one second moves the ring by about 7.8e-5; the tolerance allows
    // just under two seconds.
    EXPECT_NEAR(s.ringProgress(), 0.5, 1.5e-4);
}

// What QML binds to is announced only when it changed: a second that moves the seconds alone
// leaves the dates and the next prayer's name and time (and every binding on them) alone.
TEST(Schedule, ASecondAnnouncesOnlyTheLinesItMoved)
{
    const qint64 dhuhr = at(chicago, 2025, 6, 21, 13, 24);
    AppFixture f(dhuhr - 3000);
    Clock &s = f.app->clock;
    std::map<std::string, int> count;
    // The name is captured by value and the map by reference, so all connections count into the
    // one map that each case clears.
    const auto follow = [&](auto signal, const char *name) { QObject::connect(&s, signal, [&count, name] { ++count[name]; }); };
    follow(&Clock::clockChanged, "clock");
    follow(&Clock::datesChanged, "dates");
    follow(&Clock::countdownChanged, "countdown");
    follow(&Clock::nextChanged, "next");
    follow(&Clock::ringProgressChanged, "ring");
    // The cases build on each other and must stay in this order: three of the steps advance a
    // second from 13:23:57, and the last of them lands on Dhuhr.
    const struct
    {
        const char *what;
        std::function<void()> step;
        std::map<std::string, int> announced;
    } cases[] = {
        {"a second", [&] { f.host.advance(1000); }, {{"clock", 1}, {"countdown", 1}, {"ring", 1}}},
        {"the other digits", [&] { f.app->displayOptions.setDigits("bengali"); },
         {{"clock", 1}, {"dates", 1}, {"countdown", 1}, {"next", 1}}},
        {"a second in them", [&] { f.host.advance(1000); }, {{"clock", 1}, {"countdown", 1}, {"ring", 1}}},
        {"Dhuhr comes", [&] { f.host.advance(1000); }, {{"clock", 1}, {"countdown", 1}, {"next", 1}, {"ring", 1}}},
    };
    for (const auto &c : cases) {
        // Clearing removes the keys, so the comparison of whole maps also fails on a signal that
        // should not have come, such as "dates" on an ordinary second.
        count.clear();
        c.step();
        EXPECT_EQ(count, c.announced) << c.what;
    }
    EXPECT_EQ(s.clock(), QString::fromUtf8("১:২৪:০০ PM"));
    EXPECT_EQ(s.nextAt(), QString::fromUtf8("৪:৫৮ PM"));

    // The day's first second changes both dates, and only that second does.
    f.host.advanceTo(at(chicago, 2025, 6, 21, 23, 59, 59));
    count.clear();
    f.host.advance(1000);
    // Indexing adds a missing key as zero, so a signal that never came reads as 0.
    EXPECT_EQ(count["dates"], 1);
    // After Isha the next prayer is already tomorrow's Fajr, so midnight changes neither its name
    // nor its time.
    EXPECT_EQ(count["next"], 0);
    f.host.advance(1000);
    EXPECT_EQ(count["dates"], 1);
}

TEST(Schedule, RingIsFullBeforeAndEmptyAfterAPrayer)
{
    const qint64 asr = at(chicago, 2025, 6, 21, 16, 58);
    AppFixture f(asr - 1000);
    // The ring is the share of the time since the previous prayer that has passed: one second
    // short of Asr it is 1 - 1/12,840, about 0.99992.
    EXPECT_NEAR(f.app->clock.ringProgress(), 1 - 1000.0 / double(asr - at(chicago, 2025, 6, 21, 13, 24)), 1e-12);
    f.host.advance(1000);
    // At the instant itself the ring already measures the stretch from Asr to Maghrib.
    EXPECT_DOUBLE_EQ(f.app->clock.ringProgress(), 0);
}

TEST(Schedule, AfterIshaCountsToTomorrowsFajrWithTheBadgeOnTodaysFajr)
{
    AppFixture f(at(chicago, 2025, 6, 21, 22, 0));
    const Clock &s = f.app->clock;
    EXPECT_EQ(s.nextName(), "Fajr");
    EXPECT_EQ(s.countdown(), "07:04:00"); // tomorrow's Fajr, 5:04 AM
    EXPECT_EQ(s.nextAt(), "5:04 AM");
    // The grid has no card for tomorrow, so today's Fajr card carries the badge although its own
    // time has passed.
    EXPECT_TRUE(f.card("fajr").value("isNext").toBool());
    EXPECT_EQ(f.card("fajr").value("time"), "5:04 AM");
}

TEST(Schedule, AMutedPrayerPassesTheCountdownMovesOnTheBadgeDoesNot)
{
    // Only Asr has an entry; the others stay enabled. Muting stops the reminders but does not take
    // Asr out of the countdown.
    AppFixture f(at(chicago, 2025, 6, 21, 16, 50), {{"eula", true}, {"prayerEnabled", QJsonObject{{"asr", false}}}});
    EXPECT_EQ(f.card("asr").value("bell"), "🔕");
    EXPECT_EQ(f.card("asr").value("bellTip"), "Muted — click to turn back on");
    f.host.advanceTo(at(chicago, 2025, 6, 21, 16, 58, 1));
    EXPECT_EQ(f.app->clock.nextName(), "Maghrib");
    // A second past the muted Asr the tick has moved the countdown on, while the badge still
    // belongs to the last computed schedule.
    EXPECT_TRUE(f.card("asr").value("isNext").toBool());
    EXPECT_FALSE(f.card("maghrib").value("isNext").toBool());
}

TEST(Schedule, MidnightInThePlacesZoneWhileTheMachineIsAlreadyOnAnotherDay)
{
    // The machine's zone (TZ, UTC+14) is already on 22 June at 23:59 in Houston.
    AppFixture f(at(chicago, 2025, 6, 21, 23, 59, 30));
    EXPECT_EQ(f.app->clock.times()->date, (DateComponents{2025, 6, 21}));
    EXPECT_EQ(f.app->clock.gregDate(), "Saturday, June 21, 2025");
    const QString hijriBefore = f.app->clock.hijriDate();
    // Ends at 00:00:01. The date lines turn with the tick, ahead of the grid, which waits for the
    // date check.
    f.host.advance(31'000);
    EXPECT_EQ(f.app->clock.gregDate(), "Sunday, June 22, 2025");
    EXPECT_NE(f.app->clock.hijriDate(), hijriBefore);
    f.host.advance(60'000); // the date check comes within a minute
    EXPECT_EQ(f.app->clock.times()->date, (DateComponents{2025, 6, 22}));
}

TEST(Schedule, AfterSleepingMoreThanADayTheFirstTickRebuilds)
{
    AppFixture f(at(chicago, 2025, 6, 21, 12, 0));
    // By noon on the 24th every prayer computed on the 21st has passed, so a single advance must
    // be enough to bring a new schedule. The extra 400 ms put the waking off the whole second.
    f.host.setNow(at(chicago, 2025, 6, 24, 12, 0, 0) + 400); // no timer fired while asleep
    f.host.advance(1000);
    EXPECT_EQ(f.app->clock.times()->date, (DateComponents{2025, 6, 24}));
    EXPECT_EQ(f.app->clock.nextName(), "Dhuhr");
    EXPECT_EQ(f.app->clock.gregDate(), "Tuesday, June 24, 2025");
}

TEST(Schedule, PolarDayShowsDashesAndTheCountdownSkipsMissingPrayers)
{
    // At 70° north in June the sun does not set, so only Dhuhr and Asr have a time.
    const QJsonObject tromso{{"name", "Tromsø"}, {"lat", 70.0}, {"lon", 20.0}, {"tz", "Europe/Oslo"}};
    AppFixture f(at("Europe/Oslo", 2025, 6, 21, 6, 0), {{"eula", true}, {"method", "mwl"}, {"location", tromso}});
    for (const char *k : {"fajr", "sunrise", "maghrib", "isha"})
        EXPECT_EQ(f.card(k).value("time"), "—") << k;
    EXPECT_EQ(f.card("dhuhr").value("time"), "12:43 PM");
    EXPECT_EQ(f.app->clock.nextName(), "Dhuhr");
    f.host.advanceTo(at("Europe/Oslo", 2025, 6, 21, 12, 44));
    EXPECT_EQ(f.app->clock.nextName(), "Asr");
    f.host.advanceTo(at("Europe/Oslo", 2025, 6, 21, 18, 0));
    EXPECT_EQ(f.app->clock.nextName(), "Dhuhr"); // tomorrow's: Maghrib and Isha do not happen
    // From 18:00 to about 12:43 is 18 h 43 min. Comparing the hours alone leaves room for Dhuhr
    // shifting slightly from one day to the next.
    EXPECT_EQ(f.app->clock.countdown().left(2), "18");
}

TEST(Schedule, BellToggleSavesRedrawsReArmsAndToasts)
{
    AppFixture f(at(chicago, 2025, 6, 21, 15, 0));
    f.app->dashboard.toggleBell("asr");
    EXPECT_EQ(f.stored().value("prayerEnabled").toObject().value("asr"), false);
    EXPECT_EQ(f.card("asr").value("bell"), "🔕");
    EXPECT_EQ(f.app->toast.text(), "Asr muted");
    f.app->dashboard.toggleBell("asr");
    EXPECT_EQ(f.stored().value("prayerEnabled").toObject().value("asr"), true);
    EXPECT_EQ(f.app->toast.text(), "Asr reminders on");
    // Neither key may reach the stored settings: sunrise has a card without a bell, and the other
    // has no card at all.
    f.app->dashboard.toggleBell("sunrise"); // informational only
    f.app->dashboard.toggleBell("dusk");
    EXPECT_FALSE(f.stored().value("prayerEnabled").toObject().contains("sunrise"));
    EXPECT_FALSE(f.stored().value("prayerEnabled").toObject().contains("dusk"));
    EXPECT_EQ(f.app->toast.text(), "Asr reminders on") << "no toast for a card without a bell";
}

TEST(Schedule, DashboardSelectsSaveAndRecomputeAtOnce)
{
    AppFixture f(at(chicago, 2025, 6, 21, 12, 0));
    f.app->dashboard.selectMethod("makkah");
    EXPECT_EQ(f.stored().value("method"), "makkah");
    EXPECT_EQ(f.card("dhuhr").value("time"), "1:23 PM"); // no Dhuhr offset in Umm al-Qura
    EXPECT_EQ(f.card("isha").value("time"), "9:55 PM");  // sunset + 90 min
    f.app->dashboard.selectMadhab("hanafi");
    EXPECT_EQ(f.stored().value("madhab"), "hanafi");
    // Only a difference is asked for: the Hanafi rule waits for a longer shadow, which places Asr
    // later.
    EXPECT_NE(f.card("asr").value("time"), "4:58 PM");
    EXPECT_EQ(f.app->dashboard.methodLabel(), "makkah");
    // Checks labels by position, so reordering the methods on offer breaks this test.
    EXPECT_EQ(f.app->dashboard.methodOptions().first().toMap().value("label"), "ISNA");
    EXPECT_EQ(f.app->dashboard.methodOptions().at(5).toMap().value("label"), "Diyanet");
}

TEST(Schedule, PerPrayerReciterIsSavedAndShown)
{
    AppFixture f(at(chicago, 2025, 6, 21, 12, 0), {{"eula", true}, {"reciterPer", QJsonObject{{"fajr", "beep"}}}});
    EXPECT_EQ(f.card("fajr").value("reciter"), "beep");
    f.app->dashboard.selectPrayerReciter("isha", "yusuf");
    EXPECT_EQ(f.stored().value("reciterPer").toObject().value("isha"), "yusuf");
    // Saving one prayer's reciter has to keep the others, so the new choice is merged into the
    // stored object rather than replacing it.
    EXPECT_EQ(f.stored().value("reciterPer").toObject().value("fajr"), "beep");
    // Sunrise has no adhan, and an unknown key no card.
    f.app->dashboard.selectPrayerReciter("sunrise", "yusuf");
    f.app->dashboard.selectPrayerReciter("dusk", "yusuf");
    // The whole key list is compared, which rules out entries for the two refused keys.
    // QJsonObject returns its keys sorted, so the order is fixed.
    EXPECT_EQ(f.stored().value("reciterPer").toObject().keys(), (QStringList{"fajr", "isha"}));
}

TEST(Schedule, AdjustmentLabelsAndEffect)
{
    // The minutes are added to the computed times: Fajr 5:04 + 5 gives 5:09 and Asr 4:58 - 3 gives
    // 4:55. A fraction is kept in the label.
    AppFixture f(at(chicago, 2025, 6, 21, 12, 0),
                 {{"eula", true}, {"adjust", QJsonObject{{"fajr", 5}, {"asr", -3}, {"isha", 2.5}}}});
    EXPECT_EQ(f.card("fajr").value("adjust"), "+5 min");
    EXPECT_EQ(f.card("asr").value("adjust"), "-3 min");
    EXPECT_EQ(f.card("isha").value("adjust"), "+2.5 min");
    EXPECT_EQ(f.card("fajr").value("time"), "5:09 AM");
    EXPECT_EQ(f.card("asr").value("time"), "4:55 PM");
}

TEST(Schedule, NothingIsComputedBehindTheAgreementGate)
{
    // An empty object has no accepted agreement, unlike the settings the fixture uses by default.
    AppFixture f(at(chicago, 2025, 6, 21, 12, 0), {});
    EXPECT_TRUE(f.app->clock.timeline().entries().empty());
    EXPECT_EQ(f.app->clock.countdown(), "00:00:00");
    EXPECT_EQ(f.app->clock.clock(), "--:--");
    // Not even the tick is running, so the placeholders above stay until the agreement is
    // accepted.
    EXPECT_EQ(f.host.pendingTimers(), 0u);
    EXPECT_TRUE(f.app->gate.shown());
}

namespace {
constexpr const char *adak = "America/Adak";
// Shemya, Alaska: across the date line from its zone (UTC−10, solar time +11.6 h), so the
// place's civil day runs a day behind the solar days the engine is asked for.
const QJsonObject shemya{{"name", "Shemya, Alaska"}, {"lat", 52.72}, {"lon", 174.11}, {"tz", adak}};

// Counts how often the schedule is computed while the given step runs; computes before it, such as
// those at start-up, are not included.
int countComputes(AppFixture &f, const std::function<void()> &during)
{
    int n = 0;
    const auto c = QObject::connect(&f.app->clock, &Clock::computed, [&n] { ++n; });
    during();
    // Necessary because the slot writes to the local n, which is gone once this returns, while the
    // clock lives on and keeps signalling.
    QObject::disconnect(c);
    return n;
}
} // namespace

// With no prayer ahead the clock keeps the last one's name and time with a countdown of zero.
// Computing again on the same day would give the same result, so it has to wait for the place's
// date to change.
TEST(Schedule, NothingAheadAtShemyaAfterIshaShowsTheLastPrayerAndWaitsForTheNextDay)
{
    // Local Isha of 11 January is 8:18 PM; every start after it and before midnight used to
    // recurse tick → compute → tick until the stack overflowed.
    AppFixture f(at(adak, 2025, 1, 11, 21, 0), {{"eula", true}, {"location", shemya}});
    Clock &s = f.app->clock;
    EXPECT_EQ(s.countdown(), "00:00:00");
    EXPECT_EQ(s.nextName(), "Isha");
    EXPECT_EQ(s.nextAt(), "8:18 PM");
    EXPECT_FALSE(s.nextEnabledPrayer().has_value());

    // The tick does not rebuild a schedule that would come out the same, second after second.
    EXPECT_EQ(countComputes(f, [&] { f.host.advance(10 * 60'000); }), 0);

    // The place's next day brings its prayers, within the minute of the date check.
    EXPECT_EQ(countComputes(f, [&] { f.host.advanceTo(at(adak, 2025, 1, 12, 0, 1)); }), 1);
    EXPECT_EQ(s.nextName(), "Fajr");
    EXPECT_EQ(s.nextAt(), "8:45 AM");
    ASSERT_TRUE(s.nextEnabledPrayer().has_value());
    EXPECT_EQ(s.nextEnabledPrayer()->at.ms(), at(adak, 2025, 1, 12, 8, 45));
    f.host.advanceTo(at(adak, 2025, 1, 12, 8, 45, 1));
    ASSERT_FALSE(f.host.notifications.empty());
    EXPECT_EQ(f.host.notifications.back().title, "Noorvale — Fajr");
}

TEST(Schedule, ChoosingShemyaAfterItsIshaSavesItAndKeepsRunning)
{
    AppFixture f(at(adak, 2025, 1, 11, 21, 0));
    f.app->location.input("Shemya");
    // The search is sent only after typing has paused this long; without the wait there would be
    // no request to answer.
    f.host.advance(LocationSearch::debounceMs);
    ASSERT_EQ(f.host.requests.size(), 1u);
    f.host.replyBody(0, R"({"results":[{"name":"Shemya","admin1":"Alaska","country":"United States",
        "latitude":52.72,"longitude":174.11,"timezone":"America/Adak"}]})");
    f.app->location.choose(0);
    // Choosing must save the place even though its schedule has nothing ahead at this hour.
    EXPECT_EQ(f.stored().value("location").toObject().value("lon").toDouble(), 174.11);
    EXPECT_EQ(f.app->clock.nextName(), "Isha");
    // The minute after the choice ticks 60 times without a rebuild.
    EXPECT_EQ(countComputes(f, [&] { f.host.advance(60'000); }), 0);
}

TEST(Schedule, AdjustmentsThatLeaveNothingAheadNeitherRecurseNorRecomputeEveryTick)
{
    // Shifts all five prayers alike, so their order stays the same and only their distance from
    // now changes.
    const auto allPrayers = [](int minutes) {
        QJsonObject a;
        for (const char *k : {"fajr", "dhuhr", "asr", "maghrib", "isha"})
            a.insert(k, minutes);
        return a;
    };
    // One and two days earlier. At 23:00 even tomorrow's Isha, moved back a day, fell at about
    // 21:43 today.
    for (const int minutes : {-1440, -2880}) {
        SCOPED_TRACE(minutes);
        AppFixture f(at(chicago, 2025, 6, 21, 23, 0), {{"eula", true}, {"adjust", allPrayers(minutes)}});
        // The timeline is full but entirely in the past; "nothing ahead" must not be taken for an
        // empty schedule.
        EXPECT_EQ(f.app->clock.timeline().entries().size(), 15u);
        EXPECT_EQ(countComputes(f, [&] { f.host.advance(5 * 60'000); }), 0);
    }
    // A day earlier for every prayer: after today's Isha, tomorrow's shifted Isha is past too.
    AppFixture f(at(chicago, 2025, 6, 21, 23, 0), {{"eula", true}, {"adjust", allPrayers(-1440)}});
    EXPECT_FALSE(f.app->clock.nextEnabledPrayer().has_value());
    // On the 22nd the schedule reaches the 23rd, whose prayers moved back a day are ahead again.
    // Two days back they would still be past, so this part uses -1440 alone.
    f.host.advanceTo(at(chicago, 2025, 6, 22, 0, 1));
    EXPECT_TRUE(f.app->clock.nextEnabledPrayer().has_value());
}

TEST(Schedule, NearTheDateLineAPrayerIsAheadAtEveryStartExceptAcrossItFromTheirZone)
{
    struct Place { const char *name; double lat, lon; const char *tz; bool gapExpected; };
    // The sign of the longitude against the zone decides. Adak and Shemya share a zone, but Adak's
    // solar time is about -11.8 h and Shemya's +11.6 h. A zone far ahead of the sun, like
    // Kiritimati's, leaves no gap.
    const Place places[] = {
        {"Kiritimati", 1.87, -157.4, "Pacific/Kiritimati", false}, // UTC+14, solar time −10.5 h
        {"Apia", -13.83, -171.76, "Pacific/Apia", false},
        {"Nuku'alofa", -21.13, -175.2, "Pacific/Tongatapu", false},
        {"Chatham Islands", -43.95, -176.55, "Pacific/Chatham", false}, // UTC+12:45/+13:45
        {"Anadyr", 64.73, 177.5, "Asia/Anadyr", false},
        {"Tarawa", 1.45, 173.0, "Pacific/Tarawa", false},
        {"Pago Pago", -14.28, -170.7, "Pacific/Pago_Pago", false}, // UTC−11
        {"Niue", -19.05, -169.87, "Pacific/Niue", false},
        {"Baker Island", 0.19, -176.48, "Etc/GMT+12", false},     // UTC−12
        {"Adak", 51.88, -176.66, adak, false},
        {"Attu", 52.93, 172.9, adak, true}, // UTC−10/−9 at solar time +11.5 h
        {"Shemya", 52.72, 174.11, adak, true},
    };
    for (const Place &p : places) {
        const QJsonObject loc{{"name", p.name}, {"lat", p.lat}, {"lon", p.lon}, {"tz", p.tz}};
        int startsWithNothingAhead = 0;
        for (const int month : {1, 6}) {
            // Every 20 minutes gives 72 starts a day, 144 for each place over the two months;
            // minute 500, for example, is 8:20.
            for (int minute = 0; minute < 24 * 60; minute += 20) {
                AppFixture f(at(p.tz, 2025, month, 15, minute / 60, minute % 60),
                             {{"eula", true}, {"location", loc}});
                if (!f.app->clock.nextEnabledPrayer())
                    ++startsWithNothingAhead;
                // Holds for starts with nothing ahead too, so a gap means that all entries are
                // past, not that some are missing.
                EXPECT_EQ(f.app->clock.timeline().entries().size(), 15u);
            }
        }
        // A gap appears at some hours only, so one such start is enough where it is expected,
        // while elsewhere a single one fails.
        if (p.gapExpected)
            EXPECT_GT(startsWithNothingAhead, 0) << p.name;
        else
            EXPECT_EQ(startsWithNothingAhead, 0) << p.name;
    }
}

TEST(Schedule, AnAdjustmentOfAQuadrillionMinutesCountsAsNoneAndFajrStillComes)
{
    const qint64 start = at(chicago, 2025, 6, 21, 3, 0);
    // Both values are finite numbers far out of range, and each is replaced on its own: the
    // adjustment by zero and the latitude by the default, while the rest of the stored place is
    // kept.
    AppFixture f(start, {{"eula", true}, {"adjust", QJsonObject{{"fajr", 1e15}}}, {"location",
        QJsonObject{{"name", "Houston"}, {"lat", 1e308}, {"lon", -95.3698}, {"tz", chicago}}}});
    EXPECT_EQ(f.card("fajr").value("time"), "5:04 AM");
    EXPECT_EQ(f.card("fajr").value("adjust"), "0 min");
    EXPECT_EQ(f.app->qiblah.qBearing(), "45°") << "the default latitude, not 1e308";
    // One second past Fajr, so its timer must have been armed for the unadjusted instant.
    f.host.advanceTo(at(chicago, 2025, 6, 21, 5, 4, 1));
    ASSERT_FALSE(f.host.notifications.empty());
    EXPECT_EQ(f.host.notifications.back().title, "Noorvale — Fajr");
}
