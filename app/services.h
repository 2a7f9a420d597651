// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace noorvale::services {

// Base addresses of the outside services: build settings, overridden at run time by
// NOORVALE_VERSE_API, NOORVALE_GEOCODING_API and NOORVALE_IPLOCATION_API (the end-to-end tests
// point the program at a local server this way). No trailing slash.
QString verseBase();
QString geocodingBase();
QString ipLocationBase();

} // namespace noorvale::services
