// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/parameters.h"

#include <gtest/gtest.h>

#include <string>

using namespace noorvale;

// Checks the settings that steer a calculation: the high-latitude rule, the night portions derived
// from it, and the table of preset methods. A preset is a plain record of angles, intervals and
// minute adjustments, returned by value, so a caller may change its copy freely. The method name
// in the record is a label of limited length, and the choice of twilight model is stored apart
// from it.
TEST(HighLatitudeRule, RecommendedUsesTheSignedLatitude)
{
    EXPECT_EQ(recommendedHighLatitudeRule({48, 0}), HighLatitudeRule::MiddleOfTheNight);
    EXPECT_EQ(recommendedHighLatitudeRule({48.0001, 0}), HighLatitudeRule::SeventhOfTheNight);
    // 60° south is as far from the equator as places that get the seventh, but −60 is not above
    // 48, so the middle of the night is kept.
    EXPECT_EQ(recommendedHighLatitudeRule({-60, 0}), HighLatitudeRule::MiddleOfTheNight);
}

TEST(CalculationParameters, NightPortions)
{
    // The rule is not set yet, so the first check below also pins the default, half of the night.
    CalculationParameters p("x", 18, 17);
    EXPECT_EQ(p.nightPortions().fajr, 0.5);
    p.highLatitudeRule = HighLatitudeRule::SeventhOfTheNight;
    EXPECT_EQ(p.nightPortions().isha, 1.0 / 7.0);
    p.highLatitudeRule = HighLatitudeRule::TwilightAngle;
    // Under this rule the share is the angle over 60: 18/60 = 0.3 for Fajr and 17/60 for Isha.
    EXPECT_DOUBLE_EQ(p.nightPortions().fajr, 0.3);
    EXPECT_DOUBLE_EQ(p.nightPortions().isha, 0.28333333333333333);
}

TEST(CalculationMethod, PresetsHaveTheirTableValues)
{
    struct Row
    {
        CalculationParameters p;
        const char *name;
        // The interval is in minutes after sunset and stands in for the Isha angle, which is why
        // the rows with 90 have an Isha angle of 0. A Maghrib angle of 0 leaves Maghrib at sunset.
        double fajr, isha, interval, maghrib;
        PrayerAdjustments adj;
        Rounding rounding;
    };
    // The designated initializers name only the adjustments that differ from zero; the rest keep
    // their default.
    const Row rows[] = {
        {CalculationMethod::MuslimWorldLeague(), "MuslimWorldLeague", 18, 17, 0, 0, {.dhuhr = 1}, Rounding::Nearest},
        {CalculationMethod::Egyptian(), "Egyptian", 19.5, 17.5, 0, 0, {.dhuhr = 1}, Rounding::Nearest},
        {CalculationMethod::Karachi(), "Karachi", 18, 18, 0, 0, {.dhuhr = 1}, Rounding::Nearest},
        {CalculationMethod::UmmAlQura(), "UmmAlQura", 18.5, 0, 90, 0, {}, Rounding::Nearest},
        {CalculationMethod::Dubai(), "Dubai", 18.2, 18.2, 0, 0, {.sunrise = -3, .dhuhr = 3, .asr = 3, .maghrib = 3}, Rounding::Nearest},
        {CalculationMethod::MoonsightingCommittee(), "MoonsightingCommittee", 18, 18, 0, 0, {.dhuhr = 5, .maghrib = 3}, Rounding::Nearest},
        {CalculationMethod::NorthAmerica(), "NorthAmerica", 15, 15, 0, 0, {.dhuhr = 1}, Rounding::Nearest},
        {CalculationMethod::Kuwait(), "Kuwait", 18, 17.5, 0, 0, {}, Rounding::Nearest},
        {CalculationMethod::Qatar(), "Qatar", 18, 0, 90, 0, {}, Rounding::Nearest},
        {CalculationMethod::Singapore(), "Singapore", 20, 18, 0, 0, {.dhuhr = 1}, Rounding::Up},
        {CalculationMethod::Tehran(), "Tehran", 17.7, 14, 0, 4.5, {}, Rounding::Nearest},
        {CalculationMethod::Turkey(), "Turkey", 18, 17, 0, 0, {.sunrise = -7, .dhuhr = 5, .asr = 4, .maghrib = 7}, Rounding::Nearest},
        {CalculationMethod::Other(), "Other", 0, 0, 0, 0, {}, Rounding::Nearest},
    };
    for (const Row &r : rows) {
        // The checks below share their line numbers across all rows, so a failure needs the
        // preset's name to be traceable.
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.p.method.view(), r.name);
        EXPECT_EQ(r.p.fajrAngle, r.fajr);
        EXPECT_EQ(r.p.ishaAngle, r.isha);
        EXPECT_EQ(r.p.ishaInterval, r.interval);
        EXPECT_EQ(r.p.maghribAngle, r.maghrib);
        EXPECT_EQ(r.p.rounding, r.rounding);
        const PrayerAdjustments &m = r.p.methodAdjustments;
        // Joining the six values lets one comparison cover them and print both sets on failure.
        // std::to_string writes six decimals, so the joined numbers cannot run into each other
        // unnoticed.
        EXPECT_EQ(std::to_string(m.fajr) + std::to_string(m.sunrise) + std::to_string(m.dhuhr) + std::to_string(m.asr)
                      + std::to_string(m.maghrib) + std::to_string(m.isha),
                  std::to_string(r.adj.fajr) + std::to_string(r.adj.sunrise) + std::to_string(r.adj.dhuhr)
                      + std::to_string(r.adj.asr) + std::to_string(r.adj.maghrib) + std::to_string(r.adj.isha));
        EXPECT_EQ(r.p.madhab, Madhab::Shafi);
        EXPECT_EQ(r.p.highLatitudeRule, HighLatitudeRule::MiddleOfTheNight);
        EXPECT_EQ(r.p.polarCircleResolution, PolarCircleResolution::Unresolved);
        EXPECT_EQ(r.p.shafaq, Shafaq::General);
        EXPECT_EQ(r.p.adjustments.dhuhr, 0);
    }
}

TEST(CalculationMethod, EachCallReturnsAnIndependentRecord)
{
    CalculationParameters a = CalculationMethod::MuslimWorldLeague();
    a.adjustments.fajr = 9;
    a.methodAdjustments.dhuhr = 4;
    const CalculationParameters b = CalculationMethod::MuslimWorldLeague();
    EXPECT_EQ(b.adjustments.fajr, 0);
    EXPECT_EQ(b.methodAdjustments.dhuhr, 1);
    // 9 + 4 = 13 shows that the changed copy kept its own values after the second call.
    EXPECT_EQ(a.adjustments.fajr + a.methodAdjustments.dhuhr, 13);
    EXPECT_EQ(CalculationParameters().method.view(), "Other");
}

TEST(CalculationMethod, LongFreeTextNamesAreKeptWithoutAllocation)
{
    const std::string longName(200, 'x');
    const CalculationParameters p(longName);
    // A name that is too long is cut at the capacity, not rejected.
    EXPECT_EQ(p.method.view(), longName.substr(0, MethodName::capacity));
    // The comparison must cover the whole name; matching only a prefix would accept this one.
    EXPECT_FALSE(CalculationParameters("MoonsightingCommitteeX").method == "MoonsightingCommittee");
    // The name is a label only: the twilight curves come with the preset, never from a name.
    EXPECT_EQ(CalculationParameters("MoonsightingCommittee").twilight, TwilightModel::Angles);
    EXPECT_EQ(CalculationMethod::MoonsightingCommittee().twilight, TwilightModel::SeasonAdjusted);
}

