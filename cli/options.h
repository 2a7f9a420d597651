#pragma once

#include "app/methods.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace noorvale {

enum class OutputFormat { Text, Json, Csv, Ics };

// The command line of noorvale-times, checked: every field holds a value the engine accepts.
struct Options
{
    Coordinates place;
    DateComponents date; // today in the zone unless given
    int days = 1;
    std::string method = "isna";
    std::string madhab = "shafi";
    ParamsInput::Adjust adjust;
    std::optional<HighLatitudeRule> highLatitudeRule; // absent: what params() picks for the place
    std::optional<PolarCircleResolution> polar;       // absent: the preset's (unresolved)
    std::string zone = "UTC";
    OutputFormat format = OutputFormat::Text;
    bool help = false;
};

struct ParseResult
{
    Options options;
    std::string error; // one line for stderr; empty when the arguments are good
};

// nowMs (ms since the Unix epoch) gives today in the zone when no --date is given.
ParseResult parseArguments(const std::vector<std::string_view> &args, std::int64_t nowMs);

std::string usage();

// The same parameters the program builds from its settings, then the rules asked for.
CalculationParameters calculationParameters(const Options &options);

} // namespace noorvale
