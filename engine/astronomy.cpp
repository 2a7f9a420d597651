#include "astronomy.h"

#include <cmath>
#include <numbers>

namespace noorvale {
namespace astro {

namespace {
double sinDeg(double d) { return std::sin(radians(d)); }
double cosDeg(double d) { return std::cos(radians(d)); }
// The longitude of the Moon's node as the apparent longitude and obliquity use it.
double omegaPrime(double T) { return 125.04 - 1934.136 * T; }
} // namespace

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

double wrapToScale(double v, double scale) { return v - scale * std::floor(v / scale); }
double wrapAngle(double v) { return wrapToScale(v, 360.0); }

double roundHalfUp(double x)
{
    const double f = std::floor(x);
    return x - f >= 0.5 ? f + 1.0 : f; // x − floor(x) is exact, unlike floor(x + 0.5)
}

double centerAngle(double x)
{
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

double apparentSolarLongitude(double T, double L0)
{
    const double C = solarEquationOfTheCenter(T, meanSolarAnomaly(T));
    return wrapAngle(L0 + C - 0.00569 - 0.00478 * sinDeg(omegaPrime(T)));
}

double meanObliquityOfTheEcliptic(double T)
{
    return 23.439291 - 0.013004167 * T - 0.0000001639 * (T * T) + 0.0000005036 * (T * T * T);
}

double apparentObliquityOfTheEcliptic(double T, double epsilon0)
{
    return epsilon0 + 0.00256 * cosDeg(omegaPrime(T));
}

double meanSiderealTime(double T)
{
    const double jd = 36525.0 * T + 2451545.0;
    return wrapAngle(280.46061837 + 360.98564736629 * (jd - 2451545.0) + 0.000387933 * (T * T)
                     - (T * T * T) / 38710000.0);
}

double nutationInLongitude(double /*T*/, double L0, double Lp, double Omega)
{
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
    const double Lw = -L;
    return wrapToScale((alpha2 + Lw - Theta0) / 360.0, 1.0);
}

double interpolate(double y2, double y1, double y3, double n)
{
    const double a = y2 - y1;
    const double b = y3 - y2;
    const double c = b - a;
    return y2 + (n / 2.0) * (a + b + n * c);
}

double interpolateAngles(double y2, double y1, double y3, double n)
{
    const double a = wrapAngle(y2 - y1);
    const double b = wrapAngle(y3 - y2);
    const double c = b - a;
    return y2 + (n / 2.0) * (a + b + n * c);
}

double correctedTransit(double m0, double L, double Theta0, double alpha2, double alpha1, double alpha3)
{
    const double Lw = -L;
    const double Theta = wrapAngle(Theta0 + 360.985647 * m0);
    const double alpha = wrapAngle(interpolateAngles(alpha2, alpha1, alpha3, m0));
    const double H = centerAngle(Theta - Lw - alpha);
    const double dm = H / -360.0;
    return 24.0 * (m0 + dm);
}

namespace {
// correctedHourAngle with sin/cos of the latitude supplied: a day asks for up to six
// altitudes at one place, and the cached values are the very ones the formula computes.
double correctedHourAngleImpl(double m0, double h0, double sinPhi, double cosPhi, double longitude,
                              bool afterTransit, double Theta0, double alpha2, double alpha1, double alpha3,
                              double delta2, double delta1, double delta3)
{
    const double Lw = -longitude;
    const double term1 = sinDeg(h0) - sinPhi * sinDeg(delta2);
    const double term2 = cosPhi * cosDeg(delta2);
    const double H0 = degrees(std::acos(term1 / term2));
    const double m = afterTransit ? m0 + H0 / 360.0 : m0 - H0 / 360.0;
    const double Theta = wrapAngle(Theta0 + 360.985647 * m);
    const double alpha = wrapAngle(interpolateAngles(alpha2, alpha1, alpha3, m));
    const double delta = interpolate(delta2, delta1, delta3, m);
    const double H = Theta - Lw - alpha;
    const double cosDelta = cosDeg(delta);
    const double h = degrees(std::asin(sinPhi * sinDeg(delta) + cosPhi * cosDelta * cosDeg(H)));
    const double dm = (h - h0) / (360.0 * cosDelta * cosPhi * sinDeg(H));
    return 24.0 * (m + dm);
}
} // namespace

double correctedHourAngle(double m0, double h0, Coordinates coordinates, bool afterTransit, double Theta0,
                          double alpha2, double alpha1, double alpha3, double delta2, double delta1, double delta3)
{
    return correctedHourAngleImpl(m0, h0, sinDeg(coordinates.latitude), cosDeg(coordinates.latitude),
                                  coordinates.longitude, afterTransit, Theta0, alpha2, alpha1, alpha3, delta2,
                                  delta1, delta3);
}

double julianDay(double year, double month, double day, double hours)
{
    const double Y = std::trunc(month > 2 ? year : year - 1);
    const double M = std::trunc(month > 2 ? month : month + 12);
    const double D = day + hours / 24.0;
    const double A = std::trunc(Y / 100.0);
    const double B = std::trunc(2.0 - A + std::trunc(A / 4.0));
    return std::trunc(365.25 * (Y + 4716.0)) + std::trunc(30.6001 * (M + 1.0)) + D + B - 1524.5;
}

double julianCentury(double jd) { return (jd - 2451545.0) / 36525.0; }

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
    const double adjustment = seasonCurve(a, b, c, d, daysSinceSolstice(dayOfYear, year, latitude));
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

SunPosition SunPosition::at(double jd)
{
    using namespace astro;
    const double T = julianCentury(jd);
    const double L0 = meanSolarLongitude(T);
    const double Lp = meanLunarLongitude(T);
    const double Omega = ascendingLunarNodeLongitude(T);
    const double lambda = radians(apparentSolarLongitude(T, L0));
    const double theta0 = meanSiderealTime(T);
    const double dPsi = nutationInLongitude(T, L0, Lp, Omega);
    const double dEpsilon = nutationInObliquity(T, L0, Lp, Omega);
    const double epsilon0 = meanObliquityOfTheEcliptic(T);
    const double epsilon = radians(apparentObliquityOfTheEcliptic(T, epsilon0));

    SunPosition p;
    p.declination = degrees(std::asin(std::sin(epsilon) * std::sin(lambda)));
    p.rightAscension = wrapAngle(degrees(std::atan2(std::cos(epsilon) * std::sin(lambda), std::cos(lambda))));
    p.apparentSiderealTime = theta0 + (dPsi * 3600.0) * std::cos(radians(epsilon0 + dEpsilon)) / 3600.0;
    return p;
}

SolarDay::SolarDay(const DateComponents &date, Coordinates obs)
    : observer(obs)
{
    const double jd = astro::julianDay(date.year, date.month, date.day, 0);
    solar = SunPosition::at(jd);
    prevSolar = SunPosition::at(jd - 1);
    nextSolar = SunPosition::at(jd + 1);
    computeEvents();
}

SolarDay::SolarDay(Coordinates obs, const SunPosition &prev, const SunPosition &cur, const SunPosition &next)
    : observer(obs)
    , solar(cur)
    , prevSolar(prev)
    , nextSolar(next)
{
    computeEvents();
}

void SolarDay::computeEvents()
{
    m_sinLat = std::sin(astro::radians(observer.latitude));
    m_cosLat = std::cos(astro::radians(observer.latitude));
    approxTransit = astro::approximateTransit(observer.longitude, solar.apparentSiderealTime, solar.rightAscension);
    transit = astro::correctedTransit(approxTransit, observer.longitude, solar.apparentSiderealTime,
                                      solar.rightAscension, prevSolar.rightAscension, nextSolar.rightAscension);
    sunrise = hourAngle(-50.0 / 60.0, false);
    sunset = hourAngle(-50.0 / 60.0, true);
}

double SolarDay::hourAngle(double angle, bool afterTransit) const
{
    return astro::correctedHourAngleImpl(approxTransit, angle, m_sinLat, m_cosLat, observer.longitude, afterTransit,
                                         solar.apparentSiderealTime, solar.rightAscension, prevSolar.rightAscension,
                                         nextSolar.rightAscension, solar.declination, prevSolar.declination,
                                         nextSolar.declination);
}

double SolarDay::afternoon(double shadowLength) const
{
    const double tangent = std::fabs(observer.latitude - solar.declination);
    const double inverse = shadowLength + std::tan(astro::radians(tangent));
    const double angle = astro::degrees(std::atan(1.0 / inverse));
    return hourAngle(angle, true);
}

bool SolarDay::hasSunriseAndSunset() const { return !std::isnan(sunrise) && !std::isnan(sunset); }

bool hasSunriseAndSunset(const SolarDay &day) { return day.hasSunriseAndSunset(); }

HourParts::HourParts(double v)
{
    if (!std::isfinite(v))
        return;
    valid = true;
    hours = std::floor(v);
    minutes = std::floor(60.0 * (v - hours));
    seconds = std::floor(60.0 * (v - (hours + minutes / 60.0)) * 60.0);
}

Instant HourParts::utcDate(const DateComponents &date) const
{
    if (!valid)
        return Instant::invalid();
    return startOfDayUtc(date).plusSeconds(hours * 3600.0 + minutes * 60.0 + seconds);
}

} // namespace noorvale
