// SPDX-License-Identifier: GPL-3.0-or-later
#include "uifixture.h"

#include <gtest/gtest.h>

using namespace noorvale;
using namespace noorvale::test;

// The DESKTOP section as a user meets it: everything off, each box and choice stored at once,
// the calendar file's place shown, and the status card's quiet line after a quiet adhan.
TEST(DesktopSectionUi, EachChoiceActsAtOnce)
{
    UiFixture f({{"eula", true}}, houston(2025, 6, 21, 16, 57));
    f.click("btnSettingsGear");
    for (const char *box : {"travelPrompt", "micChime", "liveCalendar", "offline"})
        EXPECT_FALSE(f.prop(box, "checked").toBool()) << box;
    EXPECT_EQ(f.prop("selQuietAlert", "displayText"), "Play the adhan all the same");
    EXPECT_FALSE(f.shown("selLiveCalendarMinutes"));

    f.choose("selQuietAlert", "A short chime instead");
    EXPECT_EQ(f.stored().value("quietAlert"), "chime");
    f.click("liveCalendar");
    EXPECT_EQ(f.stored().value("liveCalendar"), true);
    EXPECT_TRUE(f.host.dataFiles.contains("prayer-times.ics"));
    EXPECT_TRUE(f.shown("selLiveCalendarMinutes"));
    f.choose("selLiveCalendarMinutes", "30 min");
    EXPECT_EQ(f.stored().value("liveCalendarMinutes"), 30);
    f.click("offline");
    EXPECT_EQ(f.stored().value("offline"), true);
    EXPECT_FALSE(f.prop("searchOnline", "enabled").toBool()) << "nothing to search online while offline";
    // Clicked once, a box still follows the setting when it changes elsewhere (the tray).
    f.app->desktopOptions.setOffline(false);
    f.settle();
    EXPECT_FALSE(f.prop("offline", "checked").toBool());
    f.app->desktopOptions.setOffline(true);
    f.settle();
    EXPECT_TRUE(f.prop("offline", "checked").toBool());
    f.click("settingsClose");

    f.host.dnd = true;
    f.host.advanceTo(houston(2025, 6, 21, 16, 59));
    f.settle();
    EXPECT_TRUE(f.shown("stQuiet"));
    EXPECT_EQ(f.text("stQuiet"), "Asr at 4:58 PM: chime only, do not disturb was on");
}
