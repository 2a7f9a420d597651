// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/schedule/clock.h"

#include "app/i18n/i18n.h"
#include "app/schedule/hijri.h"
#include "app/schedule/timefmt.h"
#include "app/settings/methods.h"
#include "app/settings/prayers.h"
#include "app/settings/settings.h"

#include <QDateTime>
#include <QScopedValueRollback>

#include <algorithm>

namespace noorvale {

namespace {
// Stores the value; true when it differs from what was there.
template <typename T> bool assign(T &stored, T value)
{
    if (stored == value)
        return false;
    stored = std::move(value);
    return true;
}
} // namespace

Clock::Clock(Timers &timers, Settings &settings, QObject *parent)
    : QObject(parent)
    , m_timers(timers)
    , m_settings(settings)
{
    // A cached value is dropped here rather than rebuilt: the next zone() looks the zone up again.
    // A compute() that follows a change of place depends on this, or it would take its day from
    // the old zone.
    connect(&m_settings, &Settings::changed, this, [this](Settings::Member member) {
        if (Settings::touches(member, Settings::Member::Location))
            m_zone.reset();
        if (Settings::touches(member, Settings::Member::HijriAdjust))
            m_linesDate = QDate(); // the next tick writes the date lines anew
        // The lines are stored without the chosen digits and their getters apply shown() on each
        // read, so new digits need only new signals, no tick().
        if (Settings::touches(member, Settings::Member::Digits))
            announceShownLines();
    });
}

Clock::~Clock()
{
    // Both timer callbacks capture this, so neither may outlive the clock.
    m_timers.clearTimer(m_tickTimer);
    m_timers.clearTimer(m_dateTimer);
}

void Clock::announceShownLines()
{
    emit clockChanged();
    emit datesChanged();
    emit countdownChanged();
    emit nextChanged();
}

QTimeZone Clock::zone() const
{
    // Looked up once and kept, since a single tick asks for the zone several times; the settings
    // handler in the constructor clears it.
    if (!m_zone)
        m_zone = timefmt::zone(m_settings.location().tz);
    return *m_zone;
}

DateComponents Clock::ymd() const { return timefmt::ymd(m_timers.now(), zone()); }

QString Clock::fmt(Instant t, bool withSeconds) const
{
    return shown(timefmt::fmt(t, m_settings.hour24(), withSeconds, zone()));
}

QString Clock::shown(const QString &text) const { return withDigits(text, m_settings.digits()); }

CalculationParameters Clock::params() const
{
    const Location l = m_settings.location();
    const std::string method = m_settings.method().toStdString();
    const std::string madhab = m_settings.madhab().toStdString();
    const std::string rule = m_settings.highLatRule().toStdString();
    // The qualified name is needed: a bare params() would find this member, which takes no
    // arguments. The user's own angles go on last, over the finished parameters.
    return withOwnAngles(noorvale::params({.method = method,
                                           .madhab = madhab,
                                           .adjust = m_settings.adjustments(),
                                           .latitude = l.lat,
                                           .longitude = l.lon,
                                           .highLatitudeRule = highLatitudeRuleNamed(rule)}),
                         m_settings.customAngles());
}

void Clock::compute()
{
    // compute ends with a tick, and a tick may compute: never the one inside the other.
    const QScopedValueRollback<bool> computing(m_computing, true);
    const Location l = m_settings.location();
    // ymd() counts the day in the place's zone, so a place already past midnight gets its own date
    // while the machine may still be on the day before.
    m_timeline = Timeline(Coordinates{l.lat, l.lon}, ymd(), params());
    // Listeners already read the new timeline here, but the countdown and next-prayer lines keep
    // their old values until the tick below.
    emit computed();
    tick();
}

std::optional<Timeline::Entry> Clock::nextPrayer() const { return m_timeline.next(Instant::fromMs(m_timers.now())); }

std::optional<Timeline::Entry> Clock::nextEnabledPrayer() const
{
    // The switch is read from the settings when this is called, so turning a prayer on or off
    // needs no compute().
    return m_timeline.nextEnabled(Instant::fromMs(m_timers.now()),
                                  [this](Prayer p) { return m_settings.prayerEnabled(p); });
}

bool Clock::isJumuah(Prayer prayer, Instant at) const
{
    return m_settings.jumuahAt(prayer, at, zone());
}

void Clock::tick()
{
    const qint64 nowMs = m_timers.now();
    const Instant now = Instant::fromMs(nowMs);
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(nowMs, zone());
    const bool clockMoved = assign(m_clock, timefmt::fmtTime(local.time(), m_settings.hour24(), true));
    bool datesMoved = false;
    // Both date lines change only with the place's day: made once per day, not every second.
    const int offset = local.offsetFromUtc();
    // The offset counts as well as the date: when summer time starts or ends, the date can stay
    // the same while the offset the Hijri line was made with does not.
    if (local.date() != m_linesDate || offset != m_linesOffset) {
        datesMoved = assign(m_gregDate, timefmt::gregorianLong(nowMs, zone()));
        const std::optional<QString> h = hijri::longDate(nowMs, offset, m_settings.hijriAdjust());
        if (h)
            datesMoved = assign(m_hijriDate, *h) || datesMoved; // else the line keeps its text, and the next tick tries again
        m_linesDate = h ? local.date() : QDate();
        m_linesOffset = offset;
    }

    bool countdownMoved = false, nextMoved = false, ringMoved = false;
    const std::optional<std::size_t> next = m_timeline.nextIndex(now);
    if (next) {
        const std::vector<Timeline::Entry> &entries = m_timeline.entries();
        const Timeline::Entry &n = entries[*next];
        // The first entry has no predecessor, so the ring starts six hours before it: with the
        // next prayer at 05:00 it starts at 23:00, and at 02:00 it stands at 3 h / 6 h = 0.5.
        const Instant prev = *next > 0 ? entries[*next - 1].at : n.at.plusMs(-21'600'000);

        const qint64 remainingMs = n.at.isValid() ? std::max<qint64>(n.at.ms() - nowMs, 0) : 0;
        countdownMoved = assign(m_countdown, timefmt::countdown(remainingMs));
        // assign() stands left of || so that it runs even when the text has already moved; the
        // other way round, the short circuit would leave the number stale. Part seconds are cut
        // off: 1999 ms gives 1.
        countdownMoved = assign(m_countdownSeconds, static_cast<int>(remainingMs / 1000)) || countdownMoved;
        nextMoved = assign(m_nextName, isJumuah(n.prayer, n.at) ? QStringLiteral("Jumu'ah") : englishName(n.prayer));
        nextMoved = assign(m_nextAt, timefmt::fmt(n.at, m_settings.hour24(), false, zone())) || nextMoved;
        const double span = n.at.secondsSince(prev);
        // Two entries at the same instant give a span of zero; the ring then keeps its value
        // instead of dividing by it.
        if (span > 0)
            ringMoved = assign(m_ringProgress, std::clamp(now.secondsSince(prev) / span, 0.0, 1.0));
    }
    // The signals wait until every line is stored, so a handler that reads a second line gets it
    // for the same moment.
    if (clockMoved)
        emit clockChanged();
    if (datesMoved)
        emit datesChanged();
    if (countdownMoved)
        emit countdownChanged();
    if (nextMoved)
        emit nextChanged();
    if (ringMoved)
        emit ringProgressChanged();
    emit ticked();

    // Everything past: rebuilt when the timeline is from an earlier day (after a long sleep). A
    // timeline made today with nothing ahead (a place across the date line from its zone, or
    // hand-edited adjustments) would come out the same: it stays until the date check's next day.
    if (next && now >= m_timeline.entries()[*next].at && !m_computing && times() && !(ymd() == times()->date))
        compute();
}

void Clock::dateCheck()
{
    if (!times())
        return;
    // This brings in the new day after midnight, within a minute, while the old timeline may still
    // have a prayer ahead and tick() sees no reason to rebuild.
    const DateComponents d = ymd();
    if (d.day != times()->date.day || d.month != times()->date.month)
        compute();
}

void Clock::start()
{
    // Clearing first makes a repeated start() replace the two timers instead of adding a second
    // pair.
    m_timers.clearTimer(m_tickTimer);
    m_timers.clearTimer(m_dateTimer);
    m_tickTimer = m_timers.setInterval(tickMs, [this] { tick(); });
    m_dateTimer = m_timers.setInterval(dateCheckMs, [this] { dateCheck(); });
}

} // namespace noorvale
