// SPDX-License-Identifier: GPL-3.0-or-later
#include "parameters.h"

#include <algorithm>
#include <cmath>

namespace noorvale {

namespace {
// Holds the data side of a calculation: text forms of the settings, the share of the night that
// bounds Fajr and Isha, and the named presets. Each preset goes through one helper, which
// constructs a record and then sets the method's minute offsets and rounding; fields it does not
// touch keep their defaults. The night shares are derived from the record at the time of the call,
// so a rule or angle changed after the preset was made still counts. An unknown rule throws there,
// and the message is built with the text functions, which therefore must cope with unknown values
// themselves.
template<typename E>
std::string unknownValue(E v)
{
    return std::to_string(static_cast<int>(v));
}
} // namespace

std::string toString(Madhab v)
{
    switch (v) {
    case Madhab::Shafi: return "shafi";
    case Madhab::Hanafi: return "hanafi";
    }
    // Reached only by a value outside the enumerators. With no default label above, a compiler
    // that checks enum switches can report an enumerator added without a case.
    return unknownValue(v);
}

std::string toString(HighLatitudeRule v)
{
    switch (v) {
    case HighLatitudeRule::MiddleOfTheNight: return "middleofthenight";
    case HighLatitudeRule::SeventhOfTheNight: return "seventhofthenight";
    case HighLatitudeRule::TwilightAngle: return "twilightangle";
    }
    return unknownValue(v);
}

std::string toString(Rounding v)
{
    switch (v) {
    case Rounding::Nearest: return "nearest";
    case Rounding::Up: return "up";
    case Rounding::None: return "none";
    }
    return unknownValue(v);
}

std::string toString(Shafaq v)
{
    switch (v) {
    case Shafaq::General: return "general";
    case Shafaq::Ahmer: return "ahmer";
    case Shafaq::Abyad: return "abyad";
    }
    return unknownValue(v);
}

std::string toString(PolarCircleResolution v)
{
    switch (v) {
    case PolarCircleResolution::AqrabBalad: return "AqrabBalad";
    case PolarCircleResolution::AqrabYaum: return "AqrabYaum";
    case PolarCircleResolution::Unresolved: return "Unresolved";
    }
    return unknownValue(v);
}

HighLatitudeRule recommendedHighLatitudeRule(Coordinates coordinates)
{
    // The comparison is strict: 48 itself still gets the middle of the night, 48.1 gets one
    // seventh. A NaN latitude compares false and gets the middle too.
    return coordinates.latitude > 48 ? HighLatitudeRule::SeventhOfTheNight : HighLatitudeRule::MiddleOfTheNight;
}

MethodName::MethodName(std::string_view text)
{
    // No terminator is stored, so the text must be read through its size; a 70-character name
    // keeps its first 63.
    m_size = std::min(text.size(), capacity);
    std::copy_n(text.data(), m_size, m_text.data());
}

CalculationParameters::CalculationParameters(std::string_view methodName, double fajr, double isha,
                                             double interval, double maghrib)
    : method(methodName)
    , fajrAngle(fajr)
    , ishaAngle(isha)
    , ishaInterval(interval)
    , maghribAngle(maghrib)
{}

NightPortions CalculationParameters::nightPortions() const
{
    switch (highLatitudeRule) {
    case HighLatitudeRule::MiddleOfTheNight: return {1.0 / 2.0, 1.0 / 2.0};
    case HighLatitudeRule::SeventhOfTheNight: return {1.0 / 7.0, 1.0 / 7.0};
    // Larger angles allow a longer share: 18 degrees gives 18/60 = 0.3 of the night, 15 gives
    // 0.25.
    case HighLatitudeRule::TwilightAngle: return {fajrAngle / 60.0, ishaAngle / 60.0};
    }
    throw InvalidHighLatitudeRuleError(highLatitudeRule);
}

namespace CalculationMethod {

namespace {
CalculationParameters preset(std::string_view name, double fajr, double isha, double interval, double maghrib,
                             PrayerAdjustments methodAdjustments, Rounding rounding = Rounding::Nearest)
{
    CalculationParameters p(name, fajr, isha, interval, maghrib);
    // Kept apart from the user's own adjustments, so setting those never discards the method's
    // offsets; the two are summed when the times are computed.
    p.methodAdjustments = methodAdjustments;
    p.rounding = rounding;
    return p;
}
constexpr PrayerAdjustments dhuhrPlusOne{.dhuhr = 1};
} // namespace

CalculationParameters MuslimWorldLeague() { return preset("MuslimWorldLeague", 18, 17, 0, 0, dhuhrPlusOne); }
CalculationParameters Egyptian() { return preset("Egyptian", 19.5, 17.5, 0, 0, dhuhrPlusOne); }
CalculationParameters Karachi() { return preset("Karachi", 18, 18, 0, 0, dhuhrPlusOne); }
// The zero Isha angle is not used: an interval above 0 replaces it, here 90 minutes after sunset.
CalculationParameters UmmAlQura() { return preset("UmmAlQura", 18.5, 0, 90, 0, {}); }
CalculationParameters Dubai()
{
    return preset("Dubai", 18.2, 18.2, 0, 0, {.sunrise = -3, .dhuhr = 3, .asr = 3, .maghrib = 3});
}
CalculationParameters MoonsightingCommittee()
{
    CalculationParameters p = preset("MoonsightingCommittee", 18, 18, 0, 0, {.dhuhr = 5, .maghrib = 3});
    // The angles of 18 still give a first estimate below latitude 55; this switch replaces the
    // night portions with the seasonal curves as its bound.
    p.twilight = TwilightModel::SeasonAdjusted;
    return p;
}
CalculationParameters NorthAmerica() { return preset("NorthAmerica", 15, 15, 0, 0, dhuhrPlusOne); }
CalculationParameters Kuwait() { return preset("Kuwait", 18, 17.5, 0, 0, {}); }
CalculationParameters Qatar() { return preset("Qatar", 18, 0, 90, 0, {}); }
CalculationParameters Singapore() { return preset("Singapore", 20, 18, 0, 0, dhuhrPlusOne, Rounding::Up); }
CalculationParameters Tehran() { return preset("Tehran", 17.7, 14, 0, 4.5, {}); }
CalculationParameters Turkey()
{
    return preset("Turkey", 18, 17, 0, 0, {.sunrise = -7, .dhuhr = 5, .asr = 4, .maghrib = 7});
}
CalculationParameters Other() { return preset("Other", 0, 0, 0, 0, {}); }

} // namespace CalculationMethod

} // namespace noorvale
