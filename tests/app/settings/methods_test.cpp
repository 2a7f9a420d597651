// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/methods.h"

#include <gtest/gtest.h>

#include <iterator>

using namespace noorvale;

// Checks the table of calculation methods and how params turns stored settings into calculation
// parameters. The ids fix the table's order, and a lookup by id falls back to "isna". params
// builds on that lookup, then adds the user's adjustments, the madhab and a high latitude rule
// chosen from the latitude.
TEST(Methods, TableOrderLabelsAndShortLabels)
{
    const char *ids[] = {"isna", "mwl", "egypt", "makkah", "karachi", "turkey",
                         "dubai", "kuwait", "qatar", "singapore", "tehran", "moonsighting"};
    // Must stop the test on a mismatch, as the loop indexes ids by the table's size.
    ASSERT_EQ(METHODS.size(), std::size(ids));
    for (std::size_t i = 0; i < METHODS.size(); ++i)
        EXPECT_EQ(METHODS[i].id, ids[i]);
    EXPECT_EQ(shortLabel(methodChoice("isna").label), "ISNA");
    EXPECT_EQ(shortLabel(methodChoice("turkey").label), "Diyanet");
    EXPECT_EQ(shortLabel(methodChoice("makkah").label), "Umm al-Qura, Makkah");
    EXPECT_EQ(methodChoice("karachi").label, "Univ. of Islamic Sciences, Karachi");
    EXPECT_EQ(methodChoice("nope").id, "isna");
}

TEST(Params, FromSettings)
{
    const CalculationParameters mwl = params({.method = "mwl"});
    EXPECT_EQ(mwl.fajrAngle, 18);
    EXPECT_EQ(mwl.ishaAngle, 17);
    // The preset's own offset is kept apart from the user's adjustments, so neither overwrites the
    // other.
    EXPECT_EQ(mwl.methodAdjustments.dhuhr, 1);
    EXPECT_EQ(mwl.rounding, Rounding::Nearest);
    EXPECT_EQ(params({.method = "singapore"}).rounding, Rounding::Up);

    const CalculationParameters unknown = params({.method = "MWL"}); // ids are matched exactly
    EXPECT_EQ(unknown.method.view(), "NorthAmerica");
    EXPECT_EQ(unknown.fajrAngle, 15);
    EXPECT_EQ(unknown.ishaAngle, 15);

    const CalculationParameters adjusted = params({.adjust = {.fajr = 2, .dhuhr = 0, .asr = -1, .maghrib = 3, .isha = 0}});
    EXPECT_EQ(adjusted.adjustments.sunrise, 0);
    EXPECT_EQ(adjusted.adjustments.fajr, 2);
    EXPECT_EQ(adjusted.adjustments.asr, -1);
    EXPECT_EQ(adjusted.adjustments.maghrib, 3);
    EXPECT_EQ(adjusted.methodAdjustments.dhuhr, 1); // the preset's offsets stay on top

    // Without a stored rule the latitude decides: 51.5 gets the seventh, 29.7604 the middle of the
    // night.
    EXPECT_EQ(params({.latitude = 51.5}).highLatitudeRule, HighLatitudeRule::SeventhOfTheNight);
    EXPECT_EQ(params({.latitude = 29.7604}).highLatitudeRule, HighLatitudeRule::MiddleOfTheNight);

    EXPECT_EQ(params({.madhab = "hanafi"}).madhab, Madhab::Hanafi);
    // Only the exact "hanafi" selects Hanafi; other text, even "Hanafi", gives Shafi.
    for (const char *m : {"Hanafi", "", "shafi", "maliki"})
        EXPECT_EQ(params({.madhab = m}).madhab, Madhab::Shafi) << m;
}
