// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "astronomy.h"
#include "parameters.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace noorvale {

enum class Prayer { Fajr, Sunrise, Dhuhr, Asr, Maghrib, Isha, None };

Instant roundToMinute(Instant t, Rounding rounding = Rounding::Nearest);

struct ResolvedSolarDays
{
    DateComponents date;
    DateComponents tomorrow;
    Coordinates coordinates;
    SolarDay solarTime;
    SolarDay tomorrowSolarTime;
};

std::optional<ResolvedSolarDays> searchNearestDay(Coordinates coordinates, const DateComponents &date);
std::optional<ResolvedSolarDays> searchNearestLatitude(Coordinates coordinates, const DateComponents &date,
                                                       double latitude);
ResolvedSolarDays resolvePolarDay(PolarCircleResolution resolution, const DateComponents &date,
                                  Coordinates coordinates);

// The seven instants of one calendar date at one place. The engine knows no time zone: it
// reads the date's year, month and day and returns absolute instants, any of which may be
// invalid where the event does not happen (polar day or night).
class PrayerTimes
{
    struct Unfinished;

public:
    // Throws InvalidMadhabError or InvalidHighLatitudeRuleError for values params() never makes.
    PrayerTimes(Coordinates coordinates, const DateComponents &date, const CalculationParameters &parameters);

    // One date's prayer times at many places, out[i] at places[i] (out is cleared first), each the
    // same, to the bit, as PrayerTimes(places[i], date, parameters): what a server answering many
    // places asks. The places' solar days are computed side by side.
    static void atPlaces(std::span<const Coordinates> places, const DateComponents &date,
                         const CalculationParameters &parameters, std::vector<PrayerTimes> &out);

    // For atPlaces, which finishes the day (public for the vector to build it; no one else can
    // name the tag).
    PrayerTimes(Unfinished, Coordinates coordinates, const DateComponents &date,
                const CalculationParameters &parameters);

    Instant timeForPrayer(Prayer prayer) const; // invalid for None
    Prayer currentPrayer(Instant at) const;
    Prayer nextPrayer(Instant at) const;

    Coordinates coordinates;
    DateComponents date;
    CalculationParameters calculationParameters;
    Instant fajr, sunrise, dhuhr, asr, sunset, maghrib, isha;
    // Whether the high-latitude rule's share of the night, not the method's angle, set the time
    // (the angle is not reached that night, or only after the rule's bound).
    bool fajrByNightPortion = false;
    bool ishaByNightPortion = false;

private:
    friend class PrayerTimesRun;
    // Sines of the method's depression angles: the same every day, so a run takes them once.
    struct AngleSines
    {
        double fajr, isha, maghrib;
        explicit AngleSines(const CalculationParameters &p);
        // Those of the parameters this thread asked for last, kept: the places of one date ask
        // again and again.
        static const AngleSines &of(const CalculationParameters &p);
    };
    // The altitudes of Asr, Fajr, Isha and the Maghrib angle asked of a solar day: their lanes (−1
    // where the method asks none), and the length of Asr's shadow.
    struct PrayerLanes
    {
        int asr, fajr, isha, maghrib;
        double shadow;
    };
    static PrayerLanes askPrayers(const SolarDay &solar, const CalculationParameters &parameters,
                                  const AngleSines &sines, astro::AltitudeLanes &lanes);
    // The day from its solar day and the next day's (of which only the sunrise is read), with the
    // solved altitudes the solar day was asked for.
    PrayerTimes(Coordinates coordinates, const DateComponents &date, const CalculationParameters &parameters,
                const SolarDay &solar, const SolarDay &solarTomorrow, const AngleSines &sines,
                const PrayerLanes &asked, const astro::AltitudeLanes &solved);
    void compute(const SolarDay &solar, const SolarDay &solarTomorrow, const AngleSines &sines,
                 const PrayerLanes &asked, const astro::AltitudeLanes &solved);
    // The day from its events: the seconds each adds to 0h of the date (the next sunrise to 0h of
    // the next date), NaN for one that does not happen or is not asked for.
    enum Event { Transit, Sunrise, Sunset, NextSunrise, Asr, Fajr, Isha, Maghrib, events };
    void finish(const double (&seconds)[events], Instant start, Instant nextStart);
    struct Unfinished
    {};
    // A date's solar day and the next day's, its sunrise only.
    static std::pair<SolarDay, SolarDay> solarDays(Coordinates coordinates, const DateComponents &date);
};

// The prayer times of consecutive days at one place, as a timetable needs them. A day takes four
// sun positions and the next day's sunrise; three of those positions and that sunrise are the
// next day's own, so each further day computes one position and one sunrise fewer. The times
// are the same, to the bit, as PrayerTimes built day by day.
class PrayerTimesRun
{
public:
    PrayerTimesRun(Coordinates coordinates, const DateComponents &first, const CalculationParameters &parameters);

    const PrayerTimes &today() const { return m_today; }
    void advance(); // to the next calendar day

private:
    std::optional<SolarDay> m_tomorrow; // the next day, its sunrise only; none for an invalid date
    PrayerTimes m_today;
    PrayerTimes::AngleSines m_sines;
};

struct SunnahTimes
{
    explicit SunnahTimes(const PrayerTimes &prayerTimes);
    Instant middleOfTheNight;
    Instant lastThirdOfTheNight;
};

} // namespace noorvale
