// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/prayertimes.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace noorvale;
using test::hm;
using test::utc;

namespace {
// Computes whole days of prayer times for a few places and compares them as UTC text or instants.
// The path under test runs from the day's solar events through the bounds for short nights and the
// minute adjustments to rounding, with polar resolution swapping in substitute days where there is
// no sunrise. SunnahTimes builds on a finished day, and PrayerTimesRun has to give the same days
// in sequence. Since the clock is UTC, Houston's evening prayers carry the next date. The last
// tests sweep high latitudes for times on the wrong side of noon.
constexpr Coordinates houston{29.7604, -95.3698};
constexpr DateComponents june21{2025, 6, 21};

// A preset with the high-latitude rule recommended for the place, as the program builds it.
CalculationParameters forPlace(CalculationParameters p, Coordinates place)
{
    // This replaces whatever rule the preset had. The parameter is a copy, so the caller's record
    // stays as it was.
    p.highLatitudeRule = recommendedHighLatitudeRule(place);
    return p;
}

// Forces a rule whatever the latitude, so that London, which at 51.5° would be recommended the
// seventh, can also be tried with the middle of the night.
CalculationParameters withRule(CalculationParameters p, HighLatitudeRule rule)
{
    p.highLatitudeRule = rule;
    return p;
}
} // namespace

TEST(PrayerTimes, DefaultPlaceAndMethodOnTheSolstice)
{
    const PrayerTimes t(houston, june21, forPlace(CalculationMethod::NorthAmerica(), houston));
    // The 15° angle is reached at 10.059144 h, which is 10:03:32, and 32 seconds round up.
    EXPECT_EQ(utc(t.fajr), "2025-06-21 10:04:00.000");
    EXPECT_EQ(utc(t.sunrise), "2025-06-21 11:22:00.000");
    EXPECT_EQ(utc(t.dhuhr), "2025-06-21 18:24:00.000"); // transit 18:23:24 + 1 min = 18:24:24, rounded down
    EXPECT_EQ(utc(t.asr), "2025-06-21 21:58:00.000");
    EXPECT_EQ(utc(t.sunset), "2025-06-22 01:25:00.000");
    // This preset has no Maghrib angle and no Maghrib adjustment, so the time equals sunset.
    EXPECT_EQ(utc(t.maghrib), "2025-06-22 01:25:00.000");
    EXPECT_EQ(utc(t.isha), "2025-06-22 02:43:00.000");
    EXPECT_EQ(t.date, june21);
}

TEST(PrayerTimes, PresetsOnTheSolsticeAtHouston)
{
    const PrayerTimes ummAlQura(houston, june21, CalculationMethod::UmmAlQura());
    EXPECT_EQ(hm(ummAlQura.isha), "02:55"); // sunset 01:25:12 + 90 min
    // No minute is added for this method, so 18:23:24 simply rounds down.
    EXPECT_EQ(hm(ummAlQura.dhuhr), "18:23");

    const PrayerTimes tehran(houston, june21, CalculationMethod::Tehran());
    EXPECT_EQ(hm(tehran.maghrib), "01:45"); // the 4.5° time, before Isha
    EXPECT_EQ(hm(tehran.isha), "02:37");

    const PrayerTimes singapore(houston, june21, CalculationMethod::Singapore());
    // 18:23:24 plus the preset's one minute is 18:24:24, and rounding up takes it to 18:25 where
    // nearest would give 18:24.
    EXPECT_EQ(hm(singapore.dhuhr), "18:25");
    EXPECT_EQ(hm(singapore.maghrib), "01:26"); // rounded up

    const PrayerTimes turkey(houston, june21, CalculationMethod::Turkey());
    // 11:21:36 less 7 minutes is 11:14:36, which rounds up.
    EXPECT_EQ(hm(turkey.sunrise), "11:15"); // −7 minutes
}

TEST(PrayerTimes, MoonsightingCommitteeNorthOf55UsesOneSeventhOfTheNight)
{
    const Coordinates aberdeen{57, -2};
    const SolarDay solar(june21, aberdeen);
    // The unrounded events are pinned first because the expected times further down are worked out
    // from them.
    EXPECT_EQ(utc(HourParts(solar.sunrise).utcDate(june21)), "2025-06-21 03:13:08.000");
    EXPECT_EQ(utc(HourParts(solar.sunset).utcDate(june21)), "2025-06-21 21:06:35.000");
    // The night runs from today's sunset to tomorrow's sunrise, so this later sunrise sets its
    // length: 21:06:35 to 03:13:24 is 6 h 6 min 49 s, or 22009 s. Using today's 03:13:08 would
    // make it 16 s too short.
    EXPECT_EQ(utc(HourParts(SolarDay({2025, 6, 22}, aberdeen).sunrise).utcDate({2025, 6, 22})).substr(11), "03:13:24.000");

    const PrayerTimes t(aberdeen, june21, forPlace(CalculationMethod::MoonsightingCommittee(), {57, -2}));
    // Both twilight times below keep a fraction of a second. Rounding moves an instant by whole
    // seconds only, so 02:20:43.857 plus 17 s becomes 02:21:00.857.
    EXPECT_EQ(t.calculationParameters.highLatitudeRule, HighLatitudeRule::SeventhOfTheNight);
    // night = 22009 s; sunrise − night/7 = 02:20:43.857 beats the seasonal 01:08:38
    EXPECT_EQ(utc(t.fajr), "2025-06-21 02:21:00.857");
    // sunset + night/7 = 21:58:59.142 is earlier than the seasonal 22:27:36
    EXPECT_EQ(utc(t.isha), "2025-06-21 21:59:00.142");
    // Sunset 21:06:35 plus the preset's 3 minutes is 21:09:35, which rounds up.
    EXPECT_EQ(utc(t.maghrib), "2025-06-21 21:10:00.000");
    EXPECT_EQ(utc(t.dhuhr), "2025-06-21 12:15:00.000");
}

TEST(PrayerTimes, MoonsightingCommitteeSouthOf55UsesTheSeasonalBounds)
{
    // Just under 55° the seventh of the night no longer applies and the seasonal curves set both
    // times, although the recommended rule is still the seventh.
    const PrayerTimes t({54.99, -2}, june21, forPlace(CalculationMethod::MoonsightingCommittee(), {54.99, -2}));
    EXPECT_EQ(hm(t.fajr), "01:26");
    EXPECT_EQ(hm(t.isha), "22:12");
}

TEST(PrayerTimes, NightPortionsWhereTheSunStaysAboveEighteenDegrees)
{
    const Coordinates london{51.5074, -0.1278};
    // London's midnight Sun is only 90 − 51.5 − 23.4 = 15.1° below the horizon, so neither the 18°
    // of Fajr nor the 17° of Isha is reached and both times come from the night's seventh.
    const PrayerTimes t(london, june21, withRule(CalculationMethod::MuslimWorldLeague(), HighLatitudeRule::SeventhOfTheNight));
    EXPECT_EQ(hm(t.fajr), "02:40");
    EXPECT_EQ(hm(t.isha), "21:25");
}

// The record says when the rule's share of the night, not the angle, set Fajr or Isha.
TEST(PrayerTimes, TellsWhenTheNightPortionSetTheTime)
{
    const Coordinates london{51.5074, -0.1278};
    const DateComponents december21{2025, 12, 21};
    struct Case
    {
        const char *what;
        Coordinates place;
        DateComponents date;
        CalculationParameters params;
        // The expected flags: true where the share of the night set the time, false where an
        // angle, an interval or a seasonal curve did.
        bool fajr, isha;
    };
    // The interval row shows that the flags are independent: its Fajr angle of 18.5° is out of
    // reach in June, while its Isha is a fixed 90 minutes after sunset and needs no bound.
    const Case cases[] = {
        {"London in June, seventh", london, june21,
         withRule(CalculationMethod::MuslimWorldLeague(), HighLatitudeRule::SeventhOfTheNight), true, true},
        {"London in June, middle", london, june21,
         withRule(CalculationMethod::MuslimWorldLeague(), HighLatitudeRule::MiddleOfTheNight), true, true},
        {"London in December: the angles are reached", london, december21,
         withRule(CalculationMethod::MuslimWorldLeague(), HighLatitudeRule::SeventhOfTheNight), false, false},
        {"Houston in June", houston, june21, forPlace(CalculationMethod::NorthAmerica(), houston), false, false},
        {"an Isha interval has no bound", london, june21,
         withRule(CalculationMethod::UmmAlQura(), HighLatitudeRule::SeventhOfTheNight), true, false},
        {"the Moonsighting Committee's seasonal bounds are its own", london, june21,
         forPlace(CalculationMethod::MoonsightingCommittee(), london), false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const PrayerTimes t(c.place, c.date, c.params);
        EXPECT_EQ(t.fajrByNightPortion, c.fajr);
        EXPECT_EQ(t.ishaByNightPortion, c.isha);
    }
}

TEST(PrayerTimes, PolarDayAndPolarNightUnresolved)
{
    const Coordinates tromso{70, 20};
    const PrayerTimes summer(tromso, june21, CalculationMethod::MuslimWorldLeague());
    // Fajr and Isha are lost too, even with the middle-of-the-night rule, because a share of the
    // night needs a sunset and a sunrise to measure it.
    for (Instant i : {summer.sunrise, summer.sunset, summer.maghrib, summer.fajr, summer.isha})
        EXPECT_FALSE(i.isValid());
    // Dhuhr depends on the transit alone and Asr on a shadow cast by a Sun that is up, so both
    // survive polar day.
    EXPECT_EQ(hm(summer.dhuhr), "10:43");
    EXPECT_EQ(hm(summer.asr), "15:55");

    const PrayerTimes winter(tromso, {2025, 12, 21}, CalculationMethod::MuslimWorldLeague());
    // The Sun stays below the horizon but still passes the twilight angles on its way up and down,
    // so Fajr and Isha come from the angles.
    EXPECT_EQ(hm(winter.fajr), "05:26");
    EXPECT_EQ(hm(winter.isha), "15:38");
    EXPECT_EQ(hm(winter.dhuhr), "10:39");
    // Asr is present, 35 minutes after Dhuhr, on a day without sunrise. A valid Asr is therefore
    // no sign that the Sun was up.
    EXPECT_EQ(hm(winter.asr), "11:14");
    for (Instant i : {winter.sunrise, winter.sunset, winter.maghrib})
        EXPECT_FALSE(i.isValid());
}

TEST(PolarCircleResolution, NearestDayAndNearestLatitude)
{
    const Coordinates tromso{70, 20};
    const auto day = searchNearestDay(tromso, june21);
    ASSERT_TRUE(day.has_value());
    // The requested date is kept although the events come from the substitute day. Tomorrow is the
    // day after the one found, not 22 June.
    EXPECT_EQ(day->date, june21);
    EXPECT_EQ(day->tomorrow, (DateComponents{2025, 7, 29})); // found 28 July, offset +37
    EXPECT_TRUE(day->solarTime.hasSunriseAndSunset());

    const ResolvedSolarDays balad = resolvePolarDay(PolarCircleResolution::AqrabBalad, june21, tromso);
    // The search goes toward the equator in half degrees. At 66° the midnight Sun is at 66 + 23.44
    // − 90 = −0.56°, still above the −0.83° that counts as sunset; at 65.5° it is at −1.06°, so
    // the search stops there.
    EXPECT_DOUBLE_EQ(balad.coordinates.latitude, 65.5);
    EXPECT_DOUBLE_EQ(balad.coordinates.longitude, 20);

    // Resolved times are placed on the requested date, so every prayer exists and is ordered.
    for (auto resolution : {PolarCircleResolution::AqrabYaum, PolarCircleResolution::AqrabBalad}) {
        // The parameters are rebuilt on each pass so that only the resolution differs between the
        // two.
        CalculationParameters p = CalculationMethod::MuslimWorldLeague();
        p.polarCircleResolution = resolution;
        const PrayerTimes t(tromso, june21, p);
        EXPECT_TRUE(t.fajr < t.sunrise && t.sunrise < t.dhuhr && t.dhuhr < t.asr && t.asr < t.maghrib
                    && t.maghrib < t.isha)
            << toString(resolution) << " " << utc(t.fajr) << " " << utc(t.isha);
        // Dhuhr carries the requested date even when the substitute day's events come from another.
        EXPECT_EQ(utc(t.dhuhr).substr(0, 10), "2025-06-21");
    }

    // Unresolved leaves the days as they are; a place far from any sunrise gives up.
    const ResolvedSolarDays same = resolvePolarDay(PolarCircleResolution::Unresolved, june21, tromso);
    EXPECT_FALSE(same.solarTime.hasSunriseAndSunset());
    // The third argument is the first latitude to try, already half a degree in from the pole
    // side. From 89.4 the half-degree steps land on 65.4, not 65.5.
    const auto fromPole = searchNearestLatitude({89.9, 0}, june21, 89.4);
    ASSERT_TRUE(fromPole.has_value());
    EXPECT_DOUBLE_EQ(fromPole->coordinates.latitude, 65.4);
}

TEST(RoundToMinute, NearestUpAndNone)
{
    const Instant base = startOfDayUtc({2025, 6, 21});
    const auto at = [&](int h, int m, int s, int ms) { return base.plusMs(((h * 60LL + m) * 60 + s) * 1000 + ms); };
    struct Case { Instant in; Rounding r; const char *out; };
    // Nearest looks at the whole-seconds field alone: 29.9 s counts as 29, goes down and keeps its
    // 900 ms. Up adds 60 minus the seconds, so a time already on the minute moves a full minute,
    // from 05:12 to 05:13.
    for (const Case &c : {
             Case{at(5, 12, 29, 0), Rounding::Nearest, "05:12:00.000"},
             Case{at(5, 12, 30, 0), Rounding::Nearest, "05:13:00.000"},
             Case{at(5, 12, 29, 900), Rounding::Nearest, "05:12:00.900"},
             Case{at(5, 12, 0, 0), Rounding::Up, "05:13:00.000"},
             Case{at(5, 12, 1, 0), Rounding::Up, "05:13:00.000"},
             Case{at(5, 12, 29, 0), Rounding::None, "05:12:29.000"},
         }) {
        EXPECT_EQ(utc(roundToMinute(c.in, c.r)).substr(11), c.out);
    }
    // Before 1970 the seconds field is still that of the UTC clock.
    EXPECT_EQ(utc(roundToMinute(Instant::fromMs(-31'000))), "1969-12-31 23:59:00.000"); // 23:59:29
    // An invalid instant passes through rounding unchanged in kind, so callers need no check
    // before rounding.
    EXPECT_FALSE(roundToMinute(Instant::invalid()).isValid());
}

TEST(PrayerTimes, MaghribAngleAfterIshaStaysAtSunset)
{
    CalculationParameters p = CalculationMethod::Tehran();
    // The 16° time would fall after Isha, so the angle is ignored and sunset is used. The preset's
    // own 4.5° is kept, as the Houston test above shows.
    p.maghribAngle = 16; // deeper than Isha's 14°
    const PrayerTimes t(houston, june21, p);
    EXPECT_EQ(utc(t.maghrib), utc(t.sunset));
}

TEST(PrayerTimes, CivilDayFarAheadOfSolarTimeUsesTheTransitAfterMidnightUtc)
{
    // Longitude −157 with a zone 14 hours ahead: the civil date's solar day is the next one there.
    const PrayerTimes t({1.87, -157.4}, june21, CalculationMethod::MuslimWorldLeague());
    // At 157.4° west noon comes 157.4/15 = 10.5 hours after Greenwich's, near 22:30 UT. Dhuhr must
    // still lie within the 24 hours that begin at the date's UTC midnight.
    const Instant start = startOfDayUtc(june21);
    EXPECT_TRUE(t.dhuhr >= start && t.dhuhr < start.plusMs(86'400'000)) << utc(t.dhuhr);
    EXPECT_EQ(utc(t.dhuhr).substr(0, 10), "2025-06-21");
}

TEST(PrayerTimes, AdjustmentsApplyBeforeRounding)
{
    CalculationParameters p = forPlace(CalculationMethod::NorthAmerica(), houston);
    // 10:03:32 plus 2.5 minutes is 10:06:02, which gives 10:06. Rounding first would give 10:04
    // and then 10:06:30, off the minute.
    p.adjustments.fajr = 2.5;
    p.adjustments.maghrib = -3;
    p.adjustments.isha = std::nan("");
    const PrayerTimes t(houston, june21, p);
    // 01:25:12 less 3 minutes is 01:22:12, rounded down.
    EXPECT_EQ(hm(t.maghrib), "01:22");
    EXPECT_EQ(hm(t.isha), "02:43"); // NaN counts as 0
    // No recommended rule is set here, which makes no difference: at Houston's latitude the
    // recommendation is the default.
    const PrayerTimes plain(houston, june21, CalculationMethod::NorthAmerica());
    // Fajr 10:03:xx + 2.5 min lands on a minute that rounding then decides.
    EXPECT_GE(t.fajr.secondsSince(plain.fajr), 120);
    EXPECT_LE(t.fajr.secondsSince(plain.fajr), 180);
}

TEST(PrayerTimes, ErrorsCarryTheirExactTexts)
{
    CalculationParameters p = CalculationMethod::MuslimWorldLeague();
    // A value outside the enumeration stands for corrupt settings. The constructor has to refuse
    // it, since no shadow length belongs to it.
    p.madhab = static_cast<Madhab>(7);
    try {
        PrayerTimes(houston, june21, p);
        // Reached only if the constructor did not throw. An exception of another type would pass
        // the catch and be reported by the framework as a failure.
        FAIL() << "expected Invalid Madhab";
    } catch (const InvalidMadhabError &e) {
        EXPECT_STREQ(e.what(), "Invalid Madhab");
    }

    CalculationParameters q = CalculationMethod::MuslimWorldLeague();
    // The number 9 has to reappear at the end of the message.
    q.highLatitudeRule = static_cast<HighLatitudeRule>(9);
    try {
        PrayerTimes(houston, june21, q);
        FAIL() << "expected the night-portions error";
    } catch (const InvalidHighLatitudeRuleError &e) {
        EXPECT_STREQ(e.what(), "Invalid high latitude rule found when attempting to compute night portions: 9");
    }
    // The Moonsighting Committee's own curves never ask for night portions.
    CalculationParameters m = CalculationMethod::MoonsightingCommittee();
    // The same bad rule as above, but harmless with this preset, so a rule is checked when it is
    // used and not when parameters are read.
    m.highLatitudeRule = static_cast<HighLatitudeRule>(9);
    EXPECT_NO_THROW(PrayerTimes(houston, june21, m));
}

TEST(PrayerTimes, InvalidDatesGiveInvalidInstants)
{
    // Each date breaks one limit: 29 February in a common year, month 13, the 31st of a 30-day
    // month, and the years on either side of 1 to 9999. They are not shifted to a neighbouring
    // date and do not throw.
    for (DateComponents d : {DateComponents{2025, 2, 29}, DateComponents{2025, 13, 1}, DateComponents{2025, 4, 31},
                             DateComponents{0, 1, 1}, DateComponents{10000, 1, 1}}) {
        const PrayerTimes t(houston, d, CalculationMethod::NorthAmerica());
        for (Instant i : {t.fajr, t.sunrise, t.dhuhr, t.asr, t.sunset, t.maghrib, t.isha})
            EXPECT_FALSE(i.isValid()) << d.year << "-" << d.month << "-" << d.day;
    }
}

TEST(PrayerTimes, EveryYearFromOneToNineThousandNineHundredNinetyNine)
{
    // 1600 is divisible by 400 and so has a 29 February. The last date is 30 December, so that the
    // day after it is still in the calendar.
    for (DateComponents d : {DateComponents{1, 1, 1}, DateComponents{1600, 2, 29}, DateComponents{1900, 3, 1},
                             DateComponents{1969, 12, 31}, DateComponents{9999, 12, 30}}) {
        const PrayerTimes t(houston, d, CalculationMethod::NorthAmerica());
        EXPECT_TRUE(t.fajr < t.sunrise && t.sunrise < t.dhuhr && t.dhuhr < t.asr && t.asr < t.maghrib
                    && t.maghrib < t.isha)
            << d.year << ": " << utc(t.fajr) << " … " << utc(t.isha);
        // Houston's noon is near 18:00 UT, so Dhuhr keeps the requested UTC date even though Isha
        // may not.
        EXPECT_EQ(utc(t.dhuhr).substr(0, 10), utc(startOfDayUtc(d)).substr(0, 10));
    }
    // The day before 1970 lies at negative milliseconds.
    EXPECT_LT(PrayerTimes(houston, {1969, 12, 31}, CalculationMethod::NorthAmerica()).dhuhr.ms(), 0);
}

TEST(PrayerTimes, LookupsAndSunnahTimes)
{
    const PrayerTimes t(houston, june21, CalculationMethod::NorthAmerica());
    EXPECT_EQ(t.timeForPrayer(Prayer::Asr).ms(), t.asr.ms());
    // None is a normal answer of the lookups below, so asking for its time yields an invalid
    // instant and not an error.
    EXPECT_FALSE(t.timeForPrayer(Prayer::None).isValid());

    struct Case { Instant at; Prayer current, next; };
    // A prayer begins at its exact millisecond: one earlier the current prayer is None, at Fajr
    // itself it is Fajr. Sunrise counts as an entry of its own. After Isha the next prayer is
    // None, because a record does not look into the following day.
    for (const Case &c : {Case{t.fajr.plusMs(-1), Prayer::None, Prayer::Fajr}, Case{t.fajr, Prayer::Fajr, Prayer::Sunrise},
                          Case{t.dhuhr.plusMs(1), Prayer::Dhuhr, Prayer::Asr}, Case{t.maghrib, Prayer::Maghrib, Prayer::Isha},
                          Case{t.isha.plusMs(5), Prayer::Isha, Prayer::None}}) {
        EXPECT_EQ(t.currentPrayer(c.at), c.current) << utc(c.at);
        EXPECT_EQ(t.nextPrayer(c.at), c.next) << utc(c.at);
    }

    const SunnahTimes sunnah(t);
    const PrayerTimes tomorrow(houston, {2025, 6, 22}, CalculationMethod::NorthAmerica());
    // Maghrib 01:25 and next Fajr 10:04 on 22 June (UTC): 8 h 39 min apart.
    EXPECT_EQ(utc(sunnah.middleOfTheNight), "2025-06-22 05:45:00.000"); // 05:44:30 rounds up
    // Two thirds of 519 minutes is 346, and 01:25 plus 5 h 46 min is 07:11.
    EXPECT_EQ(utc(sunnah.lastThirdOfTheNight), "2025-06-22 07:11:00.000");
    EXPECT_EQ(hm(tomorrow.fajr), "10:04");
}

TEST(PrayerTimesRun, MatchesPrayerTimesDayByDayToTheMillisecond)
{
    const auto same = [](const PrayerTimes &a, const PrayerTimes &b) {
        // sameAs has to treat two invalid instants as equal, because the polar cases below contain
        // days without sunrise or sunset. The comparison covers milliseconds, finer than the
        // minute a reader sees.
        return a.date == b.date && a.fajr.sameAs(b.fajr) && a.sunrise.sameAs(b.sunrise) && a.dhuhr.sameAs(b.dhuhr)
            && a.asr.sameAs(b.asr) && a.sunset.sameAs(b.sunset) && a.maghrib.sameAs(b.maghrib) && a.isha.sameAs(b.isha);
    };
    struct Case { Coordinates place; DateComponents first; int days; CalculationParameters p; };
    CalculationParameters polar = CalculationMethod::MuslimWorldLeague();
    polar.polarCircleResolution = PolarCircleResolution::AqrabYaum;
    // Sevenths of the night and a half-minute adjustment leave odd seconds and milliseconds, which
    // would expose a small difference between the two ways of computing.
    CalculationParameters fractional = CalculationMethod::MoonsightingCommittee();
    fractional.highLatitudeRule = HighLatitudeRule::SeventhOfTheNight;
    fractional.adjustments.isha = 2.5;
    // The last case starts seven days before the end of year 9999 and runs for ten, so the final
    // three dates are outside the calendar and both sides must agree there as well.
    const Case cases[] = {
        {houston, {2024, 12, 20}, 40, CalculationMethod::NorthAmerica()}, // across a year end
        {{70, 20}, {2025, 5, 1}, 120, CalculationMethod::MuslimWorldLeague()}, // into and out of polar day
        {{70, 20}, {2025, 6, 10}, 30, polar},
        {{57, -2}, {2024, 2, 25}, 10, fractional},                         // across 29 February
        {{-33.87, 151.21}, {1969, 12, 25}, 14, CalculationMethod::Singapore()}, // before and after 1970
        {{21.42, 39.83}, {9999, 12, 25}, 10, CalculationMethod::UmmAlQura()},  // runs off the calendar
    };
    for (const Case &c : cases) {
        PrayerTimesRun run(c.place, c.first, c.p);
        DateComponents d = c.first;
        // The run already holds its first day when constructed, so it is compared before the first
        // advance. The run and the date must step together, or later comparisons would be between
        // different days.
        for (int i = 0; i < c.days; ++i, run.advance(), d = nextDay(d)) {
            const PrayerTimes alone(c.place, d, c.p);
            ASSERT_TRUE(same(run.today(), alone)) << c.place.latitude << " " << d.year << "-" << d.month << "-" << d.day
                                                  << ": " << utc(run.today().fajr) << " vs " << utc(alone.fajr);
        }
    }
}

// One date's places at once give each place's own day, in the places' order: ordinary places
// side by side, and those the side-by-side days leave to the place alone (a pole, a polar day
// resolved, coordinates off the globe or no number, a year's last day, an invalid date).
TEST(PrayerTimes, AtPlacesGivesEachPlaceItsOwnDay)
{
    const auto same = [](const PrayerTimes &a, const PrayerTimes &b) {
        const auto sameNumber = [](double x, double y) { return std::isnan(x) ? std::isnan(y) : x == y; };
        return sameNumber(a.coordinates.latitude, b.coordinates.latitude) && a.date == b.date && a.fajr.sameAs(b.fajr)
            && a.sunrise.sameAs(b.sunrise) && a.dhuhr.sameAs(b.dhuhr) && a.asr.sameAs(b.asr)
            && a.sunset.sameAs(b.sunset) && a.maghrib.sameAs(b.maghrib) && a.isha.sameAs(b.isha)
            && a.fajrByNightPortion == b.fajrByNightPortion && a.ishaByNightPortion == b.ishaByNightPortion;
    };
    std::vector<Coordinates> places;
    for (int i = 0; i < 37; ++i) // more than one block of places
        places.push_back({-88.0 + 4.9 * i, -179.0 + 9.7 * i});
    for (const Coordinates c : {Coordinates{90, 0}, {-90, 45}, {69.65, 18.96}, {0, 180}, {0, -180}, {90.5, 0},
                                {0, 180.5}, {std::nan(""), 10}, {1e10, 5}, {21.42, 39.83}})
        places.push_back(c);
    CalculationParameters yaum = CalculationMethod::MuslimWorldLeague();
    yaum.polarCircleResolution = PolarCircleResolution::AqrabYaum;
    CalculationParameters balad = CalculationMethod::Tehran(); // a Maghrib angle
    balad.polarCircleResolution = PolarCircleResolution::AqrabBalad;
    balad.madhab = Madhab::Hanafi;
    CalculationParameters moonsighting = CalculationMethod::MoonsightingCommittee();
    moonsighting.rounding = Rounding::None;
    std::vector<PrayerTimes> out(3, PrayerTimes(houston, june21, yaum)); // cleared first
    for (const CalculationParameters &p : {yaum, balad, moonsighting, CalculationMethod::UmmAlQura()}) {
        for (const DateComponents d : {june21, DateComponents{2025, 12, 31}, DateComponents{2024, 2, 29},
                                       DateComponents{2025, 2, 29}}) {
            PrayerTimes::atPlaces(places, d, p, out);
            ASSERT_EQ(out.size(), places.size());
            for (std::size_t i = 0; i < places.size(); ++i) {
                const PrayerTimes alone(places[i], d, p);
                EXPECT_TRUE(same(out[i], alone)) << p.method.view() << " at " << places[i].latitude << ", "
                                                 << places[i].longitude << " on " << d.month << "-" << d.day << ": "
                                                 << utc(out[i].fajr) << " vs " << utc(alone.fajr);
            }
        }
    }
    PrayerTimes::atPlaces({}, june21, yaum, out);
    EXPECT_TRUE(out.empty());
    CalculationParameters invalid = yaum;
    invalid.madhab = static_cast<Madhab>(7);
    EXPECT_THROW(PrayerTimes::atPlaces(places, june21, invalid, out), InvalidMadhabError);
}

TEST(Instant, SumsNoMillisecondCountHoldsAreInvalidNotWrapped)
{
    const Instant t = startOfDayUtc(june21);
    // 1e15 minutes are 6e19 ms, above the 9.2e18 that 64 bits hold. The conversion to an integer
    // must be refused beforehand, because the language leaves an out-of-range conversion
    // undefined.
    for (double minutes : {1e15, -1e15, 1e300, std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_FALSE(t.plusMinutes(minutes).isValid()) << minutes;
    EXPECT_TRUE(t.plusMinutes(1e9).isValid()); // two thousand years on: still a count of milliseconds
    EXPECT_FALSE(Instant::fromMs(std::numeric_limits<std::int64_t>::max()).plusMs(1).isValid());
    EXPECT_FALSE(Instant::fromMs(std::numeric_limits<std::int64_t>::min()).plusMs(-1).isValid());
    // The largest count is itself a valid instant; only a step beyond it is refused.
    EXPECT_EQ(Instant::fromMs(std::numeric_limits<std::int64_t>::max() - 1).plusMs(1).ms(),
              std::numeric_limits<std::int64_t>::max());

    // In a day's times, only the prayer whose adjustment has no instant is lost.
    CalculationParameters p = CalculationMethod::NorthAmerica();
    p.adjustments.fajr = 1e15;
    const PrayerTimes day(houston, june21, p);
    EXPECT_FALSE(day.fajr.isValid());
    EXPECT_EQ(hm(day.dhuhr), "18:24");
}

TEST(PrayerTimes, NearThePolarCirclesAsrFallsBetweenDhuhrAndSunsetOfItsOwnDay)
{
    // One correction step near the day's highest Sun used to throw Asr days away or past sunset.
    struct Case { Coordinates place; DateComponents date; const char *asr; };
    const Case cases[] = {
        {{70, 20}, {5001, 1, 20}, "5001-01-20 11:07"}, // was 5001-01-28
        {{70, 20}, {5001, 1, 21}, "5001-01-21 11:08"}, // was 13:16, an hour after sunset
        // The noon Sun barely clears the horizon: Asr comes less than a minute after noon and
        // is taken at Dhuhr (was 13:28, after sunset; the day before at 08:21, before Dhuhr).
        {{71, 20}, {2025, 11, 17}, "2025-11-17 10:26"},
        {{71, 20}, {2025, 11, 16}, "2025-11-16 10:26"},
    };
    for (const Case &c : cases) {
        const PrayerTimes t(c.place, c.date, CalculationMethod::MuslimWorldLeague());
        EXPECT_EQ(utc(t.asr).substr(0, 16), c.asr) << c.place.latitude << " " << c.date.year;
    }

    // Every day of a year from 60° to 89° in both hemispheres, both shadow rules: Asr is on its
    // own afternoon or does not happen.
    int valid = 0;
    for (int lat = -89; lat <= 89; ++lat) {
        if (std::abs(lat) < 60)
            continue;
        for (const Madhab madhab : {Madhab::Shafi, Madhab::Hanafi}) {
            CalculationParameters p = CalculationMethod::MuslimWorldLeague();
            p.madhab = madhab;
            PrayerTimesRun run({double(lat), 20}, {2025, 1, 1}, p);
            for (int day = 0; day < 365; ++day, run.advance()) {
                const PrayerTimes &t = run.today();
                if (!t.asr.isValid())
                    continue;
                ++valid;
                const double afterDhuhr = t.asr.secondsSince(t.dhuhr);
                ASSERT_GE(afterDhuhr, -60) << lat << "° " << utc(t.asr) << " dhuhr " << utc(t.dhuhr);
                ASSERT_LT(afterDhuhr, 12 * 3600.0) << lat << "° " << utc(t.asr);
                // Past sunset only where the noon Sun barely clears the horizon: by minutes.
                if (t.sunset.isValid()) {
                    ASSERT_LT(t.asr.secondsSince(t.sunset), 600) << lat << "° " << utc(t.asr) << " sunset " << utc(t.sunset);
                }
            }
        }
    }
    EXPECT_GT(valid, 20000);
}

// From sunrise to sunset the shadow passes every length, so a day with both has an Asr, however
// low the noon Sun: at Tromsø the Sun is up from 10:00 to 12:58 on 20 November 2025 (11:35 is
// four minutes after noon).
TEST(PrayerTimes, EveryDayWithSunriseAndSunsetHasAnAsrBetweenDhuhrAndMaghrib)
{
    const Coordinates tromso{69.65, 18.96};
    struct Case { DateComponents date; const char *sunrise, *dhuhr, *asr, *maghrib; };
    for (const Case &c : {Case{{2025, 11, 20}, "09:00", "10:31", "10:35", "11:58"},
                          Case{{2025, 11, 25}, "09:46", "10:32", "10:36", "11:15"}}) {
        const PrayerTimes t(tromso, c.date, forPlace(CalculationMethod::NorthAmerica(), tromso));
        EXPECT_EQ(hm(t.sunrise), c.sunrise) << c.date.day;
        EXPECT_EQ(hm(t.dhuhr), c.dhuhr) << c.date.day;
        EXPECT_EQ(hm(t.asr), c.asr) << c.date.day;
        EXPECT_EQ(hm(t.maghrib), c.maghrib) << c.date.day;
    }

    // 60°–80° in both hemispheres, both shadow rules, the default method and one whose Asr and
    // Dhuhr offsets differ (Turkey: Dhuhr +5, Asr +4).
    int days = 0;
    for (double lat = 60; lat <= 80; lat += 0.5) {
        for (const double sign : {1.0, -1.0}) {
            for (const double lon : {-150.0, 18.96, 100.0}) {
                const Coordinates place{sign * lat, lon};
                for (const Madhab madhab : {Madhab::Shafi, Madhab::Hanafi}) {
                    for (CalculationParameters p : {CalculationMethod::NorthAmerica(), CalculationMethod::Turkey()}) {
                        p = forPlace(p, place);
                        p.madhab = madhab;
                        PrayerTimesRun run(place, {2025, 1, 1}, p);
                        for (int day = 0; day < 365; ++day, run.advance()) {
                            const PrayerTimes &t = run.today();
                            if (!t.sunrise.isValid() || !t.sunset.isValid())
                                continue;
                            ++days;
                            ASSERT_TRUE(t.dhuhr <= t.asr && t.asr <= t.maghrib)
                                << place.latitude << "° " << lon << " " << p.method.view() << " " << toString(madhab)
                                << ": dhuhr " << utc(t.dhuhr) << " asr " << utc(t.asr) << " maghrib " << utc(t.maghrib);
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(days, 240000);
}

TEST(SolarDay, AnEventIsOnItsSideOfTheMeridianOrDoesNotHappen)
{
    // Twilight near the antitransit (the lowest Sun) in high summer at 45–60°, and the horizon and
    // Asr near the transit at the edge of polar night: each time lies in its half day.
    int found = 0;
    for (int lat = 45; lat <= 89; lat += 2) {
        // The longitudes put the transit at very different UT hours, so an event can fall on the
        // previous or next UT date. That must not affect which side of noon it is on.
        for (const double lon : {-170.0, 20.0, 100.0}) {
            DateComponents d{2025, 1, 1};
            for (int day = 0; day < 365; ++day, d = nextDay(d)) {
                const SolarDay s(d, {double(lat), lon});
                // The first angle is the horizon used for sunrise and sunset, 50 arc minutes below
                // the true one for refraction and the Sun's radius. The others are twilight
                // depths.
                for (const double angle : {-0.8333333333333334, -15.0, -18.0, -19.5}) {
                    for (const bool after : {false, true}) {
                        const double v = s.hourAngle(angle, after);
                        if (std::isnan(v))
                            continue;
                        ++found;
                        // Measured from the transit, not from midnight, the sign alone tells
                        // morning from afternoon, even for hours below 0 or above 24.
                        const double off = v - s.transit;
                        ASSERT_TRUE(after ? off > 0 && off < 12 : off < 0 && off > -12)
                            << lat << "° " << lon << " " << d.month << "-" << d.day << " " << angle << ": " << off;
                    }
                }
                const double asr = s.afternoon(1);
                if (!std::isnan(asr)) {
                    // Asr gets a minute of slack before the transit, since at the edge of polar
                    // night it can practically coincide with the highest Sun.
                    ASSERT_TRUE(asr > s.transit - 1.0 / 60 && asr < s.transit + 12) << lat << " " << d.day;
                }
            }
        }
    }
    // 23 latitudes, 3 longitudes, 365 days, 4 angles and 2 sides make 201,480 queries. About half
    // must give a time, so that skipped NaN values cannot hollow out the test.
    EXPECT_GT(found, 100000);
}
