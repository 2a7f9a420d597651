// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/host.h"
#include "app/schedule/timeline.h"

#include <QDate>
#include <QObject>
#include <QTimeZone>

#include <optional>

namespace noorvale {

class Settings;

// The clock of the stored place: it keeps the timeline of prayers and, once a second, moves the
// clock line, the two date lines, the countdown and the ring on. compute() is the hub every
// change of place, method, preference or day goes through; it announces its result with
// computed(), and whatever shows or arms prayers follows from there.
//
// Each line announces itself only when it changed: a second re-evaluates what shows the
// seconds, not the dates or the next prayer's name and time.
class Clock : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString clock READ clock NOTIFY clockChanged)
    Q_PROPERTY(QString gregDate READ gregDate NOTIFY datesChanged)
    Q_PROPERTY(QString hijriDate READ hijriDate NOTIFY datesChanged)
    Q_PROPERTY(QString countdown READ countdown NOTIFY countdownChanged)
    // The same as a number, for what says it in words (the countdown's digits may be any set).
    Q_PROPERTY(int countdownSeconds READ countdownSeconds NOTIFY countdownChanged)
    Q_PROPERTY(QString nextName READ nextName NOTIFY nextChanged)
    Q_PROPERTY(QString nextAt READ nextAt NOTIFY nextChanged)
    Q_PROPERTY(double ringProgress READ ringProgress NOTIFY ringProgressChanged)
public:
    static constexpr qint64 tickMs = 1000;
    static constexpr qint64 dateCheckMs = 60000;

    Clock(Timers &timers, Settings &settings, QObject *parent = nullptr);
    ~Clock() override;

    CalculationParameters params() const;
    void compute();
    void tick();
    void dateCheck();
    // Starts the 1 s tick and the 60 s date check (the boot's last steps).
    void start();

    const Timeline &timeline() const { return m_timeline; }
    const std::optional<PrayerTimes> &times() const { return m_timeline.today(); }
    std::optional<Timeline::Entry> nextPrayer() const;
    std::optional<Timeline::Entry> nextEnabledPrayer() const;
    // Friday's Dhuhr (Friday in the place's zone) when the user asked for Jumu'ah.
    bool isJumuah(Prayer prayer, Instant at) const;

    qint64 nowMs() const { return m_timers.now(); }
    QTimeZone zone() const; // the place's zone (UTC for an unknown name)
    DateComponents ymd() const;
    QString fmt(Instant t, bool withSeconds = false) const;

    QString clock() const { return shown(m_clock); }
    QString gregDate() const { return shown(m_gregDate); }
    QString hijriDate() const { return shown(m_hijriDate); }
    QString countdown() const { return shown(m_countdown); }
    int countdownSeconds() const { return m_countdownSeconds; }
    QString nextName() const { return m_nextName; }
    QString nextAt() const { return shown(m_nextAt); }
    // A text shown with the digits the settings choose.
    QString shown(const QString &text) const;
    // How much of the way from the previous prayer to the next one is behind us, 0..1.
    double ringProgress() const { return m_ringProgress; }

signals:
    // Every second, after the lines below were moved on (for C++ that follows the clock).
    void ticked();
    void clockChanged();
    void datesChanged();
    void countdownChanged();
    void nextChanged();
    void ringProgressChanged();
    // A new timeline, announced once and before the tick that shows it; who follows it, in which
    // order, is stated in one place (Noorvale).
    void computed();

private:
    // Each line that a text shows with the chosen digits, announced anew when they change.
    void announceShownLines();

    Timers &m_timers;
    Settings &m_settings;

    Timeline m_timeline;
    mutable std::optional<QTimeZone> m_zone; // of the stored place; dropped when the place changes
    QDate m_linesDate;                       // the local day the two date lines were made for
    int m_linesOffset = 0;
    bool m_computing = false;
    TimerId m_tickTimer = 0;
    TimerId m_dateTimer = 0;

    QString m_clock = QStringLiteral("--:--");
    QString m_gregDate = QStringLiteral("—");
    QString m_hijriDate = QStringLiteral("—");
    QString m_countdown = QStringLiteral("00:00:00");
    int m_countdownSeconds = 0;
    QString m_nextName = QStringLiteral("—");
    QString m_nextAt = QStringLiteral("—");
    double m_ringProgress = 0;
};

} // namespace noorvale
