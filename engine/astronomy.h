// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "civil.h"
#include "instant.h"

namespace noorvale {

struct Coordinates
{
    double latitude = 0;  // degrees, −90..90, north positive
    double longitude = 0; // degrees, −180..180, east positive
};

enum class Shafaq { General, Ahmer, Abyad };

// The low-accuracy solar formulas (Meeus). Angles in degrees unless a name says otherwise;
// T is Julian centuries since J2000.0. A NaN result marks an altitude the Sun does not reach.
namespace astro {

double radians(double degrees);
double degrees(double radians);
double wrapToScale(double v, double scale); // [0, scale) for scale > 0
double wrapAngle(double v);                  // [0, 360)
double centerAngle(double x);                // (−180, 180], ±180 kept as given
double roundHalfUp(double x);                // nearest integer, halves toward +∞

double meanSolarLongitude(double T);
double meanLunarLongitude(double T);
double ascendingLunarNodeLongitude(double T);
double meanSolarAnomaly(double T);
double solarEquationOfTheCenter(double T, double M);
double apparentSolarLongitude(double T, double L0);
double meanObliquityOfTheEcliptic(double T);
double apparentObliquityOfTheEcliptic(double T, double epsilon0);
double meanSiderealTime(double T);
double nutationInLongitude(double T, double L0, double Lp, double Omega);
double nutationInObliquity(double T, double L0, double Lp, double Omega);
double altitudeOfCelestialBody(double phi, double delta, double H);
double approximateTransit(double L, double Theta0, double alpha2);
double correctedTransit(double m0, double L, double Theta0, double alpha2, double alpha1, double alpha3);
double correctedHourAngle(double m0, double h0, Coordinates coordinates, bool afterTransit, double Theta0,
                          double alpha2, double alpha1, double alpha3, double delta2, double delta1,
                          double delta3);
double interpolate(double y2, double y1, double y3, double n);
double interpolateAngles(double y2, double y1, double y3, double n);
double julianDay(double year, double month, double day, double hours = 0);
double julianCentury(double jd);
int daysSinceSolstice(int dayOfYear, int year, double latitude);
Instant seasonAdjustedMorningTwilight(double latitude, int dayOfYear, int year, Instant sunrise);
Instant seasonAdjustedEveningTwilight(double latitude, int dayOfYear, int year, Instant sunset, Shafaq shafaq);

struct HourAngleTerms; // what a day's hour angles share, at one place

// Altitudes to reach, each with its own day and place (the events of one day at one place, or of
// one date at many places), solved side by side: the first step of every altitude at once, in the
// processor's widest vectors, then whatever that step does not settle one by one. Each result is
// the same, to the bit, however the altitudes are grouped.
class AltitudeLanes
{
public:
    static constexpr int capacity = 8;
    // The lane's index; the altitude h0 in degrees, its sine, and the half day it is sought in.
    int add(const HourAngleTerms &terms, double h0, double sinH0, bool afterTransit);
    void solve();
    double hours[capacity]; // after solve(): hours of UT from 0h of the lane's date, or NaN
    int size() const { return m_count; }

    // One array per term, the lanes side by side.
    struct Columns
    {
        alignas(32) double m0[capacity], longitude[capacity], theta0[capacity], sinPhi[capacity],
            cosPhi[capacity], sinPhiSinDelta2[capacity], cosPhiCosDelta2[capacity], alpha2[capacity],
            alphaBefore[capacity], alphaAfter[capacity], delta2[capacity], delta1[capacity], delta3[capacity],
            h0[capacity], sinH0[capacity], after[capacity];
    };

private:
    int m_count = 0;
    Columns m_in;
};

} // namespace astro

// The Sun's apparent place for one Julian day.
struct SunPosition
{
    double declination = 0;          // δ, degrees
    double rightAscension = 0;       // α, degrees [0, 360)
    double apparentSiderealTime = 0; // Θ0, degrees, not wrapped
    // sin δ and cos δ, which every place's hour angles of the day take
    double sinDeclination = 0, cosDeclination = 1;

    static SunPosition at(double jd);
};

// The solar events of one calendar day at one place, in fractional hours of UT counted
// from 0h UT of that date (negative or ≥ 24 when they fall on a neighbouring UT day).
class SolarDay
{
public:
    SolarDay(const DateComponents &date, Coordinates observer);
    // Reuses already computed positions for JD − 1, JD and JD + 1 (bit-identical results).
    SolarDay(Coordinates observer, const SunPosition &prev, const SunPosition &cur, const SunPosition &next);

    double hourAngle(double angle, bool afterTransit) const;
    double afternoon(double shadowLength) const;
    bool hasSunriseAndSunset() const;

    Coordinates observer;
    SunPosition solar;
    SunPosition prevSolar;
    SunPosition nextSolar;
    double approxTransit = 0; // m0, fraction of a day [0, 1)
    double transit = 0;       // hours UT
    double sunrise = 0;       // hours UT or NaN
    double sunset = 0;        // hours UT or NaN

private:
    friend class PrayerTimes;
    friend class PrayerTimesRun;
    // The day after `today` with only its sunrise (transit and sunset NaN), all PrayerTimes
    // reads of it.
    struct SunriseOnly
    {};
    SolarDay(SunriseOnly, const SolarDay &today, const SunPosition &next);
    // A day whose sunrise and sunset (or, with SunriseOnly, whose sunrise) the caller asks for
    // with its other altitudes of the day, to solve them all side by side; NaN until then.
    struct Deferred
    {};
    SolarDay(Deferred, Coordinates observer, const SunPosition &prev, const SunPosition &cur, const SunPosition &next);
    SolarDay(SunriseOnly, const SolarDay &today, const SunPosition &next, Deferred);

    void prepareHourAngles();
    void computeTransit();
    double hourAngleWithSine(double angle, double sinAngle, bool afterTransit) const;
    // The altitude's lane, each exactly as hourAngleWithSine gives it once solved.
    int ask(astro::AltitudeLanes &lanes, double angle, double sinAngle, bool afterTransit) const;
    int askHorizon(astro::AltitudeLanes &lanes, bool afterTransit) const; // the sunrise or the sunset
    // afternoon() in two steps: the altitude of Asr, then Asr from that altitude's hour angle.
    double asrAltitude(double shadowLength) const;
    double afternoonFrom(double hourAngleOfAsrAltitude, double shadowLength) const;
    astro::HourAngleTerms terms() const;
    // What every hour angle of the day shares: sin/cos of the latitude, their products with
    // sin/cos of the declination, and the wrapped right-ascension differences.
    double m_sinLat = 0, m_cosLat = 0, m_sinLatSinDecl = 0, m_cosLatCosDecl = 0, m_raBefore = 0, m_raAfter = 0;
};

bool hasSunriseAndSunset(const SolarDay &day);

// One date's solar days at many places, side by side: each place's transit, sunrise, sunset and
// next sunrise, and the altitudes asked of its day, the same, to the bit, as its own SolarDay gives
// them. For places whose latitude is within ±90° and longitude within ±180°.
class SolarDaysAtPlaces
{
public:
    static constexpr int most = 16;         // places at a time
    static constexpr int mostAltitudes = 3; // beside Asr's
    struct Altitude
    {
        double angle, sine; // degrees below or above the horizon, and its sine
        bool afterTransit;
    };
    // The Sun at JD − 1, JD, JD + 1 and JD + 2 of the date.
    explicit SolarDaysAtPlaces(const SunPosition (&positions)[4]);
    // Places [0, n), n ≤ most; Asr's altitude from the length of its shadow.
    void solve(int n, const Coordinates *places, double shadowLength, int altitudes, const Altitude *asked);

    // Hours of UT from 0h of the date (the next sunrise from 0h of the next date), or NaN.
    double transit[most], sunrise[most], sunset[most], nextSunrise[most], asr[most];
    double altitude[mostAltitudes][most];

private:
    SunPosition m_positions[4];
};

// A fractional-hour time split into whole hours, minutes and seconds.
struct HourParts
{
    explicit HourParts(double hoursValue);
    double hours = 0, minutes = 0, seconds = 0;
    bool valid = false;
    // 0h UTC of the date plus the parts; whole seconds (the fraction is dropped).
    Instant utcDate(const DateComponents &date) const;
};

} // namespace noorvale
