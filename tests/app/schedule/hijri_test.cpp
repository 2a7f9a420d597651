// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/schedule/hijri.h"
#include "appfixture.h"

#include <gtest/gtest.h>

using namespace noorvale;
using namespace noorvale::test;

// Checks the Hijri date functions and the dashboard lines that use them. Dates follow the Umm
// al-Qura calendar, while the seven-day strip simply counts modulo 30, so the two can disagree at
// a month's end. The last test shows both together in the running app.
TEST(Hijri, StripWrapsEveryMonthAtThirty)
{
    struct Case { int day; std::array<int, 7> cells; };
    // The given day is always the fourth cell, with three days on either side: day 1 is preceded
    // by 28, 29 and 30.
    for (const Case &c : {Case{1, {28, 29, 30, 1, 2, 3, 4}}, Case{29, {26, 27, 28, 29, 30, 1, 2}},
                          Case{30, {27, 28, 29, 30, 1, 2, 3}}, Case{28, {25, 26, 27, 28, 29, 30, 1}},
                          Case{15, {12, 13, 14, 15, 16, 17, 18}}})
        EXPECT_EQ(hijri::stripDays(c.day), c.cells) << c.day;
}

TEST(Hijri, UmmAlQuraDiffersFromTheCivilCalendarOn30March2025)
{
    const qint64 noonUtc = at("UTC", 2025, 3, 30, 12, 0);
    const auto d = hijri::dateAt(noonUtc, 0);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(hijri::isoText(*d), "1446-10-01");
    EXPECT_EQ(hijri::longDate(noonUtc, 0).value_or(""), "Shawwal 1, 1446 AH");
    EXPECT_EQ(QString(HIJRI_MONTHS[d->month - 1]), "Shawwal");
}

TEST(Hijri, HijriOfUsesTheMachinesZone)
{
    // 15 March 2025 20:00 UTC is already 16 March in the machine's zone (UTC+14): 16 Ramadan.
    const HijriDate d = hijriOf(at("UTC", 2025, 3, 15, 20, 0));
    EXPECT_EQ(d.month, 9);
    EXPECT_EQ(QString(HIJRI_MONTHS[d.month - 1]), "Ramadan");
    // The expected day is taken from 16 March, so using the UTC date would fail.
    EXPECT_EQ(d.day, hijri::dateAt(at("UTC", 2025, 3, 16, 12, 0), 0)->day);
    EXPECT_EQ(d.year, 1446);
}

TEST(Hijri, DashboardLineAndStripFollowThePlacesZone)
{
    // 29 March 2025, 23:30 in Houston is 30 March in UTC (and in the machine's zone).
    AppFixture f(at("America/Chicago", 2025, 3, 29, 23, 30));
    EXPECT_EQ(f.app->clock.hijriDate(), "Ramadan 29, 1446 AH");
    const QVariantList strip = f.app->dashboard.hijriStrip();
    ASSERT_EQ(strip.size(), 7);
    EXPECT_EQ(strip.at(3).toMap().value("day"), 29);
    EXPECT_TRUE(strip.at(3).toMap().value("today").toBool());
    EXPECT_EQ(strip.at(4).toMap().value("day"), 30); // a 30 although Ramadan 1446 has 29 days
    EXPECT_EQ(f.app->dashboard.hijriMonth(), "Ram.");
    // Reaches 00:01 on 30 March: the date goes from 29 straight to Shawwal 1, skipping the strip's
    // 30.
    f.host.advance(31 * 60'000);
    EXPECT_EQ(f.app->clock.hijriDate(), "Shawwal 1, 1446 AH");
}
