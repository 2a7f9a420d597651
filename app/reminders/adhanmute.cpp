// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/reminders/adhanmute.h"

#include "app/audio/adhanplayer.h"
#include "app/i18n/i18n.h"
#include "app/schedule/clock.h"
#include "app/settings/settings.h"

#include <QDateTime>

namespace noorvale {

// Silences the adhan until a stored moment and keeps the texts about it current. The mute lives in
// the settings as an end time in milliseconds: the mute calls and resume() write it, and the
// settings' changed signal leads to refresh(), which works out the flag and labels and sets one
// timer for the end. Reminders asks mutedAt() directly, so whether an adhan sounds does not hang
// on that timer or the cached flag.
AdhanMute::AdhanMute(Timers &timers, Settings &settings, I18n &i18n, Clock &clock, AdhanPlayer &player,
                     QObject *parent)
    : QObject(parent)
    , m_timers(timers)
    , m_settings(settings)
    , m_i18n(i18n)
    , m_clock(clock)
    , m_player(player)
{
    // The texts follow the clock format and the language; the record may be replaced on load.
    connect(&m_settings, &Settings::changed, this, &AdhanMute::refresh);
    connect(&m_i18n, &I18n::languageChanged, this, &AdhanMute::refresh);
}

AdhanMute::~AdhanMute() { m_timers.clearTimer(m_endTimer); }

bool AdhanMute::mutedAt(const Settings &settings, qint64 nowMs)
{
    const qint64 until = settings.muteUntil();
    // The end itself is no longer muted: with until equal to now the adhan sounds. An end 49 hours
    // ahead counts as no mute at all.
    return until > nowMs && until - nowMs <= longestMs;
}

std::optional<Instant> AdhanMute::nextFajr() const
{
    const Instant now = Instant::fromMs(m_timers.now());
    // Takes the first match, so it relies on the entries being in time order. At the very instant
    // of Fajr that entry is passed over for the next one.
    for (const Timeline::Entry &e : m_clock.timeline().entries())
        if (e.prayer == Prayer::Fajr && e.at > now)
            return e.at;
    return std::nullopt;
}

void AdhanMute::muteForHour() { muteUntil(m_timers.now() + hourMs); }

void AdhanMute::muteUntilFajr()
{
    if (const std::optional<Instant> fajr = nextFajr())
        muteUntil(fajr->ms());
}

void AdhanMute::muteUntil(qint64 ms)
{
    m_player.stop();
    m_settings.setMuteUntil(ms); // refreshes through changed()
}

void AdhanMute::resume() { m_settings.setMuteUntil(0); }

void AdhanMute::refresh()
{
    const qint64 now = m_timers.now();
    const bool muted = mutedAt(m_settings, now);
    const qint64 until = m_settings.muteUntil();
    m_timers.clearTimer(m_endTimer);
    m_endTimer = muted ? m_timers.setTimeout(until - now, [this] {
        // This timer has fired, so its id is forgotten before refresh() clears whatever id is
        // stored.
        m_endTimer = 0;
        refresh();
    }) : 0;

    // After Arabic letters the digits of "1:00 PM" would take the letters' direction and show
    // after the "PM"; a left-to-right mark keeps the time whole.
    const QString time = (m_i18n.rtl() ? QStringLiteral("\u200E") : QString()) + m_clock.fmt(Instant::fromMs(until));
    const QString mutedUntil = muted ? m_i18n.t(QStringLiteral("mutedUntil")).arg(time) : QString();
    QString fajrLabel, fajrShort;
    if (const std::optional<Instant> fajr = nextFajr()) {
        const QTimeZone zone = m_clock.zone();
        // Compared as dates in the clock's zone: at 23:00 a Fajr at 05:00 is tomorrow's, at 01:00
        // it is today's.
        const bool today = QDateTime::fromMSecsSinceEpoch(fajr->ms(), zone).date()
                           == QDateTime::fromMSecsSinceEpoch(now, zone).date();
        fajrLabel = m_i18n.t(today ? QStringLiteral("muteFajr") : QStringLiteral("muteTomorrowFajr"));
        fajrShort = m_i18n.t(today ? QStringLiteral("muteCardFajr") : QStringLiteral("muteCardTomorrowFajr"));
    }
    // Spares the views a signal when nothing they show has changed. The timer is set before this
    // return, so a moved end is kept even if its text reads the same.
    if (muted == m_muted && mutedUntil == m_mutedUntil && fajrLabel == m_muteFajrLabel && fajrShort == m_muteFajrShort)
        return;
    m_muted = muted;
    m_mutedUntil = mutedUntil;
    m_muteFajrLabel = fajrLabel;
    m_muteFajrShort = fajrShort;
    emit changed();
}

} // namespace noorvale
