// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "astronomy.h"

namespace noorvale {

// Initial great-circle course from the place to the Kaaba, degrees from true north [0, 360).
double Qibla(Coordinates coordinates);

} // namespace noorvale
