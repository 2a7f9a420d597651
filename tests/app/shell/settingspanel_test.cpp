// SPDX-License-Identifier: GPL-3.0-or-later
#include "appfixture.h"

#include <gtest/gtest.h>

using namespace noorvale;
using namespace noorvale::test;

// Checks how the adjustment spinner steps: it takes the number the text begins with, counts text
// without one as 0, moves a fraction to the next whole number in the step's direction (2.6 goes up
// to 3 or down to 2) and holds the result between -30 and 30.
TEST(SettingsPanel, TheSpinnerStepsFromTheNumberTheTextBeginsWith)
{
    AppFixture f(at("America/Chicago", 2025, 6, 21, 12, 0));
    SettingsPanel &panel = f.app->settingsPanel;
    panel.fill();
    struct Case { const char *text; int delta; const char *after; };
    const Case cases[] = {
        {"2.6", 1, "3"},   {"2.6", -1, "2"},   {"-2.5", 1, "-2"}, {"-2.5", -1, "-3"},
        {"4", 1, "5"},     {"4", -1, "3"},     {"", 1, "1"},      {"abc", -1, "-1"},
        {" 5 min", 1, "6"}, {"1e1", 1, "11"},  {".5", -1, "0"},   {"1.e1", -1, "9"},
        {"29", 1, "30"},   {"30", 1, "30"},    {"-31", -1, "-30"}, {"1e300", 1, "30"},
        {"-Infinity", 1, "-30"}, {"+7", -1, "6"}, {"--3", 1, "1"},
    };
    for (const Case &c : cases) {
        // Replaces what the last step left, so no case builds on another.
        panel.setAdjustText("isha", QString::fromUtf8(c.text));
        EXPECT_EQ(panel.stepAdjust("isha", c.delta), c.after) << c.text << " " << c.delta;
        // What the spinner shows is what Save takes.
        EXPECT_EQ(panel.adjust().at(4).toMap().value("text"), c.after) << c.text;
    }
    EXPECT_EQ(panel.stepAdjust("sunrise", 1), "") << "no field, no step";
}
