// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/timetablefit.h"
#include "options.h"

#include <string>

namespace noorvale {

// A timetable file's text: a regular file (or "-", standard input) of at most maxTimetableBytes.
// Returns "" or the one-line reason it cannot be read.
inline constexpr std::size_t maxTimetableBytes = 1 << 20;
std::string readTimetableText(const std::string &path, std::string &text);

// The fit at the options' place and zone, choosing among the program's methods.
FitResult fitPublished(const Options &options, const std::vector<PublishedDay> &days);

// For people: the settings found, how well they agree, a command line that gives the same
// times, then the clock shifts and the outliers.
std::string formatMatchText(const Options &options, const FitResult &fit);
// One JSON object: method, madhab, highLat, adjust (the CLI's own values), days, within1min and
// outliers; fajrAngle, ishaAngle, ishaInterval and clockShifts only when there are any.
std::string formatMatchJson(const Options &options, const FitResult &fit);

// --match FILE from reading to the printed result; `error` gets the one line when it cannot be.
std::string runMatch(const Options &options, std::string &error);

} // namespace noorvale
