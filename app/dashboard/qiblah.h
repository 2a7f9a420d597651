// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QObject>

namespace noorvale {

class Settings;

namespace qiblah {

// Initial great-circle course to the Kaaba, degrees [0, 360).
double bearing(double lat, double lon);
// Great-circle distance to the Kaaba, km.
double distanceKm(double lat, double lon);
// Whole degrees with halves up and "°": 359.5 shows as "360°".
QString bearingText(double bearing);
// Whole kilometres with halves up, the locale's digit grouping, and " km".
QString distanceText(double km, const QLocale &locale);

// The tools' line: the same direction and distance, the bearing to one decimal.
struct ToolsResult
{
    QString distance; // "12,574 km" — shown highlighted
    QString rest;     // " · bearing 45.5° from Houston, Texas"
};
ToolsResult toolsLine(double lat, double lon, const QString &name, const QLocale &locale);

} // namespace qiblah

// The dashboard's Qiblah card: bearing, needle and distance of the stored place.
class Qiblah : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString qBearing READ qBearing NOTIFY changed)
    Q_PROPERTY(double needle READ needle NOTIFY changed)
    Q_PROPERTY(QString qDist READ qDist NOTIFY changed)
    Q_PROPERTY(QString qResult READ qResult NOTIFY resultChanged)
    Q_PROPERTY(QString qResultDistance READ qResultDistance NOTIFY resultChanged)
public:
    explicit Qiblah(Settings &settings, QObject *parent = nullptr);

    void renderQiblah();
    // The tools' "Calculate distance" button.
    Q_INVOKABLE void qCalc();
    void setLocale(const QLocale &locale) { m_locale = locale; }

    QString qBearing() const { return m_bearing; }
    double needle() const { return m_needle; }
    QString qDist() const { return m_dist; }
    QString qResult() const { return m_result; }
    QString qResultDistance() const { return m_resultDistance; }

signals:
    void changed();
    void resultChanged();

private:
    Settings &m_settings;
    QLocale m_locale = QLocale::system();
    QString m_bearing = QStringLiteral("—");
    double m_needle = 0;
    QString m_dist = QStringLiteral("—");
    QString m_result;
    QString m_resultDistance;
};

} // namespace noorvale
