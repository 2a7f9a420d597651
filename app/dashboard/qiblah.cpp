// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dashboard/qiblah.h"

#include "app/i18n/i18n.h"
#include "app/settings/settings.h"
#include "engine/astronomy.h"
#include "engine/qibla.h"

#include <cmath>

namespace noorvale {
namespace qiblah {

// Works out the direction and distance from a place to the Kaaba and keeps them as display text.
// The free functions calculate and format; the class feeds them the stored location.
// renderQiblah() fills the card and qCalc() the tools' line, each with its own signal. Both must
// be called again after the place or locale changes.
double bearing(double lat, double lon) { return Qibla({lat, lon}); }

double distanceKm(double lat, double lon) { return distanceToKaabaKm({lat, lon}); }

// A place that is no place (NaN from a broken record) shows a dash, never a converted NaN.
QString bearingText(double b)
{
    if (!std::isfinite(b))
        return QStringLiteral("—");
    return QStringLiteral("%1°").arg(astro::roundHalfUp(b), 0, 'f', 0);
}

// The range test is written as a negated match so that NaN, which fails every comparison, also
// ends up as the dash.
QString distanceText(double km, const QLocale &locale)
{
    // No distance on Earth comes near the limits of the conversion.
    if (!(km >= 0 && km <= 1e6))
        return QStringLiteral("— km");
    return locale.toString(static_cast<qlonglong>(astro::roundHalfUp(km))) + QStringLiteral(" km");
}

ToolsResult toolsLine(double lat, double lon, const QString &name, const QLocale &locale)
{
    return {distanceText(distanceKm(lat, lon), locale),
            QStringLiteral(" · bearing %1° from %2").arg(QString::number(bearing(lat, lon), 'f', 1), name)};
}

} // namespace qiblah

Qiblah::Qiblah(Settings &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{}

void Qiblah::renderQiblah()
{
    const Location l = m_settings.location();
    const double b = qiblah::bearing(l.lat, l.lon);
    m_bearing = withDigits(qiblah::bearingText(b), m_settings.digits());
    // Rounded to one decimal by way of text: 45.46 becomes "45.5" and then 45.5.
    m_needle = QString::number(b, 'f', 1).toDouble();
    m_dist = withDigits(qiblah::distanceText(qiblah::distanceKm(l.lat, l.lon), m_locale), m_settings.digits());
    emit changed();
}

void Qiblah::qCalc()
{
    const Location l = m_settings.location();
    const qiblah::ToolsResult r = qiblah::toolsLine(l.lat, l.lon, l.name, m_locale);
    // Kept apart as well as at the start of the full line, so the distance can be highlighted.
    m_resultDistance = r.distance;
    m_result = r.distance + r.rest;
    emit resultChanged();
}

} // namespace noorvale
