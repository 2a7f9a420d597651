// SPDX-License-Identifier: GPL-3.0-or-later
#include "qibla.h"

#include <cmath>

namespace noorvale {

double Qibla(Coordinates c)
{
    using astro::radians;
    const double dLon = radians(kaaba.longitude) - radians(c.longitude);
    const double y = std::sin(dLon);
    const double x = std::cos(radians(c.latitude)) * std::tan(radians(kaaba.latitude))
        - std::sin(radians(c.latitude)) * std::cos(dLon);
    return astro::wrapAngle(astro::degrees(std::atan2(y, x)));
}

double distanceToKaabaKm(Coordinates c)
{
    using astro::radians;
    const double dLat = radians(kaaba.latitude - c.latitude);
    const double dLon = radians(kaaba.longitude - c.longitude);
    const double h = std::pow(std::sin(dLat / 2), 2)
        + std::cos(radians(c.latitude)) * std::cos(radians(kaaba.latitude)) * std::pow(std::sin(dLon / 2), 2);
    // The arc sine form is exact at the Kaaba itself (0 km) and stays finite at its antipode.
    return 2 * earthRadiusKm * std::asin(std::sqrt(std::min(h, 1.0)));
}

} // namespace noorvale
