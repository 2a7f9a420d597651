// SPDX-License-Identifier: GPL-3.0-or-later
// The fit against timetables the engine itself publishes: known parameters, then the habits of
// printed timetables (rounding up, a typo, a clock change missed).
#include "engine/timetablefit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace noorvale;

namespace {

constexpr std::int64_t HOUR_MS = 3600 * 1000;

UtcOffset fixedZone(int hours)
{
    return [hours](std::int64_t) { return hours * 3600; };
}

// A zone with daylight saving time between two instants (UTC).
UtcOffset summerTime(int standardHours, std::int64_t fromUtc, std::int64_t untilUtc)
{
    return [=](std::int64_t ms) { return (standardHours + (ms >= fromUtc && ms < untilUtc ? 1 : 0)) * 3600; };
}

std::int64_t utcMs(DateComponents d, int hour) { return startOfDayUtc(d).ms() + hour * HOUR_MS; }

// New York 2027: EDT from 14 March, 07:00 UTC, to 7 November, 06:00 UTC.
const UtcOffset newYork = summerTime(-5, utcMs({2027, 3, 14}, 7), utcMs({2027, 11, 7}, 6));
// London 2027: BST from 28 March to 31 October, 01:00 UTC both.
const UtcOffset london = summerTime(0, utcMs({2027, 3, 28}, 1), utcMs({2027, 10, 31}, 1));

std::vector<CalculationParameters> allPresets()
{
    using namespace CalculationMethod;
    return {NorthAmerica(), MuslimWorldLeague(), Egyptian(), UmmAlQura(), Karachi(), Turkey(),
            Dubai(),        Kuwait(),            Qatar(),    Singapore(), Tehran(),  MoonsightingCommittee()};
}

std::size_t presetIndex(std::string_view name)
{
    const std::vector<CalculationParameters> presets = allPresets();
    for (std::size_t i = 0; i < presets.size(); ++i)
        if (presets[i].method == name)
            return i;
    ADD_FAILURE() << "no preset " << name;
    return 0;
}

// How a timetable rounds a prayer: to the nearest minute as the engine does, or up, as a careful
// timetable rounds a prayer's start: the engine's rounding up, to the start of the next minute.
enum class Round { Engine, Up };

int minuteOfDay(std::int64_t minutes) { return static_cast<int>(((minutes % 1440) + 1440) % 1440); }

// The clock times a timetable made with these parameters prints.
std::vector<PublishedDay> publish(Coordinates place, DateComponents first, int days, const CalculationParameters &p,
                                  const UtcOffset &zone, std::array<Round, 6> rounding = {})
{
    CalculationParameters unrounded = p;
    unrounded.rounding = Rounding::None;
    PrayerTimesRun run(place, first, p), exact(place, first, unrounded);
    std::vector<PublishedDay> out;
    for (int i = 0; i < days; ++i, run.advance(), exact.advance()) {
        PublishedDay day{run.today().date, {}};
        const std::int64_t midnight = startOfDayUtc(day.date).ms();
        for (std::size_t k = 0; k < 6; ++k) {
            const Prayer prayer = static_cast<Prayer>(k);
            const Instant t = (rounding[k] == Round::Engine ? run.today() : exact.today()).timeForPrayer(prayer);
            if (!t.isValid())
                continue;
            const std::int64_t local = t.ms() + 1000LL * zone(t.ms()) - midnight;
            const std::int64_t minutes = rounding[k] == Round::Up ? local / 60000 + 1 : local / 60000;
            day.minutes[k] = minuteOfDay(minutes);
        }
        out.push_back(day);
    }
    return out;
}

FitResult fit(Coordinates place, const std::vector<PublishedDay> &days, const UtcOffset &zone,
              std::vector<CalculationParameters> methods = allPresets())
{
    return fitTimetable({place, days, zone, std::move(methods)});
}

// Every outlier as "2027-03-05 asr 15:12/15:21", for messages and comparisons.
std::vector<std::string> outliers(const FitResult &r, bool withShifted = true)
{
    static constexpr std::array<const char *, 6> keys = {"fajr", "sunrise", "dhuhr", "asr", "maghrib", "isha"};
    std::vector<std::string> out;
    for (const FitOutlier &o : r.outliers)
        if (withShifted || !o.inClockShift)
            out.push_back(isoDateText(o.date) + " " + keys[static_cast<std::size_t>(o.prayer)] + " " + clockText(o.published)
                          + "/" + (o.computed ? clockText(*o.computed) : "none"));
    return out;
}

// Runs the fitted record again and counts what it reproduces, independently of the fit's own
// bookkeeping.
int reproducedExactly(Coordinates place, const std::vector<PublishedDay> &days, const CalculationParameters &p,
                      const UtcOffset &zone)
{
    int same = 0;
    for (const PublishedDay &day : days) {
        const PrayerTimes t(place, day.date, p);
        const std::int64_t midnight = startOfDayUtc(day.date).ms();
        for (std::size_t k = 0; k < 6; ++k) {
            const Instant at = t.timeForPrayer(static_cast<Prayer>(k));
            if (day.minutes[k] && at.isValid()) {
                const std::int64_t local = at.ms() + 1000LL * zone(at.ms()) - midnight;
                same += minuteOfDay(local / 60000) == *day.minutes[k];
            }
        }
    }
    return same;
}

int timesIn(const std::vector<PublishedDay> &days)
{
    int n = 0;
    for (const PublishedDay &d : days)
        for (const auto &m : d.minutes)
            n += m.has_value();
    return n;
}

} // namespace

struct Known
{
    const char *name;
    Coordinates place;
    DateComponents first;
    int days;
    std::string_view preset;
    Madhab madhab;
    std::optional<HighLatitudeRule> rule; // none: the one recommended there
    PrayerAdjustments adjust;             // the timetable's own minutes
    std::array<Round, 6> rounding;
    UtcOffset zone;
    PrayerAdjustments expected; // what the fit must find: the minutes, and + 0.5 where rounded up
};

TEST(TimetableFit, RecoversTheParametersTheTimetableWasMadeWith)
{
    constexpr Round E = Round::Engine, U = Round::Up;
    const std::vector<Known> cases = {
        {"Houston, ISNA", {29.7604, -95.3698}, {2027, 1, 1}, 31, "NorthAmerica", Madhab::Shafi, {}, {},
         {E, E, E, E, E, E}, fixedZone(-6), {}},
        // (Dhuhr +4 on Karachi's +1 would be the Moonsighting Committee's +5 there: as good a choice.)
        {"Karachi, Hanafi, offsets, cautious rounding", {24.8607, 67.0011}, {2027, 2, 1}, 28, "Karachi",
         Madhab::Hanafi, {}, {.fajr = 2, .dhuhr = 2, .isha = 3}, {U, E, U, U, U, U}, fixedZone(5),
         {.fajr = 2.5, .dhuhr = 2.5, .asr = 0.5, .maghrib = 0.5, .isha = 3.5}},
        // Whole minutes of caution on a preset are kept, not taken for angles of its own.
        {"Birmingham, Alabama, MWL with minutes of caution", {33.5186, -86.8104}, {2027, 11, 1}, 30,
         "MuslimWorldLeague", Madhab::Shafi, {}, {.fajr = 10, .isha = 5}, {E, E, E, E, E, E}, fixedZone(-6),
         {.fajr = 10, .isha = 5}},
        {"Makkah, Umm al-Qura", {21.4225, 39.8262}, {2027, 4, 1}, 30, "UmmAlQura", Madhab::Shafi, {}, {},
         {E, E, E, E, E, E}, fixedZone(3), {}},
        {"Istanbul, Diyanet", {41.0082, 28.9784}, {2027, 5, 1}, 31, "Turkey", Madhab::Shafi, {}, {.maghrib = -1},
         {E, E, E, E, E, E}, fixedZone(3), {.maghrib = -1}},
        {"Jakarta, Singapore rounds up", {-6.2088, 106.8456}, {2027, 7, 1}, 31, "Singapore", Madhab::Shafi, {}, {},
         {E, E, E, E, E, E}, fixedZone(7), {}},
        {"Tehran, Maghrib by its angle", {35.6892, 51.389}, {2027, 9, 1}, 30, "Tehran", Madhab::Shafi, {}, {},
         {E, E, E, E, E, E}, fixedZone(3) /* no longer on summer time */, {}},
        {"Aberdeen in June, Moonsighting Committee", {57.1497, -2.0943}, {2027, 6, 1}, 30, "MoonsightingCommittee",
         Madhab::Shafi, {}, {}, {E, E, E, E, E, E}, fixedZone(1), {}},
        {"Oslo in May, twilight angle rule", {59.9139, 10.7522}, {2027, 5, 1}, 31, "MuslimWorldLeague",
         Madhab::Shafi, HighLatitudeRule::TwilightAngle, {}, {E, E, E, E, E, E}, fixedZone(2), {}},
    };
    for (const Known &c : cases) {
        SCOPED_TRACE(c.name);
        CalculationParameters p = allPresets()[presetIndex(c.preset)];
        p.madhab = c.madhab;
        p.highLatitudeRule = c.rule.value_or(recommendedHighLatitudeRule(c.place));
        p.adjustments = c.adjust;
        const std::vector<PublishedDay> days = publish(c.place, c.first, c.days, p, c.zone, c.rounding);
        const FitResult r = fit(c.place, days, c.zone);

        EXPECT_EQ(r.method, presetIndex(c.preset)) << allPresets()[r.method].method.view();
        EXPECT_EQ(r.madhab, c.madhab);
        if (c.rule) {
            EXPECT_EQ(r.highLatitudeRule, *c.rule);
        }
        EXPECT_FALSE(r.own.any()) << "a preset fits";
        // Rounding up is half a minute more under the engine's rounding to the nearest minute.
        const auto near = [](double found, double expected) { return found == expected; };
        EXPECT_PRED2(near, r.adjustments.fajr, c.expected.fajr);
        EXPECT_EQ(r.adjustments.sunrise, 0);
        EXPECT_PRED2(near, r.adjustments.dhuhr, c.expected.dhuhr);
        EXPECT_PRED2(near, r.adjustments.asr, c.expected.asr);
        EXPECT_PRED2(near, r.adjustments.maghrib, c.expected.maghrib);
        EXPECT_PRED2(near, r.adjustments.isha, c.expected.isha);

        EXPECT_EQ(r.days, c.days);
        EXPECT_EQ(r.published, timesIn(days));
        EXPECT_EQ(r.exact, r.published) << testing::PrintToString(outliers(r));
        EXPECT_EQ(r.within1Minute, r.published);
        EXPECT_TRUE(r.outliers.empty()) << testing::PrintToString(outliers(r));
        EXPECT_TRUE(r.clockShifts.empty());
        EXPECT_EQ(reproducedExactly(c.place, days, r.parameters, c.zone), r.published);
    }
}

TEST(TimetableFit, ATypoAndAnIrregularDayAreOutliersAndMoveNothing)
{
    const Coordinates place{33.5731, -7.5898}; // Casablanca
    CalculationParameters p = CalculationMethod::MuslimWorldLeague();
    p.adjustments = {.fajr = 1, .maghrib = 3};
    std::vector<PublishedDay> days = publish(place, {2027, 3, 1}, 31, p, fixedZone(1));
    // A typo (19:52 for 18:52) and a day whose Isha the mosque moved by two minutes.
    *days[9][Prayer::Maghrib] += 60;
    *days[20][Prayer::Isha] += 2;
    // One day's Asr a minute early: within a minute, so no outlier.
    *days[4][Prayer::Asr] -= 1;

    const FitResult r = fit(place, days, fixedZone(1));
    EXPECT_EQ(r.method, presetIndex("MuslimWorldLeague"));
    EXPECT_EQ(r.adjustments.fajr, 1);
    EXPECT_EQ(r.adjustments.maghrib, 3);
    EXPECT_EQ(r.adjustments.isha, 0);
    EXPECT_EQ(r.adjustments.asr, 0);
    ASSERT_EQ(r.outliers.size(), 2u) << testing::PrintToString(outliers(r));
    const FitOutlier &typo = r.outliers[0], &moved = r.outliers[1];
    EXPECT_EQ(typo.date, (DateComponents{2027, 3, 10}));
    EXPECT_EQ(typo.prayer, Prayer::Maghrib);
    EXPECT_EQ(typo.published, *days[9][Prayer::Maghrib]);
    EXPECT_EQ(typo.computed, *days[9][Prayer::Maghrib] - 60);
    EXPECT_FALSE(typo.inClockShift) << "one time off by an hour is no clock change";
    EXPECT_EQ(moved.date, (DateComponents{2027, 3, 21}));
    EXPECT_EQ(moved.prayer, Prayer::Isha);
    EXPECT_EQ(moved.computed, *days[20][Prayer::Isha] - 2);
    EXPECT_EQ(r.within1Minute, r.published - 2);
    EXPECT_EQ(r.exact, r.published - 3);
    EXPECT_TRUE(r.clockShifts.empty());
    // Every published time has its residual.
    ASSERT_EQ(r.residuals.size(), days.size());
    EXPECT_EQ(r.residuals[9].times[static_cast<std::size_t>(Prayer::Maghrib)].residual, 60);
    EXPECT_EQ(r.residuals[4].times[static_cast<std::size_t>(Prayer::Asr)].residual, -1);
    EXPECT_EQ(r.residuals[0].times[static_cast<std::size_t>(Prayer::Fajr)].residual, 0);
}

TEST(TimetableFit, ATimetableMadeAStreetAwayKeepsItsSettings)
{
    // The mosque's own coordinates a couple of kilometres from the place given: every time a few
    // seconds off, so which of them round to the next minute is chance. The settings stay plain.
    struct Case
    {
        const char *name;
        Coordinates mosque, place;
        CalculationParameters params;
        UtcOffset zone;
    };
    CalculationParameters mwl = CalculationMethod::MuslimWorldLeague();
    mwl.adjustments = {.fajr = 1, .maghrib = 3};
    CalculationParameters isna = CalculationMethod::NorthAmerica();
    isna.madhab = Madhab::Hanafi;
    isna.adjustments = {.isha = 5};
    const std::vector<Case> cases = {
        {"Casablanca", {33.5731, -7.5898}, {33.5883, -7.6114}, mwl, fixedZone(1)},
        {"Chicago", {41.8781, -87.6298}, {41.86, -87.65}, isna, fixedZone(-6)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<PublishedDay> days = publish(c.mosque, {2027, 1, 10}, 31, c.params, c.zone);
        const FitResult r = fit(c.place, days, c.zone);
        EXPECT_EQ(allPresets()[r.method].method, c.params.method.view());
        EXPECT_EQ(r.madhab, c.params.madhab);
        EXPECT_FALSE(r.own.any());
        EXPECT_EQ(r.adjustments.fajr, c.params.adjustments.fajr);
        EXPECT_EQ(r.adjustments.dhuhr, 0);
        EXPECT_EQ(r.adjustments.asr, 0);
        EXPECT_EQ(r.adjustments.maghrib, c.params.adjustments.maghrib);
        EXPECT_EQ(r.adjustments.isha, c.params.adjustments.isha);
        EXPECT_EQ(r.within1Minute, r.published);
        EXPECT_GT(r.exact, r.published * 8 / 10);
    }
}

TEST(TimetableFit, MethodsThatAgreeAtThePlaceAreEquallyGood)
{
    // London in June: the Sun never sinks 17° below the horizon, so every method of these angles
    // sets Fajr and Isha by the seventh of the night, and the three give the same times.
    const Coordinates place{51.5074, -0.1278};
    using namespace CalculationMethod;
    const std::vector<CalculationParameters> agreeing = {MuslimWorldLeague(), Karachi(), Egyptian()};
    CalculationParameters p = Karachi();
    p.highLatitudeRule = HighLatitudeRule::SeventhOfTheNight;
    const std::vector<PublishedDay> days = publish(place, {2027, 6, 1}, 30, p, london);

    for (const bool reversed : {false, true}) {
        std::vector<CalculationParameters> methods = agreeing;
        if (reversed)
            std::reverse(methods.begin(), methods.end());
        const FitResult r = fit(place, days, london, methods);
        SCOPED_TRACE(std::string(methods[r.method].method.view()));
        // Judged by the times: each choice reproduces every one, with no offsets of its own.
        EXPECT_EQ(r.exact, r.published);
        EXPECT_TRUE(r.outliers.empty());
        EXPECT_EQ(r.adjustments.fajr, 0);
        EXPECT_EQ(r.adjustments.isha, 0);
        EXPECT_EQ(reproducedExactly(place, days, r.parameters, london), r.published);
        // Of equals, the first offered is taken.
        EXPECT_EQ(r.method, 0u);
    }
    // Among all twelve, one of the three (or another that agrees) is taken, never a worse one.
    const FitResult all = fit(place, days, london);
    EXPECT_EQ(all.exact, all.published) << allPresets()[all.method].method.view();
}

TEST(TimetableFit, AnglesOfItsOwnWhereNoPresetFits)
{
    // Fajr at 16° and Isha 75 minutes after sunset: no preset has either.
    const Coordinates place{40.4168, -3.7038}; // Madrid
    CalculationParameters p = CalculationMethod::MuslimWorldLeague();
    p.fajrAngle = 16;
    p.ishaInterval = 75;
    p.methodAdjustments = {};
    std::vector<PublishedDay> days = publish(place, {2027, 1, 1}, 62, p, fixedZone(1));
    *days[30][Prayer::Fajr] += 10; // a typo

    const FitResult r = fit(place, days, fixedZone(1));
    ASSERT_TRUE(r.own.fajr.has_value());
    EXPECT_NEAR(*r.own.fajr, 16, 0.11);
    EXPECT_NEAR(r.adjustments.fajr, 0, 0.5);
    // Isha is sunset plus a whole number of minutes: an interval, or a preset with one and an offset.
    const CalculationParameters &chosen = r.parameters;
    ASSERT_GT(chosen.ishaInterval, 0);
    EXPECT_NEAR(chosen.ishaInterval + r.adjustments.isha, 75, 0.01);
    EXPECT_EQ(outliers(r), std::vector<std::string>{"2027-01-31 fajr " + clockText(*days[30][Prayer::Fajr]) + "/"
                                                    + clockText(*days[30][Prayer::Fajr] - 10)});
    EXPECT_EQ(r.exact, r.published - 1);
    EXPECT_EQ(reproducedExactly(place, days, r.parameters, fixedZone(1)), r.published - 1);

    // An Isha angle of its own, on a method with an interval for Isha. (Two months again: over
    // one, 12° and Tehran's 14° less ten minutes differ in a time or two, which may be chance.)
    CalculationParameters q = CalculationMethod::UmmAlQura();
    q.ishaInterval = 0;
    q.ishaAngle = 12;
    const std::vector<PublishedDay> angled = publish(place, {2027, 1, 1}, 62, q, fixedZone(1));
    const FitResult s = fit(place, angled, fixedZone(1));
    EXPECT_EQ(s.exact, s.published) << testing::PrintToString(outliers(s));
    ASSERT_TRUE(s.own.isha.has_value());
    EXPECT_NEAR(*s.own.isha, 12, 0.11);
    EXPECT_EQ(s.parameters.ishaInterval, 0);
}

TEST(TimetableFit, ATimetableThatMissesTheClockChangeIsOneShiftNotThirtyOutliers)
{
    const Coordinates place{40.7128, -74.006}; // New York
    CalculationParameters p = CalculationMethod::NorthAmerica();
    p.adjustments = {.isha = 2};
    // The whole of March in standard time: after the change on the 14th, 18 days an hour behind.
    const std::vector<PublishedDay> standard = publish(place, {2027, 3, 1}, 31, p, fixedZone(-5));
    std::vector<PublishedDay> days = standard;
    *days[25][Prayer::Asr] += 7; // a typo among the shifted days

    const FitResult r = fit(place, days, newYork);
    EXPECT_EQ(r.method, presetIndex("NorthAmerica"));
    EXPECT_EQ(r.adjustments.isha, 2) << "the offsets of the days that follow the clock, not an hour's";
    EXPECT_EQ(r.adjustments.fajr, 0);
    ASSERT_EQ(r.clockShifts.size(), 1u);
    EXPECT_EQ(r.clockShifts[0].first, (DateComponents{2027, 3, 14}));
    EXPECT_EQ(r.clockShifts[0].last, (DateComponents{2027, 3, 31}));
    EXPECT_EQ(r.clockShifts[0].minutes, -60);
    EXPECT_EQ(r.within1Minute, 13 * 6 - 0);
    EXPECT_EQ(outliers(r, false), std::vector<std::string>{"2027-03-26 asr " + clockText(*days[25][Prayer::Asr]) + "/"
                                                           + clockText(*standard[25][Prayer::Asr] + 60)});
    EXPECT_EQ(r.outliers.size(), 18u * 6u);

    // London, a timetable that changes its clock a week late.
    CalculationParameters m = CalculationMethod::MuslimWorldLeague();
    m.highLatitudeRule = HighLatitudeRule::SeventhOfTheNight;
    const Coordinates city{51.5074, -0.1278};
    const UtcOffset late = summerTime(0, utcMs({2027, 4, 4}, 1), utcMs({2027, 10, 31}, 1));
    const std::vector<PublishedDay> lateDays = publish(city, {2027, 3, 15}, 31, m, late);
    const FitResult l = fit(city, lateDays, london);
    EXPECT_EQ(l.method, presetIndex("MuslimWorldLeague"));
    ASSERT_EQ(l.clockShifts.size(), 1u);
    EXPECT_EQ(l.clockShifts[0].first, (DateComponents{2027, 3, 28}));
    EXPECT_EQ(l.clockShifts[0].last, (DateComponents{2027, 4, 3}));
    EXPECT_EQ(l.clockShifts[0].minutes, -60);
    EXPECT_EQ(outliers(l, false), std::vector<std::string>{});
    EXPECT_EQ(l.within1Minute, l.published - 7 * 6);
}

TEST(TimetableFit, MissingTimesAndGapsBetweenDates)
{
    const Coordinates place{-33.8688, 151.2093}; // Sydney
    CalculationParameters p = CalculationMethod::MuslimWorldLeague();
    p.adjustments = {.dhuhr = 4};
    std::vector<PublishedDay> days = publish(place, {2027, 8, 1}, 31, p, fixedZone(10));
    for (PublishedDay &d : days)
        d[Prayer::Sunrise].reset(); // no sunrise column
    days[3][Prayer::Isha].reset();
    days.erase(days.begin() + 10, days.begin() + 15); // a gap of five days
    std::reverse(days.begin(), days.end());           // and out of order

    const FitResult r = fit(place, days, fixedZone(10));
    EXPECT_EQ(r.method, presetIndex("MuslimWorldLeague"));
    EXPECT_EQ(r.adjustments.dhuhr, 4);
    EXPECT_EQ(r.days, 26);
    EXPECT_EQ(r.published, 26 * 5 - 1);
    EXPECT_EQ(r.exact, r.published);
    ASSERT_EQ(r.residuals.size(), 26u);
    EXPECT_EQ(r.residuals.front().date, (DateComponents{2027, 8, 1}));
    EXPECT_FALSE(r.residuals.front().times[static_cast<std::size_t>(Prayer::Sunrise)].published);
    EXPECT_TRUE(r.residuals.front().times[static_cast<std::size_t>(Prayer::Sunrise)].computed);
}

TEST(TimetableFit, IshaAfterMidnightOnTheTimetableOfThePreviousDay)
{
    // Helsinki in late May: Isha by the seventh of the night comes after midnight.
    const Coordinates place{60.1699, 24.9384};
    CalculationParameters p = CalculationMethod::MuslimWorldLeague();
    p.highLatitudeRule = HighLatitudeRule::MiddleOfTheNight;
    const std::vector<PublishedDay> days = publish(place, {2027, 6, 10}, 14, p, fixedZone(3));
    ASSERT_LT(*days[0][Prayer::Isha], 120) << "the case needs an Isha after midnight";
    const FitResult r = fit(place, days, fixedZone(3));
    EXPECT_EQ(r.exact, r.published) << testing::PrintToString(outliers(r));
    EXPECT_EQ(r.highLatitudeRule, HighLatitudeRule::MiddleOfTheNight);
}
