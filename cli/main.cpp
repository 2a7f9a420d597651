#include "app/cities/geonamescitysource.h"
#include "formats.h"
#include "nextprayer.h"
#include "places.h"

#include <QDateTime>

#include <cstdio>

int main(int argc, char **argv)
{
    using namespace noorvale;
    ParseResult parsed = parseArguments(std::vector<std::string_view>(argv + 1, argv + argc));
    Options &o = parsed.options;
    if (parsed.error.empty() && !o.help && o.placePending()) {
        // The city list is read only when a name is to be looked up.
        const GeonamesCitySource cities;
        std::string note;
        parsed.error = resolvePlace(o, cities, storedSettingsFile(), note);
        if (parsed.error.empty() && !note.empty())
            std::fprintf(stderr, "%s\n", note.c_str());
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return 2;
    }
    std::string out;
    if (o.help) {
        out = usage();
    } else if (o.next) {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        out = formatNext(o, nextPrayer(o, now), now);
    } else {
        out = formatTimetable(o, timetable(o));
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    // A full disk or a closed pipe must not look like success to a script.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
