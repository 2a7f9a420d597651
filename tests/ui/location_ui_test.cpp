/*
 * Takes the settings panel's location block through a city found and chosen, a search without a
 * match and a detection that fails, all in one fixture whose host answers each request by its
 * index.
 */
#include "uifixture.h"

using namespace noorvale;
using namespace noorvale::test;

TEST(LocationBlock, SearchChooseAndDetectFromThePanel)
{
    UiFixture f;
    f.click("btnSettingsGear");
    EXPECT_EQ(f.prop("citySearch", "placeholderText"), "Search any city…");
    EXPECT_EQ(f.text("setLoc"), "Houston, Texas · America/Chicago");
    EXPECT_FALSE(f.shown("cityResults"));

    f.type("citySearch", "Leeds");
    // Typing alone sends nothing yet; the clock has to move on before request 0 exists to be
    // answered.
    f.host.advance(300);
    ASSERT_EQ(f.host.requests.size(), 1u);
    f.host.replyBody(0, R"({"results":[{"name":"Leeds","admin1":"England","country":"United Kingdom",
                           "latitude":53.79648,"longitude":-1.54785,"timezone":"Europe/London"}]})");
    f.settle();
    EXPECT_TRUE(f.shown("cityResults"));
    f.click("cityResult_0");
    EXPECT_FALSE(f.shown("cityResults"));
    EXPECT_EQ(f.text("citySearch"), "");
    EXPECT_EQ(f.host.requests.size(), 1u) << "emptying the field searches nothing";
    EXPECT_EQ(f.text("setLoc"), "Leeds, England · Europe/London");
    EXPECT_TRUE(f.shown("settings")) << "the place is set without Save";
    EXPECT_EQ(f.text("toastText"), "Location set to Leeds, England");
    f.click("settingsClose");
    EXPECT_EQ(f.prop("locBtn", "text"), "Leeds, England");

    f.click("locBtn");
    f.type("citySearch", "Atlantis");
    f.host.advance(300);
    f.host.replyBody(1, R"({"generationtime_ms":0.3})");
    f.settle();
    EXPECT_EQ(f.text("cityMessage"), "No results");
    f.click("btnIpLocate");
    // Index 2 because the two searches took 0 and 1; detection is answered without moving the
    // clock.
    f.host.replyFailure(2);
    f.settle();
    EXPECT_EQ(f.text("toastText"), "Couldn't detect location");
}
