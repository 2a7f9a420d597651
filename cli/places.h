// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/location/cities/citysource.h"
#include "options.h"

#include <QString>

#include <string>
#include <vector>

namespace noorvale {

// What --city NAME finds among the built-in cities. Only a name that starts the city's name or
// its words (with its region or country after it) is taken: "Texas" names a region, not Houston,
// and a misspelling is never guessed, only offered in the message.
struct CityChoice
{
    std::optional<City> city;  // the most populous of the best matches
    std::vector<City> others;  // as good a match as the one taken, for the note
    std::vector<City> closest; // nothing taken: what the name came closest to
};
CityChoice chooseCity(const CitySource &cities, const QString &name);

// "London, England, United Kingdom"
std::string cityLabel(const City &city);

class CityMemory;

// Fills in the place of --city (and its zone unless --tz is given), or for --next without a
// place the place, method, madhab, adjustments and clock of the desktop program's stored
// settings (`settingsFile`, only read). `note` gets a line for stderr when a name was
// ambiguous. With a `memory`, a name it remembers is not looked up in `cities`, and a name
// looked up is remembered. Returns "" or the one-line error.
std::string resolvePlace(Options &options, const CitySource &cities, const QString &settingsFile, std::string &note,
                         const CityMemory *memory = nullptr);

// Where the desktop program keeps its settings record.
QString storedSettingsFile();

} // namespace noorvale
