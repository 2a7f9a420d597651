#include "prayertimes.h"

#include <cmath>

namespace noorvale {

std::string toString(Prayer p)
{
    switch (p) {
    case Prayer::Fajr: return "fajr";
    case Prayer::Sunrise: return "sunrise";
    case Prayer::Dhuhr: return "dhuhr";
    case Prayer::Asr: return "asr";
    case Prayer::Maghrib: return "maghrib";
    case Prayer::Isha: return "isha";
    case Prayer::None: return "none";
    }
    return "none";
}

Instant roundToMinute(Instant t, Rounding rounding)
{
    if (!t.isValid())
        return t;
    const int s = utcFields(t).second;
    switch (rounding) {
    case Rounding::Nearest: return t.plusMs(1000LL * (s >= 30 ? 60 - s : -s));
    case Rounding::Up: return t.plusMs(1000LL * (60 - s));
    case Rounding::None: return t;
    }
    return t;
}

namespace {

ResolvedSolarDays unresolved(const DateComponents &date, Coordinates coordinates)
{
    const DateComponents tomorrow = nextDay(date);
    return {date, tomorrow, coordinates, SolarDay(date, coordinates), SolarDay(tomorrow, coordinates)};
}

double orZero(double v) { return std::isnan(v) ? 0.0 : v; }

} // namespace

std::optional<ResolvedSolarDays> searchNearestDay(Coordinates coordinates, const DateComponents &date)
{
    constexpr int maxOffset = 183; // ceil(365 / 2)
    for (int k = 1; k <= maxOffset; ++k) {
        for (const int offset : {k, -k}) {
            const DateComponents candidate = addDays(date, offset);
            const DateComponents candidateNext = nextDay(candidate);
            SolarDay day(candidate, coordinates);
            if (!day.hasSunriseAndSunset())
                continue;
            SolarDay next(candidateNext, coordinates);
            if (next.hasSunriseAndSunset())
                return ResolvedSolarDays{date, candidateNext, coordinates, day, next};
        }
    }
    return std::nullopt;
}

std::optional<ResolvedSolarDays> searchNearestLatitude(Coordinates coordinates, const DateComponents &date,
                                                       double latitude)
{
    const DateComponents tomorrow = nextDay(date);
    for (;;) {
        const Coordinates substitute{latitude, coordinates.longitude};
        SolarDay day(date, substitute);
        SolarDay next(tomorrow, substitute);
        if (day.hasSunriseAndSunset() && next.hasSunriseAndSunset())
            return ResolvedSolarDays{date, tomorrow, substitute, day, next};
        if (!(std::fabs(latitude) >= 65))
            return std::nullopt;
        latitude -= 0.5 * (latitude > 0 ? 1 : latitude < 0 ? -1 : 0);
    }
}

ResolvedSolarDays resolvePolarDay(PolarCircleResolution resolution, const DateComponents &date,
                                  Coordinates coordinates)
{
    const double lat = coordinates.latitude;
    const double sign = lat > 0 ? 1 : lat < 0 ? -1 : 0;
    std::optional<ResolvedSolarDays> found;
    if (resolution == PolarCircleResolution::AqrabYaum)
        found = searchNearestDay(coordinates, date);
    else if (resolution == PolarCircleResolution::AqrabBalad)
        found = searchNearestLatitude(coordinates, date, lat - 0.5 * sign);
    return found ? *found : unresolved(date, coordinates);
}

PrayerTimes::PrayerTimes(Coordinates coords, const DateComponents &d, const CalculationParameters &p)
    : coordinates(coords)
    , date(d)
    , calculationParameters(p)
{
    if (!isValidDate(d))
        return; // every field stays invalid

    const DateComponents tomorrow = nextDay(d);
    const double jd = astro::julianDay(d.year, d.month, d.day, 0);
    // Today's and tomorrow's solar days share three of their four sun positions.
    const SunPosition p0 = SunPosition::at(jd - 1), p1 = SunPosition::at(jd), p2 = SunPosition::at(jd + 1),
                      p3 = SunPosition::at(jd + 2);
    SolarDay solar(coords, p0, p1, p2);
    SolarDay solarTomorrow(coords, p1, p2, p3);

    Instant D = HourParts(solar.transit).utcDate(d);
    Instant R = HourParts(solar.sunrise).utcDate(d);
    Instant S = HourParts(solar.sunset).utcDate(d);

    if ((!R.isValid() || !S.isValid() || std::isnan(solarTomorrow.sunrise))
        && p.polarCircleResolution != PolarCircleResolution::Unresolved) {
        const ResolvedSolarDays r = resolvePolarDay(p.polarCircleResolution, d, coords);
        solar = r.solarTime;
        solarTomorrow = r.tomorrowSolarTime;
        D = HourParts(solar.transit).utcDate(d);
        R = HourParts(solar.sunrise).utcDate(d);
        S = HourParts(solar.sunset).utcDate(d);
    }

    double shadow;
    switch (p.madhab) {
    case Madhab::Shafi: shadow = 1; break;
    case Madhab::Hanafi: shadow = 2; break;
    default: throw InvalidMadhabError();
    }
    const Instant A = HourParts(solar.afternoon(shadow)).utcDate(d);

    const Instant TR = HourParts(solarTomorrow.sunrise).utcDate(tomorrow);
    const double night = TR.secondsSince(S);

    const bool moonsighting = p.method == "MoonsightingCommittee";
    const bool moonsightingNorth = moonsighting && coords.latitude >= 55;

    Instant F = HourParts(solar.hourAngle(-p.fajrAngle, false)).utcDate(d);
    if (moonsightingNorth)
        F = R.plusSeconds(-night / 7);
    const Instant safeFajr = moonsighting
        ? astro::seasonAdjustedMorningTwilight(coords.latitude, ordinalDay(d), d.year, R)
        : R.plusSeconds(-(p.nightPortions().fajr * night));
    if (!F.isValid() || safeFajr > F)
        F = safeFajr;

    Instant I;
    if (p.ishaInterval > 0) {
        I = S.plusMinutes(p.ishaInterval);
    } else {
        I = HourParts(solar.hourAngle(-p.ishaAngle, true)).utcDate(d);
        if (moonsightingNorth)
            I = S.plusSeconds(night / 7);
        const Instant safeIsha = moonsighting
            ? astro::seasonAdjustedEveningTwilight(coords.latitude, ordinalDay(d), d.year, S, p.shafaq)
            : S.plusSeconds(p.nightPortions().isha * night);
        if (!I.isValid() || safeIsha < I)
            I = safeIsha;
    }

    Instant M = S;
    if (p.maghribAngle != 0) {
        const Instant E = HourParts(solar.hourAngle(-p.maghribAngle, true)).utcDate(d);
        if (S < E && I > E)
            M = E;
    }

    const PrayerAdjustments &a = p.adjustments;
    const PrayerAdjustments &m = p.methodAdjustments;
    const auto total = [](double user, double method) { return orZero(user) + orZero(method); };
    fajr = roundToMinute(F.plusMinutes(total(a.fajr, m.fajr)), p.rounding);
    sunrise = roundToMinute(R.plusMinutes(total(a.sunrise, m.sunrise)), p.rounding);
    dhuhr = roundToMinute(D.plusMinutes(total(a.dhuhr, m.dhuhr)), p.rounding);
    asr = roundToMinute(A.plusMinutes(total(a.asr, m.asr)), p.rounding);
    sunset = roundToMinute(S, p.rounding);
    maghrib = roundToMinute(M.plusMinutes(total(a.maghrib, m.maghrib)), p.rounding);
    isha = roundToMinute(I.plusMinutes(total(a.isha, m.isha)), p.rounding);
}

Instant PrayerTimes::timeForPrayer(Prayer prayer) const
{
    switch (prayer) {
    case Prayer::Fajr: return fajr;
    case Prayer::Sunrise: return sunrise;
    case Prayer::Dhuhr: return dhuhr;
    case Prayer::Asr: return asr;
    case Prayer::Maghrib: return maghrib;
    case Prayer::Isha: return isha;
    case Prayer::None: break;
    }
    return Instant::invalid();
}

Prayer PrayerTimes::currentPrayer(Instant at) const
{
    if (at >= isha) return Prayer::Isha;
    if (at >= maghrib) return Prayer::Maghrib;
    if (at >= asr) return Prayer::Asr;
    if (at >= dhuhr) return Prayer::Dhuhr;
    if (at >= sunrise) return Prayer::Sunrise;
    if (at >= fajr) return Prayer::Fajr;
    return Prayer::None;
}

Prayer PrayerTimes::nextPrayer(Instant at) const
{
    if (at >= isha) return Prayer::None;
    if (at >= maghrib) return Prayer::Isha;
    if (at >= asr) return Prayer::Maghrib;
    if (at >= dhuhr) return Prayer::Asr;
    if (at >= sunrise) return Prayer::Dhuhr;
    if (at >= fajr) return Prayer::Sunrise;
    return Prayer::Fajr;
}

SunnahTimes::SunnahTimes(const PrayerTimes &today)
{
    const PrayerTimes tomorrow(today.coordinates, nextDay(today.date), today.calculationParameters);
    const double span = tomorrow.fajr.secondsSince(today.maghrib);
    middleOfTheNight = roundToMinute(today.maghrib.plusSeconds(span / 2), Rounding::Nearest);
    lastThirdOfTheNight = roundToMinute(today.maghrib.plusSeconds(span * 2 / 3), Rounding::Nearest);
}

} // namespace noorvale
