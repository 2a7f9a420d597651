// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/cannedcitysource.h"
#include "uifixture.h"

using namespace noorvale;
using namespace noorvale::test;

namespace {
// Reads the names from the location model, in its order, and not from the drawn rows; whether a
// row is visible is checked separately with shown().
QStringList rowNames(const UiFixture &f)
{
    QStringList out;
    for (const QVariant &r : f.app->location.results())
        out << r.toMap().value("name").toString();
    return out;
}
} // namespace

TEST(CitySearchPanel, BuiltInRowsShowAsYouTypeAndOnlineSearchCanBeSwitchedOff)
{
    // Declared before the fixture so that it is destroyed after it: the app holds a pointer to
    // this source while the fixture lives.
    CannedCitySource cities;
    UiFixture f;
    f.app->location.setCitySource(&cities);
    f.click("btnSettingsGear");
    EXPECT_EQ(f.prop("searchOnline", "checked"), true);
    EXPECT_EQ(f.text("searchOnline"), "Search cities online");

    f.type("citySearch", "Jakarta");
    EXPECT_TRUE(f.shown("cityResults")) << "before any reply";
    EXPECT_TRUE(f.shown("cityResult_0"));
    EXPECT_EQ(rowNames(f), QStringList{"Jakarta"});
    // The built-in row was there at once; moving the fake clock on by 300 ms is enough for the
    // online request to go out as well.
    f.host.advance(300);
    ASSERT_EQ(f.host.requests.size(), 1u);
    f.host.replyFailure(0); // the cable is out
    f.settle();
    EXPECT_TRUE(f.shown("cityResult_0"));
    EXPECT_FALSE(f.shown("cityMessage")) << "no connection message under a built-in row";
    f.click("cityResult_0");
    EXPECT_EQ(f.text("setLoc"), "Jakarta, Jakarta Special Capital Region · Asia/Jakarta");

    f.click("searchOnline");
    EXPECT_EQ(f.prop("searchOnline", "checked"), false);
    EXPECT_EQ(f.stored().value("searchOnline"), false);
    f.type("citySearch", "London");
    // More than three times the 300 ms that sufficed above, so a missing request means that none
    // was made, not that it is still waiting.
    f.host.advance(1000);
    EXPECT_EQ(f.host.requests.size(), 1u) << "nothing more was asked online";
    EXPECT_EQ(rowNames(f).size(), 4);

    // Kept across a restart.
    f.restart();
    f.app->location.setCitySource(&cities);
    f.click("btnSettingsGear");
    EXPECT_EQ(f.prop("searchOnline", "checked"), false);
}

TEST(CitySearchPanel, TypedCoordinatesAndTheirRefusal)
{
    CannedCitySource cities;
    UiFixture f;
    f.app->location.setCitySource(&cities);
    f.click("btnSettingsGear");
    // The first number is taken as the latitude, and 91 is just past its upper limit of 90.
    f.type("citySearch", "91, 39");
    EXPECT_TRUE(f.shown("cityHint"));
    EXPECT_EQ(f.text("cityHint"), "Latitude 91 is out of range (-90 to 90)");

    f.type("citySearch", "21.4225, 39.8262");
    EXPECT_FALSE(f.shown("cityHint"));
    ASSERT_TRUE(f.shown("cityResult_0"));
    EXPECT_EQ(rowNames(f), QStringList{QString::fromUtf8("Use 21.4225°, 39.8262°")});
    f.click("cityResult_0");
    EXPECT_EQ(f.text("setLoc"), QString::fromUtf8("21.4225°, 39.8262° · Asia/Riyadh"));
    EXPECT_TRUE(f.host.requests.empty());
}

TEST(CitySearchPanel, StartAtLoginActsAtOnce)
{
    UiFixture f;
    f.click("btnSettingsGear");
    EXPECT_EQ(f.prop("startAtLogin", "checked"), false);
    EXPECT_EQ(f.text("startAtLogin"), "Start Noorvale when I log in");
    f.click("startAtLogin");
    EXPECT_TRUE(f.host.autostart) << "without Save";
    EXPECT_EQ(f.prop("startAtLogin", "checked"), true);

    // Autostart is on at this point, so the click asks to switch it off and the host refuses. The
    // host's flag and the box must both stay on: the box follows the real state, not the click.
    f.host.autostartWritable = false;
    f.click("startAtLogin");
    EXPECT_TRUE(f.host.autostart);
    EXPECT_EQ(f.prop("startAtLogin", "checked"), true) << "a failed change does not pretend";
    EXPECT_EQ(f.text("toastText"), "Couldn't change the start at login");
}
