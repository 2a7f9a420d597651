/*
 * A fixed table of adhan voices and a beep, with a lookup by id that falls back to the first row
 * for an unknown id.
 */
#include "reciters.h"

namespace noorvale {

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
    return RECITERS.front();
}

} // namespace noorvale
