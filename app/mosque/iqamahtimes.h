// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/civil.h"
#include "engine/prayertimes.h"
#include "engine/publishedtimetable.h"

#include <QJsonArray>
#include <QTimeZone>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace noorvale {

// A mosque's fixed congregation times, which change by the week or the month ("Isha 20:15 from
// 3 March"), as opposed to the minutes after the adhan the reminders settings give. Each range
// holds a clock time per obligatory prayer (or none); where ranges overlap, the later one wins,
// so a range typed by hand overrides an imported month.
class IqamahTimes
{
public:
    struct Range
    {
        DateComponents from, to;                 // both included
        std::array<std::optional<int>, 5> times; // local clock minutes, in the order of OBLIGATORY
        bool operator==(const Range &) const = default;
    };

    // Where a prayer's iqamah falls on one day, and why it may not be used.
    struct Resolved
    {
        enum class Problem { None, BeforeAdhan, AfterItsTime };
        Instant at;            // invalid: no iqamah (or one that cannot be used)
        bool fixed = false;    // a clock time of a range, not minutes after the adhan
        Problem problem = Problem::None;
        Instant wanted;        // the fixed time, used or not
        Instant adhan, ends;   // what it was checked against
    };
    // "Isha iqamah 7:30 PM is before the adhan (7:41 PM)", with times as fmt writes them; "" when
    // there is no problem. English, as the program's other status lines.
    static QString problemText(const Resolved &resolved, Prayer prayer, const std::function<QString(Instant)> &fmt);

    IqamahTimes() = default;
    // The stored member: ranges that cannot be read (a bad date, from after to, no time) are left out.
    explicit IqamahTimes(const QJsonArray &stored);
    // A timetable's iqamah days as ranges: consecutive days with the same five times make one.
    static IqamahTimes fromDays(std::vector<PublishedDay> days);

    QJsonArray toJson() const;
    const std::vector<Range> &ranges() const { return m_ranges; }
    bool empty() const { return m_ranges.empty(); }
    void add(const Range &range) { m_ranges.push_back(range); }
    void removeAt(std::size_t i);
    // Whether any range gives the prayer a time in [from, to].
    bool anyFor(Prayer prayer, const DateComponents &from, const DateComponents &to) const;

    // The clock time the ranges give the prayer on a date.
    std::optional<int> fixedOn(Prayer prayer, const DateComponents &date) const;

    // The iqamah of a prayer whose adhan is at `adhan` on the prayer day `date`: the fixed time
    // where a range covers the date (taken on the adhan's local date, so an Isha after midnight
    // keeps its own), else `offset` minutes after the adhan. A fixed time before the adhan or after
    // `ends` is not used: the result says why.
    Resolved resolve(Prayer prayer, const DateComponents &date, Instant adhan, Instant ends,
                     std::optional<int> offset, const QTimeZone &zone) const;

    // When a prayer's time is over on a day: Fajr's at sunrise, the others' at the next prayer;
    // Isha's at the next day's Fajr (nextFajr; when that is invalid, this Fajr a day later).
    static Instant endOf(const PrayerTimes &day, Prayer prayer, Instant nextFajr = Instant::invalid());

private:
    std::vector<Range> m_ranges;
};

} // namespace noorvale
