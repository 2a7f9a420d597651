// SPDX-License-Identifier: GPL-3.0-or-later
#include "astronomy.h"

#include "elementary.h"
#include "hourparts.h"

#include <algorithm>
#include <cstdlib>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace noorvale {
namespace astro {

namespace {
// Computes the Sun's place for a Julian day and, from three consecutive days of it, the UT hours
// at which the Sun crosses the meridian or passes a given altitude. SunPosition::at feeds
// SolarDay, which packs its shared values into HourAngleTerms for hourAngleFromTerms; that makes a
// first guess, corrects it once and falls back on a bracketed search. An altitude that is not
// reached travels as NaN until HourParts turns it into an invalid Instant. The seasonal twilights
// stand apart: they shift a given sunrise or sunset by minutes that depend on latitude and season.
double sinDeg(double d) { return std::sin(radians(d)); }
double cosDeg(double d) { return std::cos(radians(d)); }
// The longitude of the Moon's node as the apparent longitude and obliquity use it.
double omegaPrime(double T) { return 125.04 - 1934.136 * T; }
} // namespace

namespace {
// The formulas of the hour angles' first step and of the transit, inlined into the loops that take
// many of them side by side; the public functions are these. Each comes in two forms with the same
// bits: with the floor of scalar code (Branching), and with the floor of loops (Lanes).
struct Branching
{
    static double floor(double x) { return elementary::floor(x); }
};
struct Lanes
{
    NOORVALE_INLINE static double floor(double x) { return elementary::floorLanes(x); }
};

NOORVALE_INLINE double toRadians(double degrees) { return degrees * std::numbers::pi / 180.0; }
NOORVALE_INLINE double toDegrees(double radians) { return radians * 180.0 / std::numbers::pi; }
template <class F>
NOORVALE_INLINE double wrappedBy(double v, double scale)
{
    return v - scale * F::floor(v / scale);
}
NOORVALE_INLINE double interpolated(double y2, double y1, double y3, double n)
{
    const double a = y2 - y1;
    const double b = y3 - y2;
    const double c = b - a;
    return y2 + (n / 2.0) * (a + b + n * c);
}
// interpolateAngles with its two wrapped differences given: they depend on the day only.
NOORVALE_INLINE double interpolateWrapped(double y2, double a, double b, double n)
{
    const double c = b - a;
    return y2 + (n / 2.0) * (a + b + n * c);
}
template <class F>
NOORVALE_INLINE double roundedHalfUp(double x)
{
    const double f = F::floor(x);
    return x - f >= 0.5 ? f + 1.0 : f; // x − floor(x) is exact, unlike floor(x + 0.5)
}
template <class F>
NOORVALE_INLINE double centered(double x)
{
    const double wrapped = x - 360.0 * roundedHalfUp<F>(x / 360.0);
    return ((x >= -180.0) & (x <= 180.0)) ? x : wrapped;
}
template <class F>
NOORVALE_INLINE double approximateTransitBy(double L, double Theta0, double alpha2)
{
    const double Lw = -L;
    return wrappedBy<F>((alpha2 + Lw - Theta0) / 360.0, 1.0);
}
template <class F>
NOORVALE_INLINE double correctedTransitBy(double m0, double L, double Theta0, double alpha2, double alphaBefore,
                                          double alphaAfter)
{
    const double Lw = -L;
    const double Theta = wrappedBy<F>(Theta0 + 360.985647 * m0, 360.0);
    const double alpha = wrappedBy<F>(interpolateWrapped(alpha2, alphaBefore, alphaAfter, m0), 360.0);
    const double H = centered<F>(Theta - Lw - alpha);
    const double dm = H / -360.0;
    return 24.0 * (m0 + dm);
}
} // namespace

double radians(double degrees) { return toRadians(degrees); }
double degrees(double radians) { return toDegrees(radians); }

double wrapToScale(double v, double scale) { return wrappedBy<Branching>(v, scale); }
double wrapAngle(double v) { return wrappedBy<Branching>(v, 360.0); }
double roundHalfUp(double x) { return roundedHalfUp<Branching>(x); }

double centerAngle(double x)
{
    // Without this return 180 would become −180, because 180 / 360 = 0.5 rounds up to 1. Other
    // values take the formula: 270 gives 270 − 360 = −90.
    if (x >= -180.0 && x <= 180.0)
        return x;
    return x - 360.0 * roundHalfUp(x / 360.0);
}

double meanSolarLongitude(double T)
{
    return wrapAngle(280.4664567 + 36000.76983 * T + 0.0003032 * (T * T));
}

double meanLunarLongitude(double T) { return wrapAngle(218.3165 + 481267.8813 * T); }

double ascendingLunarNodeLongitude(double T)
{
    return wrapAngle(125.04452 - 1934.136261 * T + 0.0020708 * (T * T) + (T * T * T) / 450000.0);
}

double meanSolarAnomaly(double T)
{
    return wrapAngle(357.52911 + 35999.05029 * T - 0.0001537 * (T * T));
}

double solarEquationOfTheCenter(double T, double M)
{
    const double m = radians(M);
    return (1.914602 - 0.004817 * T - 0.000014 * (T * T)) * std::sin(m) + (0.019993 - 0.000101 * T) * std::sin(2 * m)
        + 0.000289 * std::sin(3 * m);
}

namespace {
// The two apparent quantities from sin/cos of Ω′, which SunPosition::at takes together.
double apparentSolarLongitudeFrom(double T, double L0, double sinOmegaPrime)
{
    const double C = solarEquationOfTheCenter(T, meanSolarAnomaly(T));
    return wrapAngle(L0 + C - 0.00569 - 0.00478 * sinOmegaPrime);
}
double apparentObliquityFrom(double epsilon0, double cosOmegaPrime) { return epsilon0 + 0.00256 * cosOmegaPrime; }
} // namespace

double apparentSolarLongitude(double T, double L0)
{
    return apparentSolarLongitudeFrom(T, L0, sinDeg(omegaPrime(T)));
}

double meanObliquityOfTheEcliptic(double T)
{
    return 23.439291 - 0.013004167 * T - 0.0000001639 * (T * T) + 0.0000005036 * (T * T * T);
}

double apparentObliquityOfTheEcliptic(double T, double epsilon0)
{
    return apparentObliquityFrom(epsilon0, cosDeg(omegaPrime(T)));
}

double meanSiderealTime(double T)
{
    // The linear term below is a rate per day, so the centuries in T are turned back into days.
    const double jd = 36525.0 * T + 2451545.0;
    return wrapAngle(280.46061837 + 360.98564736629 * (jd - 2451545.0) + 0.000387933 * (T * T)
                     - (T * T * T) / 38710000.0);
}

double nutationInLongitude(double /*T*/, double L0, double Lp, double Omega)
{
    // The coefficients are arcseconds divided by 3600, which makes the result degrees like the
    // arguments.
    return -(17.2 / 3600.0) * sinDeg(Omega) - (1.32 / 3600.0) * sinDeg(2 * L0) - (0.23 / 3600.0) * sinDeg(2 * Lp)
        + (0.21 / 3600.0) * sinDeg(2 * Omega);
}

double nutationInObliquity(double /*T*/, double L0, double Lp, double Omega)
{
    return (9.2 / 3600.0) * cosDeg(Omega) + (0.57 / 3600.0) * cosDeg(2 * L0) + (0.1 / 3600.0) * cosDeg(2 * Lp)
        - (0.09 / 3600.0) * cosDeg(2 * Omega);
}

double altitudeOfCelestialBody(double phi, double delta, double H)
{
    return degrees(std::asin(sinDeg(phi) * sinDeg(delta) + cosDeg(phi) * cosDeg(delta) * cosDeg(H)));
}

double approximateTransit(double L, double Theta0, double alpha2)
{
    return approximateTransitBy<Branching>(L, Theta0, alpha2);
}

double interpolate(double y2, double y1, double y3, double n) { return interpolated(y2, y1, y3, n); }

namespace {
double correctedTransitWrapped(double m0, double L, double Theta0, double alpha2, double alphaBefore,
                               double alphaAfter)
{
    return correctedTransitBy<Branching>(m0, L, Theta0, alpha2, alphaBefore, alphaAfter);
}
} // namespace

// For angles that grow from day to day, such as right ascension. Going from 359.5 to 0.5 the plain
// difference is −359, but wrapped it is the true step of 1. A falling angle would be misread: a
// step of −1 becomes 359.
double interpolateAngles(double y2, double y1, double y3, double n)
{
    return interpolateWrapped(y2, wrapAngle(y2 - y1), wrapAngle(y3 - y2), n);
}

double correctedTransit(double m0, double L, double Theta0, double alpha2, double alpha1, double alpha3)
{
    return correctedTransitWrapped(m0, L, Theta0, alpha2, wrapAngle(alpha2 - alpha1), wrapAngle(alpha3 - alpha2));
}

// The parts of correctedHourAngle that depend on the day and place but not on the altitude: a
// day asks for up to six altitudes at one place. Each is the very expression the formula uses,
// so computing it once changes no bit.
struct HourAngleTerms
{
    // Both places that build this struct fill it by position, and all the fields are doubles, so a
    // changed order compiles silently and gives wrong times. Change the two initializer lists
    // together with the fields.
    double m0, longitude, Theta0;
    double sinPhi, cosPhi, sinPhiSinDelta2, cosPhiCosDelta2;
    double alpha2, alphaBefore, alphaAfter; // α2, wrapAngle(α2 − α1), wrapAngle(α3 − α2)
    double delta2, delta1, delta3;
};

namespace {

// The Sun's altitude at day fraction m, from the same interpolations as the correction step.
double altitudeAt(const HourAngleTerms &t, double m)
{
    const double Theta = wrapAngle(t.Theta0 + 360.985647 * m);
    const double alpha = wrapAngle(interpolateWrapped(t.alpha2, t.alphaBefore, t.alphaAfter, m));
    const double delta = interpolate(t.delta2, t.delta1, t.delta3, m);
    const double H = Theta + t.longitude - alpha;
    return degrees(std::asin(t.sinPhi * sinDeg(delta) + t.cosPhi * cosDeg(delta) * cosDeg(H)));
}

double transitFraction(const HourAngleTerms &t)
{
    return correctedTransitWrapped(t.m0, t.longitude, t.Theta0, t.alpha2, t.alphaBefore, t.alphaAfter) / 24.0;
}

// The day fraction at which the altitude passes h0 in the event's half day (from the transit to
// the antitransit after it, or from the antitransit before it to the transit); NaN where the
// altitude does not pass h0 there. Regula falsi with the Illinois step keeps the root bracketed
// and converges in a handful of steps.

double solveHalfDay(const HourAngleTerms &t, double h0, bool afterTransit)
{
    const double transit = transitFraction(t);
    const double halfDay = 180.0 / 360.985647;
    double a = transit, b = afterTransit ? transit + halfDay : transit - halfDay;
    double fa = altitudeAt(t, a) - h0, fb = altitudeAt(t, b) - h0;
    if (!(fa >= 0 && fb <= 0))
        return std::numeric_limits<double>::quiet_NaN();
    int side = 0;
    for (int i = 0; i < 100 && std::fabs(b - a) > 1e-9 && fa != fb; ++i) {
        const double c = b - fb * (b - a) / (fb - fa);
        const double fc = altitudeAt(t, c) - h0;
        if (fc >= 0) {
            a = c;
            fa = fc;
            if (side == -1)
                fb /= 2;
            side = -1;
        } else {
            b = c;
            fb = fc;
            if (side == 1)
                fa /= 2;
            side = 1;
        }
        if (fc == 0)
            return c;
    }
    return (a + b) / 2;
}

double hourAngleFromTerms(const HourAngleTerms &t, double h0, double sinH0, bool afterTransit)
{
    const double Lw = -t.longitude;
    const double term1 = sinH0 - t.sinPhiSinDelta2;
    const double term2 = t.cosPhiCosDelta2;
    const double H0 = degrees(std::acos(term1 / term2));
    if (std::isnan(H0))
        return H0; // the altitude is out of the day's reach
    const double m = afterTransit ? t.m0 + H0 / 360.0 : t.m0 - H0 / 360.0;
    const double Theta = wrapAngle(t.Theta0 + 360.985647 * m);
    const double alpha = wrapAngle(interpolateWrapped(t.alpha2, t.alphaBefore, t.alphaAfter, m));
    const double delta = interpolate(t.delta2, t.delta1, t.delta3, m);
    const double H = Theta - Lw - alpha;
    const double cosDelta = cosDeg(delta);
    const double h = degrees(std::asin(t.sinPhi * sinDeg(delta) + t.cosPhi * cosDelta * cosDeg(H)));
    const double sinH = sinDeg(H);
    const double dm = (h - h0) / (360.0 * cosDelta * t.cosPhi * sinH);
    const double mc = m + dm;

    // The correction is one Newton step along the altitude curve. Where the altitude sought is
    // near the day's highest or lowest, sin H is near 0: the first guess can lie across the
    // meridian, and the step can throw the event hours away (Asr after sunset near the polar
    // circles) or days away. An ordinary step (a few minutes at most) stands as it is; a larger
    // one stands when it lands on its half day within that margin of the altitude equation's
    // own solution, which otherwise replaces it. No solution in the half day: no event.
    constexpr double ordinaryStep = 5.0 / 1440.0; // a day's fraction
    // At least 2° from the meridian and the antimeridian, a step that small (1.25° of hour
    // angle) cannot cross either: the common case needs no further look.
    constexpr double sinTwoDegrees = 0.0348994967;
    if (std::fabs(dm) <= ordinaryStep && (afterTransit ? sinH > sinTwoDegrees : sinH < -sinTwoDegrees))
        return 24.0 * (m + dm);
    const double Hc = centerAngle(wrapAngle(wrapAngle(t.Theta0 + 360.985647 * mc) - Lw
                                            - wrapAngle(interpolateWrapped(t.alpha2, t.alphaBefore, t.alphaAfter, mc))));
    const bool sameSide = afterTransit ? sinH > 0 && Hc >= 0 && mc > t.m0 - 0.25 && mc < t.m0 + 0.75
                                       : sinH < 0 && Hc <= 0 && mc > t.m0 - 0.75 && mc < t.m0 + 0.25;
    if (sameSide && std::fabs(dm) <= ordinaryStep)
        return 24.0 * (m + dm);
    const double solution = solveHalfDay(t, h0, afterTransit);
    if (std::isnan(solution))
        return solution;
    if (sameSide && std::fabs(mc - solution) <= ordinaryStep)
        return 24.0 * (m + dm);
    return 24.0 * solution;
}

// The first step of hourAngleFromTerms with the engine's own functions: the guess from the arc
// cosine and one correction step, and whether that settles the event (an ordinary step, away from
// the meridian and the antimeridian, or no event at all). Its stages have no branch, so the
// compiler can take many altitudes side by side, a stage at a time (a short loop body, whose
// steps the processor overlaps across lanes). An unsettled event is hourAngleFromTerms' to solve.
// afterTransit is 1 or 0, a number like every other value of the loops.
struct FirstStep
{
    double hours;
    double settled; // 1 or 0
};

// The first step turns degrees into radians and back, and into turns, by multiplying with the
// factor rather than dividing by it as the formulas do (a division takes a vector of lanes several
// times as long): it may round the other way in the last place, as its own functions do.
constexpr double radiansPerDegree = std::numbers::pi / 180.0, degreesPerRadian = 180.0 / std::numbers::pi;
constexpr double turnsPerRadian = 0.5 / std::numbers::pi, turnsPerDegree = 1.0 / 360.0;

// The day fraction of the guess.
NOORVALE_INLINE double guessedFraction(double m0, double sinPhiSinDelta2, double cosPhiCosDelta2, double sinH0,
                                       double afterTransit)
{
    const double H0 = elementary::acos((sinH0 - sinPhiSinDelta2) / cosPhiCosDelta2) * turnsPerRadian;
    return afterTransit != 0 ? m0 + H0 : m0 - H0;
}

NOORVALE_INLINE double turnsWrapped(double degrees)
{
    return degrees - 360.0 * elementary::floorLanes(degrees * turnsPerDegree);
}

// What the hour angles of one date share at every place.
struct DayTerms
{
    double Theta0, alpha2, alphaBefore, alphaAfter, delta2, delta1, delta3;
};

// The declination and the hour angle at day fraction m, in radians.
struct PlaceAt
{
    double delta, H;
};
NOORVALE_INLINE PlaceAt placeAt(const DayTerms &t, double longitude, double m)
{
    const double Theta = turnsWrapped(t.Theta0 + 360.985647 * m);
    const double alpha = turnsWrapped(interpolateWrapped(t.alpha2, t.alphaBefore, t.alphaAfter, m));
    const double delta = interpolated(t.delta2, t.delta1, t.delta3, m);
    const double H = Theta + longitude - alpha; // Θ − Lw − α, Lw = −longitude
    return {delta * radiansPerDegree, H * radiansPerDegree};
}

// The declination stays far inside ±45°, where sin and cos take no reduction (and a lane beyond
// is left unsettled).
constexpr double smallAngle = 0.78;

NOORVALE_INLINE FirstStep corrected(double m, double h0, double sinPhi, double cosPhi, double deltaRadians,
                                    elementary::SinCos d, elementary::SinCos hour, double afterTransit)
{
    const double h = elementary::asin(sinPhi * d.sin + cosPhi * d.cos * hour.cos) * degreesPerRadian;
    const double dm = (h - h0) / (360.0 * d.cos * cosPhi * hour.sin);
    constexpr double ordinaryStep = 5.0 / 1440.0;
    constexpr double sinTwoDegrees = 0.0348994967;
    const bool none = std::isnan(m);
    const double sinTowardEvent = afterTransit != 0 ? hour.sin : -hour.sin;
    // & and | rather than && and ||: no order of evaluation, which the loops could not keep.
    const bool clear = (sinTowardEvent > sinTwoDegrees) & (std::fabs(deltaRadians) < smallAngle);
    return {none ? m : 24.0 * (m + dm), (none | ((std::fabs(dm) <= ordinaryStep) & clear)) ? 1.0 : 0.0};
}

NOORVALE_INLINE FirstStep firstStep(const HourAngleTerms &t, double h0, double sinH0, double afterTransit)
{
    const double m = guessedFraction(t.m0, t.sinPhiSinDelta2, t.cosPhiCosDelta2, sinH0, afterTransit);
    const PlaceAt at =
        placeAt({t.Theta0, t.alpha2, t.alphaBefore, t.alphaAfter, t.delta2, t.delta1, t.delta3}, t.longitude, m);
    return corrected(m, h0, t.sinPhi, t.cosPhi, at.delta, elementary::sinCosSmall(at.delta),
                     elementary::sinCosReduced(at.H), afterTransit);
}

double hourAngleOf(const HourAngleTerms &t, double h0, double sinH0, bool afterTransit)
{
    const FirstStep first = firstStep(t, h0, sinH0, afterTransit ? 1.0 : 0.0);
    return first.settled != 0 ? first.hours : hourAngleFromTerms(t, h0, sinH0, afterTransit);
}

// The terms of lanes side by side, one array each (a place's arrays, or a day's, may serve many).
struct LaneColumns
{
    const double *m0, *longitude, *theta0, *sinPhi, *cosPhi, *sinPhiSinDelta2, *cosPhiCosDelta2, *alpha2,
        *alphaBefore, *alphaAfter, *delta2, *delta1, *delta3, *h0, *sinH0, *after;
};

HourAngleTerms termsOf(const LaneColumns &c, int i)
{
    return {c.m0[i], c.longitude[i], c.theta0[i], c.sinPhi[i], c.cosPhi[i], c.sinPhiSinDelta2[i],
            c.cosPhiCosDelta2[i], c.alpha2[i], c.alphaBefore[i], c.alphaAfter[i], c.delta2[i], c.delta1[i],
            c.delta3[i]};
}

LaneColumns columnsOf(const AltitudeLanes::Columns &c)
{
    return {c.m0, c.longitude, c.theta0, c.sinPhi, c.cosPhi, c.sinPhiSinDelta2, c.cosPhiCosDelta2, c.alpha2,
            c.alphaBefore, c.alphaAfter, c.delta2, c.delta1, c.delta3, c.h0, c.sinH0, c.after};
}

constexpr int mostLanes = 16;

// firstStep for lanes [0, n), n ≤ mostLanes, a stage at a time.
NOORVALE_WIDEST_VECTORS
void firstSteps(int n, const LaneColumns &c, double *__restrict hours, double *__restrict settled)
{
    double m[mostLanes], delta[mostLanes], H[mostLanes], sinDelta[mostLanes], cosDelta[mostLanes], sinH[mostLanes],
        cosH[mostLanes];
    for (int i = 0; i < n; ++i)
        m[i] = guessedFraction(c.m0[i], c.sinPhiSinDelta2[i], c.cosPhiCosDelta2[i], c.sinH0[i], c.after[i]);
    for (int i = 0; i < n; ++i) {
        const PlaceAt at = placeAt({c.theta0[i], c.alpha2[i], c.alphaBefore[i], c.alphaAfter[i], c.delta2[i],
                                    c.delta1[i], c.delta3[i]},
                                   c.longitude[i], m[i]);
        delta[i] = at.delta;
        H[i] = at.H;
    }
    for (int i = 0; i < n; ++i) {
        const elementary::SinCos d = elementary::sinCosSmall(delta[i]);
        sinDelta[i] = d.sin;
        cosDelta[i] = d.cos;
    }
    for (int i = 0; i < n; ++i) {
        const elementary::SinCos hour = elementary::sinCosReduced(H[i]);
        sinH[i] = hour.sin;
        cosH[i] = hour.cos;
    }
    for (int i = 0; i < n; ++i) {
        const FirstStep first = corrected(m[i], c.h0[i], c.sinPhi[i], c.cosPhi[i], delta[i], {sinDelta[i], cosDelta[i]},
                                          {sinH[i], cosH[i]}, c.after[i]);
        hours[i] = first.hours;
        settled[i] = first.settled;
    }
}

// Whatever the first step did not settle, solved as one altitude.
void settle(int n, const LaneColumns &c, const double *settled, double *hours)
{
    for (int i = 0; i < n; ++i) {
        if (settled[i] == 0)
            hours[i] = hourAngleFromTerms(termsOf(c, i), c.h0[i], c.sinH0[i], c.after[i] != 0);
    }
}

void solveLanes(int n, const LaneColumns &c, double *hours)
{
    double settled[mostLanes];
    firstSteps(n, c, hours, settled);
    settle(n, c, settled, hours);
}

} // namespace

int AltitudeLanes::add(const HourAngleTerms &t, double h0, double sinH0, bool afterTransit)
{
    if (m_count == capacity)
        std::abort(); // no day asks for more
    const int i = m_count++;
    m_in.m0[i] = t.m0;
    m_in.longitude[i] = t.longitude;
    m_in.theta0[i] = t.Theta0;
    m_in.sinPhi[i] = t.sinPhi;
    m_in.cosPhi[i] = t.cosPhi;
    m_in.sinPhiSinDelta2[i] = t.sinPhiSinDelta2;
    m_in.cosPhiCosDelta2[i] = t.cosPhiCosDelta2;
    m_in.alpha2[i] = t.alpha2;
    m_in.alphaBefore[i] = t.alphaBefore;
    m_in.alphaAfter[i] = t.alphaAfter;
    m_in.delta2[i] = t.delta2;
    m_in.delta1[i] = t.delta1;
    m_in.delta3[i] = t.delta3;
    m_in.h0[i] = h0;
    m_in.sinH0[i] = sinH0;
    m_in.after[i] = afterTransit ? 1.0 : 0.0;
    return i;
}

void AltitudeLanes::solve()
{
    if (m_count == 0)
        return;
    // Whole vectors: the spare lanes repeat the first.
    const int width = m_count <= capacity / 2 ? capacity / 2 : capacity;
    const HourAngleTerms first = termsOf(columnsOf(m_in), 0);
    const double h0 = m_in.h0[0], sinH0 = m_in.sinH0[0];
    const bool after = m_in.after[0] != 0;
    const int count = m_count;
    while (m_count < width)
        add(first, h0, sinH0, after);
    m_count = count;
    solveLanes(width, columnsOf(m_in), hours);
}

namespace {

// Asr from the noon Sun as the day's own interpolation places it. The altitude of the usual form
// takes the noon shadow from the declination at 0h UT; where the noon Sun is low and the
// declination moves fast (the edge of the polar night), that altitude can lie above the noon Sun
// of the interpolated day, and the afternoon would never reach it although the shadow grows
// without bound until sunset.
double afternoonFromNoon(const HourAngleTerms &t, double shadowLength)
{
    const double noon = altitudeAt(t, transitFraction(t));
    const double h0 = degrees(std::atan(1.0 / (shadowLength + 1.0 / std::tan(radians(noon)))));
    return 24.0 * solveHalfDay(t, std::min(h0, noon), true);
}
} // namespace

double correctedHourAngle(double m0, double h0, Coordinates coordinates, bool afterTransit, double Theta0,
                          double alpha2, double alpha1, double alpha3, double delta2, double delta1, double delta3)
{
    const double sinPhi = sinDeg(coordinates.latitude), cosPhi = cosDeg(coordinates.latitude);
    const HourAngleTerms terms{m0,
                               coordinates.longitude,
                               Theta0,
                               sinPhi,
                               cosPhi,
                               sinPhi * sinDeg(delta2),
                               cosPhi * cosDeg(delta2),
                               alpha2,
                               wrapAngle(alpha2 - alpha1),
                               wrapAngle(alpha3 - alpha2),
                               delta2,
                               delta1,
                               delta3};
    return hourAngleFromTerms(terms, h0, sinDeg(h0), afterTransit);
}

double julianDay(double year, double month, double day, double hours)
{
    const double Y = elementary::trunc(month > 2 ? year : year - 1);
    const double M = elementary::trunc(month > 2 ? month : month + 12);
    const double D = day + hours / 24.0;
    const double A = elementary::trunc(Y / 100.0);
    const double B = elementary::trunc(2.0 - A + elementary::trunc(A / 4.0));
    return elementary::trunc(365.25 * (Y + 4716.0)) + elementary::trunc(30.6001 * (M + 1.0)) + D + B - 1524.5;
}

double julianCentury(double jd) { return (jd - 2451545.0) / 36525.0; }

// Day 0 is the winter solstice of the observer's hemisphere; the equator counts as north. In a
// common year, day 355 gives 365 in the north and wraps to 0, and in the south day 172 gives 0
// while day 1 gives −171 + 365 = 194.
int daysSinceSolstice(int dayOfYear, int year, double latitude)
{
    const int daysInYear = isLeapYear(year) ? 366 : 365;
    if (latitude >= 0) {
        int d = dayOfYear + 10;
        if (d >= daysInYear)
            d -= daysInYear;
        return d;
    }
    int d = dayOfYear - (isLeapYear(year) ? 173 : 172);
    if (d < 0)
        d += daysInYear;
    return d;
}

namespace {
// Straight lines through a at day 0, b at 91, c at 137 and d at 183, then back through c at 229
// and b at 275 toward a at 366. Neighbouring pieces meet at these days, so the minutes never jump.
// With b = 94.44 and c = 107.74, day 114 lies halfway and gives 101.09.
double seasonCurve(double a, double b, double c, double d, int dyyInt)
{
    const double dyy = dyyInt;
    if (dyy < 91)
        return a + (b - a) / 91.0 * dyy;
    if (dyy < 137)
        return b + (c - b) / 46.0 * (dyy - 91);
    if (dyy < 183)
        return c + (d - c) / 46.0 * (dyy - 137);
    if (dyy < 229)
        return d + (c - d) / 46.0 * (dyy - 183);
    if (dyy < 275)
        return c + (b - c) / 46.0 * (dyy - 229);
    return b + (a - b) / 91.0 * (dyy - 275);
}
} // namespace

Instant seasonAdjustedMorningTwilight(double latitude, int dayOfYear, int year, Instant sunrise)
{
    const double lat = std::fabs(latitude);
    const double a = 75 + 28.65 / 55.0 * lat;
    const double b = 75 + 19.44 / 55.0 * lat;
    const double c = 75 + 32.74 / 55.0 * lat;
    const double d = 75 + 48.10 / 55.0 * lat;
    // The curve's minutes use the absolute latitude, but the signed one must go in here, since it
    // picks the hemisphere's solstice.
    const double adjustment = seasonCurve(a, b, c, d, daysSinceSolstice(dayOfYear, year, latitude));
    // The curve is in minutes. At the equator all four values are 75, so the twilight is 4500
    // seconds before sunrise all year.
    return sunrise.plusSeconds(roundHalfUp(-60.0 * adjustment));
}

Instant seasonAdjustedEveningTwilight(double latitude, int dayOfYear, int year, Instant sunset, Shafaq shafaq)
{
    const double lat = std::fabs(latitude);
    double a, b, c, d;
    switch (shafaq) {
    case Shafaq::Ahmer:
        a = 62 + 17.40 / 55.0 * lat;
        b = 62 - 7.16 / 55.0 * lat;
        c = 62 + 5.12 / 55.0 * lat;
        d = 62 + 19.44 / 55.0 * lat;
        break;
    case Shafaq::Abyad:
        a = 75 + 25.60 / 55.0 * lat;
        b = 75 + 7.16 / 55.0 * lat;
        c = 75 + 36.84 / 55.0 * lat;
        d = 75 + 1.488 * lat;
        break;
    // General shares its branch with default, so a value outside the enum still sets all four
    // numbers.
    case Shafaq::General:
    default:
        a = 75 + 25.60 / 55.0 * lat;
        b = 75 + 2.05 / 55.0 * lat;
        c = 75 - 9.21 / 55.0 * lat;
        d = 75 + 6.14 / 55.0 * lat;
        break;
    }
    const double adjustment = seasonCurve(a, b, c, d, daysSinceSolstice(dayOfYear, year, latitude));
    return sunset.plusSeconds(roundHalfUp(60.0 * adjustment));
}

} // namespace astro

namespace {
SunPosition computeSunPosition(double jd)
{
    using namespace astro;
    const double T = julianCentury(jd);
    const double L0 = meanSolarLongitude(T);
    const double Lp = meanLunarLongitude(T);
    const double Omega = ascendingLunarNodeLongitude(T);
    const double sinOmegaPrime = sinDeg(omegaPrime(T)), cosOmegaPrime = cosDeg(omegaPrime(T));
    const double lambda = radians(apparentSolarLongitudeFrom(T, L0, sinOmegaPrime));
    const double theta0 = meanSiderealTime(T);
    const double dPsi = nutationInLongitude(T, L0, Lp, Omega);
    const double dEpsilon = nutationInObliquity(T, L0, Lp, Omega);
    const double epsilon0 = meanObliquityOfTheEcliptic(T);
    const double epsilon = radians(apparentObliquityFrom(epsilon0, cosOmegaPrime));

    SunPosition p;
    p.declination = degrees(std::asin(std::sin(epsilon) * std::sin(lambda)));
    p.rightAscension = wrapAngle(degrees(std::atan2(std::cos(epsilon) * std::sin(lambda), std::cos(lambda))));
    p.apparentSiderealTime = theta0 + (dPsi * 3600.0) * std::cos(radians(epsilon0 + dEpsilon)) / 3600.0;
    p.sinDeclination = sinDeg(p.declination);
    p.cosDeclination = cosDeg(p.declination);
    return p;
}
} // namespace

namespace {
// The Sun's place depends on the date alone, and a day at one place needs four of them (the
// day, its neighbours and the next day's next): the next place, and the next day, ask for the
// same ones again. Each thread keeps the last few dates, each in the slot of its day number, so
// a run of consecutive dates never evicts itself.
struct CachedPosition
{
    double jd;
    SunPosition position;
    bool filled;
};
constexpr std::size_t cachedDates = 8;
thread_local std::array<CachedPosition, cachedDates> positionCache{};
} // namespace

SunPosition SunPosition::at(double jd)
{
    if (!(std::fabs(jd) < 1e15)) // no date has such a day number; nor can it index the slots
        return computeSunPosition(jd);
    CachedPosition &slot = positionCache[static_cast<std::uint64_t>(static_cast<std::int64_t>(jd)) % cachedDates];
    if (!slot.filled || slot.jd != jd)
        slot = {jd, computeSunPosition(jd), true};
    return slot.position;
}

namespace {
constexpr double horizon = -50.0 / 60.0; // the Sun's upper limb at the horizon, with refraction
double sinHorizon()
{
    static const double v = astro::sinDeg(horizon);
    return v;
}
} // namespace

namespace {
double julianDayOf(const DateComponents &date) { return astro::julianDay(date.year, date.month, date.day, 0); }
} // namespace

SolarDay::SolarDay(const DateComponents &date, Coordinates obs)
    : SolarDay(obs, SunPosition::at(julianDayOf(date) - 1), SunPosition::at(julianDayOf(date)),
               SunPosition::at(julianDayOf(date) + 1))
{}

SolarDay::SolarDay(Coordinates obs, const SunPosition &prev, const SunPosition &cur, const SunPosition &next)
    : SolarDay(Deferred{}, obs, prev, cur, next)
{
    astro::AltitudeLanes lanes;
    const int rise = askHorizon(lanes, false), set = askHorizon(lanes, true);
    lanes.solve();
    sunrise = lanes.hours[rise];
    sunset = lanes.hours[set];
}

SolarDay::SolarDay(Deferred, Coordinates obs, const SunPosition &prev, const SunPosition &cur,
                   const SunPosition &next)
    : observer(obs)
    , solar(cur)
    , prevSolar(prev)
    , nextSolar(next)
    , sunrise(std::numeric_limits<double>::quiet_NaN())
    , sunset(std::numeric_limits<double>::quiet_NaN())
{
    using namespace astro;
    const elementary::SinCos latitude = elementary::sinCos(radians(observer.latitude));
    m_sinLat = latitude.sin;
    m_cosLat = latitude.cos;
    m_raBefore = wrapAngle(solar.rightAscension - prevSolar.rightAscension);
    prepareHourAngles();
    computeTransit();
}

SolarDay::SolarDay(SunriseOnly, const SolarDay &today, const SunPosition &next)
    : SolarDay(SunriseOnly{}, today, next, Deferred{})
{
    sunrise = hourAngleWithSine(horizon, sinHorizon(), false);
}

SolarDay::SolarDay(SunriseOnly, const SolarDay &today, const SunPosition &next, Deferred)
    : observer(today.observer)
    , solar(today.nextSolar)
    , prevSolar(today.solar)
    , nextSolar(next)
    , transit(std::numeric_limits<double>::quiet_NaN())
    , sunrise(std::numeric_limits<double>::quiet_NaN())
    , sunset(std::numeric_limits<double>::quiet_NaN())
    , m_sinLat(today.m_sinLat)
    , m_cosLat(today.m_cosLat)
    , m_raBefore(today.m_raAfter) // the same two right ascensions
{
    prepareHourAngles();
}

void SolarDay::prepareHourAngles()
{
    using namespace astro;
    m_sinLatSinDecl = m_sinLat * solar.sinDeclination;
    m_cosLatCosDecl = m_cosLat * solar.cosDeclination;
    m_raAfter = wrapAngle(nextSolar.rightAscension - solar.rightAscension);
    approxTransit = approximateTransit(observer.longitude, solar.apparentSiderealTime, solar.rightAscension);
}

void SolarDay::computeTransit()
{
    transit = astro::correctedTransitWrapped(approxTransit, observer.longitude, solar.apparentSiderealTime,
                                             solar.rightAscension, m_raBefore, m_raAfter);
}

int SolarDay::ask(astro::AltitudeLanes &lanes, double angle, double sinAngle, bool afterTransit) const
{
    return lanes.add(terms(), angle, sinAngle, afterTransit);
}

int SolarDay::askHorizon(astro::AltitudeLanes &lanes, bool afterTransit) const
{
    return ask(lanes, horizon, sinHorizon(), afterTransit);
}

double SolarDay::hourAngle(double angle, bool afterTransit) const
{
    return hourAngleWithSine(angle, astro::sinDeg(angle), afterTransit);
}

astro::HourAngleTerms SolarDay::terms() const
{
    return {approxTransit,   observer.longitude,   solar.apparentSiderealTime,
            m_sinLat,        m_cosLat,             m_sinLatSinDecl,
            m_cosLatCosDecl, solar.rightAscension, m_raBefore,
            m_raAfter,       solar.declination,    prevSolar.declination,
            nextSolar.declination};
}

double SolarDay::hourAngleWithSine(double angle, double sinAngle, bool afterTransit) const
{
    return astro::hourAngleOf(terms(), angle, sinAngle, afterTransit);
}

double SolarDay::asrAltitude(double shadowLength) const
{
    const double tangent = std::fabs(observer.latitude - solar.declination);
    const double inverse = shadowLength + std::tan(astro::radians(tangent));
    return astro::degrees(std::atan(1.0 / inverse));
}

double SolarDay::afternoonFrom(double asr, double shadowLength) const
{
    // With a sunrise and a sunset the shadow passes every length before sunset: Asr happens.
    if (!std::isnan(asr) || !hasSunriseAndSunset())
        return asr;
    return astro::afternoonFromNoon(terms(), shadowLength);
}

double SolarDay::afternoon(double shadowLength) const
{
    return afternoonFrom(hourAngle(asrAltitude(shadowLength), true), shadowLength);
}

bool SolarDay::hasSunriseAndSunset() const { return !std::isnan(sunrise) && !std::isnan(sunset); }

bool hasSunriseAndSunset(const SolarDay &day) { return day.hasSunriseAndSunset(); }

SolarDaysAtPlaces::SolarDaysAtPlaces(const SunPosition (&positions)[4])
    : m_positions{positions[0], positions[1], positions[2], positions[3]}
{}

namespace {
// A day's terms in one array each, as many lanes long as the places.
struct DayColumns
{
    double theta0[astro::mostLanes], alpha2[astro::mostLanes], alphaBefore[astro::mostLanes],
        alphaAfter[astro::mostLanes], delta2[astro::mostLanes], delta1[astro::mostLanes],
        delta3[astro::mostLanes], sinDelta2, cosDelta2;

    // The day of `cur`, as the SolarDay of that day takes its terms.
    DayColumns(int n, const SunPosition &prev, const SunPosition &cur, const SunPosition &next)
        : sinDelta2(cur.sinDeclination)
        , cosDelta2(cur.cosDeclination)
    {
        const double before = astro::wrapAngle(cur.rightAscension - prev.rightAscension);
        const double after = astro::wrapAngle(next.rightAscension - cur.rightAscension);
        for (int i = 0; i < n; ++i) {
            theta0[i] = cur.apparentSiderealTime;
            alpha2[i] = cur.rightAscension;
            alphaBefore[i] = before;
            alphaAfter[i] = after;
            delta2[i] = cur.declination;
            delta1[i] = prev.declination;
            delta3[i] = next.declination;
        }
    }
};

// A place's terms for one day, one array each.
struct PlaceColumns
{
    double m0[astro::mostLanes], sinPhiSinDelta2[astro::mostLanes], cosPhiCosDelta2[astro::mostLanes];
};

// The same half day and altitude in every lane.
struct AltitudeColumns
{
    double h0[astro::mostLanes], sinH0[astro::mostLanes], after[astro::mostLanes];
    AltitudeColumns(int n, double angle, double sine, bool afterTransit)
    {
        for (int i = 0; i < n; ++i) {
            h0[i] = angle;
            sinH0[i] = sine;
            after[i] = afterTransit ? 1.0 : 0.0;
        }
    }
};

NOORVALE_WIDEST_VECTORS
void placeTerms(int n, const double *__restrict latitude, const double *__restrict longitude, const DayColumns &today,
                const DayColumns &tomorrow, double *__restrict sinPhi, double *__restrict cosPhi,
                PlaceColumns &__restrict own, PlaceColumns &__restrict next, double *__restrict transit)
{
    using namespace astro;
    for (int i = 0; i < n; ++i) {
        const elementary::SinCos phi = elementary::sinCosReduced(toRadians(latitude[i]));
        sinPhi[i] = phi.sin;
        cosPhi[i] = phi.cos;
    }
    for (int i = 0; i < n; ++i) {
        own.sinPhiSinDelta2[i] = sinPhi[i] * today.sinDelta2;
        own.cosPhiCosDelta2[i] = cosPhi[i] * today.cosDelta2;
        own.m0[i] = approximateTransitBy<Lanes>(longitude[i], today.theta0[0], today.alpha2[0]);
        next.sinPhiSinDelta2[i] = sinPhi[i] * tomorrow.sinDelta2;
        next.cosPhiCosDelta2[i] = cosPhi[i] * tomorrow.cosDelta2;
        next.m0[i] = approximateTransitBy<Lanes>(longitude[i], tomorrow.theta0[0], tomorrow.alpha2[0]);
    }
    for (int i = 0; i < n; ++i)
        transit[i] = correctedTransitBy<Lanes>(own.m0[i], longitude[i], today.theta0[0], today.alpha2[0],
                                               today.alphaBefore[0], today.alphaAfter[0]);
}

NOORVALE_WIDEST_VECTORS
void sinesOf(int n, const double *__restrict degrees, double *__restrict sines)
{
    for (int i = 0; i < n; ++i)
        sines[i] = elementary::sinCosReduced(astro::toRadians(degrees[i])).sin;
}
} // namespace

void SolarDaysAtPlaces::solve(int n, const Coordinates *places, double shadowLength, int altitudes,
                              const Altitude *asked)
{
    const DayColumns today(n, m_positions[0], m_positions[1], m_positions[2]);
    const DayColumns tomorrow(n, m_positions[1], m_positions[2], m_positions[3]);
    double latitude[most] = {}, longitude[most] = {}, sinPhi[most], cosPhi[most];
    for (int i = 0; i < n; ++i) {
        latitude[i] = places[i].latitude;
        longitude[i] = places[i].longitude;
    }
    PlaceColumns own, next;
    placeTerms(n, latitude, longitude, today, tomorrow, sinPhi, cosPhi, own, next, transit);

    const auto lanes = [&](const DayColumns &day, const PlaceColumns &place, const double *h0, const double *sinH0,
                           const double *after) {
        return astro::LaneColumns{place.m0,        longitude,       day.theta0,     sinPhi,
                                  cosPhi,          place.sinPhiSinDelta2, place.cosPhiCosDelta2, day.alpha2,
                                  day.alphaBefore, day.alphaAfter,  day.delta2,     day.delta1,
                                  day.delta3,      h0,              sinH0,          after};
    };
    const AltitudeColumns rising(n, horizon, sinHorizon(), false), setting(n, horizon, sinHorizon(), true);
    astro::solveLanes(n, lanes(today, own, rising.h0, rising.sinH0, rising.after), sunrise);
    astro::solveLanes(n, lanes(today, own, setting.h0, setting.sinH0, setting.after), sunset);
    astro::solveLanes(n, lanes(tomorrow, next, rising.h0, rising.sinH0, rising.after), nextSunrise);

    // Asr's altitude as SolarDay::asrAltitude takes it, place by place (the library's tangents).
    double asrAltitude[most], asrSine[most];
    for (int i = 0; i < n; ++i) {
        const double tangent = std::fabs(latitude[i] - m_positions[1].declination);
        const double inverse = shadowLength + std::tan(astro::radians(tangent));
        asrAltitude[i] = astro::degrees(std::atan(1.0 / inverse));
    }
    sinesOf(n, asrAltitude, asrSine);
    astro::solveLanes(n, lanes(today, own, asrAltitude, asrSine, setting.after), asr);
    for (int k = 0; k < altitudes; ++k) {
        const AltitudeColumns at(n, asked[k].angle, asked[k].sine, asked[k].afterTransit);
        astro::solveLanes(n, lanes(today, own, at.h0, at.sinH0, at.after), altitude[k]);
    }
}

HourParts::HourParts(double v) : valid(splitHours(v, hours, minutes, seconds)) {}

Instant HourParts::utcDate(const DateComponents &date) const
{
    if (!valid)
        return Instant::invalid();
    return startOfDayUtc(date).plusSeconds(hours * 3600.0 + minutes * 60.0 + seconds);
}

} // namespace noorvale
