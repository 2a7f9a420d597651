// SPDX-License-Identifier: GPL-3.0-or-later
// Any command line of noorvale-times (arguments separated by NUL bytes): parsed, and when it is
// accepted, the timetable computed and written in the chosen format.
#include "cli/formats.h"
#include "cli/nextprayer.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

using namespace noorvale;

namespace {
// A fixed "now" keeps every run of an input the same.
constexpr std::int64_t fuzzNowMs = 1'750'000'000'000; // 15 June 2025
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    std::vector<std::string_view> args;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\0', start), text.size());
        args.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    ParseResult parsed = parseArguments(args, fuzzNowMs);
    // A place still to be looked up (a city, the stored settings) is not the parser's to fuzz.
    if (!parsed.error.empty() || parsed.options.help || parsed.options.placePending())
        return 0;
    if (parsed.options.next) {
        if (formatNext(parsed.options, nextPrayer(parsed.options, fuzzNowMs), fuzzNowMs).empty())
            __builtin_trap();
        return 0;
    }
    // Ten years a run are allowed; a few weeks show every path and keep the fuzzer fast.
    parsed.options.days = std::min(parsed.options.days, 40);
    const std::string out = formatTimetable(parsed.options, timetable(parsed.options), fuzzNowMs);
    if (out.empty())
        __builtin_trap(); // an accepted command line always prints something
    return 0;
}
