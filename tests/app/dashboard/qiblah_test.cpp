// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dashboard/qiblah.h"
#include "appfixture.h"
#include "engine/qibla.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace noorvale;
using namespace noorvale::test;

// Checks the direction and distance to the Kaaba, first through the free functions in the qiblah
// namespace, then through the card object the app owns. The raw numbers come from coordinates, and
// separate functions turn them into text, so values and roundings are tested apart. The card test
// swaps the location through a faked network reply and compares what updates at once with what
// waits for qCalc(). The last test feeds in unusable numbers, which must end as dashes.
TEST(Qiblah, BearingsDistancesAndTheirRoundings)
{
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    struct Case { const char *place; double lat, lon; const char *bearing, *distance, *tools; };
    const Case cases[] = {
        {"Houston", 29.7604, -95.3698, "45°", "12,574 km", "12,574 km · bearing 45.5° from Houston"},
        {"London", 51.5074, -0.1278, "119°", "4,794 km", "4,794 km · bearing 119.0° from London"},
        {"Jakarta", -6.2088, 106.8456, "295°", "7,920 km", "7,920 km · bearing 295.2° from Jakarta"},
        {"Sydney", -33.8688, 151.2093, "277°", nullptr, "bearing 277.5° from Sydney"},
        {"Kaaba", 21.4225, 39.8262, nullptr, "0 km", "0 km · bearing"},
        {"antipode", -21.4225, -140.1738, nullptr, "20,015 km", "20,015 km · bearing"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.place);
        const double b = qiblah::bearing(c.lat, c.lon);
        // At the Kaaba and its antipode every direction is equally right, so those rows give no
        // angle and their tools text stops at the word "bearing".
        if (c.bearing) {
            EXPECT_EQ(qiblah::bearingText(b), c.bearing);
        }
        if (c.distance) {
            EXPECT_EQ(qiblah::distanceText(qiblah::distanceKm(c.lat, c.lon), en), c.distance);
        }
        const qiblah::ToolsResult r = qiblah::toolsLine(c.lat, c.lon, c.place, en);
        EXPECT_TRUE((r.distance + r.rest).contains(c.tools)) << (r.distance + r.rest).toStdString();
    }
    EXPECT_NEAR(qiblah::bearing(29.7604, -95.3698), 45.4876, 5e-5);
    EXPECT_NEAR(qiblah::distanceKm(29.7604, -95.3698), 12574.44, 5e-3);
    // Negating the latitude and turning the longitude by 180° (39.8262 - 180 = -140.1738) gives
    // the farthest point, half a great circle away.
    EXPECT_NEAR(distanceToKaabaKm({-21.4225, -140.1738}), std::numbers::pi * earthRadiusKm, 1e-3); // the antipode
    // Halves round up, and the result is not wrapped to 0°.
    EXPECT_EQ(qiblah::bearingText(359.5), "360°");
    EXPECT_EQ(qiblah::bearingText(359.49), "359°");
}

TEST(Qiblah, TheCardFollowsThePlaceAndTheToolsLineWaitsToBeAsked)
{
    AppFixture f(at("America/Chicago", 2025, 6, 21, 12, 0),
                 {{"eula", true}, {"location", QJsonObject{{"name", "Houston, Texas"}, {"lat", 29.7604},
                                                           {"lon", -95.3698}, {"tz", "America/Chicago"}}}});
    Qiblah &card = f.app->qiblah;
    card.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(card.qBearing(), "45°");
    // The needle is rounded to a tenth, 45.4876 to 45.5. The text must round the raw bearing
    // instead: rounding 45.5 again would show 46°.
    EXPECT_DOUBLE_EQ(card.needle(), 45.5);
    card.qCalc();
    EXPECT_EQ(card.qResult(), "12,574 km · bearing 45.5° from Houston, Texas");
    EXPECT_EQ(card.qResultDistance(), "12,574 km");
    // The tools line is redrawn only when asked; the card follows the place at once.
    f.app->location.detect();
    // Index 0 is the first request the fake host recorded, so nothing may be fetched before
    // detect().
    f.host.replyBody(0, R"({"city":"London","latitude":51.5074,"longitude":-0.1278,"timezone":"Europe/London"})");
    EXPECT_EQ(card.qBearing(), "119°");
    EXPECT_EQ(card.qDist(), "4,794 km");
    EXPECT_EQ(card.qResult(), "12,574 km · bearing 45.5° from Houston, Texas");
}

TEST(Qiblah, APlaceThatIsNoPlaceShowsDashes)
{
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const double nan = std::nan("");
    EXPECT_EQ(qiblah::bearingText(qiblah::bearing(nan, 0)), "—");
    EXPECT_EQ(qiblah::distanceText(qiblah::distanceKm(nan, 0), en), "— km");
    // Finite but impossibly large, so testing for NaN alone would not be enough.
    EXPECT_EQ(qiblah::distanceText(1e300, en), "— km");
}
