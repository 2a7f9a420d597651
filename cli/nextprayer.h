// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/prayertimes.h"
#include "options.h"

#include <QtGlobal>

#include <optional>
#include <string>

namespace noorvale {

// The first of the five daily prayers after a moment, looking from yesterday (an Isha past
// midnight) to tomorrow.
struct NextPrayer
{
    Prayer prayer; // one of OBLIGATORY; its key is the status bar's class
    qint64 atMs;
};
std::optional<NextPrayer> nextPrayer(const Options &options, qint64 nowMs);

// "1 h 23 min": whole minutes left, rounded up so that "0 min" never shows before the time.
std::string timeLeftText(qint64 leftMs);

// One line ("Asr 16:42 (in 1 h 23 min)"), a JSON object, Waybar's JSON or i3blocks' three lines.
std::string formatNext(const Options &options, const std::optional<NextPrayer> &next, qint64 nowMs);

} // namespace noorvale
