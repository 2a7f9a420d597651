// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/host.h"
#include "app/reminders/keyedtimers.h"
#include "app/schedule/timeline.h"

#include <QObject>
#include <QTimeZone>

#include <tuple>
#include <vector>

namespace noorvale {

class AdhanPlayer;
class Settings;

// Keeps the next prayer the user has not muted armed: at its instant the notification and its
// sound, and the action itself asks for the recompute that arms the following prayer. The
// notices before a prayer (its lead times, Jumu'ah's on Fridays) and before its iqamah are armed
// up to the prayer after the next one, so a notice that comes before an earlier prayer's instant
// (an hour before Isha while Maghrib is still ahead) is not lost.
class Reminders : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString stNotify READ stNotify NOTIFY statusChanged)
    Q_PROPERTY(QString stAthan READ stAthan NOTIFY statusChanged)
    // Why the last prayer's adhan was quiet ("Asr at 4:56 PM: chime only, do not disturb was
    // on"); "" when it sounded or none was due.
    Q_PROPERTY(QString stQuiet READ stQuiet NOTIFY statusChanged)
public:
    static constexpr qint64 noticeLeadMs = 300'000; // the lead a record without lead times has
    static constexpr qint64 recomputeDelayMs = 1500;

    Reminders(Timers &timers, Notifier &notifier, Surroundings &surroundings, Settings &settings,
              AdhanPlayer &player, QObject *parent = nullptr);
    ~Reminders() override;

    // Arms the next enabled prayer of this timeline, whose times show in the given zone; a
    // prayer muted or unmuted later re-arms from the same timeline.
    void schedule(const Timeline &timeline, const QTimeZone &zone);
    void notify(const QString &title, const QString &body, const std::vector<NotificationAction> &actions = {});

    QString stNotify() const { return m_stNotify; }
    QString stAthan() const { return m_stAthan; }
    QString stQuiet() const { return m_stQuiet; }
    std::size_t armedTimers() const { return m_armed.size(); }

    // "Jumu'ah" for Friday's Dhuhr (in the place's zone) when the setting is on, else the
    // prayer's English name.
    QString nameAt(Prayer prayer, Instant at) const;

signals:
    void statusChanged();
    // The armed prayer came (or was slept through): the timeline must move on.
    void recomputeWanted();

private:
    enum class Kind { Notice, Iqamah, Action };
    // One reminder of one prayer. Its key stays the same across recomputes as long as nothing
    // that places it changes, so a recompute keeps its timer instead of arming it twice.
    struct Planned
    {
        Kind kind;
        Prayer prayer;
        Instant at;      // the prayer's instant
        qint64 moment;   // when it fires, ms since the epoch
        int minutes = 0; // notice: lead before the prayer; iqamah: lead before the iqamah
        using Key = std::tuple<int, qint64, qint64, int>;
        Key key() const { return {static_cast<int>(kind), at.ms(), moment, minutes}; }
    };

    void arm();
    std::vector<Planned> plan(qint64 now) const;
    std::vector<int> leadsOf(Prayer prayer, Instant at) const;
    bool isJumuah(Prayer prayer, Instant at) const;
    void fire(const Planned &p);
    void act(Prayer prayer, Instant at);
    QString fmt(Instant t) const;
    // What sounds at a prayer; quietBecause: why the adhan gave way (for the status card).
    struct Sound
    {
        bool adhan = false;
        bool chime = false;
        QString quietBecause;
    };
    // The prayer's own sound, before the desktop is asked about quiet.
    Sound soundAt(Prayer prayer) const;
    void announce(Prayer prayer, Instant at, const Sound &chosen);

    Timers &m_timers;
    Notifier &m_notifier;
    Surroundings &m_surroundings;
    Settings &m_settings;
    AdhanPlayer &m_player;
    Timeline m_timeline;
    QTimeZone m_zone;
    KeyedTimers<Planned::Key> m_armed{m_timers};
    QString m_stNotify = QStringLiteral("—");
    QString m_stAthan = QStringLiteral("—");
    QString m_stQuiet;
    // The prayer's notification while its adhan plays: withdrawn when the adhan ends or stops.
    NotificationId m_adhanNotice = 0;
};

} // namespace noorvale
