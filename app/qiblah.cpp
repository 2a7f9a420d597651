// SPDX-License-Identifier: GPL-3.0-or-later
#include "qiblah.h"

#include "engine/astronomy.h"
#include "settings.h"

#include <cmath>
#include <numbers>

namespace noorvale {
namespace qiblah {

namespace {
// Computes the direction and the great-circle distance from a place to the Kaaba and turns them
// into text and dial marks for the views. The trigonometry takes radians while places and results
// are in degrees, so the small helpers convert at each end. renderQiblah() fills the card from the
// stored location and qCalc() fills the tools' result line; both read the location anew on each
// call and announce their result with a signal.
double rad(double x) { return x * std::numbers::pi / 180; }
double deg(double x) { return x * 180 / std::numbers::pi; }
// atan2 gives -180 to 180, so adding one turn makes the value positive before fmod: -90 becomes
// 270, and 45 becomes 405 and then 45 again.
double wrap360(double b) { return std::fmod(b + 360, 360); }
} // namespace

// Degrees clockwise from north. The two atan2 arguments are those of toolsLine() divided by the
// cosine of the Kaaba's latitude; that factor is positive, so the angle is the same.
double bearing(double lat, double lon)
{
    const double dLon = rad(kaabaLongitude - lon);
    const double b = deg(std::atan2(std::sin(dLon), std::cos(rad(lat)) * std::tan(rad(kaabaLatitude))
                                                        - std::sin(rad(lat)) * std::cos(dLon)));
    return wrap360(b);
}

double distanceKm(double lat, double lon)
{
    const double dLat = rad(kaabaLatitude - lat);
    const double dLon = rad(kaabaLongitude - lon);
    // The haversine of the central angle, which asin of its root turns back into half that angle.
    const double h = std::pow(std::sin(dLat / 2), 2)
        + std::cos(rad(lat)) * std::cos(rad(kaabaLatitude)) * std::pow(std::sin(dLon / 2), 2);
    return 2 * earthRadiusKm * std::asin(std::sqrt(h));
}

// A place that is no place (NaN from a broken record) shows a dash, never a converted NaN.
QString bearingText(double b)
{
    if (!std::isfinite(b))
        return QStringLiteral("—");
    return QStringLiteral("%1°").arg(astro::roundHalfUp(b), 0, 'f', 0);
}

QString distanceText(double km, const QLocale &locale)
{
    // No distance on Earth comes near the limits of the conversion.
    if (!(km >= 0 && km <= 1e6))
        return QStringLiteral("— km");
    return locale.toString(static_cast<qlonglong>(astro::roundHalfUp(km))) + QStringLiteral(" km");
}

ToolsResult toolsLine(double lat, double lon, const QString &name, const QLocale &locale)
{
    const double dLat = rad(kaabaLatitude - lat);
    const double dLon = rad(kaabaLongitude - lon);
    const double a = std::pow(std::sin(dLat / 2), 2)
        + std::cos(rad(lat)) * std::cos(rad(kaabaLatitude)) * std::pow(std::sin(dLon / 2), 2);
    const double dist = earthRadiusKm * 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a));
    const double y = std::sin(dLon) * std::cos(rad(kaabaLatitude));
    const double x = std::cos(rad(lat)) * std::sin(rad(kaabaLatitude))
        - std::sin(rad(lat)) * std::cos(rad(kaabaLatitude)) * std::cos(dLon);
    const double b = wrap360(deg(std::atan2(y, x)));
    return {distanceText(dist, locale),
            QStringLiteral(" · bearing %1° from %2").arg(QString::number(b, 'f', 1), name)};
}

} // namespace qiblah

QiblahCard::QiblahCard(Settings &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{}

void QiblahCard::renderQiblah()
{
    const Location l = m_settings.location();
    const double b = qiblah::bearing(l.lat, l.lon);
    m_bearing = qiblah::bearingText(b);
    m_needle = QString::number(b, 'f', 1).toDouble();
    m_dist = qiblah::distanceText(qiblah::distanceKm(l.lat, l.lon), m_locale);
    emit changed();

    // The marks do not depend on the place, so they are built on the first call only.
    if (m_ticks.isEmpty()) {
        for (int d = 0; d < 360; d += 10) {
            // Screen y grows downwards, so 90 degrees are taken off to put mark 0 at the top: d =
            // 0 starts at (100, 6), d = 90 at (194, 100).
            const double a = (d - 90) * std::numbers::pi / 180;
            // Every third mark is major: it reaches in from radius 94 to 85 instead of 90 and is
            // drawn thicker.
            const bool major = d % 30 == 0;
            const double r2 = major ? 85 : 90;
            m_ticks.append(QVariantMap{{"x1", 100 + 94 * std::cos(a)}, {"y1", 100 + 94 * std::sin(a)},
                                       {"x2", 100 + r2 * std::cos(a)}, {"y2", 100 + r2 * std::sin(a)},
                                       {"width", major ? 1.6 : 1.0}});
        }
        emit ticksChanged();
    }
}

void QiblahCard::qCalc()
{
    const Location l = m_settings.location();
    const qiblah::ToolsResult r = qiblah::toolsLine(l.lat, l.lon, l.name, m_locale);
    m_resultDistance = r.distance;
    m_result = r.distance + r.rest;
    emit resultChanged();
}

} // namespace noorvale
