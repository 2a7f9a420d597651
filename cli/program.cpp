#include "program.h"

#include "formats.h"

namespace noorvale {

ProgramResult runProgram(const std::vector<std::string_view> &args, std::int64_t nowMs)
{
    const ParseResult parsed = parseArguments(args, nowMs);
    if (!parsed.error.empty())
        return {.status = 2, .out = {}, .err = parsed.error + "\n"};
    const Options &o = parsed.options;
    return {.status = 0, .out = o.help ? usage() : formatTimetable(o, timetable(o), nowMs), .err = {}};
}

} // namespace noorvale
