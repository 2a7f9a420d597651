// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/reciters.h"

#include <algorithm>

namespace noorvale {

// Holds the table of adhan voices and finds a row by its id, matched exactly, case included.
const std::array<Reciter, 5> RECITERS = {{
    {"yahya", "Adhan — Voice 1", false},
    {"mustafa", "Adhan — Voice 2", false},
    {"yusuf", "Adhan — Voice 3", false},
    {"awaab", "Adhan — Voice 4", false},
    {"beep", "Beep", true},
}};

const Reciter &reciterFor(const QString &id)
{
    for (const Reciter &r : RECITERS)
        if (id == QLatin1String(r.id))
            return r;
    // Callers get a valid row even for an unknown id; isReciterId tells the two cases apart.
    return RECITERS.front();
}

bool isReciterId(const QString &id)
{
    return std::any_of(RECITERS.begin(), RECITERS.end(), [&](const Reciter &r) { return id == QLatin1String(r.id); });
}

} // namespace noorvale
