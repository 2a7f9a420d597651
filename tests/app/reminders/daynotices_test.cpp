// SPDX-License-Identifier: GPL-3.0-or-later
// The notices a user may add: before a prayer's time runs out, and Suhoor and Iftar on the days
// of a fast.
#include "app/content/content.h"
#include "app/schedule/fastdays.h"
#include "app/schedule/hijri.h"
#include "app/schedule/timefmt.h"
#include "appfixture.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace noorvale;
using namespace noorvale::test;

namespace {

// "07:17 Noorvale — Fajr ends in 15 minutes | Fajr's time ends at 7:32 AM" for every notification
// whose title holds `word`.
QStringList seen(const FakeHost &h, const char *word, bool withBody = true)
{
    QStringList out;
    for (const auto &n : h.notifications)
        if (n.title.contains(QLatin1String(word)))
            out << QDateTime::fromMSecsSinceEpoch(n.at, QTimeZone(chicago)).toString("MM-dd HH:mm ") + n.title
                    + (withBody ? " | " + n.body : QString());
    return out;
}

// Sleeps until shortly before the moment, then stays awake across it: the clock and the
// reminders recompute on waking, as they do after a real sleep, and the day needs not be ticked
// through second by second.
void visit(AppFixture &f, qint64 moment)
{
    f.host.setNow(moment - 90'000);
    f.host.clockChanged();
    f.host.advance(180'000);
}

QJsonObject record(std::initializer_list<std::pair<QString, QJsonValue>> members)
{
    QJsonObject o{{"eula", true}};
    for (const auto &[k, v] : members)
        o.insert(k, v);
    return o;
}

} // namespace

// Houston, 14 March 2025 (a Friday): Fajr 6:27, sunrise 7:32, Dhuhr 1:32 PM, Asr 4:56 PM,
// Maghrib 7:29 PM, Isha 8:35 PM; the middle of that night 12:57 AM, the next Fajr 6:25.
TEST(DayNotices, BeforeEachPrayersTimeRunsOutAcrossMidnight)
{
    // A whole day ticked through: these and no others.
    AppFixture f(at(chicago, 2025, 3, 14, 7, 0), record({{"endsLead", 15}}));
    f.host.advanceTo(at(chicago, 2025, 3, 15, 7, 20));
    EXPECT_EQ(seen(f.host, " ends in "),
              QStringList({"03-14 07:17 Noorvale — Fajr ends in 15 minutes | Fajr's time ends at 7:32 AM",
                           "03-14 16:41 Noorvale — Dhuhr ends in 15 minutes | Dhuhr's time ends at 4:56 PM",
                           "03-14 19:14 Noorvale — Asr ends in 15 minutes | Asr's time ends at 7:29 PM",
                           "03-14 20:20 Noorvale — Maghrib ends in 15 minutes | Maghrib's time ends at 8:35 PM",
                           "03-15 00:42 Noorvale — Isha ends in 15 minutes | Isha's time ends at 12:57 AM",
                           "03-15 07:16 Noorvale — Fajr ends in 15 minutes | Fajr's time ends at 7:31 AM"}));

    // Isha until Fajr, on the 24-hour clock, Jumu'ah named, Asr muted: awake at each moment
    // (and at Asr's, which stays silent).
    AppFixture g(at(chicago, 2025, 3, 14, 6, 50),
                 record({{"endsLead", 30}, {"ishaEnds", "fajr"}, {"hour24", true}, {"jumuah", true},
                         {"prayerEnabled", QJsonObject{{"asr", false}}}}));
    for (auto [d, h, m] : {std::tuple{14, 7, 2}, {14, 16, 26}, {14, 18, 59}, {14, 20, 5}, {15, 5, 55}})
        visit(g, at(chicago, 2025, 3, d, h, m));
    EXPECT_EQ(seen(g.host, " ends in "),
              QStringList({"03-14 07:02 Noorvale — Fajr ends in 30 minutes | Fajr's time ends at 07:32",
                           "03-14 16:26 Noorvale — Jumu'ah ends in 30 minutes | Jumu'ah's time ends at 16:56",
                           "03-14 20:05 Noorvale — Maghrib ends in 30 minutes | Maghrib's time ends at 20:35",
                           "03-15 05:55 Noorvale — Isha ends in 30 minutes | Isha's time ends at 06:25"}));

    // The title's count in the chosen digits, as the prayers' own notices write theirs.
    AppFixture fa(at(chicago, 2025, 3, 14, 7, 0), record({{"endsLead", 15}, {"digits", "persian"}}));
    fa.host.advanceTo(at(chicago, 2025, 3, 14, 7, 20));
    EXPECT_EQ(seen(fa.host, " ends in ", false),
              QStringList{QString::fromUtf8("03-14 07:17 Noorvale — Fajr ends in ۱۵ minutes")});

    // Off, or a lead that is not a number of minutes: nothing is armed.
    for (const QJsonValue &lead : {QJsonValue(), QJsonValue(0), QJsonValue("15"), QJsonValue(61)}) {
        AppFixture off(at(chicago, 2025, 3, 14, 7, 0), record({{"endsLead", lead}}));
        EXPECT_EQ(off.app->dayNotices.armedTimers(), 0u) << lead.toVariant().toString().toStdString();
    }
}

TEST(DayNotices, ChosenWhileRunningAndNeverLateOrTwice)
{
    AppFixture f(at(chicago, 2025, 3, 14, 6, 0));
    EXPECT_EQ(f.app->dayNotices.armedTimers(), 0u);
    f.app->settings.setEndsLead(15);
    EXPECT_GT(f.app->dayNotices.armedTimers(), 0u) << "armed at once";
    // Slept through Fajr's notice: on waking it is not given late.
    f.host.setNow(at(chicago, 2025, 3, 14, 7, 25));
    f.host.clockChanged();
    f.host.advanceTo(at(chicago, 2025, 3, 14, 16, 45));
    EXPECT_EQ(seen(f.host, " ends in ", false), QStringList{"03-14 16:41 Noorvale — Dhuhr ends in 15 minutes"});
    // Recomputes in between (a new place would too) arm nothing twice.
    f.app->clock.compute();
    f.app->settings.setIftar(true);
    f.host.advanceTo(at(chicago, 2025, 3, 14, 19, 20));
    EXPECT_EQ(seen(f.host, " ends in ", false).size(), 2);
    f.app->settings.setEndsLead(0);
    f.app->settings.setIftar(false);
    EXPECT_EQ(f.app->dayNotices.armedTimers(), 0u);
    f.host.advanceTo(at(chicago, 2025, 3, 15, 8, 0));
    EXPECT_EQ(seen(f.host, " ends in ", false).size(), 2);
}

// A short sleep across a notice's moment (within the host's late limit) still gives it on
// waking, however the recompute that waking brings is ordered against the notice's timer.
TEST(DayNotices, AShortSleepAcrossTheMomentStillGivesTheNotice)
{
    AppFixture f(at(chicago, 2025, 3, 14, 16, 30), record({{"endsLead", 15}}));
    f.host.setNow(at(chicago, 2025, 3, 14, 16, 41) + 3'000);
    f.host.clockChanged();
    f.host.advance(1'000);
    EXPECT_EQ(seen(f.host, " ends in ", false), QStringList{"03-14 16:41 Noorvale — Dhuhr ends in 15 minutes"});
    f.app->clock.compute();
    f.host.advance(60'000);
    EXPECT_EQ(seen(f.host, " ends in ", false).size(), 1) << "given once";
}

// 1 Ramadan 1446 is 1 March 2025 in Umm al-Qura, and 30 March is 1 Shawwal. Where the month is
// sighted a day earlier (+1) it runs from 28 February to 28 March; a day later (−1), from 2 to 30 March.
TEST(DayNotices, SuhoorAndIftarOnTheFirstAndLastDaysOfRamadanWithTheAdjustment)
{
    struct Case
    {
        int adjust;
        int month, day;
        bool fast;
        int ramadanDay;
    };
    const Case cases[] = {
        {0, 2, 28, false, 0}, {0, 3, 1, true, 1},  {0, 3, 29, true, 29}, {0, 3, 30, false, 0},
        {1, 2, 27, false, 0}, {1, 2, 28, true, 1}, {1, 3, 28, true, 29}, {1, 3, 29, false, 0},
        {-1, 3, 1, false, 0}, {-1, 3, 2, true, 1}, {-1, 3, 30, true, 29}, {-1, 3, 31, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "adjust " << c.adjust << " " << c.month << "-" << c.day);
        // From the evening before, awake at the moments of that day's Suhoor and Iftar.
        const QDate day(2025, c.month, c.day);
        const QDate before = day.addDays(-1);
        AppFixture f(at(chicago, before.year(), before.month(), before.day(), 21, 0),
                     record({{"suhoor", true}, {"iftar", true}, {"suhoorLead", 45}, {"hijriAdjust", c.adjust}}));
        const PrayerTimes fastDay(f.app->clock.times()->coordinates, {2025, c.month, c.day},
                                  f.app->clock.times()->calculationParameters);
        visit(f, fastDay.fajr.ms() - 45 * 60'000);
        visit(f, fastDay.maghrib.ms());
        const QStringList suhoor = seen(f.host, "Suhoor"), iftar = seen(f.host, "Iftar");
        if (!c.fast) {
            EXPECT_EQ(suhoor, QStringList{});
            EXPECT_EQ(iftar, QStringList{});
            continue;
        }
        const PrayerTimes &t = *f.app->clock.times();
        ASSERT_EQ(t.date.day, c.day);
        EXPECT_EQ(t.fajr, fastDay.fajr);
        const auto hm = [&](Instant i) { return f.app->clock.fmt(i); };
        const QString date = day.toString("MM-dd ");
        EXPECT_EQ(suhoor, QStringList{date + QDateTime::fromMSecsSinceEpoch(t.fajr.ms() - 45 * 60'000, QTimeZone(chicago))
                                                  .toString("HH:mm")
                                      + QString(" Noorvale — Suhoor: Fajr in 45 minutes | Ramadan %1 · Imsak at %2, Fajr at %3")
                                            .arg(c.ramadanDay)
                                            .arg(hm(t.fajr.plusMs(-10 * 60'000)), hm(t.fajr))});
        ASSERT_EQ(iftar.size(), 1);
        EXPECT_TRUE(iftar[0].startsWith(date + QDateTime::fromMSecsSinceEpoch(t.maghrib.ms(), QTimeZone(chicago)).toString("HH:mm")
                                        + QString(" Noorvale — Iftar | Ramadan %1 · Time to break the fast (%2)")
                                              .arg(c.ramadanDay)
                                              .arg(hm(t.maghrib))))
            << iftar[0].toStdString();
    }
}

// The dua comes from the duas' data file, with its source; its Arabic is that file's, byte for byte.
TEST(DayNotices, IftarCarriesTheDuaForBreakingTheFastFromTheDataFile)
{
    const DuaItem *dua = nullptr;
    for (const DuaCategory &c : DUAS())
        if (c.cat == "fast")
            dua = &c.items.front();
    ASSERT_NE(dua, nullptr);
    ASSERT_TRUE(dua->ar.startsWith(QString::fromUtf8("ذَهَبَ الظَّمَأُ")));
    ASSERT_FALSE(dua->src.isEmpty());

    AppFixture f(at(chicago, 2025, 3, 10, 19, 0), record({{"iftar", true}}));
    f.host.advanceTo(at(chicago, 2025, 3, 10, 20, 0));
    ASSERT_EQ(f.host.notifications.size() > 0, true);
    const auto iftar = std::ranges::find_if(f.host.notifications, [](const auto &n) { return n.title == "Noorvale — Iftar"; });
    ASSERT_NE(iftar, f.host.notifications.end());
    EXPECT_EQ(iftar->body.section("\n\n", 1), QString("%1\n%2\n%3 (%4)").arg(dua->ar, dua->tr, dua->en, dua->src));
    // Beside the Maghrib notification, not instead of it.
    const auto maghrib = std::ranges::find_if(f.host.notifications, [](const auto &n) { return n.title == "Noorvale — Maghrib"; });
    ASSERT_NE(maghrib, f.host.notifications.end());
    EXPECT_EQ(maghrib->at, iftar->at);
}

// Dates of 1446–1447 in Umm al-Qura: 9 Dhu al-Hijjah is 5 June 2025 (a Thursday), 10 is 6 June,
// 13 is 9 June (a Monday, and one of the days of Tashriq); 10 Muharram 1447 is 5 July (a Saturday),
// 13 Muharram 8 July (a Tuesday).
TEST(DayNotices, SunnahFastsOnlyWhenAskedForAndNeverOnTheForbiddenDays)
{
    struct Case
    {
        int month, day;
        Fast fast;
        int hijriMonth, hijriDay;
    };
    const Case cases[] = {
        {6, 2, Fast::Monday, 12, 6},     {6, 3, Fast::None, 12, 7},       {6, 5, Fast::Arafah, 12, 9},
        {6, 6, Fast::None, 12, 10},      {6, 9, Fast::None, 12, 13},      {6, 12, Fast::Thursday, 12, 16},
        {7, 5, Fast::Ashura, 1, 10},     {7, 8, Fast::WhiteDay, 1, 13},   {7, 10, Fast::WhiteDay, 1, 15},
        {7, 11, Fast::None, 1, 16},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "June/July " << c.month << "-" << c.day);
        const qint64 noon = at(chicago, 2025, c.month, c.day, 12, 0);
        const std::optional<HijriDate> h = hijri::dateAt(noon, timefmt::utcOffset(QTimeZone(chicago), noon));
        ASSERT_TRUE(h.has_value());
        EXPECT_EQ(h->month, c.hijriMonth);
        EXPECT_EQ(h->day, c.hijriDay);
        EXPECT_EQ(fastOn(*h, QDate(2025, c.month, c.day).dayOfWeek()), c.fast);

        for (bool sunnah : {false, true}) {
            const QDate before = QDate(2025, c.month, c.day).addDays(-1);
            AppFixture f(at(chicago, before.year(), before.month(), before.day(), 21, 0),
                         record({{"suhoor", true}, {"iftar", true}, {"sunnahFasts", sunnah}}));
            const PrayerTimes fastDay(f.app->clock.times()->coordinates, {2025, c.month, c.day},
                                      f.app->clock.times()->calculationParameters);
            visit(f, fastDay.fajr.ms() - 30 * 60'000);
            visit(f, fastDay.maghrib.ms());
            const bool expected = sunnah && c.fast != Fast::None;
            const QStringList suhoor = seen(f.host, "Suhoor"), iftar = seen(f.host, "Iftar");
            EXPECT_EQ(suhoor.size(), expected ? 1 : 0) << "sunnah " << sunnah;
            EXPECT_EQ(iftar.size(), expected ? 1 : 0) << "sunnah " << sunnah;
            if (expected) {
                EXPECT_TRUE(suhoor[0].contains("Sunnah fast: " + fastName(c.fast))) << suhoor[0].toStdString();
            }
        }
    }
    // Ramadan and the Eid of its end, whatever the weekday (1 Shawwal 1446 is Sunday 30 March;
    // 31 March, a Monday, is a sunnah fast again).
    EXPECT_EQ(fastOn({5, 9, 1446}, 3), Fast::Ramadan);
    EXPECT_EQ(fastOn({13, 9, 1446}, 1), Fast::Ramadan);
    EXPECT_EQ(fastOn({1, 10, 1446}, 1), Fast::None);
    EXPECT_EQ(fastOn({2, 10, 1446}, 1), Fast::Monday);
}

// A record saved before these options existed: the same notifications at the same moments, the
// same dashboard, nothing new armed or written, as a record that holds each new member at its
// default (on a Friday of Ramadan, where every one of them would have something to say).
TEST(DayNotices, AnOlderRecordBehavesExactlyAsBefore)
{
    const QJsonObject older{{"eula", true}, {"jumuah", true}, {"sinceAdhan", true}, {"sunnahTimes", true}};
    QJsonObject explicitDefaults = older;
    for (const auto &[k, v] : std::initializer_list<std::pair<const char *, QJsonValue>>{
             {"makruh", false}, {"makruhSunrise", 15}, {"makruhZawal", 5}, {"makruhSunset", 15},
             {"timeLeft", false}, {"ishaEnds", "middle"}, {"endsLead", 0}, {"suhoor", false},
             {"suhoorLead", 30}, {"iftar", false}, {"sunnahFasts", false}})
        explicitDefaults.insert(k, v);

    struct Run
    {
        QStringList notifications;
        QStringList dashboard;
        QJsonObject stored;
        std::size_t armed = 0;
    };
    const auto run = [](const QJsonObject &stored) {
        AppFixture f(at(chicago, 2025, 3, 14, 5, 30), stored);
        Run r;
        r.armed = f.app->dayNotices.armedTimers();
        // Suhoor's moment, Fajr, Fajr's end notice, Jumu'ah, Dhuhr's end notice, Asr, Iftar, Isha.
        for (auto [h, m] : {std::pair{5, 57}, {6, 27}, {7, 17}, {13, 32}, {16, 41}, {16, 56}, {19, 29}, {20, 35}})
            visit(f, at(chicago, 2025, 3, 14, h, m));
        f.app->settings.setTheme("light"); // a save of the whole record
        for (const auto &n : f.host.notifications)
            r.notifications << QString::number(n.at) + " " + n.title + " | " + n.body;
        r.dashboard << f.app->extras.since() << f.app->extras.nextName() << f.app->extras.makruh()
                    << f.app->extras.timeLeft() << QString::number(f.app->extras.sunnah().size());
        r.stored = f.stored();
        return r;
    };
    const Run before = run(older), now = run(explicitDefaults);
    EXPECT_EQ(before.armed, 0u);
    EXPECT_EQ(before.notifications, now.notifications);
    EXPECT_EQ(before.notifications.size(), 5) << before.notifications.join("\n").toStdString();
    EXPECT_EQ(before.dashboard, now.dashboard);
    EXPECT_EQ(before.dashboard.mid(2, 2), QStringList({"", ""}));
    for (const char *member : {"makruh", "makruhSunrise", "timeLeft", "ishaEnds", "endsLead", "suhoor", "iftar",
                               "sunnahFasts"})
        EXPECT_FALSE(before.stored.contains(member)) << member << " is not written until chosen";
}
