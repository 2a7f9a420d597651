// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/parameters.h"

#include <array>
#include <optional>
#include <string_view>

namespace noorvale {

// The program's words for the engine's presets. One calculation method the user can choose: the id
// stored in the settings and given on the command line, the label shown (the same in every
// language) and the preset it stands for.
struct MethodChoice
{
    std::string_view id;
    std::string_view label;
    CalculationParameters (*preset)();
};

// In the order of every method selector; the first row is the fallback for unknown ids.
extern const std::array<MethodChoice, 12> METHODS;

// The row for an id, or the first row.
const MethodChoice &methodChoice(std::string_view id);
// The label cut before its first " (": "ISNA", "Diyanet"; others whole.
std::string_view shortLabel(std::string_view label);

// Further than a day either way is a typing mistake, and would carry instants off the calendar.
inline constexpr double maxAdjustmentMinutes = 1440;

// The settings members that decide a computation. adjust holds whatever keys the stored
// record has (normally the five obligatory prayers); an absent key is nullopt.
struct ParamsInput
{
    std::string_view method = {};
    std::string_view madhab = {};
    struct Adjust
    {
        std::optional<double> fajr = {}, sunrise = {}, dhuhr = {}, asr = {}, maghrib = {}, isha = {};
    } adjust = {};
    double latitude = 0;
    double longitude = 0;
    std::optional<HighLatitudeRule> highLatitudeRule = {}; // none: the one recommended for the place
};

// A stored rule name ("middle", "seventh", "twilight") as the engine's rule; none for "auto" and
// anything else.
std::optional<HighLatitudeRule> highLatitudeRuleNamed(std::string_view name);

// A new parameter record for the settings: the chosen preset (unknown id → ISNA), Hanafi
// only for exactly "hanafi", the user's adjustments (sunrise 0 unless given), and the
// high-latitude rule asked for, or else the one recommended for the place.
CalculationParameters params(const ParamsInput &settings);

} // namespace noorvale
