// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/traystatus.h"

#include "app/audio/adhanplayer.h"
#include "app/i18n/i18n.h"
#include "app/reminders/adhanmute.h"
#include "app/schedule/clock.h"
#include "app/settings/prayers.h"
#include "app/settings/settings.h"

#include <QDateTime>

namespace noorvale {

namespace {
// Keeps the desktop's tray menu in step with the prayer times, the mute and the player. Signals
// from these, the settings and the language lead to update(), which builds a whole new menu with
// menu() and hands it over only if sameMenu() finds a difference from the last one sent. Clock
// ticks do the same, but only once the minute has changed.
bool sameMenu(const TrayMenu &a, const TrayMenu &b)
{
    if (a.tooltip != b.tooltip || a.lines != b.lines || a.rightToLeft != b.rightToLeft
        || a.commands.size() != b.commands.size())
        return false;
    // The sizes are equal by now, so i is valid in both lists. Two std::function objects cannot be
    // compared, so only whether each holds a callback counts; a command that does something else
    // needs another id or label.
    for (std::size_t i = 0; i < a.commands.size(); ++i)
        if (a.commands[i].id != b.commands[i].id || a.commands[i].label != b.commands[i].label
            || bool(a.commands[i].invoke) != bool(b.commands[i].invoke))
            return false;
    return true;
}
} // namespace

TrayStatus::TrayStatus(Timers &timers, Desktop &desktop, Settings &settings, I18n &i18n, Clock &clock,
                       AdhanMute &mute, AdhanPlayer &player, QObject *parent)
    : QObject(parent)
    , m_timers(timers)
    , m_desktop(desktop)
    , m_settings(settings)
    , m_i18n(i18n)
    , m_clock(clock)
    , m_mute(mute)
    , m_player(player)
{
    // The signal's member argument is dropped by Qt, so a change of any setting rebuilds the menu.
    connect(&m_settings, &Settings::changed, this, &TrayStatus::update);
    connect(&m_i18n, &I18n::languageChanged, this, &TrayStatus::update);
    connect(&m_mute, &AdhanMute::changed, this, &TrayStatus::update);
    connect(&m_player, &AdhanPlayer::playingChanged, this, &TrayStatus::update);
    // "in 14 min" changes with the clock's minute.
    connect(&m_clock, &Clock::ticked, this, [this] {
        // Both sides are whole minutes from integer division. Testing for unequal rather than
        // greater also catches a clock that was set back.
        if (m_timers.now() / minuteMs != m_minute)
            update();
    });
}

TrayStatus::~TrayStatus() = default;

void TrayStatus::update()
{
    if (!m_clock.times())
        return; // before the first compute there is nothing to tell
    m_minute = m_timers.now() / minuteMs;
    TrayMenu next = menu();
    // m_shownOnce lets the first menu out whatever m_shown holds before anything was sent.
    if (m_shownOnce && sameMenu(next, m_shown))
        return;
    m_shown = next;
    m_shownOnce = true;
    m_desktop.setTrayMenu(next);
}

QString TrayStatus::prayerName(const Timeline::Entry &entry) const
{
    // Jumuah is judged by the entry's own time, not by now, so a prayer of another day gets that
    // day's name.
    return m_i18n.t(nameKey(entry.prayer, m_clock.isJumuah(entry.prayer, entry.at)));
}

QString TrayStatus::time(Instant t) const
{
    // After Arabic letters the digits of "4:58 PM" would take the letters' direction and show
    // after the "PM"; a left-to-right mark keeps the time whole.
    return (m_i18n.rtl() ? QStringLiteral("\u200E") : QString()) + m_clock.fmt(t);
}

QString TrayStatus::inMinutes(qint64 ms) const
{
    // Rounded up: at 4:42:30 a prayer at 4:56 is "in 14 min", as it was at 4:42.
    const qint64 minutes = std::max<qint64>(1, (ms + minuteMs - 1) / minuteMs);
    // 59 stays in minutes; 60 goes on and becomes 1 hour, 120 becomes 2 hours, and 135 becomes 2
    // hours and 15 minutes.
    if (minutes < 60)
        return m_i18n.t(QStringLiteral("trayInMin")).arg(minutes);
    if (minutes % 60 == 0)
        return m_i18n.t(QStringLiteral("trayInHours")).arg(minutes / 60);
    return m_i18n.t(QStringLiteral("trayInHoursMin")).arg(minutes / 60).arg(minutes % 60);
}

TrayMenu TrayStatus::menu() const
{
    TrayMenu m;
    m.rightToLeft = m_i18n.rtl();
    const qint64 now = m_timers.now();
    const std::optional<Timeline::Entry> next = m_clock.nextPrayer();
    if (next && next->at.isValid()) {
        m.tooltip = prayerName(*next) + QLatin1Char(' ') + time(next->at);
        // A time that is not ahead of now is shown without a countdown, as inMinutes() would give
        // at least 1 even for a prayer already due.
        if (next->at.ms() > now)
            m.tooltip += QStringLiteral(" · ") + inMinutes(next->at.ms() - now);
    } else {
        m.tooltip = QStringLiteral("Noorvale");
    }
    if (m_mute.muted())
        m.tooltip += QLatin1Char('\n') + m_mute.mutedUntil();

    if (const std::optional<PrayerTimes> &today = m_clock.times())
        for (const PrayerInfo &p : OBLIGATORY) {
            // p.time is a pointer to a member of PrayerTimes, so each table row picks its own time
            // from today's record.
            const Instant at = (*today).*p.time;
            m.lines << prayerName({p.prayer, at}) + QLatin1Char(' ') + time(at);
        }

    // The callbacks capture this, so they may be called only while this object lives.
    if (m_player.playing())
        m.commands.push_back({QStringLiteral("stopAdhan"), m_i18n.t(QStringLiteral("stopAdhan")), [this] { m_player.stop(); }});
    if (m_mute.muted()) {
        // Has no callback: the entry only tells how long the mute lasts, and the one after it ends
        // the mute.
        m.commands.push_back({QStringLiteral("mutedUntil"), m_mute.mutedUntil(), {}});
        m.commands.push_back({QStringLiteral("resume"), m_i18n.t(QStringLiteral("resumeAdhan")), [this] { m_mute.resume(); }});
    } else {
        m.commands.push_back({QStringLiteral("muteHour"), m_i18n.t(QStringLiteral("muteHour")), [this] { m_mute.muteForHour(); }});
        // An empty label means there is no mute until Fajr to offer, and the command is left out.
        if (!m_mute.muteFajrLabel().isEmpty())
            m.commands.push_back({QStringLiteral("muteFajr"), m_mute.muteFajrLabel(), [this] { m_mute.muteUntilFajr(); }});
    }
    return m;
}

} // namespace noorvale
