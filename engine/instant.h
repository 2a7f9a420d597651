// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace noorvale {

// A point in time in whole milliseconds since the Unix epoch, or the invalid instant that
// marks an event that does not happen. Like NaN, the invalid instant compares false with
// everything (itself included) and every arithmetic on it stays invalid, so no caller can
// mistake "never" for a time.
class Instant
{
public:
    constexpr Instant() = default; // invalid
    static constexpr Instant fromMs(std::int64_t ms) { return Instant(ms); }
    static constexpr Instant invalid() { return Instant(); }

    constexpr bool isValid() const { return m_valid; }
    // Milliseconds since the epoch; 0 for the invalid instant (check isValid first).
    constexpr std::int64_t ms() const { return m_valid ? m_ms : 0; }

    // instant + 1000·s milliseconds, truncated toward zero to a whole millisecond. A sum that no
    // millisecond count can hold (a NaN, an infinity, 1e15 minutes) is no instant either.
    Instant plusSeconds(double s) const
    {
        if (!m_valid)
            return {};
        const double v = static_cast<double>(m_ms) + 1000.0 * s; // NaN for a NaN or infinite s
        // 2^63 is exact in a double; every double below it converts without overflow, and the
        // conversion truncates.
        constexpr double limit = 9223372036854775808.0;
        if (!(v >= -limit && v < limit))
            return {};
        return Instant(static_cast<std::int64_t>(v));
    }
    Instant plusMinutes(double minutes) const
    {
        // No minutes leave every instant below 2^53 ms as it is (as plusSeconds would, converting it
        // to a double and back), which is what a day's offsets mostly are.
        constexpr std::int64_t exact = 9007199254740992;
        if (minutes == 0 && m_ms > -exact && m_ms < exact)
            return *this;
        return plusSeconds(60.0 * minutes);
    }
    constexpr Instant plusMs(std::int64_t ms) const
    {
        std::int64_t sum = 0;
        return m_valid && !__builtin_add_overflow(m_ms, ms, &sum) ? Instant(sum) : Instant();
    }

    // (this − other) in seconds; NaN when either is invalid.
    constexpr double secondsSince(Instant other) const
    {
        if (!m_valid || !other.m_valid)
            return std::numeric_limits<double>::quiet_NaN();
        return static_cast<double>(m_ms - other.m_ms) / 1000.0;
    }

    friend constexpr bool operator<(Instant a, Instant b) { return a.m_valid && b.m_valid && a.m_ms < b.m_ms; }
    friend constexpr bool operator>(Instant a, Instant b) { return a.m_valid && b.m_valid && a.m_ms > b.m_ms; }
    friend constexpr bool operator<=(Instant a, Instant b) { return a.m_valid && b.m_valid && a.m_ms <= b.m_ms; }
    friend constexpr bool operator>=(Instant a, Instant b) { return a.m_valid && b.m_valid && a.m_ms >= b.m_ms; }
    friend constexpr bool operator==(Instant a, Instant b) { return a.m_valid && b.m_valid && a.m_ms == b.m_ms; }
    friend constexpr bool operator!=(Instant a, Instant b) { return !(a == b); }

    // Same value, or both invalid: for tests and caches, not for scheduling decisions.
    constexpr bool sameAs(Instant o) const { return m_valid == o.m_valid && (!m_valid || m_ms == o.m_ms); }

private:
    constexpr explicit Instant(std::int64_t ms) : m_ms(ms), m_valid(true) {}
    std::int64_t m_ms = 0;
    bool m_valid = false;
};

} // namespace noorvale
