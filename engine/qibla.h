// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "astronomy.h"

namespace noorvale {

// The Kaaba as every direction and distance in the program aims at it.
inline constexpr Coordinates kaaba{21.4225, 39.8262};
inline constexpr double earthRadiusKm = 6371;

// Initial great-circle course from the place to the Kaaba, degrees from true north [0, 360).
double Qibla(Coordinates coordinates);
// Great-circle distance from the place to the Kaaba on a sphere of earthRadiusKm, km.
double distanceToKaabaKm(Coordinates coordinates);

} // namespace noorvale
