#pragma once

#include "astronomy.h"
#include "parameters.h"

#include <optional>
#include <string>

namespace noorvale {

enum class Prayer { Fajr, Sunrise, Dhuhr, Asr, Maghrib, Isha, None };
std::string toString(Prayer p);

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
public:
    // Throws InvalidMadhabError or InvalidHighLatitudeRuleError for values params() never makes.
    PrayerTimes(Coordinates coordinates, const DateComponents &date, const CalculationParameters &parameters);

    Instant timeForPrayer(Prayer prayer) const; // invalid for None
    Prayer currentPrayer(Instant at) const;
    Prayer nextPrayer(Instant at) const;

    Coordinates coordinates;
    DateComponents date;
    CalculationParameters calculationParameters;
    Instant fajr, sunrise, dhuhr, asr, sunset, maghrib, isha;
};

struct SunnahTimes
{
    explicit SunnahTimes(const PrayerTimes &prayerTimes);
    Instant middleOfTheNight;
    Instant lastThirdOfTheNight;
};

} // namespace noorvale
