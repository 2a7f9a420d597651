// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as a published timetable (a file for --match, a pasted table): read, and when it is
// read, its settings fitted.
#include "engine/timetablefit.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace noorvale;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    PublishedTimetable t = readPublishedTimetable(std::string_view(reinterpret_cast<const char *>(data), size));
    if (!t.error.empty() || t.days.size() < minFitDays)
        return 0;
    // Ten years are allowed; a few weeks show every path and keep the fuzzer fast.
    t.days.resize(std::min<std::size_t>(t.days.size(), 40));
    // A zone with summer time, so that every day also has another clock to be on.
    const UtcOffset zone = [](std::int64_t ms) { return ms / 86'400'000 % 365 < 180 ? 3600 : 7200; };
    using namespace CalculationMethod;
    const FitResult fit = fitTimetable({{51.5, -0.13}, t.days, zone, {MuslimWorldLeague(), UmmAlQura(), Singapore()}});
    if (fit.days != static_cast<int>(t.days.size()) || fit.within1Minute > fit.published)
        __builtin_trap();
    return 0;
}
