// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/methods.h"

namespace noorvale {

// Maps stored or typed ids to engine parameters through small tables searched from the top. params
// combines the lookups: the method's preset is the base, then madhab, adjustments and
// high-latitude rule are set on it. Unknown method and madhab ids fall back to the first row, so
// row order carries meaning.
const std::array<MethodChoice, 12> METHODS = {{
    {"isna", "ISNA (North America)", &CalculationMethod::NorthAmerica},
    {"mwl", "Muslim World League", &CalculationMethod::MuslimWorldLeague},
    {"egypt", "Egyptian General Authority", &CalculationMethod::Egyptian},
    {"makkah", "Umm al-Qura, Makkah", &CalculationMethod::UmmAlQura},
    {"karachi", "Univ. of Islamic Sciences, Karachi", &CalculationMethod::Karachi},
    {"turkey", "Diyanet (Turkey)", &CalculationMethod::Turkey},
    {"dubai", "Dubai", &CalculationMethod::Dubai},
    {"kuwait", "Kuwait", &CalculationMethod::Kuwait},
    {"qatar", "Qatar", &CalculationMethod::Qatar},
    {"singapore", "Singapore", &CalculationMethod::Singapore},
    {"tehran", "Tehran", &CalculationMethod::Tehran},
    {"moonsighting", "Moonsighting Committee", &CalculationMethod::MoonsightingCommittee},
}};

const MethodChoice &methodChoice(std::string_view id)
{
    // The comparison is exact and case-sensitive: "MWL" finds no row and gives ISNA.
    for (const MethodChoice &m : METHODS)
        if (m.id == id)
            return m;
    return METHODS.front();
}

const MadhabChoice &madhabChoice(std::string_view id)
{
    for (const MadhabChoice &m : MADHABS)
        if (m.id == id)
            return m;
    return MADHABS.front();
}

std::string_view shortLabel(std::string_view label)
{
    const auto cut = label.find(" (");
    // The result views the same characters as label, so it is valid only as long as they are.
    return cut == std::string_view::npos ? label : label.substr(0, cut);
}

CalculationParameters params(const ParamsInput &s)
{
    CalculationParameters p = methodChoice(s.method).preset();
    p.madhab = madhabChoice(s.madhab).madhab;
    PrayerAdjustments a; // sunrise starts at 0 and the stored keys replace their members
    a.fajr = s.adjust.fajr.value_or(0);
    a.sunrise = s.adjust.sunrise.value_or(0);
    a.dhuhr = s.adjust.dhuhr.value_or(0);
    a.asr = s.adjust.asr.value_or(0);
    a.maghrib = s.adjust.maghrib.value_or(0);
    a.isha = s.adjust.isha.value_or(0);
    // Replaces the preset's adjustments member whole, so an absent key ends as 0.
    p.adjustments = a;
    p.highLatitudeRule = s.highLatitudeRule.value_or(recommendedHighLatitudeRule({s.latitude, s.longitude}));
    return p;
}

const HighLatitudeChoice *highLatitudeChoice(std::string_view id)
{
    for (const HighLatitudeChoice &c : HIGH_LATITUDE_RULES)
        if (c.id == id)
            return &c;
    // No first-row fallback here, so a caller can tell an unknown id from "auto".
    return nullptr;
}

std::optional<HighLatitudeRule> highLatitudeRuleNamed(std::string_view name)
{
    const HighLatitudeChoice *c = highLatitudeChoice(name);
    // Both cases become nullopt here, which makes params use the recommended rule.
    return c ? c->rule : std::nullopt;
}

} // namespace noorvale
