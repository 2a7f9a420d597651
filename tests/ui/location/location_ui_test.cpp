// SPDX-License-Identifier: GPL-3.0-or-later
#include "uifixture.h"

using namespace noorvale;
using namespace noorvale::test;

// One fixture goes through a choice, an empty result and a failed detection. Requests are numbered
// in the order they are sent, 0, 1 and 2, and each reply names its index, so a step added or moved
// shifts the later indexes.
TEST(LocationBlock, SearchChooseAndDetectFromThePanel)
{
    UiFixture f;
    f.click("btnSettingsGear");
    EXPECT_EQ(f.prop("citySearch", "placeholderText"), "Search any city…");
    EXPECT_EQ(f.text("setLoc"), "Houston, Texas · America/Chicago");
    EXPECT_FALSE(f.shown("cityResults"));

    f.type("citySearch", "Leeds");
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
    // A reply with no "results" key counts as an answer without matches: the panel says so in the
    // list's message, not as an error.
    f.host.replyBody(1, R"({"generationtime_ms":0.3})");
    f.settle();
    EXPECT_EQ(f.text("cityMessage"), "No results");
    f.click("btnIpLocate");
    f.host.replyFailure(2);
    f.settle();
    EXPECT_EQ(f.text("toastText"), "Couldn't detect location");
}

// The list lies over the lines under the field: wherever a row is clicked, that row is chosen.
TEST(LocationBlock, AClickAnywhereOnARowChoosesThatRow)
{
    // Two rows share the name Leeds, so only the region tells which one was taken, and a click
    // that lands one row off is noticed.
    const QByteArray three = R"({"results":[
      {"name":"Leeds","admin1":"England","country":"United Kingdom","latitude":53.79648,"longitude":-1.54785,"timezone":"Europe/London"},
      {"name":"Leeds","admin1":"Alabama","country":"United States","latitude":33.54817,"longitude":-86.54443,"timezone":"America/Chicago"},
      {"name":"Leedstown","admin1":"Virginia","country":"United States","latitude":38.11,"longitude":-76.86,"timezone":"America/New_York"}]})";
    const char *expected[] = {"Leeds, England", "Leeds, Alabama", "Leedstown, Virginia"};
    UiFixture f;
    for (int row = 0; row < 3; ++row) {
        // Fractions of the row's width and height: the centre, two spots near opposite corners and
        // one close to the top edge, where a neighbour or an item underneath could take the click.
        for (const QPointF spot : {QPointF(0.5, 0.5), QPointF(0.05, 0.1), QPointF(0.95, 0.9), QPointF(0.5, 0.05)}) {
            f.app->shell.openView("settings");
            f.settle();
            f.type("citySearch", "Leeds");
            f.host.advance(300);
            // The fixture is shared by all twelve rounds, so the request of this round is the last
            // one in the list, not number 0.
            f.host.replyBody(f.host.requests.size() - 1, three);
            // The pending events are handled and a frame is then drawn, so that the rows lie in
            // their final places before their coordinates are read.
            f.settle();
            (void)f.window->grabWindow();
            QQuickItem *r = f.item(QStringLiteral("cityResult_%1").arg(row));
            ASSERT_NE(r, nullptr);
            // Counted after the search has been answered, so a rise can only come from the click
            // falling through to something that asks online.
            const std::size_t requests = f.host.requests.size();
            const QPointF at = r->mapToScene(QPointF(r->width() * spot.x(), r->height() * spot.y()));
            QTest::mouseClick(f.window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
            f.settle();
            EXPECT_EQ(f.stored().value("location").toObject().value("name"), expected[row])
                << "row " << row << " clicked at " << spot.x() << "," << spot.y();
            EXPECT_EQ(f.host.requests.size(), requests) << "no detection started";
            f.click("settingsClose");
        }
    }
}

TEST(LocationBlock, TheSettingsFollowTheRecordsOrderAndListsOpenInsideTheWindow)
{
    UiFixture f;
    // The height of 700 is the bottom limit that the open list is held to at the end of the test.
    f.window->resize(1024, 700);
    f.click("btnSettingsGear");
    (void)f.window->grabWindow();
    // Scene coordinates make items from different parents comparable; only their top edges are
    // compared.
    const auto top = [&](const char *name) { return f.item(name)->mapToScene(QPointF(0, 0)).y(); };
    EXPECT_LT(top("selLang"), top("citySearch"));
    EXPECT_LT(top("citySearch"), top("selMethod"));
    // Equal is allowed here, so the two selects may stand side by side in one line.
    EXPECT_LE(top("selMethod"), top("selMadhab"));
    EXPECT_LT(top("selMadhab"), top("set24h")) << "the clock format after the Asr rule";
    EXPECT_LT(top("set24h"), top("adj_fajr"));

    // The method list, opened low in a short window, stays inside it and keeps its last row.
    QQuickItem *method = f.item("selMethod");
    for (QQuickItem *p = method->parentItem(); p; p = p->parentItem())
        if (p->inherits("QQuickFlickable")) { // scrolled so the select sits mid-window: no room either way
            // Scrolling by this shift brings the select's top to 330, near the middle of 700. With
            // the select at 900 and contentY at 100, the shift is 570 and contentY becomes 670;
            // the maximum with 0 keeps the page from scrolling above its start.
            const qreal shift = method->mapToScene(QPointF(0, 0)).y() - 330;
            p->setProperty("contentY", std::max<qreal>(0, p->property("contentY").toReal() + shift));
            break;
        }
    f.settle();
    f.click(method);
    ASSERT_TRUE(f.popupOpen("selMethod"));
    (void)f.window->grabWindow();
    // The parent of the content item is the popup's own item, which includes the padding around
    // the list, so the whole frame is measured and not only the rows.
    auto *popupItem = f.popupOf("selMethod")->property("contentItem").value<QQuickItem *>()->parentItem();
    const QRectF r = popupItem->mapRectToScene(QRectF(0, 0, popupItem->width(), popupItem->height()));
    EXPECT_GE(r.top(), 0);
    EXPECT_LE(r.bottom(), 700) << "the list runs past the bottom of the window";
    f.key(Qt::Key_Escape);
}
