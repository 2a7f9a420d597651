// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/reminders/daynotices.h"

#include "app/i18n/i18n.h"

#include "app/content/content.h"
#include "app/schedule/clock.h"
#include "app/schedule/dayparts.h"
#include "app/schedule/fastdays.h"
#include "app/schedule/timefmt.h"
#include "app/settings/prayers.h"
#include "app/settings/settings.h"

#include <QDateTime>

#include <algorithm>

namespace noorvale {

namespace {

// Plans and arms the notices around the prayers: a prayer's time about to end, suhoor and iftar.
// arm() builds DayParts from the clock's current times, plan() turns them into moments with their
// texts, and m_armed drops what is no longer wanted before the rest is armed. This runs again when
// the owner calls arm() after a new timeline, and when a setting that plan() depends on changes.
constexpr qint64 minuteMs = 60'000;

// The dua for breaking the fast, as the duas' data file has it.
QString iftarDua()
{
    // Uses the first entry of the "fast" category; if there is none the result is empty and the
    // iftar notice goes out without a dua.
    for (const DuaCategory &c : DUAS())
        if (c.cat == QLatin1String("fast") && !c.items.isEmpty()) {
            const DuaItem &d = c.items.front();
            return QStringLiteral("%1\n%2\n%3 (%4)").arg(d.ar, d.tr, d.en, d.src);
        }
    return {};
}

} // namespace

DayNotices::DayNotices(Timers &timers, Notifier &notifier, Settings &settings, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_timers(timers)
    , m_notifier(notifier)
    , m_settings(settings)
    , m_clock(clock)
{
    connect(&m_settings, &Settings::changed, this, [this](Settings::Member member) {
        using M = Settings::Member;
        // The settings that decide which notices exist, when they come or how their planned texts
        // read. A new setting that plan() reads belongs here too, or a change to it would wait for
        // the next timeline.
        static constexpr M placing[] = {M::EndsLead, M::IshaEnds, M::PrayerEnabled, M::Jumuah, M::Suhoor,
                                        M::SuhoorLead, M::Iftar, M::SunnahFasts, M::HijriAdjust, M::Hour24, M::All};
        if (std::ranges::find(placing, member) != std::end(placing) && m_clock.times())
            arm();
    });
}

DayNotices::~DayNotices() = default;

// Only builds the list and touches no timer. The moments are not compared with the present, and
// they are not in time order: the prayer ends come first, then the fasts day by day.
std::vector<DayNotices::Planned> DayNotices::plan(const DayParts &parts) const
{
    std::vector<Planned> out;
    const auto fmt = [this](Instant t) { return m_clock.fmt(t); };

    if (const int lead = m_settings.endsLead(); lead > 0) {
        for (const DayParts::PrayerSpan &s : parts.prayers()) {
            // Asr from 15:30 to 18:00 with a lead of 20 gives 17:40. If the time lasts exactly 20
            // minutes, the moment equals its start and is skipped as well.
            const Instant moment = s.until.plusMs(-lead * minuteMs);
            // A time shorter than the lead gets no notice: it would come before the prayer.
            if (!m_settings.prayerEnabled(s.prayer) || !(moment > s.from))
                continue;
            const QString name = m_settings.jumuahAt(s.prayer, s.from, m_clock.zone()) ? QStringLiteral("Jumu'ah")
                                                                                       : englishName(s.prayer);
            out.push_back({moment.ms(), QStringLiteral("Noorvale — %1 ends in %2 minutes").arg(name).arg(lead),
                           QStringLiteral("%1's time ends at %2").arg(name, fmt(s.until))});
        }
    }

    const bool suhoor = m_settings.suhoor(), iftar = m_settings.iftar();
    if (suhoor || iftar) {
        for (const PrayerTimes &day : parts.days()) {
            if (!day.fajr.isValid())
                continue;
            // The fast is the day of its Fajr, by the Hijri date the user reckons.
            const qint64 fajr = day.fajr.ms();
            // The offset is taken at this Fajr, so a day beyond a clock change is reckoned with
            // its own offset.
            const std::optional<HijriDate> h =
                hijri::dateAt(fajr, timefmt::utcOffset(m_clock.zone(), fajr), m_settings.hijriAdjust());
            if (!h)
                continue;
            // Qt counts from 1 for Monday to 7 for Sunday.
            const int weekday = QDateTime::fromMSecsSinceEpoch(fajr, m_clock.zone()).date().dayOfWeek();
            const Fast fast = fastOn(*h, weekday);
            // Ramadan needs no further consent once suhoor or iftar is on; other fasts also need
            // the Sunnah fasts setting.
            if (fast == Fast::None || (fast != Fast::Ramadan && !m_settings.sunnahFasts()))
                continue;
            const QString which = fast == Fast::Ramadan ? QStringLiteral("Ramadan %1").arg(h->day)
                                                        : QStringLiteral("Sunnah fast: %1").arg(fastName(fast));
            if (suhoor) {
                // With Fajr at 05:00 and a lead of 45 the notice comes at 04:15. The lead does not
                // move the Imsak shown, which keeps its own fixed distance from Fajr.
                const int lead = m_settings.suhoorLead();
                out.push_back({fajr - lead * minuteMs,
                               QStringLiteral("Noorvale — Suhoor: Fajr in %1 minutes").arg(lead),
                               QStringLiteral("%1 · Imsak at %2, Fajr at %3")
                                   .arg(which, fmt(day.fajr.plusMs(-imsakBeforeFajrMs)), fmt(day.fajr))});
            }
            // A missing Maghrib costs only the iftar notice; the suhoor one is already in the
            // list.
            if (iftar && day.maghrib.isValid()) {
                QString body = QStringLiteral("%1 · Time to break the fast (%2)").arg(which, fmt(day.maghrib));
                if (const QString dua = iftarDua(); !dua.isEmpty())
                    body += QStringLiteral("\n\n") + dua;
                out.push_back({day.maghrib.ms(), QStringLiteral("Noorvale — Iftar"), body});
            }
        }
    }
    return out;
}

void DayNotices::arm()
{
    const std::optional<PrayerTimes> &today = m_clock.times();
    const bool any = m_settings.endsLead() > 0 || m_settings.suhoor() || m_settings.iftar();
    // Stays empty when the clock has no times or all these notices are off, so the step below then
    // drops everything still armed.
    std::vector<Planned> wanted;
    if (today && any)
        wanted = plan(DayParts(*today, DayParts::optionsOf(m_settings)));
    m_armed.keepOnly([&](const Planned::Key &key) {
        return std::ranges::any_of(wanted, [&](const Planned &p) { return p.key() == key; });
    });
    // The callback holds its own copy of p, because wanted ends with this call. The title's digits
    // are read when the notice fires, so they follow a choice made after arming.
    for (const Planned &p : wanted)
        m_armed.arm(p.key(), p.moment,
                    [this, p] { m_notifier.sendNotification(withDigits(p.title, m_settings.digits()), p.body); });
}

} // namespace noorvale
