// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "city.h"

#include <optional>
#include <vector>

namespace noorvale {

// Places known without a network: what the location search lists at once while the online
// search is still on its way, and where typed coordinates take their time zone from.
// Synchronous and single-threaded: called on the event loop as the user types.
class CitySource
{
public:
    virtual ~CitySource() = default;

    // Best matches first (see CityMatch), then the most populous; at most `limit` (none when
    // limit <= 0). Case, accents, punctuation and word order do not matter; Arabic and Urdu
    // spellings of a city find it. Empty or blank text finds nothing.
    virtual std::vector<City> search(const QString &text, int limit) const = 0;
    // The city closest along the Earth's surface; nothing for coordinates out of range or NaN.
    virtual std::optional<City> nearest(double lat, double lon) const = 0;
};

} // namespace noorvale
