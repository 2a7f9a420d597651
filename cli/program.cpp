// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include "app/location/cities/geonamescitysource.h"
#include "citymemory.h"
#include "formats.h"
#include "match.h"
#include "nextprayer.h"
#include "places.h"

namespace noorvale {

// Carries one run from arguments to finished text, leaving the writing to the caller. Parsing
// comes first, then the place if it is still pending, then a single output: help wins over a
// timetable match, which wins over the next prayer, and the full timetable is the default. An
// error on the way returns status 2 and no output.
ProgramResult runProgram(const std::vector<std::string_view> &args, std::int64_t nowMs)
{
    ParseResult parsed = parseArguments(args, nowMs);
    Options &o = parsed.options;
    std::string note;
    if (parsed.error.empty() && !o.help && o.placePending()) {
        // The city list is read only when a name is to be looked up.
        const GeonamesCitySource cities;
        const CityMemory memory(cityMemoryFile(), cities.sourceFiles() << programFile());
        parsed.error = resolvePlace(o, cities, storedSettingsFile(), note, &memory);
    }
    // Catches parse and place errors alike, since resolvePlace reports into the same field.
    if (!parsed.error.empty())
        return {.status = 2, .out = {}, .err = parsed.error + "\n"};
    std::string out;
    if (o.help) {
        out = usage();
    } else if (!o.match.empty()) {
        std::string error;
        out = runMatch(o, error);
        if (!error.empty())
            return {.status = 2, .out = {}, .err = error + "\n"};
    } else if (o.next) {
        out = formatNext(o, nextPrayer(o, nowMs), nowMs);
    } else {
        out = formatTimetable(o, timetable(o), nowMs);
    }
    return {.status = 0, .out = std::move(out), .err = note.empty() ? std::string() : note + "\n"};
}

} // namespace noorvale
