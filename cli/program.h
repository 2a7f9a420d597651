// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace noorvale {

// One run of noorvale-times short of writing: what it prints and how it exits.
struct ProgramResult
{
    int status = 0;  // 0, or 2 for arguments it refuses
    std::string out; // for stdout
    std::string err; // for stderr: one line when the arguments are refused, or a note on the place chosen
};

// nowMs (ms since the Unix epoch) is the run's one reading of the clock.
ProgramResult runProgram(const std::vector<std::string_view> &args, std::int64_t nowMs);

} // namespace noorvale
