// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/astronomy.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include <cmath>

using namespace noorvale;
using namespace noorvale::astro;

// Checks the solar calculations from calendar arithmetic up to twilight, against fixed values and
// by reaching one result in two ways. Julian days feed sun positions, positions for three
// consecutive days and a pair of coordinates make a SolarDay, and HourParts turns its fractional
// UT hours into instants. Those hours count from the start of the given date, so they can pass 24,
// and NaN stands for an event that does not happen on that day. The tests share no state and can
// run in any order.
TEST(CalendarArithmetic, JulianDay)
{
    struct Case { int y, m, d; double jd; };
    for (const Case &c : {Case{2000, 1, 1, 2451544.5}, Case{1900, 3, 1, 2415079.5},
                          Case{2024, 2, 29, 2460369.5}, // January and February count as months 13 and 14
                          Case{2025, 6, 21, 2460847.5}}) {
        EXPECT_EQ(julianDay(c.y, c.m, c.d), c.jd) << c.y << "-" << c.m << "-" << c.d;
    }
    // Julian days begin at noon, so midnight ends in .5 and twelve hours bring 2451544.5 to
    // 2451545.0, the epoch from which julianCentury counts.
    EXPECT_EQ(julianDay(2000, 1, 1, 12), 2451545.0);
    EXPECT_EQ(julianCentury(2451545.0), 0.0);
}

TEST(CalendarArithmetic, LeapYearsAndOrdinalDays)
{
    EXPECT_FALSE(isLeapYear(1900));
    EXPECT_TRUE(isLeapYear(2000));
    EXPECT_TRUE(isLeapYear(2024));
    EXPECT_FALSE(isLeapYear(2025));
    EXPECT_EQ(ordinalDay({2024, 12, 31}), 366);
    EXPECT_EQ(ordinalDay({2025, 12, 21}), 355);
    EXPECT_EQ(ordinalDay({2025, 1, 1}), 1);
}

TEST(CalendarArithmetic, DaysSinceSolstice)
{
    // The count restarts at the December solstice in the north and the June one in the south, each
    // a day later in a leap year. Day 1 of 2025 gives 1 + 10 = 11 in the north, and 1 - 172 + 365
    // = 194 in the south.
    struct Case { int dayOfYear, year; double lat; int expected; };
    for (const Case &c : {Case{355, 2025, 40, 0}, Case{356, 2024, 40, 0}, Case{1, 2025, 0, 11}, // equator counts as north
                          Case{172, 2025, -30, 0}, Case{173, 2024, -30, 0}, Case{1, 2025, -30, 194}}) {
        EXPECT_EQ(daysSinceSolstice(c.dayOfYear, c.year, c.lat), c.expected)
            << "day " << c.dayOfYear << " of " << c.year << " at " << c.lat;
    }
}

TEST(AngleUtilities, CenterAngleBoundsAreInclusive)
{
    EXPECT_EQ(centerAngle(190), -170);
    EXPECT_EQ(centerAngle(-190), 170);
    // Both bounds must come back untouched: 180/360 = 0.5 would round up to 1 and turn 180 into
    // -180.
    EXPECT_EQ(centerAngle(180), 180);
    EXPECT_EQ(centerAngle(-180), -180);
    EXPECT_EQ(centerAngle(540), -180); // 540/360 = 1.5 rounds up to 2
    EXPECT_EQ(wrapAngle(-30), 330);
    EXPECT_EQ(wrapAngle(720), 0);
    // Halves go toward positive infinity, unlike std::round, which gives -3 here.
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    EXPECT_EQ(roundHalfUp(2.5), 3);
    EXPECT_EQ(roundHalfUp(0.49999999999999994), 0); // floor(x + 0.5) would give 1
}

TEST(SunPosition, MatchesReferenceForSolstice2025)
{
    const SunPosition p = SunPosition::at(2460847.5);
    EXPECT_NEAR(p.declination, 23.43848, 5e-6);
    EXPECT_NEAR(p.rightAscension, 89.88804, 5e-6);
    EXPECT_NEAR(p.apparentSiderealTime, 269.44577, 5e-6);
}

TEST(SolarDay, HoustonOnTheJuneSolstice)
{
    const SolarDay day({2025, 6, 21}, {29.7604, -95.3698});
    // This is a fraction of a day, while the events below are in hours: 0.766145 * 24 = 18.3875,
    // which the refined transit moves to 18.3903.
    EXPECT_NEAR(day.approxTransit, 0.766145, 5e-7);
    EXPECT_NEAR(day.transit, 18.390251, 5e-7);
    EXPECT_NEAR(day.sunrise, 11.360185, 5e-7);
    EXPECT_NEAR(day.sunset, 25.420189, 5e-7); // after 24: the next UT day
    EXPECT_NEAR(day.afternoon(1), 21.971232, 5e-7);
    EXPECT_NEAR(day.afternoon(2), 23.268810, 5e-7);
    // The flag picks the side of transit: false gives the crossing before 18.39, true the one
    // after it.
    EXPECT_NEAR(day.hourAngle(-15, false), 10.059144, 5e-7);
    EXPECT_NEAR(day.hourAngle(-15, true), 26.721333, 5e-7);
}

TEST(SolarDay, SharedPositionsGiveIdenticalEvents)
{
    const Coordinates c{51.5074, -0.1278};
    const SolarDay direct({2025, 3, 1}, c);
    const double jd = julianDay(2025, 3, 1);
    // The order is the day before, the day itself, the day after. Exact equality lets positions
    // computed once serve many places without changing a result.
    const SolarDay shared(c, SunPosition::at(jd - 1), SunPosition::at(jd), SunPosition::at(jd + 1));
    EXPECT_EQ(direct.transit, shared.transit);
    EXPECT_EQ(direct.sunrise, shared.sunrise);
    EXPECT_EQ(direct.sunset, shared.sunset);
    EXPECT_EQ(direct.hourAngle(-18, false), shared.hourAngle(-18, false));
}

// A day's sunrise and sunset are solved in the processor's vectors, a single altitude in scalar
// code: the same operations, the same bits, poles and polar days included.
TEST(SolarDay, VectorsAndScalarCodeGiveTheSameBits)
{
    // NaNs count as equal whatever their payload; other values are compared by bits, which also
    // tells 0.0 from -0.0.
    const auto same = [](double a, double b) {
        return std::isnan(a) ? std::isnan(b) : std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    };
    // This has to be the very altitude SolarDay uses for sunrise and sunset, or the bits below
    // would differ.
    constexpr double horizon = -50.0 / 60.0;
    int events = 0;
    for (DateComponents d{2025, 1, 1}; d.year == 2025; d = addDays(d, 7)) {
        for (double lat = -90; lat <= 90; lat += 2.5) {
            for (double lon = -180; lon <= 180; lon += 45) {
                const SolarDay day(d, {lat, lon});
                ASSERT_TRUE(same(day.sunrise, day.hourAngle(horizon, false))) << lat << ", " << lon;
                ASSERT_TRUE(same(day.sunset, day.hourAngle(horizon, true))) << lat << ", " << lon;
                events += 2;
            }
        }
    }
    // Guards against loops that end early: 53 weekly dates from 1 January to 31 December, 73
    // latitudes, 9 longitudes, two events each.
    EXPECT_EQ(events, 53 * 73 * 9 * 2);
}

TEST(SolarDay, PolarDayAndNightGiveNaNButAlwaysATransit)
{
    const SolarDay summer({2025, 6, 21}, {70, 20});
    EXPECT_TRUE(std::isnan(summer.sunrise));
    EXPECT_TRUE(std::isnan(summer.sunset));
    EXPECT_FALSE(std::isnan(summer.transit));
    EXPECT_FALSE(hasSunriseAndSunset(summer));

    const SolarDay winter({2025, 12, 21}, {70, 20});
    EXPECT_TRUE(std::isnan(winter.sunrise));
    EXPECT_TRUE(std::isnan(winter.sunset));
    // At noon the sun stands near 90 - 70 - 23.4 = -3.4°, too low to rise yet above -18°, and at
    // midnight it is near -43.4°, so it crosses -18° twice.
    EXPECT_FALSE(std::isnan(winter.hourAngle(-18, false))); // still reaches 18° below the horizon
    EXPECT_FALSE(std::isnan(winter.hourAngle(-18, true)));
}

TEST(HourParts, SplitsAndDropsTheFractionOfASecond)
{
    // 0.390251 h is 23.415 minutes, and 0.415 minutes is 24.9 seconds, cut to 24 rather than
    // rounded to 25.
    const HourParts p(18.390251);
    EXPECT_EQ(p.hours, 18);
    EXPECT_EQ(p.minutes, 23);
    EXPECT_EQ(p.seconds, 24);
    EXPECT_EQ(test::utc(p.utcDate({2025, 6, 21})), "2025-06-21 18:23:24.000");
    // Hours outside 0 to 24 carry into the neighbouring date, here across the year's end and below
    // back into February.
    EXPECT_EQ(test::utc(HourParts(25.5).utcDate({2025, 12, 31})), "2026-01-01 01:30:00.000");
    EXPECT_EQ(test::utc(HourParts(-0.25).utcDate({2025, 3, 1})), "2025-02-28 23:45:00.000");
    EXPECT_FALSE(HourParts(std::nan("")).utcDate({2025, 3, 1}).isValid());
}

TEST(SeasonAdjustedTwilight, EquatorIsSeventyFiveMinutesAllYear)
{
    const Instant sunrise = Instant::fromMs(1'750'000'000'000);
    for (int day = 1; day <= 365; ++day)
        ASSERT_EQ(seasonAdjustedMorningTwilight(0, day, 2025, sunrise).ms(), sunrise.ms() - 75 * 60'000) << day;
}

TEST(SeasonAdjustedTwilight, SouthIsShiftedByHalfAYear)
{
    const Instant t = Instant::fromMs(1'750'000'000'000);
    // Day 355 (December solstice) in the north equals day 172 (June solstice) in the south.
    EXPECT_EQ(seasonAdjustedMorningTwilight(40, 355, 2025, t).ms(), seasonAdjustedMorningTwilight(-40, 172, 2025, t).ms());
    EXPECT_EQ(seasonAdjustedEveningTwilight(40, 355, 2025, t, Shafaq::General).ms(),
              seasonAdjustedEveningTwilight(-40, 172, 2025, t, Shafaq::General).ms());
    // Day 172 is 182 days after the solstice in the north but 0 in the south, so this fails if the
    // sign of the latitude is ignored.
    EXPECT_NE(seasonAdjustedMorningTwilight(40, 172, 2025, t).ms(), seasonAdjustedMorningTwilight(-40, 172, 2025, t).ms());
}

TEST(SeasonAdjustedTwilight, ShafaqCurvesAtTheSolstice)
{
    // dyy = 0: the first anchor, a, of each curve; whole seconds, halves toward later.
    const Instant sunset = Instant::fromMs(0);
    const double lat = 55;
    EXPECT_EQ(seasonAdjustedEveningTwilight(lat, 355, 2025, sunset, Shafaq::General).ms(), 6'036'000);
    EXPECT_EQ(seasonAdjustedEveningTwilight(lat, 355, 2025, sunset, Shafaq::Ahmer).ms(), 4'764'000);
    // At dyy 183 the curve is at d: Abyad's d is 1.488 per degree, not 1.488/55.
    const int juneSolsticePlus = 172 + 1; // day 173 of 2025: dyy 183
    EXPECT_EQ(daysSinceSolstice(juneSolsticePlus, 2025, lat), 183);
    // 1.488 * 55 = 81.84 minutes on top of 75 makes 156.84, or 9410.4 seconds, rounded to 9410.
    EXPECT_EQ(seasonAdjustedEveningTwilight(lat, juneSolsticePlus, 2025, sunset, Shafaq::Abyad).ms(),
              9'410'000); // 156.84 minutes
    // An invalid sunset stays invalid instead of becoming a plausible time.
    EXPECT_FALSE(seasonAdjustedEveningTwilight(lat, 1, 2025, Instant::invalid(), Shafaq::General).isValid());
}
