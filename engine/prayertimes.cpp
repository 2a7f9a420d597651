// SPDX-License-Identifier: GPL-3.0-or-later
#include "prayertimes.h"

#include "elementary.h"
#include "hourparts.h"

#include <array>
#include <bit>
#include <cmath>
#include <algorithm>
#include <cstdint>
#include <limits>

namespace noorvale {

// An invalid instant passes through unchanged. The others are moved by whole seconds, counted from
// the second of the minute that the instant falls in.
Instant roundToMinute(Instant t, Rounding rounding)
{
    if (!t.isValid())
        return t;
    // The second of the minute, as utcFields(t).second gives it, without the calendar.
    std::int64_t ofMinute = t.ms() % 60000;
    // The remainder takes the sign of ms(), so an instant before the epoch gives a negative one:
    // -1000 becomes 59000, which is second 59, not second -1.
    if (ofMinute < 0)
        ofMinute += 60000;
    const int s = static_cast<int>(ofMinute / 1000);
    switch (rounding) {
    case Rounding::Nearest: {
        // Up or down as a number: which way is as random as the second.
        const int up = s >= 30;
        // Second 29 moves back 29 s to its own minute, and second 30 moves on 30 s to the next
        // one.
        return t.plusMs(1000LL * (60 * up - s));
    }
    // Second 1 adds 59 s; second 0 adds a whole minute.
    case Rounding::Up: return t.plusMs(1000LL * (60 - s));
    case Rounding::None: return t;
    }
    // Reached only for a value outside the enum, which leaves the time unrounded.
    return t;
}

namespace {

// The date's own two solar days just as they are, for a place where no substitute was found or
// asked for. Their sunrise or sunset may be missing.
ResolvedSolarDays unresolved(const DateComponents &date, Coordinates coordinates)
{
    const DateComponents tomorrow = nextDay(date);
    return {date, tomorrow, coordinates, SolarDay(date, coordinates), SolarDay(tomorrow, coordinates)};
}

// Lets a NaN offset count as no offset instead of spoiling the sum it enters.
double orZero(double v) { return std::isnan(v) ? 0.0 : v; }

// HourParts(hours).utcDate(date) with 0h of the date computed once for the whole day.
Instant atHours(Instant dayStart, double hours)
{
    return dayStart.plusSeconds(secondsOfHours<elementary::floor>(hours));
}

// What a date gives every place: its day number and its 0h, and the next date's.
struct DateFacts
{
    DateComponents date;
    double jd;
    Instant start, nextStart;
};

// The facts of a valid date, kept per thread for the last one asked.
const DateFacts &factsOf(const DateComponents &d)
{
    // The first date kept has month 0 and day 0, so it equals no valid date and the first call
    // always fills the record. The reference points at the thread's single record, which a call
    // with another date overwrites; copy it when it must outlive such a call.
    thread_local DateFacts kept{{0, 0, 0}, 0, {}, {}};
    if (!(kept.date == d))
        kept = {d, astro::julianDay(d.year, d.month, d.day, 0), startOfDayUtc(d), startOfDayUtc(nextDay(d))};
    return kept;
}

// How many times its own height an object's shadow has to grow for Asr. A value outside the enum
// throws here, before any altitude is asked for.
double shadowLength(Madhab madhab)
{
    switch (madhab) {
    case Madhab::Shafi: return 1;
    case Madhab::Hanafi: return 2;
    }
    throw InvalidMadhabError();
}

} // namespace

// Tries +1, -1, +2, -2 and so on, so of two days equally far away the later one wins. The date
// itself is not tried, as the caller has already seen it fail. The result keeps the requested
// date, while its solar days are those of the candidate and of the day after it.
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
            // The following day must have both events too, since its sunrise ends the night that
            // the portions for Fajr and Isha are taken from.
            SolarDay next(candidateNext, coordinates);
            if (next.hasSunriseAndSunset())
                return ResolvedSolarDays{date, candidateNext, coordinates, day, next};
        }
    }
    return std::nullopt;
}

// Walks towards the equator in steps of half a degree, keeping date and longitude, until both days
// have a sunrise and a sunset.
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
        // Tested after the try, so the first latitude below 65 still gets its turn: from 70 the
        // last one tried is 64.5. Written as a negation so that a NaN latitude ends the search as
        // well.
        if (!(std::fabs(latitude) >= 65))
            return std::nullopt;
        latitude -= 0.5 * (latitude > 0 ? 1 : latitude < 0 ? -1 : 0);
    }
}

// The latitude search starts half a degree nearer the equator, as the place's own latitude has
// already failed. When a search finds nothing the own days come back, and their missing events
// stay missing.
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

// Tomorrow shares three of its four sun positions with today.
std::pair<SolarDay, SolarDay> PrayerTimes::solarDays(Coordinates coords, const DateComponents &d)
{
    // A solar day needs the sun at 0h of the day before, the day itself and the day after.
    // Tomorrow therefore takes jd to jd + 2, and only the last of these is new.
    const double jd = astro::julianDay(d.year, d.month, d.day, 0);
    SolarDay solar(coords, SunPosition::at(jd - 1), SunPosition::at(jd), SunPosition::at(jd + 1));
    SolarDay tomorrow(SolarDay::SunriseOnly{}, solar, SunPosition::at(jd + 2));
    return {solar, tomorrow};
}

// Works in three steps that must keep their order: each event asks for a lane, one solve() answers
// all lanes together, and the answers are read back by lane number.
PrayerTimes::PrayerTimes(Coordinates coords, const DateComponents &d, const CalculationParameters &p)
    : coordinates(coords)
    , date(d)
    , calculationParameters(p)
{
    // Returns before the method is looked at, so an invalid date does not throw even for an
    // unknown madhab.
    if (!isValidDate(d))
        return; // every field stays invalid
    // Every altitude of the day, the next sunrise included, solved side by side.
    const double jd = factsOf(d).jd;
    SolarDay solar(SolarDay::Deferred{}, coords, SunPosition::at(jd - 1), SunPosition::at(jd), SunPosition::at(jd + 1));
    SolarDay tomorrow(SolarDay::SunriseOnly{}, solar, SunPosition::at(jd + 2), SolarDay::Deferred{});
    const AngleSines &sines = AngleSines::of(p);
    astro::AltitudeLanes lanes;
    const int rise = solar.askHorizon(lanes, false), set = solar.askHorizon(lanes, true);
    const int next = tomorrow.askHorizon(lanes, false);
    const PrayerLanes asked = askPrayers(solar, p, sines, lanes);
    lanes.solve();
    // Both solar days were built with their horizon events deferred. These have to be filled in
    // before compute, which reads them to tell whether the day is polar.
    solar.sunrise = lanes.hours[rise];
    solar.sunset = lanes.hours[set];
    tomorrow.sunrise = lanes.hours[next];
    compute(solar, tomorrow, sines, asked, lanes);
}

// The angles are depressions, so they are negated into altitudes: 18 degrees below the horizon is
// the altitude -18, whose sine is about -0.309.
PrayerTimes::AngleSines::AngleSines(const CalculationParameters &p)
    : fajr(std::sin(astro::radians(-p.fajrAngle)))
    , isha(std::sin(astro::radians(-p.ishaAngle)))
    , maghrib(std::sin(astro::radians(-p.maghribAngle)))
{}

// The reference is to the thread's one record, and a call with other angles replaces what it
// holds. Code that needs the sines for longer keeps its own copy, as PrayerTimesRun does.
const PrayerTimes::AngleSines &PrayerTimes::AngleSines::of(const CalculationParameters &p)
{
    struct Kept
    {
        std::array<std::uint64_t, 3> angles; // their bits: −0 and NaN are angles of their own
        AngleSines sines;
    };
    const std::array angles{std::bit_cast<std::uint64_t>(p.fajrAngle), std::bit_cast<std::uint64_t>(p.ishaAngle),
                            std::bit_cast<std::uint64_t>(p.maghribAngle)};
    thread_local Kept kept{angles, AngleSines(p)};
    // Compared as bits because NaN never equals itself as a number and would be computed anew on
    // each call, while -0 and 0 would pass for the same angle.
    if (kept.angles != angles)
        kept = {angles, AngleSines(p)};
    return kept.sines;
}

PrayerTimes::PrayerTimes(Coordinates coords, const DateComponents &d, const CalculationParameters &p,
                         const SolarDay &solar, const SolarDay &solarTomorrow, const AngleSines &sines,
                         const PrayerLanes &asked, const astro::AltitudeLanes &solved)
    : coordinates(coords)
    , date(d)
    , calculationParameters(p)
{
    compute(solar, solarTomorrow, sines, asked, solved);
}

// Only registers the altitudes; the hours exist once the caller has run lanes.solve(). The last
// argument of each ask chooses the side of noon: false for the morning, true for the afternoon and
// evening.
PrayerTimes::PrayerLanes PrayerTimes::askPrayers(const SolarDay &solar, const CalculationParameters &p,
                                                 const AngleSines &sines, astro::AltitudeLanes &lanes)
{
    const double shadow = shadowLength(p.madhab);
    const double asrAltitude = solar.asrAltitude(shadow);
    PrayerLanes asked;
    asked.shadow = shadow;
    asked.asr = solar.ask(lanes, asrAltitude, elementary::sin(astro::radians(asrAltitude)), true);
    asked.fajr = solar.ask(lanes, -p.fajrAngle, sines.fajr, false);
    // Isha by a fixed interval needs no altitude. The same test, > 0, stands in atPlaces and
    // finish and must agree with this one, or finish would read an Isha nobody asked for.
    asked.isha = p.ishaInterval > 0 ? -1 : solar.ask(lanes, -p.ishaAngle, sines.isha, true);
    asked.maghrib = p.maghribAngle != 0 ? solar.ask(lanes, -p.maghribAngle, sines.maghrib, true) : -1;
    return asked;
}

// Turns solved lanes into event seconds for finish, first replacing the solar days if the date is
// polar here and the method names a resolution.
void PrayerTimes::compute(const SolarDay &ownSolar, const SolarDay &ownTomorrow, const AngleSines &sines,
                          const PrayerLanes &ownAsked, const astro::AltitudeLanes &ownSolved)
{
    // The place's own days, or the substitutes of a polar-circle resolution.
    std::optional<ResolvedSolarDays> resolved;
    // The pointers start at the caller's data and move to the substitutes together, so that days,
    // lanes and shadow always belong to the same solar day. The substitutes live in the locals
    // around them until the function ends.
    const SolarDay *solarDay = &ownSolar, *tomorrowDay = &ownTomorrow;
    const PrayerLanes *asked = &ownAsked;
    const astro::AltitudeLanes *solved = &ownSolved;
    astro::AltitudeLanes resolvedLanes;
    PrayerLanes resolvedAsked;
    const Coordinates coords = coordinates;
    const DateComponents &d = date;
    const CalculationParameters &p = calculationParameters;
    const DateFacts facts = factsOf(d);
    const Instant start = facts.start;

    const Instant R = atHours(start, solarDay->sunrise);
    const Instant S = atHours(start, solarDay->sunset);
    // A missing sunrise tomorrow counts as polar too: without it the night has no length, and the
    // shares of it for Fajr and Isha could not be taken.
    if ((!R.isValid() || !S.isValid() || std::isnan(tomorrowDay->sunrise))
        && p.polarCircleResolution != PolarCircleResolution::Unresolved) {
        resolved = resolvePolarDay(p.polarCircleResolution, d, coords);
        solarDay = &resolved->solarTime;
        tomorrowDay = &resolved->tomorrowSolarTime;
        // The lanes passed in were solved for the place's own day, so the prayers are asked again
        // of the substitute. Its sunrise and sunset need no lane, because searchNearestDay and
        // searchNearestLatitude build complete solar days.
        resolvedAsked = askPrayers(*solarDay, p, sines, resolvedLanes);
        resolvedLanes.solve();
        asked = &resolvedAsked;
        solved = &resolvedLanes;
    }
    const SolarDay &solar = *solarDay;
    const auto hoursOf = [&](int lane) {
        return lane < 0 ? std::numeric_limits<double>::quiet_NaN() : solved->hours[lane];
    };
    // The order must follow the Event enum, since finish picks the entries by those names. A lane
    // of -1 becomes NaN, the mark of an event that was not asked for.
    const double hours[events] = {solar.transit,
                                  solar.sunrise,
                                  solar.sunset,
                                  tomorrowDay->sunrise,
                                  solar.afternoonFrom(hoursOf(asked->asr), asked->shadow),
                                  hoursOf(asked->fajr),
                                  hoursOf(asked->isha),
                                  hoursOf(asked->maghrib)};
    double seconds[events];
    for (int e = 0; e < events; ++e)
        seconds[e] = secondsOfHours<elementary::floor>(hours[e]);
    // The hours may come from a substitute day, yet they are laid on 0h of the requested date and
    // of the date after it, so the results stay on the calendar day asked for.
    finish(seconds, start, facts.nextStart);
}

namespace {
// The conversion compute makes, for one event over a block of places. The two arrays must not
// overlap: __restrict promises that, which lets the loop handle several places at once.
NOORVALE_WIDEST_VECTORS
void secondsOfHoursLanes(int n, const double *__restrict hours, double *__restrict seconds)
{
    for (int i = 0; i < n; ++i)
        seconds[i] = secondsOfHours<elementary::floorLanes>(hours[i]);
}

// Where the solar days side by side hold: coordinates on the globe.
bool ordinary(Coordinates c) { return std::fabs(c.latitude) <= 90 && std::fabs(c.longitude) <= 180; }
} // namespace

// Solves the places in blocks of at most SolarDaysAtPlaces::most and sends the few that need
// special care through the ordinary constructor. The results are appended in the order of places,
// which keeps out[i] with places[i].
void PrayerTimes::atPlaces(std::span<const Coordinates> places, const DateComponents &d,
                           const CalculationParameters &p, std::vector<PrayerTimes> &out)
{
    out.clear();
    out.reserve(places.size());
    if (places.empty())
        return;
    if (!isValidDate(d)) {
        for (const Coordinates c : places)
            out.emplace_back(c, d, p); // every field invalid
        return;
    }
    // Comes after the checks for no places and for an invalid date, so an unknown madhab throws
    // only when there is a day to compute.
    const double shadow = shadowLength(p.madhab);
    const AngleSines &sines = AngleSines::of(p);
    const DateFacts facts = factsOf(d);
    // The sun positions depend on the date alone, so one set of four serves every place.
    const SunPosition positions[4] = {SunPosition::at(facts.jd - 1), SunPosition::at(facts.jd),
                                      SunPosition::at(facts.jd + 1), SunPosition::at(facts.jd + 2)};
    SolarDaysAtPlaces days(positions);
    // The altitudes askPrayers asks besides Asr's, in its order.
    SolarDaysAtPlaces::Altitude asked[SolarDaysAtPlaces::mostAltitudes];
    int count = 0;
    // Fajr is always entry 0, which the reading loop below relies on. The others take the next
    // free entry: with a fixed Isha interval and a Maghrib angle, Maghrib is entry 1 and Isha is
    // -1.
    asked[count++] = {-p.fajrAngle, sines.fajr, false};
    const int isha = p.ishaInterval > 0 ? -1 : count;
    if (isha >= 0)
        asked[count++] = {-p.ishaAngle, sines.isha, true};
    const int maghrib = p.maghribAngle != 0 ? count : -1;
    if (maghrib >= 0)
        asked[count++] = {-p.maghribAngle, sines.maghrib, true};

    constexpr int most = SolarDaysAtPlaces::most;
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    for (std::size_t first = 0; first < places.size(); first += most) {
        const std::size_t end = std::min(places.size(), first + most);
        // Holds only the places on the globe, closed up without gaps. If the second of three
        // places is off the globe, the third sits at index 1.
        Coordinates block[most];
        int n = 0;
        for (std::size_t i = first; i < end; ++i) {
            if (ordinary(places[i]))
                block[n++] = places[i];
        }
        days.solve(n, block, shadow, count, asked);
        double hours[events][most], seconds[events][most];
        for (int j = 0; j < n; ++j) {
            hours[Transit][j] = days.transit[j];
            hours[Sunrise][j] = days.sunrise[j];
            hours[Sunset][j] = days.sunset[j];
            hours[NextSunrise][j] = days.nextSunrise[j];
            hours[Asr][j] = days.asr[j];
            hours[Fajr][j] = days.altitude[0][j];
            hours[Isha][j] = isha >= 0 ? days.altitude[isha][j] : none;
            hours[Maghrib][j] = maghrib >= 0 ? days.altitude[maghrib][j] : none;
        }
        for (int e = 0; e < events; ++e)
            secondsOfHoursLanes(n, hours[e], seconds[e]);

        // Counts places within the closed-up block while i counts the caller's places; the two
        // drift apart at each place off the globe.
        int j = 0;
        for (std::size_t i = first; i < end; ++i) {
            if (!ordinary(places[i])) {
                out.emplace_back(places[i], d, p);
                continue;
            }
            const double sunriseHours = hours[Sunrise][j], sunsetHours = hours[Sunset][j];
            // The same polar test as in compute. The two must stay alike, or a place would get
            // other times here than it gets on its own.
            const bool polar = !facts.start.plusSeconds(seconds[Sunrise][j]).isValid()
                || !facts.start.plusSeconds(seconds[Sunset][j]).isValid() || std::isnan(hours[NextSunrise][j]);
            // A polar-circle resolution, or an Asr the shadow's rule alone does not place: the
            // place's day on its own.
            if ((polar && p.polarCircleResolution != PolarCircleResolution::Unresolved)
                || (std::isnan(hours[Asr][j]) && !std::isnan(sunriseHours) && !std::isnan(sunsetHours))) {
                out.emplace_back(places[i], d, p);
            } else {
                double own[events];
                for (int e = 0; e < events; ++e)
                    own[e] = seconds[e][j];
                // This constructor only stores the inputs; the times stay invalid until finish
                // runs on the new element.
                out.emplace_back(Unfinished{}, places[i], d, p);
                out.back().finish(own, facts.start, facts.nextStart);
            }
            // Every place in the block passes here, those rebuilt on their own included, because
            // each has its column in hours and seconds. Places off the globe have left the loop
            // body before.
            ++j;
        }
    }
}

PrayerTimes::PrayerTimes(Unfinished, Coordinates coords, const DateComponents &d, const CalculationParameters &p)
    : coordinates(coords)
    , date(d)
    , calculationParameters(p)
{}

// Shared by the single day and atPlaces, so both follow the same rules. Bounds are applied to the
// bare times first, then the offsets are added, and rounding comes last.
void PrayerTimes::finish(const double (&seconds)[events], Instant start, Instant nextStart)
{
    const Coordinates coords = coordinates;
    const DateComponents &d = date;
    const CalculationParameters &p = calculationParameters;
    const Instant D = start.plusSeconds(seconds[Transit]);
    const Instant R = start.plusSeconds(seconds[Sunrise]);
    const Instant S = start.plusSeconds(seconds[Sunset]);

    Instant A = start.plusSeconds(seconds[Asr]);
    const PrayerAdjustments &a = p.adjustments;
    const PrayerAdjustments &m = p.methodAdjustments;
    if (R.isValid() && S.isValid()) {
        // Where the noon Sun barely clears the horizon the shadow rule puts Asr within the
        // method's margin after noon, or (the Sun's centre below the horizon all day) past sunset.
        // Asr keeps its place between the method's Dhuhr and sunset; the user's offsets still apply.
        const Instant earliest = D.plusMinutes(orZero(m.dhuhr) - orZero(m.asr));
        // The method's Asr offset is subtracted because it is added back at the end. With method
        // offsets of 5 for Dhuhr and -2 for Asr the bound is noon + 7 minutes, and Asr ends at
        // noon + 5, level with Dhuhr.
        if (A < earliest)
            A = earliest;
        else if (A > S)
            A = S;
    }

    const Instant TR = nextStart.plusSeconds(seconds[NextSunrise]);
    // Seconds from today's sunset to tomorrow's sunrise, both before any offset or rounding.
    const double night = TR.secondsSince(S);

    const bool moonsighting = p.twilight == TwilightModel::SeasonAdjusted;
    // The latitude is compared with its sign, so places in the south keep the seasonal curves
    // however far south they lie.
    const bool moonsightingNorth = moonsighting && coords.latitude >= 55;

    Instant F = start.plusSeconds(seconds[Fajr]);
    if (moonsightingNorth)
        F = R.plusSeconds(-night / 7);
    // The season-adjusted model never calls nightPortions(), so an unknown high-latitude rule
    // throws only with the angle model.
    const Instant safeFajr = moonsighting
        ? astro::seasonAdjustedMorningTwilight(coords.latitude, ordinalDay(d), d.year, R)
        : R.plusSeconds(-(p.nightPortions().fajr * night));
    // The later of the two wins. With sunrise at 06:00, a night of 10 hours and a portion of 1/7
    // the bound is 04:34:17: an angle time of 04:30 gives way to it, and one of 04:50 stays.
    if (!F.isValid() || safeFajr > F) {
        fajrByNightPortion = !moonsighting && safeFajr.isValid();
        F = safeFajr;
    }

    Instant I;
    if (p.ishaInterval > 0) {
        // Counted from the bare sunset, so neither a Maghrib angle nor the Maghrib offsets move
        // Isha.
        I = S.plusMinutes(p.ishaInterval);
    } else {
        I = start.plusSeconds(seconds[Isha]);
        if (moonsightingNorth)
            I = S.plusSeconds(night / 7);
        const Instant safeIsha = moonsighting
            ? astro::seasonAdjustedEveningTwilight(coords.latitude, ordinalDay(d), d.year, S, p.shafaq)
            : S.plusSeconds(p.nightPortions().isha * night);
        // Mirrors Fajr: here the earlier time wins, as the bound limits how far into the night
        // Isha may fall.
        if (!I.isValid() || safeIsha < I) {
            ishaByNightPortion = !moonsighting && safeIsha.isValid();
            I = safeIsha;
        }
    }

    Instant M = S;
    if (p.maghribAngle != 0) {
        const Instant E = start.plusSeconds(seconds[Maghrib]);
        // The angle's time is taken only when it lies between sunset and Isha; otherwise Maghrib
        // stays at sunset.
        if (S < E && I > E)
            M = E;
    }

    // Each part is checked by itself, so a NaN from the user still leaves the method's offset in
    // force.
    const auto total = [](double user, double method) { return orZero(user) + orZero(method); };
    fajr = roundToMinute(F.plusMinutes(total(a.fajr, m.fajr)), p.rounding);
    sunrise = roundToMinute(R.plusMinutes(total(a.sunrise, m.sunrise)), p.rounding);
    dhuhr = roundToMinute(D.plusMinutes(total(a.dhuhr, m.dhuhr)), p.rounding);
    asr = roundToMinute(A.plusMinutes(total(a.asr, m.asr)), p.rounding);
    // Sunset takes no offsets, so it can differ from Maghrib even when the method has no Maghrib
    // angle.
    sunset = roundToMinute(S, p.rounding);
    maghrib = roundToMinute(M.plusMinutes(total(a.maghrib, m.maghrib)), p.rounding);
    isha = roundToMinute(I.plusMinutes(total(a.isha, m.isha)), p.rounding);
}

// Sunset has no Prayer value and is read from its field. None gives an invalid instant.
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

// Checks from the last prayer back to the first, so the latest one reached is the answer; a prayer
// counts from its very instant. Before Fajr the result is None, although the Isha of the evening
// before may still be running.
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

// The same ladder as currentPrayer, each step naming the prayer after it. From Isha on it returns
// None, as the next Fajr belongs to another date.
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

PrayerTimesRun::PrayerTimesRun(Coordinates coords, const DateComponents &first, const CalculationParameters &p)
    : m_today(coords, first, p)
    , m_sines(p)
{
    if (isValidDate(first))
        m_tomorrow = PrayerTimes::solarDays(coords, first).second;
}

// Moves tomorrow's solar day into today's place and adds the one sun position that is new.
void PrayerTimesRun::advance()
{
    const DateComponents d = nextDay(m_today.date);
    // Nothing can be carried over from or to an invalid date, so the day is built from scratch,
    // and a valid one lays up its successor again.
    if (!m_tomorrow || !isValidDate(d)) {
        m_today = PrayerTimes(m_today.coordinates, d, m_today.calculationParameters);
        m_tomorrow = isValidDate(d) ? std::optional(PrayerTimes::solarDays(m_today.coordinates, d).second) : std::nullopt;
        return;
    }
    SolarDay solar = *m_tomorrow; // its sunrise known; the rest of the day solved with the others
    // The day was kept with its sunrise only, so its transit has to be computed before Asr and the
    // other altitudes are asked of it.
    solar.computeTransit();
    const double jd = astro::julianDay(d.year, d.month, d.day, 0);
    SolarDay tomorrow(SolarDay::SunriseOnly{}, solar, SunPosition::at(jd + 2), SolarDay::Deferred{});
    const CalculationParameters &p = m_today.calculationParameters;
    astro::AltitudeLanes lanes;
    const int set = solar.askHorizon(lanes, true), next = tomorrow.askHorizon(lanes, false);
    const PrayerTimes::PrayerLanes asked = PrayerTimes::askPrayers(solar, p, m_sines, lanes);
    lanes.solve();
    solar.sunset = lanes.hours[set];
    tomorrow.sunrise = lanes.hours[next];
    // The new day is complete before it is assigned, which matters because p refers to the
    // parameters inside the m_today being replaced.
    m_today = PrayerTimes(m_today.coordinates, d, p, solar, tomorrow, m_sines, asked, lanes);
    m_tomorrow = tomorrow;
}

// Divides the time from today's Maghrib to tomorrow's Fajr, both with offsets and rounding already
// in them. From 18:00 to 04:30 is 10.5 hours, so the middle is 23:15 and the last third begins at
// 01:00.
SunnahTimes::SunnahTimes(const PrayerTimes &today)
{
    const PrayerTimes tomorrow(today.coordinates, nextDay(today.date), today.calculationParameters);
    const double span = tomorrow.fajr.secondsSince(today.maghrib);
    middleOfTheNight = roundToMinute(today.maghrib.plusSeconds(span / 2), Rounding::Nearest);
    lastThirdOfTheNight = roundToMinute(today.maghrib.plusSeconds(span * 2 / 3), Rounding::Nearest);
}

} // namespace noorvale
