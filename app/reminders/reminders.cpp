// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/reminders/reminders.h"

#include "app/audio/adhanplayer.h"
#include "app/i18n/i18n.h"
#include "app/mosque/iqamahtimes.h"
#include "app/reminders/adhanmute.h"
#include "app/schedule/timefmt.h"
#include "app/settings/prayers.h"
#include "app/settings/settings.h"

#include <QDateTime>
#include <QPointer>

#include <algorithm>
#include <limits>
#include <utility>

namespace noorvale {

namespace {
constexpr qint64 minuteMs = 60'000;
} // namespace

Reminders::Reminders(Timers &timers, Notifier &notifier, Surroundings &surroundings, Settings &settings,
                     AdhanPlayer &player, QObject *parent)
    : QObject(parent)
    , m_timers(timers)
    , m_notifier(notifier)
    , m_surroundings(surroundings)
    , m_settings(settings)
    , m_player(player)
{
    connect(&m_settings, &Settings::changed, this, [this](Settings::Member member) {
        using M = Settings::Member;
        static constexpr M placing[] = {M::PrayerEnabled, M::Alert,  M::LeadTimes,  M::Iqamah,
                                        M::IqamahLead,    M::Jumuah, M::JumuahLead, M::IqamahTimes};
        if (std::ranges::find(placing, member) != std::end(placing) && !m_timeline.empty())
            arm();
    });
    // However the adhan ends (its end, "Stop adhan" in the notification, the tray or the status
    // card, a mute), the notification that offers to stop it goes with it.
    connect(&m_player, &AdhanPlayer::playingChanged, this, [this] {
        if (!m_player.playing())
            m_notifier.withdrawNotification(std::exchange(m_adhanNotice, 0));
    });
}

Reminders::~Reminders() = default;

void Reminders::notify(const QString &title, const QString &body, const std::vector<NotificationAction> &actions)
{
    // The count in the digits the interface shows ("in 5 minutes"); the body's times are already.
    m_notifier.sendNotification(withDigits(title, m_settings.digits()), body, actions);
}

// In the digits the interface shows, as the day's notices and the tray write their times.
QString Reminders::fmt(Instant t) const
{
    return withDigits(timefmt::fmt(t, m_settings.hour24(), false, m_zone), m_settings.digits());
}

bool Reminders::isJumuah(Prayer prayer, Instant at) const
{
    return m_settings.jumuahAt(prayer, at, m_zone);
}

QString Reminders::nameAt(Prayer prayer, Instant at) const
{
    return isJumuah(prayer, at) ? QStringLiteral("Jumu'ah") : englishName(prayer);
}

std::vector<int> Reminders::leadsOf(Prayer prayer, Instant at) const
{
    if (isJumuah(prayer, at))
        return {m_settings.jumuahLead()};
    return m_settings.leadTimes(prayer);
}

void Reminders::schedule(const Timeline &timeline, const QTimeZone &zone)
{
    m_timeline = timeline;
    m_zone = zone;
    arm();
}

// The reminders of prayers the user has not muted: the action of the next one (and of one whose
// instant came while its timer has not run yet), and every notice due before the prayer after
// it. Later notices wait for the recompute that follows the next prayer's action, so only a few
// timers run at a time.
std::vector<Reminders::Planned> Reminders::plan(qint64 now) const
{
    std::vector<Planned> out;
    const auto enabled = [this](Prayer p) { return m_settings.prayerEnabled(p); };
    const std::optional<Timeline::Entry> n = m_timeline.nextEnabled(Instant::fromMs(now), enabled);
    if (!n)
        return out;
    const std::optional<Timeline::Entry> after = m_timeline.nextEnabled(n->at, enabled);
    const qint64 horizon = after ? after->at.ms() : std::numeric_limits<qint64>::max();
    const bool notices = m_settings.notify();
    const int iqamahLead = m_settings.iqamahLead();
    const IqamahTimes fixed(m_settings.iqamahTimes());
    for (const Timeline::Entry &e : m_timeline.entries()) {
        if (!e.at.isValid() || !enabled(e.prayer))
            continue;
        const qint64 at = e.at.ms();
        if (at <= n->at.ms() && at >= now - Timers::lateLimitMs)
            out.push_back({Kind::Action, e.prayer, e.at, at});
        if (!notices)
            continue;
        for (int lead : leadsOf(e.prayer, e.at))
            out.push_back({Kind::Notice, e.prayer, e.at, at - lead * minuteMs, lead});
        // A fixed time outside the prayer's own time gives no notice: the card says what is wrong.
        const IqamahTimes::Resolved iqamah =
            fixed.resolve(e.prayer, e.date, e.at, e.ends, m_settings.iqamah(e.prayer), m_zone);
        if (iqamah.at.isValid() && iqamahLead > 0)
            out.push_back({Kind::Iqamah, e.prayer, e.at, iqamah.at.ms() - iqamahLead * minuteMs, iqamahLead});
    }
    std::erase_if(out, [horizon](const Planned &p) { return p.kind != Kind::Action && p.moment >= horizon; });
    return out;
}

void Reminders::arm()
{
    const std::vector<Planned> wanted = plan(m_timers.now());
    m_armed.keepOnly([&](const Planned::Key &key) {
        return std::ranges::any_of(wanted, [&](const Planned &p) { return p.key() == key; });
    });
    for (const Planned &p : wanted)
        m_armed.arm(p.key(), p.moment, [this, p] { fire(p); }, [this, p] {
            // A notice the machine slept through is not worth giving any more; a prayer slept
            // through is never announced late either: the recompute arms the next one.
            if (p.kind == Kind::Action)
                emit recomputeWanted();
        });

    if (wanted.empty()) {
        m_stNotify.clear();
        emit statusChanged();
        return;
    }
    //% "On"
    const char *notifyOn = QT_TRID_NOOP("notifyOn");
    //% "Off"
    const char *notifyOff = QT_TRID_NOOP("notifyOff");
    //% "Auto at prayer"
    const char *athanOn = QT_TRID_NOOP("athanOn");
    //% "Manual only"
    const char *athanOff = QT_TRID_NOOP("athanOff");
    m_stNotify = qtTrId(m_settings.notify() ? notifyOn : notifyOff);
    m_stAthan = qtTrId(m_settings.athan() ? athanOn : athanOff);
    emit statusChanged();
}

void Reminders::fire(const Planned &p)
{
    const QString name = nameAt(p.prayer, p.at);
    switch (p.kind) {
    case Kind::Notice:
        notify(QStringLiteral("Noorvale — %1 in %2 minutes").arg(name).arg(p.minutes),
               QStringLiteral("%1 prayer at %2").arg(name, fmt(p.at)));
        break;
    case Kind::Iqamah: {
        const Instant iqamah = Instant::fromMs(p.moment + p.minutes * minuteMs);
        notify(QStringLiteral("Noorvale — Iqamah for %1 in %2 minutes").arg(name).arg(p.minutes),
               QStringLiteral("%1 iqamah at %2").arg(name, fmt(iqamah)));
        break;
    }
    case Kind::Action:
        act(p.prayer, p.at);
        break;
    }
}

Reminders::Sound Reminders::soundAt(Prayer prayer) const
{
    const Settings::Alert alert = m_settings.alert(prayer);
    // "Play Adhan at prayer time" off silences every prayer, whatever its own mode; so does a
    // mute for a while (the notification still comes).
    if (!m_settings.athan() || AdhanMute::mutedAt(m_settings, m_timers.now())
        || (alert != Settings::Alert::Adhan && alert != Settings::Alert::Chime))
        return {};
    return {alert == Settings::Alert::Adhan, alert == Settings::Alert::Chime, {}};
}

// The prayer-time action: what the desktop says about quiet (asked only when its answer would
// change the sound), then the notification, the prayer's sound and the recompute.
void Reminders::act(Prayer prayer, Instant at)
{
    // Not tracked: a later re-arming must not cancel the recompute that arms the next prayer.
    m_timers.setTimeout(recomputeDelayMs, [this] { emit recomputeWanted(); });
    const Sound planned = soundAt(prayer);
    const Settings::Alert quiet = m_settings.quietAlert();
    QPointer<Reminders> self(this);
    const auto askMicrophone = [self, prayer, at](Sound s) {
        if (!s.adhan || !self->m_settings.micChime()) {
            self->announce(prayer, at, s);
            return;
        }
        self->m_surroundings.askMicrophoneInUse([self, prayer, at, s](bool recording) {
            if (self)
                self->announce(prayer, at,
                               recording ? Sound{false, true, QStringLiteral("chime only, a microphone was in use")} : s);
        });
    };
    if (quiet == Settings::Alert::Adhan || !(planned.adhan || (planned.chime && quiet == Settings::Alert::None))) {
        askMicrophone(planned);
        return;
    }
    m_surroundings.askDoNotDisturb([self, planned, quiet, askMicrophone](bool dnd) {
        if (!self)
            return;
        if (!dnd) {
            askMicrophone(planned);
            return;
        }
        const bool chime = quiet == Settings::Alert::Chime;
        askMicrophone({false, chime,
                       chime ? QStringLiteral("chime only, do not disturb was on")
                             : QStringLiteral("silent, do not disturb was on")});
    });
}

void Reminders::announce(Prayer prayer, Instant at, const Sound &chosen)
{
    const QString name = nameAt(prayer, at);
    const bool adhan = chosen.adhan;
    const QString quiet = chosen.quietBecause.isEmpty()
        ? QString()
        : QStringLiteral("%1 at %2: %3").arg(name, fmt(at), chosen.quietBecause);
    if (quiet != m_stQuiet) {
        m_stQuiet = quiet;
        emit statusChanged();
    }
    std::vector<NotificationAction> actions;
    if (adhan)
        actions.push_back({QStringLiteral("Stop adhan"), [this] { m_player.stop(); }});
    m_notifier.withdrawNotification(std::exchange(m_adhanNotice, 0));
    const NotificationId id = m_notifier.sendNotification(QStringLiteral("Noorvale — %1").arg(name),
                                                          QStringLiteral("It's time for %1 (%2)").arg(name, fmt(at)),
                                                          actions, {NotificationKind::Prayer, adhan});
    if (adhan) {
        m_adhanNotice = id;
        QString voice = m_settings.reciterPer(prayer);
        if (voice.isEmpty() && prayer == Prayer::Fajr)
            voice = m_settings.fajrReciter();
        if (voice.isEmpty())
            voice = m_settings.reciter();
        m_player.playAthan(voice, true, m_settings.fadeIn());
    } else if (chosen.chime) {
        m_player.chime();
    }
}

} // namespace noorvale
