// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/host.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace noorvale {

// Deadline timers under keys that stay the same across recomputes as long as nothing that places
// them changes. A recompute keeps a timer still wanted, so it is neither armed twice nor dropped
// in the very moment it is due (a wake from sleep recomputes before the overdue timer runs);
// what is no longer wanted is cancelled, and a key that fired or was slept through is never
// armed again, even when the clock is set back.
template <typename Key>
class KeyedTimers
{
public:
    // A spent key is remembered this long: the timelines it is planned from reach a day back.
    static constexpr qint64 spentKeptMs = 3 * 24 * 3600'000LL;

    explicit KeyedTimers(Timers &timers) : m_timers(timers) {}
    ~KeyedTimers() { cancelAll(); }
    KeyedTimers(const KeyedTimers &) = delete;
    KeyedTimers &operator=(const KeyedTimers &) = delete;

    // Cancels every armed timer whose key is not wanted.
    template <typename IsWanted>
    void keepOnly(IsWanted isWanted)
    {
        const qint64 now = m_timers.now();
        std::erase_if(m_spent, [&](const auto &s) { return s.second < now - spentKeptMs; });
        std::erase_if(m_armed, [&](const Armed &a) {
            const bool keep = isWanted(a.key);
            if (!keep)
                m_timers.clearTimer(a.id);
            return !keep;
        });
    }

    // Arms the key for its moment, unless the moment has come, the key is armed or was spent.
    void arm(const Key &key, qint64 moment, std::function<void()> onTime, std::function<void()> onLate = {})
    {
        const qint64 now = m_timers.now();
        if (moment <= now || m_spent.contains(key) || isArmed(key))
            return;
        const TimerId id = m_timers.setDeadline(
            moment - now,
            [this, key, onTime = std::move(onTime)] {
                spend(key);
                onTime();
            },
            [this, key, onLate = std::move(onLate)] {
                spend(key);
                if (onLate)
                    onLate();
            });
        m_armed.push_back({key, id});
    }

    void cancelAll()
    {
        for (const Armed &a : m_armed)
            m_timers.clearTimer(a.id);
        m_armed.clear();
    }

    bool isArmed(const Key &key) const
    {
        return std::ranges::any_of(m_armed, [&](const Armed &a) { return a.key == key; });
    }
    std::size_t size() const { return m_armed.size(); }

private:
    struct Armed
    {
        Key key;
        TimerId id;
    };

    void spend(const Key &key)
    {
        m_spent.insert_or_assign(key, m_timers.now());
        std::erase_if(m_armed, [&](const Armed &a) { return a.key == key; });
    }

    Timers &m_timers;
    std::vector<Armed> m_armed;
    std::map<Key, qint64> m_spent; // key → when it fired or was slept through
};

} // namespace noorvale
