// SPDX-License-Identifier: GPL-3.0-or-later
// Daylight-saving days: the clock jumps an hour, the day has 23 or 25 hours, and every local time,
// countdown, reminder and date line must still be right.
#include "appfixture.h"

#include <gtest/gtest.h>

using namespace noorvale;
using namespace noorvale::test;

namespace {
constexpr const char *london = "Europe/London";
const QJsonObject londonPlace{{"name", "London"}, {"lat", 51.5074}, {"lon", -0.1278}, {"tz", "Europe/London"}};

// The fixture's clock moves one second at a time from `from` to `to`, through the tick.
QStringList linesEverySecond(AppFixture &f, qint64 from, qint64 to, QString (Clock::*line)() const)
{
    QStringList seen;
    f.host.advanceTo(from);
    while (f.host.now() < to) {
        f.host.advance(1000);
        const QString s = (f.app->clock.*line)();
        if (seen.isEmpty() || seen.last() != s)
            seen << s;
    }
    return seen;
}

void expectGrid(AppFixture &f, std::initializer_list<std::pair<const char *, const char *>> grid)
{
    for (const auto &[key, time] : grid)
        EXPECT_EQ(f.card(key).value("time"), time) << key;
}

// The notice five minutes before and the announcement at the instant, not an hour off.
void expectFajrOnTime(AppFixture &f, qint64 fajr, const char *time)
{
    f.host.advanceTo(fajr + 1);
    ASSERT_EQ(f.host.notifications.size(), 2u);
    EXPECT_EQ(f.host.notifications[0].at, fajr - 300'000);
    EXPECT_EQ(f.host.notifications[1].title, "Noorvale — Fajr");
    EXPECT_EQ(f.host.notifications[1].body, QStringLiteral("It's time for Fajr (%1)").arg(QLatin1String(time)));
    EXPECT_EQ(f.host.notifications[1].at, fajr);
}
} // namespace

// US spring forward: 2025-03-09, 2:00 CST becomes 3:00 CDT.
TEST(DaylightSaving, SpringForwardInChicago)
{
    // 10 PM the evening before, after Isha: the countdown runs to Fajr across the lost hour.
    AppFixture f(at(chicago, 2025, 3, 8, 22, 0));
    EXPECT_EQ(f.app->clock.nextName(), "Fajr");
    EXPECT_EQ(f.app->clock.nextAt(), "6:33 AM");
    EXPECT_EQ(f.app->clock.countdown(), "07:33:00") << "7 h 33 min of real time, not 8 h 33 min";
    EXPECT_EQ(f.card("fajr").value("time"), "5:34 AM"); // the 8th's, standard time

    // The clock goes from 1:59:59 AM straight to 3:00:00 AM.
    f.host.advanceTo(at(chicago, 2025, 3, 9, 1, 59, 58) + 500);
    EXPECT_EQ(f.app->clock.clock(), "1:59:58 AM");
    f.host.advance(1000);
    EXPECT_EQ(f.app->clock.clock(), "1:59:59 AM");
    f.host.advance(1000);
    EXPECT_EQ(f.app->clock.clock(), "3:00:00 AM");
    EXPECT_EQ(f.app->clock.countdown(), "03:33:00");

    // The grid shows the 9th's times, in daylight time.
    EXPECT_EQ(f.app->clock.times()->date, (DateComponents{2025, 3, 9}));
    expectGrid(f, {{"fajr", "6:33 AM"}, {"sunrise", "7:38 AM"}, {"dhuhr", "1:33 PM"}, {"asr", "4:55 PM"},
                   {"maghrib", "7:26 PM"}, {"isha", "8:32 PM"}});

    // Fajr's notice and action were armed the evening before, across the change: they come at the
    // instants, not an hour off.
    expectFajrOnTime(f, at(chicago, 2025, 3, 9, 6, 33), "6:33 AM");
}

// US fall back: 2025-11-02, 2:00 CDT becomes 1:00 CST; the hour from 1 to 2 comes twice.
TEST(DaylightSaving, FallBackInChicago)
{
    AppFixture f(at(chicago, 2025, 11, 1, 20, 0));
    EXPECT_EQ(f.app->clock.nextName(), "Fajr");
    EXPECT_EQ(f.app->clock.nextAt(), "5:29 AM");
    EXPECT_EQ(f.app->clock.countdown(), "10:29:00") << "the extra hour counts";

    const qint64 firstOneAm = at(chicago, 2025, 11, 2, 0, 59, 59) + 500;
    f.host.advanceTo(firstOneAm);
    f.host.advance(60 * 60 * 1000); // an hour later by the clock on the wall…
    EXPECT_EQ(f.app->clock.clock(), "1:59:59 AM");
    f.host.advance(1000);
    EXPECT_EQ(f.app->clock.clock(), "1:00:00 AM"); // …and the hour again
    EXPECT_EQ(f.app->clock.countdown(), "04:29:00");
    EXPECT_EQ(f.app->clock.gregDate(), "Sunday, November 2, 2025");

    expectGrid(f, {{"fajr", "5:29 AM"}, {"dhuhr", "12:06 PM"}, {"asr", "3:10 PM"}, {"maghrib", "5:34 PM"},
                   {"isha", "6:41 PM"}});

    expectFajrOnTime(f, at(chicago, 2025, 11, 2, 5, 29), "5:29 AM");
}

// The date lines change at the place's midnight, whatever offset it had the day before: the
// midnights just before and just after each change, in London. 2025-03-30 is also 1 Shawwal 1446.
TEST(DaylightSaving, DateLinesTurnAtEachLocalMidnightAroundTheChanges)
{
    struct Case
    {
        const char *name;
        qint64 midnight; // the local midnight the lines must turn at
        QStringList greg, hijri;
    };
    const Case cases[] = {
        {"into the spring-forward day (GMT)", at(london, 2025, 3, 30, 0, 0),
         {"Saturday, March 29, 2025", "Sunday, March 30, 2025"},
         {"Ramadan 29, 1446 AH", "Shawwal 1, 1446 AH"}},
        {"out of it (BST)", at(london, 2025, 3, 31, 0, 0),
         {"Sunday, March 30, 2025", "Monday, March 31, 2025"},
         {"Shawwal 1, 1446 AH", "Shawwal 2, 1446 AH"}},
        {"into the fall-back day (BST)", at(london, 2025, 10, 26, 0, 0),
         {"Saturday, October 25, 2025", "Sunday, October 26, 2025"},
         {"Jumada I 3, 1447 AH", "Jumada I 4, 1447 AH"}},
        {"out of it (GMT)", at(london, 2025, 10, 27, 0, 0),
         {"Sunday, October 26, 2025", "Monday, October 27, 2025"},
         {"Jumada I 4, 1447 AH", "Jumada I 5, 1447 AH"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 start = c.midnight - 3 * 3600'000 + 500;
        AppFixture f(start, {{"eula", true}, {"method", "mwl"}, {"location", londonPlace}});
        AppFixture g(start, {{"eula", true}, {"method", "mwl"}, {"location", londonPlace}});
        EXPECT_EQ(linesEverySecond(f, start, c.midnight + 2 * 3600'000, &Clock::gregDate), c.greg);
        EXPECT_EQ(linesEverySecond(g, start, c.midnight + 2 * 3600'000, &Clock::hijriDate), c.hijri);

        // Exactly at midnight, not an hour early or late.
        AppFixture h(c.midnight - 1500, {{"eula", true}, {"method", "mwl"}, {"location", londonPlace}});
        h.host.advance(1000);
        EXPECT_EQ(h.app->clock.gregDate(), c.greg.first());
        EXPECT_EQ(h.app->clock.hijriDate(), c.hijri.first());
        h.host.advance(1000);
        EXPECT_EQ(h.app->clock.gregDate(), c.greg.last());
        EXPECT_EQ(h.app->clock.hijriDate(), c.hijri.last());
        // And within a minute the grid is that of the new day.
        h.host.advance(60'000);
        EXPECT_EQ(h.app->clock.times()->date.day, QDateTime::fromMSecsSinceEpoch(c.midnight, QTimeZone(london)).date().day());
    }
}

TEST(DaylightSaving, LondonGridsOnBothChangeDays)
{
    struct Case
    {
        qint64 noon;
        std::vector<std::pair<const char *, const char *>> grid;
    };
    const Case cases[] = {
        {at(london, 2025, 3, 30, 12, 0), {{"fajr", "5:05 AM"}, {"dhuhr", "1:06 PM"}, {"isha", "9:06 PM"}}},
        {at(london, 2025, 10, 26, 12, 0), {{"fajr", "4:51 AM"}, {"dhuhr", "11:45 AM"}, {"isha", "6:30 PM"}}},
    };
    for (const Case &c : cases) {
        AppFixture f(c.noon, {{"eula", true}, {"method", "mwl"}, {"location", londonPlace}});
        for (const auto &[key, time] : c.grid)
            EXPECT_EQ(f.card(key).value("time"), time) << key;
    }
}
