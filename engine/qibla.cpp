// SPDX-License-Identifier: GPL-3.0-or-later
#include "qibla.h"

#include <cmath>

namespace noorvale {

double Qibla(Coordinates c)
{
    using astro::radians;
    constexpr Coordinates makkah{21.4225241, 39.8261818};
    const double term1 = std::sin(radians(makkah.longitude) - radians(c.longitude));
    const double term2 = std::cos(radians(c.latitude)) * std::tan(radians(makkah.latitude));
    const double term3 = std::sin(radians(c.latitude)) * std::cos(radians(makkah.longitude) - radians(c.longitude));
    return astro::wrapAngle(astro::degrees(std::atan2(term1, term2 - term3)));
}

} // namespace noorvale
