// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/prayertimes.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace noorvale {

class Clock;
class I18n;
class Settings;

// What the dashboard shows beyond its own lines, each from a setting the user chose: Jumu'ah on
// Friday, the iqamah under a prayer's time, why a time follows the high-latitude rule, how long
// ago the prayer began, and the night's Sunnah times. The settings panel's DisplayOptions turn
// them on and off.
class DashboardExtras : public QObject
{
    Q_OBJECT
    // The countdown's name: the clock's, or Jumu'ah in the interface language.
    Q_PROPERTY(QString nextName READ nextName NOTIFY changed)
    // Prayer key → {english, arabic (Jumu'ah only), iqamah, note, noteTip}; "" where nothing applies.
    Q_PROPERTY(QVariantMap cards READ cards NOTIFY changed)
    // "Dhuhr began 12 min ago"; "" before the first prayer of the timeline or after sunrise for Fajr.
    Q_PROPERTY(QString since READ since NOTIFY changed)
    // [{key, label, time}] of the night in progress or the coming one; empty unless asked for.
    Q_PROPERTY(QVariantList sunnah READ sunnah NOTIFY changed)
public:
    static constexpr qint64 imsakBeforeFajrMs = 10 * 60'000;

    DashboardExtras(Clock &clock, Settings &settings, I18n &i18n, QObject *parent = nullptr);

    // From the clock's new timeline (and a changed language or option).
    void render();

    QString nextName() const { return m_nextName; }
    QVariantMap cards() const { return m_cards; }
    QString since() const { return m_since; }
    QVariantList sunnah() const;

    // "1 h 5 min", "12 min" in the interface language.
    QString duration(qint64 ms) const;

signals:
    void changed();

private:
    // One night from Maghrib to Fajr, as the dashboard lists it.
    struct Night
    {
        Instant fajr; // the Fajr that ends it
        QVariantList lines;
    };

    void onTick();
    void refreshLines();
    QString prayerName(Prayer prayer, Instant at) const;
    Night night(const PrayerTimes &evening, const PrayerTimes &morning) const;
    QString sinceText() const;

    Clock &m_clock;
    Settings &m_settings;
    I18n &m_i18n;

    QString m_nextName;
    QVariantMap m_cards;
    QString m_since;
    std::optional<Night> m_lastNight; // yesterday's Maghrib to today's Fajr
    std::optional<Night> m_tonight;   // today's Maghrib to tomorrow's Fajr
    bool m_showLastNight = false;
    qint64 m_minute = -1; // of the last tick that refreshed the lines
    qint64 m_nextAt = -1; // the next prayer's instant at that tick
};

} // namespace noorvale
