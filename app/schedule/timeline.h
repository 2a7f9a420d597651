// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/prayertimes.h"

#include <functional>
#include <optional>
#include <vector>

namespace noorvale {

// The obligatory prayers of yesterday, today and tomorrow at one place, in time order, so that
// "the next prayer" exists at every instant of today, across midnight too. A plain value: it
// never reads a clock, every question names its instant.
class Timeline
{
public:
    struct Entry
    {
        Prayer prayer; // one of the five obligatory prayers
        Instant at;    // invalid when it does not happen at this place
        DateComponents date = {}; // the day it is a prayer of
        Instant ends = {};        // when its time is over: sunrise for Fajr, else the next prayer
    };

    Timeline() = default; // nothing computed yet: no entries, no next prayer
    Timeline(const Coordinates &place, const DateComponents &today, const CalculationParameters &parameters);

    bool empty() const { return m_entries.empty(); }
    const std::vector<Entry> &entries() const { return m_entries; }
    // The day the timeline was made for, with all six times; nothing before the first compute.
    const std::optional<PrayerTimes> &today() const { return m_today; }

    // The first entry after now; when all are past, the last one that happens (or the very last).
    std::optional<std::size_t> nextIndex(Instant now) const;
    std::optional<Entry> next(Instant now) const;
    // The first entry after now whose prayer the user has not muted; none when nothing is ahead.
    std::optional<Entry> nextEnabled(Instant now, const std::function<bool(Prayer)> &enabled) const;

private:
    std::vector<Entry> m_entries;
    std::optional<PrayerTimes> m_today;
};

} // namespace noorvale
