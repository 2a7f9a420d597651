// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/civil.h"

#include <cstdio>
#include <string>

namespace noorvale::test {

// "2025-06-21 10:04:00.000" in UTC, or "invalid".
inline std::string utc(Instant t)
{
    if (!t.isValid())
        return "invalid";
    const UtcFields f = utcFields(t);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", f.date.year, f.date.month, f.date.day,
                  f.hour, f.minute, f.second, f.millisecond);
    return buf;
}

// "10:04" (minutes of the UTC clock, milliseconds ignored), or "invalid".
inline std::string hm(Instant t)
{
    return t.isValid() ? utc(t).substr(11, 5) : "invalid";
}

} // namespace noorvale::test
