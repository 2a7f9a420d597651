// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/host.h"
#include "app/reminders/keyedtimers.h"

#include <QObject>
#include <QString>

#include <tuple>
#include <vector>

namespace noorvale {

class Clock;
class DayParts;
class Settings;

// The notices a user may add beside the prayers' own: before a prayer's time runs out, before
// Fajr for Suhoor and at Maghrib for Iftar on the days of a fast (Ramadan by the Hijri date as
// the user reckons it, and on request the sunnah fasts). Each is off until asked for. Armed from
// the clock's timeline, which reaches into tomorrow; a notice the machine slept through is
// dropped, one given is never given again.
class DayNotices : public QObject
{
    Q_OBJECT
public:
    DayNotices(Timers &timers, Notifier &notifier, Settings &settings, Clock &clock, QObject *parent = nullptr);
    ~DayNotices() override;

    // From the clock's new timeline.
    void arm();
    std::size_t armedTimers() const { return m_armed.size(); }

private:
    struct Planned
    {
        qint64 moment;
        QString title, body;
        // The body too: a notice whose text changed (the 24-hour clock) is armed anew.
        using Key = std::tuple<qint64, QString, QString>;
        Key key() const { return {moment, title, body}; }
    };
    std::vector<Planned> plan(const DayParts &parts) const;

    Timers &m_timers;
    Notifier &m_notifier;
    Settings &m_settings;
    Clock &m_clock;
    KeyedTimers<Planned::Key> m_armed{m_timers};
};

} // namespace noorvale
