// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elementary.h"

#include <cmath>

namespace noorvale {

// HourParts' split of a fractional-hour time into whole hours, minutes and seconds (false for a
// time that is no number). Inline for the engine's own sources, which compile it with the
// engine's floating-point options: a day turns seven such times into instants side by side.
inline bool splitHours(double v, double &hours, double &minutes, double &seconds)
{
    if (!std::isfinite(v))
        return false;
    hours = elementary::floor(v);
    minutes = elementary::floor(60.0 * (v - hours));
    seconds = elementary::floor(60.0 * (v - (hours + minutes / 60.0)) * 60.0);
    return true;
}

} // namespace noorvale
