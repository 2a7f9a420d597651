// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders.h"

#include "adhanmute.h"
#include "player.h"
#include "prayers.h"
#include "settings.h"
#include "timefmt.h"
#include "translations.h"

namespace noorvale {

// Turns a timeline into timers for the next enabled prayer and, when they fire, into notifications
// and the adhan. schedule() keeps the timeline and zone and calls arm(), which picks the prayer
// and sets an optional early notice and the prayer's own deadline. After that deadline
// recomputeWanted goes out, and the owner must answer it with a new schedule() call for the
// following prayer to be armed.
Reminders::Reminders(Timers &timers, Notifier &notifier, Settings &settings, AdhanPlayer &player,
                     QObject *parent)
    : QObject(parent)
    , m_timers(timers)
    , m_notifier(notifier)
    , m_settings(settings)
    , m_player(player)
{
    // With an empty timeline there is nothing to choose from; schedule() will arm once it brings
    // one.
    connect(&m_settings, &Settings::changed, this, [this](const QString &member) {
        if (member == QLatin1String("prayerEnabled") && !m_timeline.empty())
            arm();
    });
}

Reminders::~Reminders() { cancel(); }

void Reminders::cancel()
{
    for (TimerId id : m_armed)
        m_timers.clearTimer(id);
    m_armed.clear();
}

void Reminders::notify(const QString &title, const QString &body, const std::vector<NotificationAction> &actions)
{
    m_notifier.sendNotification(title, body, actions);
}

QString Reminders::fmt(Instant t) const { return timefmt::fmt(t, m_settings.hour24(), false, m_zone); }

void Reminders::schedule(const Timeline &timeline, const QTimeZone &zone)
{
    m_timeline = timeline;
    m_zone = zone;
    arm();
}

void Reminders::arm()
{
    // Without this a repeated call would leave the earlier timers running and the same prayer
    // would be announced twice.
    cancel();
    const qint64 now = m_timers.now();
    const std::optional<Timeline::Entry> n = m_timeline.nextEnabled(
        Instant::fromMs(now), [this](Prayer p) { return m_settings.prayerEnabled(prayerKey(p)); });
    if (!n) {
        m_stNotify.clear();
        emit statusChanged();
        return;
    }
    const QString key = prayerKey(n->prayer);
    const Instant at = n->at;
    const QString name = englishName(n->prayer);

    if (m_settings.notify()) {
        // For a prayer at 12:30 and now 12:10, lead is 15 minutes and the notice comes at 12:25.
        // From 12:25 on lead is zero or less and the notice is left out.
        const qint64 lead = at.ms() - noticeLeadMs - now;
        if (lead > 0) {
            m_armed.push_back(m_timers.setDeadline(
                lead,
                [this, name, at] {
                    notify(QStringLiteral("Noorvale — %1 in 5 minutes").arg(name),
                           QStringLiteral("%1 prayer at %2").arg(name, fmt(at)));
                },
                [] {})); // a notice the machine slept through is not worth giving any more
        }
    }

    // A prayer the machine slept through is never announced late: the recompute arms the next one.
    m_armed.push_back(m_timers.setDeadline(std::max<qint64>(at.ms() - now, 0), [this, key, name, at] {
        // Decided when the prayer comes, not when it is armed, so a mute set in between still
        // counts. The notification goes out either way, but offers the stop button only with an
        // adhan.
        const bool athan = m_settings.athan() && !AdhanMute::mutedAt(m_settings, m_timers.now());
        std::vector<NotificationAction> actions;
        if (athan)
            actions.push_back({QStringLiteral("Stop adhan"), [this] { m_player.stop(); }});
        notify(QStringLiteral("Noorvale — %1").arg(name),
               QStringLiteral("It's time for %1 (%2)").arg(name, fmt(at)), actions);
        if (athan) {
            // An empty voice for this prayer means the general one is used.
            QString voice = m_settings.reciterPer(key);
            if (voice.isEmpty())
                voice = m_settings.reciter();
            m_player.playAthan(voice, true);
        }
        // Not tracked: a later re-arming must not cancel the recompute that arms the next prayer.
        m_timers.setTimeout(recomputeDelayMs, [this] { emit recomputeWanted(); });
    }, [this] { emit recomputeWanted(); }));

    const QString lang = m_settings.lang();
    m_stNotify = notifyStatusText(lang, m_settings.notify());
    m_stAthan = athanStatusText(lang, m_settings.athan());
    emit statusChanged();
}

} // namespace noorvale
