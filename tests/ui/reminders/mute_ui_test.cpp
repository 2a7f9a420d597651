// SPDX-License-Identifier: GPL-3.0-or-later
#include "uifixture.h"

using namespace noorvale;
using namespace noorvale::test;

// Goes through the status card's mute with clicks and reads the outcome from the card's texts and
// the stored record. One fixture carries the whole first test, so each step starts from what the
// last one left; the second test repeats the Fajr choice in Arabic.
TEST(StatusCardMute, MuteShowsUntilWhenOutlastsARestartAndResumes)
{
    UiFixture f; // Houston, 12:00
    EXPECT_FALSE(f.shown("stMute"));
    EXPECT_FALSE(f.shown("btnResumeAdhan"));
    EXPECT_EQ(f.text("muteLbl"), "Mute the adhan");
    EXPECT_EQ(f.text("btnMuteHour"), "For 1 hour");
    EXPECT_EQ(f.text("btnMuteFajr"), "Until tomorrow's Fajr");

    f.click("btnMuteHour");
    EXPECT_TRUE(f.shown("stMute"));
    // An hour from the fixture's 12:00 gives 1:00 PM.
    EXPECT_EQ(f.text("stMute"), "Adhan muted until 1:00 PM");
    EXPECT_FALSE(f.shown("btnMuteHour"));
    EXPECT_FALSE(f.shown("btnMuteFajr"));
    EXPECT_TRUE(f.shown("btnResumeAdhan"));

    f.restart();
    EXPECT_TRUE(f.shown("stMute"));
    EXPECT_EQ(f.text("stMute"), "Adhan muted until 1:00 PM");

    f.click("btnResumeAdhan");
    EXPECT_FALSE(f.shown("stMute"));
    EXPECT_TRUE(f.shown("btnMuteHour"));
    // Resuming removes the key instead of storing an empty time.
    EXPECT_FALSE(f.stored().contains("muteUntil"));

    f.click("btnMuteFajr");
    EXPECT_EQ(f.text("stMute"), "Adhan muted until 5:04 AM");
}

TEST(StatusCardMute, InArabic)
{
    UiFixture f({{"eula", true}, {"lang", "ar"}});
    EXPECT_EQ(f.text("btnMuteHour"), QString::fromUtf8("لمدة ساعة"));
    EXPECT_EQ(f.text("btnMuteFajr"), QString::fromUtf8("حتى فجر الغد"));
    f.click("btnMuteFajr");
    // The left-to-right mark keeps the Latin time in order inside the Arabic sentence.
    EXPECT_EQ(f.text("stMute"), QString::fromUtf8("الأذان مكتوم حتى \u200E5:04 AM"));
    EXPECT_EQ(f.text("btnResumeAdhan"), QString::fromUtf8("استئناف"));
}
