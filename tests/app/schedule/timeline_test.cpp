// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/schedule/timeline.h"
#include "app/settings/methods.h"

#include <gtest/gtest.h>

using namespace noorvale;

namespace {
// Milliseconds of a UTC wall time on 21 June 2025.
Instant utc(int hour, int minute) { return startOfDayUtc({2025, 6, 21}).plusMinutes(hour * 60 + minute); }
} // namespace

TEST(Timeline, NextAcrossTheDayAndPastItsEnd)
{
    // Houston, 21 June 2025: Fajr 10:04, Dhuhr 18:24, Isha 02:43 (22 June) in UTC.
    const Timeline t({29.7604, -95.3698}, {2025, 6, 21}, params({.latitude = 29.7604, .longitude = -95.3698}));
    // Three days of five prayers: today's are entries 5 to 9, and tomorrow's Fajr is entry 10.
    ASSERT_EQ(t.entries().size(), 15u);
    ASSERT_TRUE(t.today().has_value());
    EXPECT_EQ(t.today()->date, (DateComponents{2025, 6, 21}));
    for (std::size_t i = 1; i < t.entries().size(); ++i)
        EXPECT_LT(t.entries()[i - 1].at, t.entries()[i].at) << i;

    struct Case { const char *when; Instant now; Prayer next; Instant at; };
    // Next means strictly after now: at the very instant of Fajr the answer is already Dhuhr.
    const Case cases[] = {
        {"before Fajr", utc(9, 0), Prayer::Fajr, t.today()->fajr},
        {"at Fajr itself: the next one", t.today()->fajr, Prayer::Dhuhr, t.today()->dhuhr},
        {"after Isha: tomorrow's Fajr", t.today()->isha.plusMinutes(1), Prayer::Fajr,
         t.entries()[10].at},
    };
    for (const Case &c : cases) {
        const auto next = t.next(c.now);
        ASSERT_TRUE(next.has_value()) << c.when;
        EXPECT_EQ(next->prayer, c.next) << c.when;
        EXPECT_EQ(next->at, c.at) << c.when;
    }
    // Everything past: the last prayer stays "next", and nothing is ahead to arm.
    const Instant later = t.entries().back().at.plusMinutes(1);
    // nextIndex stops at the last entry, here 14, so it stays usable as an index; nextEnabled
    // gives nothing instead.
    EXPECT_EQ(t.nextIndex(later), t.entries().size() - 1);
    EXPECT_FALSE(t.nextEnabled(later, [](Prayer) { return true; }).has_value());
}

TEST(Timeline, NextEnabledSkipsMutedPrayers)
{
    const Timeline t({29.7604, -95.3698}, {2025, 6, 21}, params({.latitude = 29.7604, .longitude = -95.3698}));
    // At 09:00 UTC the Isha of the evening before is past, so today's is found by stepping over
    // four muted prayers.
    const auto onlyIsha = t.nextEnabled(utc(9, 0), [](Prayer p) { return p == Prayer::Isha; });
    ASSERT_TRUE(onlyIsha.has_value());
    EXPECT_EQ(onlyIsha->prayer, Prayer::Isha);
    EXPECT_EQ(onlyIsha->at, t.today()->isha);
    // With every prayer muted there is no fallback to a muted one.
    EXPECT_FALSE(t.nextEnabled(utc(9, 0), [](Prayer) { return false; }).has_value());
}

TEST(Timeline, EventsThatDoNotHappenSortLastAndAreNeverNext)
{
    // 70° N at midsummer with the Muslim World League's angles: no Fajr and no Isha.
    const Timeline t({70, 20}, {2025, 6, 21}, params({.method = "mwl", .latitude = 70, .longitude = 20}));
    ASSERT_EQ(t.entries().size(), 15u);
    // Counts the entries before the first invalid one; the loop further down then checks that no
    // valid one follows.
    std::size_t valid = 0;
    while (valid < t.entries().size() && t.entries()[valid].at.isValid())
        ++valid;
    // Both ends matter: with none valid there is no last prayer for valid - 1 to name, and with
    // all valid the loop below checks nothing.
    EXPECT_GT(valid, 0u);
    EXPECT_LT(valid, t.entries().size());
    for (std::size_t i = valid; i < t.entries().size(); ++i)
        EXPECT_FALSE(t.entries()[i].at.isValid()) << i;
    // Past the last valid entry the index stays there and does not move on to an invalid one.
    const Instant late = t.entries()[valid - 1].at.plusMinutes(1);
    EXPECT_EQ(t.nextIndex(late), valid - 1) << "the last one that happens";
}

TEST(Timeline, NothingComputedHasNoNext)
{
    // A timeline with entries can stop at its last one; this one has none, so next gives nothing
    // too.
    const Timeline t;
    EXPECT_TRUE(t.empty());
    EXPECT_FALSE(t.today().has_value());
    EXPECT_FALSE(t.next(utc(12, 0)).has_value());
    EXPECT_FALSE(t.nextEnabled(utc(12, 0), [](Prayer) { return true; }).has_value());
}
