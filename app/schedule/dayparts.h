// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/prayertimes.h"

#include <optional>
#include <vector>

namespace noorvale {

class Settings;

// What lies between the prayer instants of yesterday, today and tomorrow at one place: how long
// each prayer's time lasts, the three windows in which voluntary prayer is disliked (makruh), and
// Duha between the first two. A plain value made from the clock's day; it never reads a clock.
class DayParts
{
public:
    enum class IshaEnd { MiddleOfTheNight, Fajr };
    struct Options
    {
        int sunriseMinutes = 15; // after sunrise, until the sun has risen a spear's length
        int zawalMinutes = 5;    // before Dhuhr
        int sunsetMinutes = 15;  // before sunset, from the sun's yellowing
        IshaEnd ishaEnd = IshaEnd::MiddleOfTheNight;
    };
    enum class Window { Sunrise, Duha, Zawal, Sunset };
    struct Span
    {
        Window window;
        Instant from, until;
    };
    // One prayer's time: from its instant until it runs out (invalid where that does not happen).
    struct PrayerSpan
    {
        Prayer prayer;
        Instant from, until;
    };

    // The lengths and Isha's end as the user chose them.
    static Options optionsOf(const Settings &settings);

    DayParts() = default;
    DayParts(const PrayerTimes &today, const Options &options);

    // In time order; a window whose bound does not happen that day (the sun does not rise or set)
    // is left out, and so is Duha where the first window reaches the zawal.
    const std::vector<Span> &windows() const { return m_windows; }
    // The five prayers of each day, in time order; those that do not happen are left out.
    const std::vector<PrayerSpan> &prayers() const { return m_prayers; }
    // The days themselves: yesterday, today, tomorrow.
    const std::vector<PrayerTimes> &days() const { return m_days; }

    // The window now falls in, and the first one that begins after now.
    std::optional<Span> windowAt(Instant now) const;
    std::optional<Span> nextWindow(Instant now, bool makruhOnly) const;
    // The prayer whose time runs at now; none between the end of one and the next (after sunrise,
    // after the middle of the night).
    std::optional<PrayerSpan> prayerAt(Instant now) const;

    static bool isMakruh(Window w) { return w != Window::Duha; }

private:
    std::vector<PrayerTimes> m_days;
    std::vector<Span> m_windows;
    std::vector<PrayerSpan> m_prayers;
};

} // namespace noorvale
