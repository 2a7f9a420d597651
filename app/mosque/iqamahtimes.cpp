// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mosque/iqamahtimes.h"

#include "app/schedule/timefmt.h"
#include "app/settings/prayers.h"

#include <QDateTime>
#include <QJsonObject>

namespace noorvale {

namespace {

// Finds the prayer's slot in Range::times, which follows the order of OBLIGATORY and not the
// enum's values. A prayer outside that list gives nullopt, which the callers below take as "has no
// iqamah".
std::optional<std::size_t> obligatoryIndex(Prayer prayer)
{
    for (std::size_t i = 0; i < OBLIGATORY.size(); ++i)
        if (OBLIGATORY[i].prayer == prayer)
            return i;
    return std::nullopt;
}

std::optional<DateComponents> dateOf(const QJsonValue &v)
{
    const QDate d = QDate::fromString(v.toString(), Qt::ISODate);
    // Exactly ten characters are required, so text that goes on after the date, such as
    // "2027-03-01T08:00", is refused even where QDate would read the date at its front.
    if (!v.isString() || !d.isValid() || v.toString().size() != 10)
        return std::nullopt;
    return DateComponents{d.year(), d.month(), d.day()};
}

// Comparing day numbers lets ranges cross the end of a month or year without a special case.
bool operator<=(const DateComponents &a, const DateComponents &b) { return daysFromCivil(a) <= daysFromCivil(b); }

} // namespace

IqamahTimes::IqamahTimes(const QJsonArray &stored)
{
    for (const QJsonValue &v : stored) {
        const QJsonObject o = v.toObject();
        const std::optional<DateComponents> from = dateOf(o.value("from")), to = dateOf(o.value("to"));
        // The first two tests must come before the comparison, which dereferences both. A range of
        // a single day, from equal to to, is kept.
        if (!from || !to || !(*from <= *to))
            continue;
        Range r{*from, *to, {}};
        bool any = false;
        for (std::size_t i = 0; i < OBLIGATORY.size(); ++i) {
            const QJsonValue t = o.value(QLatin1String(OBLIGATORY[i].key));
            // A value that is no string or no clock time leaves only its own slot empty; the
            // range's other times are still read.
            if (const std::optional<int> m = t.isString() ? parseClockTime(t.toString().toStdString()) : std::nullopt) {
                r.times[i] = m;
                any = true;
            }
        }
        if (any)
            m_ranges.push_back(r);
    }
}

IqamahTimes IqamahTimes::fromDays(std::vector<PublishedDay> days)
{
    // The merge below looks only at the last range made, so the days must come in ascending order.
    std::ranges::sort(days, {}, [](const PublishedDay &d) { return daysFromCivil(d.date); });
    IqamahTimes out;
    for (const PublishedDay &d : days) {
        Range r{d.date, d.date, {}};
        for (std::size_t i = 0; i < OBLIGATORY.size(); ++i)
            r.times[i] = d[OBLIGATORY[i].prayer];
        if (!out.m_ranges.empty()) {
            Range &last = out.m_ranges.back();
            // Empty slots count as equal too. With the same times on 1, 2, 3 and 5 March the
            // result is 1–3 March and 5–5 March. A date given twice is not merged, because its day
            // number is not one past the last.
            if (last.times == r.times && daysFromCivil(last.to) + 1 == daysFromCivil(d.date)) {
                last.to = d.date;
                continue;
            }
        }
        out.m_ranges.push_back(r);
    }
    return out;
}

// An empty slot is written as a missing key, which the constructor reads back as empty. The order
// of the ranges must be kept, as it decides which one wins.
QJsonArray IqamahTimes::toJson() const
{
    QJsonArray out;
    for (const Range &r : m_ranges) {
        QJsonObject o{{"from", QString::fromStdString(isoDateText(r.from))}, {"to", QString::fromStdString(isoDateText(r.to))}};
        for (std::size_t i = 0; i < OBLIGATORY.size(); ++i)
            if (r.times[i])
                o.insert(QLatin1String(OBLIGATORY[i].key), QString::fromStdString(clockText(*r.times[i])));
        out.append(o);
    }
    return out;
}

void IqamahTimes::removeAt(std::size_t i)
{
    if (i < m_ranges.size())
        m_ranges.erase(m_ranges.begin() + static_cast<std::ptrdiff_t>(i));
}

bool IqamahTimes::anyFor(Prayer prayer, const DateComponents &from, const DateComponents &to) const
{
    const std::optional<std::size_t> i = obligatoryIndex(prayer);
    return i && std::ranges::any_of(m_ranges, [&](const Range &r) {
               // Two spans with both ends included overlap when each starts no later than the
               // other ends, so sharing a single day is enough.
               return r.times[*i] && r.from <= to && from <= r.to;
           });
}

std::optional<int> IqamahTimes::fixedOn(Prayer prayer, const DateComponents &date) const
{
    const std::optional<std::size_t> i = obligatoryIndex(prayer);
    if (!i)
        return std::nullopt;
    // Searching from the back makes the latest range win, for each prayer by itself: if a later
    // range gives only Fajr, Isha still comes from an earlier range that covers the date.
    for (auto r = m_ranges.rbegin(); r != m_ranges.rend(); ++r)
        if (r->times[*i] && r->from <= date && date <= r->to)
            return r->times[*i];
    return std::nullopt;
}

IqamahTimes::Resolved IqamahTimes::resolve(Prayer prayer, const DateComponents &date, Instant adhan, Instant ends,
                                           std::optional<int> offset, const QTimeZone &zone) const
{
    Resolved out;
    out.adhan = adhan;
    out.ends = ends;
    if (!adhan.isValid() || !obligatoryIndex(prayer))
        return out;
    const std::optional<int> fixed = fixedOn(prayer, date);
    if (!fixed) {
        // With neither a fixed time nor an offset, at stays invalid, meaning no iqamah. A time
        // made from an offset is not checked against ends.
        if (offset)
            out.at = adhan.plusMinutes(*offset);
        return out;
    }
    out.fixed = true;
    // In a clock change's missing hour Qt moves the time past the gap, as a wall clock would show it.
    const QDate local = QDateTime::fromMSecsSinceEpoch(adhan.ms(), zone).date();
    // 1215 minutes become 20:15. If an Isha of 1 June has its adhan at 00:20 on 2 June, a fixed
    // 00:45 is placed on 2 June, not almost a day before the adhan.
    const Instant at = Instant::fromMs(QDateTime(local, QTime(*fixed / 60, *fixed % 60), zone).toMSecsSinceEpoch());
    out.wanted = at;
    // A time equal to the adhan or to ends is accepted, and an invalid ends means no upper limit.
    // On a problem at stays invalid, while wanted keeps the time for the message.
    if (at < adhan)
        out.problem = Resolved::Problem::BeforeAdhan;
    else if (ends.isValid() && at > ends)
        out.problem = Resolved::Problem::AfterItsTime;
    else
        out.at = at;
    return out;
}

QString IqamahTimes::problemText(const Resolved &r, Prayer prayer, const std::function<QString(Instant)> &fmt)
{
    const QString head = englishName(prayer) + QStringLiteral(" iqamah ") + fmt(r.wanted);
    switch (r.problem) {
    case Resolved::Problem::None: break;
    case Resolved::Problem::BeforeAdhan: return head + QStringLiteral(" is before the adhan (%1)").arg(fmt(r.adhan));
    case Resolved::Problem::AfterItsTime:
        return head + (prayer == Prayer::Fajr ? QStringLiteral(" is after sunrise (%1)") : QStringLiteral(" is after the next prayer (%1)"))
                          .arg(fmt(r.ends));
    }
    return {};
}

Instant IqamahTimes::endOf(const PrayerTimes &day, Prayer prayer, Instant nextFajr)
{
    switch (prayer) {
    case Prayer::Fajr: return day.sunrise;
    case Prayer::Dhuhr: return day.asr;
    case Prayer::Asr: return day.maghrib;
    case Prayer::Maghrib: return day.isha;
    case Prayer::Isha: return nextFajr.isValid() ? nextFajr : day.fajr.plusMinutes(24 * 60);
    // resolve() reads an invalid end as no upper limit.
    default: return Instant::invalid();
    }
}

} // namespace noorvale
