// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "timetable.h"

#include <string>

namespace noorvale {

// The whole output in the chosen format, UTF-8.
// nowMs (ms since the Unix epoch) stamps the calendar format.
std::string formatTimetable(const Options &options, const std::vector<DayTimes> &days, qint64 nowMs);

std::string formatText(const Options &options, const std::vector<DayTimes> &days);
std::string formatJson(const Options &options, const std::vector<DayTimes> &days);
std::string formatCsv(const Options &options, const std::vector<DayTimes> &days);
// nowMs stamps the events (DTSTAMP).
std::string formatIcs(const Options &options, const std::vector<DayTimes> &days, qint64 nowMs);

} // namespace noorvale
