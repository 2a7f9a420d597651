#include "formats.h"

#include <QDateTime>

#include <cstdio>

int main(int argc, char **argv)
{
    using namespace noorvale;
    // The one reading of the clock: today's date and the calendar's stamp agree.
    const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    const ParseResult parsed = parseArguments(std::vector<std::string_view>(argv + 1, argv + argc), nowMs);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return 2;
    }
    const std::string out = parsed.options.help ? usage() : formatTimetable(parsed.options, timetable(parsed.options), nowMs);
    std::fwrite(out.data(), 1, out.size(), stdout);
    // A full disk or a closed pipe must not look like success to a script.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
