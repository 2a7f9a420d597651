// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/calendar/ramadancontroller.h"

#include "app/i18n/i18n.h"
#include "app/schedule/hijri.h"
#include "app/shell/shell.h"

#include <QDateTime>

#include <stdexcept>

namespace noorvale {

namespace {

// The computer's local midnight that begins the day `days` after the one holding ms.
qint64 localMidnight(qint64 ms, int days)
{
    // Counts calendar days, not 24-hour blocks, because a day on which the clocks change lasts 23
    // or 25 hours. startOfDay also copes with zones where such a change skips midnight.
    const QDate date = QDateTime::fromMSecsSinceEpoch(ms).date().addDays(days);
    return date.startOfDay().toMSecsSinceEpoch();
}

// The first of the next `span` days (from today's start) whose Hijri date is day 1 of month.
std::optional<qint64> firstOf(qint64 now, int month, int span, int adjustDays)
{
    // Today itself is included, so the result can be a midnight already past.
    for (int i = 0; i < span; ++i) {
        const qint64 start = localMidnight(now, i);
        const HijriDate h = hijriOf(start, adjustDays);
        if (h.day == 1 && h.month == month)
            return start;
    }
    return std::nullopt;
}

} // namespace

RamadanController::RamadanController(Host &host, I18n &i18n, Shell &shell, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_i18n(i18n)
    , m_shell(shell)
{
    connect(&m_shell, &Shell::viewsChanged, this, &RamadanController::onViewsChanged);
}

// The interval callback captures this and must not outlive it.
RamadanController::~RamadanController() { stop(); }

void RamadanController::openRamadan() { m_shell.openView(QString::fromLatin1(view)); }

// Opening ticks once and starts the ticking; closing (✕ or Escape alike) stops it.
void RamadanController::onViewsChanged()
{
    const bool shown = m_shell.isOpen(QString::fromLatin1(view));
    // Acts on a change of this view alone; a signal about other views must not restart the
    // ticking.
    if (shown == m_shown)
        return;
    m_shown = shown;
    if (!shown) {
        stop();
        return;
    }
    if (!tickRamadan()) {
        // Reset before closing: if closeView signals at once, this slot runs again, finds no
        // change and returns.
        m_shown = false;
        m_shell.closeView(QString::fromLatin1(view)); // the calendar failed: the view stays hidden
        return;
    }
    // Clears any earlier timer before its id is overwritten, as it could not be stopped
    // afterwards.
    stop();
    m_timer = m_host.setInterval(periodMs, [this] { tickRamadan(); });
}

void RamadanController::stop()
{
    m_host.clearTimer(m_timer);
    m_timer = 0;
}

std::optional<RamadanController::Target> RamadanController::findRamadanTarget() const
{
    const qint64 now = m_host.now();
    const int adjust = m_hijriAdjust();
    const HijriDate today = hijriOf(now, adjust);
    // Month 9 is Ramadan and 10 the month that Eid al-Fitr opens. Ramadan has at most 30 days, so
    // a search of 40 reaches its end from any day in it.
    if (today.month == 9) {
        if (const std::optional<qint64> eid = firstOf(now, 10, 40, adjust))
            return Target{Target::Kind::Eid, *eid, today.day};
    }
    // A Hijri year has 354 or 355 days, so 400 days hold a first of Ramadan.
    if (const std::optional<qint64> ramadan = firstOf(now, 9, 400, adjust))
        return Target{Target::Kind::Ramadan, *ramadan, 0};
    return std::nullopt;
}

bool RamadanController::tickRamadan()
{
    std::optional<Target> target;
    try {
        target = findRamadanTarget();
    } catch (const std::runtime_error &) {
        // The timer ignores this result and tries again a second later; onViewsChanged closes the
        // view on it.
        return false;
    }
    if (!target)
        return true; // nothing to count down to: everything keeps what it showed

    // Never below 0, even when the target's midnight has passed.
    const qint64 remaining = std::max<qint64>(0, target->atMs - m_host.now());
    // Split by remainders: 93,784 s is 1 day, then 7,384 s left for 02 hours, 03 minutes and 04
    // seconds. Days are not padded.
    const qint64 s = remaining / 1000;
    const auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    m_days = QString::number(s / 86400);
    m_hours = two(s % 86400 / 3600);
    m_mins = two(s % 3600 / 60);
    m_secs = two(s % 60);

    const QString dateText =
        m_locale.toString(QDateTime::fromMSecsSinceEpoch(target->atMs).date(), QLocale::LongFormat);
    if (target->kind == Target::Kind::Eid) {
        m_eyebrow = QStringLiteral("Ramadan Mubarak — Day ") + QString::number(target->dayOfRamadan);
        m_date = QStringLiteral("Eid al-Fitr (estimated): ") + dateText;
    } else {
        const QString title = m_i18n.t(QStringLiteral("ramadanTitle"));
        // The English title gives way to a fuller phrase; a title in another language is shown as
        // it is.
        m_eyebrow = title == QLatin1String("Ramadan Countdown") ? QStringLiteral("Countdown to Ramadan") : title;
        m_date = QStringLiteral("Ramadan 1 (estimated): ") + dateText;
    }
    // One signal serves all six properties, so it comes after the last of them is set.
    emit ticked();
    return true;
}

} // namespace noorvale
