// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elementary.h"

#include <cmath>
#include <limits>

namespace noorvale {

// HourParts' split of a fractional-hour time into whole hours, minutes and seconds (false for a
// time that is no number). Inline for the engine's own sources, which compile it with the
// engine's floating-point options.
template <double (*Floor)(double)>
NOORVALE_INLINE void splitHoursBy(double v, double &hours, double &minutes, double &seconds)
{
    hours = Floor(v);
    minutes = Floor(60.0 * (v - hours));
    seconds = Floor(60.0 * (v - (hours + minutes / 60.0)) * 60.0);
}

inline bool splitHours(double v, double &hours, double &minutes, double &seconds)
{
    if (!std::isfinite(v))
        return false;
    splitHoursBy<elementary::floor>(v, hours, minutes, seconds);
    return true;
}

// The parts added up, the seconds HourParts(v) adds to 0h; NaN for a time that is no number. With
// the floor of scalar code, or of loops (elementary::floorLanes): the same bits.
template <double (*Floor)(double)>
NOORVALE_INLINE double secondsOfHours(double v)
{
    double h, m, s;
    splitHoursBy<Floor>(v, h, m, s);
    const double sum = h * 3600.0 + m * 60.0 + s;
    return std::fabs(v) <= std::numeric_limits<double>::max() ? sum : std::numeric_limits<double>::quiet_NaN();
}

} // namespace noorvale
