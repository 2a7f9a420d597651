#include "formats.h"

#include <cstdio>

int main(int argc, char **argv)
{
    using namespace noorvale;
    const ParseResult parsed = parseArguments(std::vector<std::string_view>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return 2;
    }
    const std::string out = parsed.options.help ? usage() : formatTimetable(parsed.options, timetable(parsed.options));
    std::fwrite(out.data(), 1, out.size(), stdout);
    // A full disk or a closed pipe must not look like success to a script.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
