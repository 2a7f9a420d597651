// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/settings/methods.h"
#include "engine/timetablefit.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace noorvale {

// Waybar and I3blocks print the next prayer for a status bar.
enum class OutputFormat { Text, Json, Csv, Ics, Waybar, I3blocks };

// The command line of noorvale-times, checked: every field holds a value the engine accepts.
struct Options
{
    Coordinates place;
    DateComponents date; // today in the zone unless given
    int days = 1;
    std::string method = std::string(METHODS.front().id);
    std::string madhab = std::string(MADHABS.front().id);
    ParamsInput::Adjust adjust;
    std::optional<HighLatitudeRule> highLatitudeRule; // absent: what params() picks for the place
    std::optional<PolarCircleResolution> polar;       // absent: the preset's (unresolved)
    std::string zone = "UTC";
    OutputFormat format = OutputFormat::Text;
    bool help = false;
    bool next = false;        // one line: the next prayer from now
    OwnAngles own; // --fajr-angle, --isha-angle, --isha-interval
    std::string match;        // a published timetable to find the settings of (a file, or - for stdin)
    std::string city;         // a built-in city to take the place from, as typed
    std::string placeName;    // shown with the coordinates when known ("Jakarta, …, Indonesia")
    bool hour24 = true;       // clock times of --next; the desktop program's choice when its settings are used
    std::set<std::string, std::less<>> given; // the options on the command line
    std::int64_t nowMs = 0; // the run's one reading of the clock (ms since the Unix epoch)

    // A place from --city or the stored settings is still to be filled in (see places.h).
    bool placePending() const { return !city.empty() || (next && !given.contains("--lat")); }
};

struct ParseResult
{
    Options options;
    std::string error; // one line for stderr; empty when the arguments are good
};

// nowMs (ms since the Unix epoch) gives today in the zone when no --date is given.
ParseResult parseArguments(const std::vector<std::string_view> &args, std::int64_t nowMs);

// The first day, today in the zone at options.nowMs, once the zone is known; "" or the reason the run cannot be.
std::string settleDate(Options &options);

std::string usage();

// An argument as typed, but on one line whatever it holds (for messages).
std::string shown(std::string_view text);

// The same parameters the program builds from its settings, then the rules asked for.
CalculationParameters calculationParameters(const Options &options);

} // namespace noorvale
