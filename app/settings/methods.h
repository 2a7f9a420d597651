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

// One school's rule for Asr the user can choose: the id stored and typed, the label of the
// selectors and the calendar, and the name the timetables print after the method.
struct MadhabChoice
{
    std::string_view id;
    std::string_view label;
    std::string_view timetableName;
    Madhab madhab;
};

// In the order of every madhab selector; the first row is the fallback for unknown ids.
inline constexpr std::array<MadhabChoice, 2> MADHABS = {{
    {"shafi", "Standard", "Shafi", Madhab::Shafi},
    {"hanafi", "Hanafi", "Hanafi", Madhab::Hanafi},
}};

// The row for an id, or the first row: Hanafi only for exactly "hanafi".
const MadhabChoice &madhabChoice(std::string_view id);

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

// One high-latitude rule the user can choose: the id stored and typed, the key of its label in the
// translations, and the engine's rule (none: the one recommended for the place).
struct HighLatitudeChoice
{
    std::string_view id;
    std::string_view labelKey;
    std::optional<HighLatitudeRule> rule;
};

// In the order of every selector; the first row ("auto") is the fallback for unknown ids.
inline constexpr std::array<HighLatitudeChoice, 4> HIGH_LATITUDE_RULES = {{
    {"auto", "hlAuto", std::nullopt},
    {"middle", "hlMiddle", HighLatitudeRule::MiddleOfTheNight},
    {"seventh", "hlSeventh", HighLatitudeRule::SeventhOfTheNight},
    {"twilight", "hlTwilight", HighLatitudeRule::TwilightAngle},
}};

// The row for an id, or nullptr.
const HighLatitudeChoice *highLatitudeChoice(std::string_view id);
// A stored or typed rule id as the engine's rule; none for "auto" and anything unknown.
std::optional<HighLatitudeRule> highLatitudeRuleNamed(std::string_view name);

// A new parameter record for the settings: the chosen preset (unknown id → the first of
// METHODS), the madhab of madhabChoice, the user's adjustments (sunrise 0 unless given), and the
// high-latitude rule asked for, or else the one recommended for the place.
CalculationParameters params(const ParamsInput &settings);

} // namespace noorvale
