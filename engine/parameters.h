// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "astronomy.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace noorvale {

enum class Madhab { Shafi, Hanafi };
enum class HighLatitudeRule { MiddleOfTheNight, SeventhOfTheNight, TwilightAngle };
enum class Rounding { Nearest, Up, None };
enum class PolarCircleResolution { AqrabBalad, AqrabYaum, Unresolved };
// How Fajr and Isha are bounded: by the twilight angles (the night portions of the high-latitude
// rule as the safe limit), or by the season-adjusted twilight curves, with one seventh of the
// night from latitude 55° on.
enum class TwilightModel { Angles, SeasonAdjusted };

// Text forms; an out-of-range value prints as its number.
std::string toString(Madhab v);
std::string toString(HighLatitudeRule v);
std::string toString(Rounding v);
std::string toString(Shafaq v);
std::string toString(PolarCircleResolution v);

// 1/7 north of 48° (signed: the south always gets the middle of the night).
HighLatitudeRule recommendedHighLatitudeRule(Coordinates coordinates);

class InvalidMadhabError : public std::invalid_argument
{
public:
    InvalidMadhabError() : std::invalid_argument("Invalid Madhab") {}
};

class InvalidHighLatitudeRuleError : public std::invalid_argument
{
public:
    explicit InvalidHighLatitudeRuleError(HighLatitudeRule rule)
        : std::invalid_argument(
              "Invalid high latitude rule found when attempting to compute night portions: " + toString(rule))
    {}
};

// Minutes per prayer; may be negative or fractional. NaN counts as 0.
struct PrayerAdjustments
{
    double fajr = 0, sunrise = 0, dhuhr = 0, asr = 0, maghrib = 0, isha = 0;
};

// A method name kept inline: a computation of a day never allocates. Longer names are cut
// (no preset name comes near the limit, and a cut name still never equals a preset's).
class MethodName
{
public:
    MethodName() = default;
    MethodName(std::string_view text); // NOLINT: implicit, a name is text
    std::string_view view() const { return {m_text.data(), m_size}; }
    bool operator==(std::string_view other) const { return view() == other; }
    static constexpr std::size_t capacity = 63;

private:
    std::array<char, capacity> m_text{};
    std::size_t m_size = 0;
};

struct NightPortions
{
    double fajr = 0;
    double isha = 0;
};

struct CalculationParameters
{
    CalculationParameters() : method("Other") {}
    explicit CalculationParameters(std::string_view methodName, double fajrAngle = 0, double ishaAngle = 0,
                                   double ishaInterval = 0, double maghribAngle = 0);

    // Throws InvalidHighLatitudeRuleError for a rule it does not know.
    NightPortions nightPortions() const;

    Madhab madhab = Madhab::Shafi;
    HighLatitudeRule highLatitudeRule = HighLatitudeRule::MiddleOfTheNight;
    PrayerAdjustments adjustments;       // the user's own offsets
    PrayerAdjustments methodAdjustments; // the preset's offsets
    PolarCircleResolution polarCircleResolution = PolarCircleResolution::Unresolved;
    Rounding rounding = Rounding::Nearest;
    Shafaq shafaq = Shafaq::General;
    TwilightModel twilight = TwilightModel::Angles;
    MethodName method;
    double fajrAngle = 0;    // degrees below the horizon
    double ishaAngle = 0;    // degrees below the horizon
    double ishaInterval = 0; // minutes after sunset; used when > 0
    double maghribAngle = 0; // degrees below the horizon; 0 = sunset
};

// The named presets; each call returns a new, independent record.
namespace CalculationMethod {
CalculationParameters MuslimWorldLeague();
CalculationParameters Egyptian();
CalculationParameters Karachi();
CalculationParameters UmmAlQura();
CalculationParameters Dubai();
CalculationParameters MoonsightingCommittee();
CalculationParameters NorthAmerica();
CalculationParameters Kuwait();
CalculationParameters Qatar();
CalculationParameters Singapore();
CalculationParameters Tehran();
CalculationParameters Turkey();
CalculationParameters Other();
} // namespace CalculationMethod

} // namespace noorvale
