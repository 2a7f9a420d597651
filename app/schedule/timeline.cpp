// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/schedule/timeline.h"

#include "app/mosque/iqamahtimes.h"

#include <algorithm>
#include <array>

namespace noorvale {

namespace {
// Builds one time-ordered list of fifteen entries, five prayers for each of three days, and
// answers questions about it by scanning forward from the start. The constructor does all the
// computing; the queries only read, so they rely on its sort and on invalid entries standing last.
constexpr std::array<Prayer, 5> obligatory{Prayer::Fajr, Prayer::Dhuhr, Prayer::Asr, Prayer::Maghrib, Prayer::Isha};
} // namespace

Timeline::Timeline(const Coordinates &place, const DateComponents &today, const CalculationParameters &parameters)
{
    const PrayerTimes days[3] = {PrayerTimes(place, addDays(today, -1), parameters), PrayerTimes(place, today, parameters),
                                 PrayerTimes(place, addDays(today, 1), parameters)};
    m_today = days[1];
    m_entries.reserve(std::size(days) * obligatory.size());
    // Isha ends at the following day's Fajr, so each day is given the next one's; tomorrow has no
    // successor here and passes an invalid instant.
    for (std::size_t d = 0; d < std::size(days); ++d)
        for (const Prayer prayer : obligatory)
            m_entries.push_back({prayer, days[d].timeForPrayer(prayer), days[d].date,
                                 IqamahTimes::endOf(days[d], prayer,
                                                    d + 1 < std::size(days) ? days[d + 1].fajr : Instant::invalid())});
    // Events that do not happen at this place sort last: they are never next and never armed.
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const Entry &a, const Entry &b) {
        if (a.at.isValid() != b.at.isValid())
            return a.at.isValid();
        return a.at < b.at;
    });
}

std::optional<std::size_t> Timeline::nextIndex(Instant now) const
{
    if (m_entries.empty())
        return std::nullopt;
    // Strictly later: at the exact instant of a prayer, the answer is already the one after it.
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].at > now)
            return i;
    // All past: the last entry that exists (invalid entries sort last).
    for (std::size_t i = m_entries.size(); i-- > 0;)
        if (m_entries[i].at.isValid())
            return i;
    // Reached when no entry is valid; an index is still returned, so only an empty timeline gives
    // nothing.
    return m_entries.size() - 1;
}

std::optional<Timeline::Entry> Timeline::next(Instant now) const
{
    const auto i = nextIndex(now);
    return i ? std::optional<Entry>(m_entries[*i]) : std::nullopt;
}

std::optional<Timeline::Entry> Timeline::nextEnabled(Instant now, const std::function<bool(Prayer)> &enabled) const
{
    // Unlike next, this never falls back to a past entry.
    for (const Entry &e : m_entries)
        if (e.at > now && enabled(e.prayer))
            return e;
    return std::nullopt;
}

} // namespace noorvale
