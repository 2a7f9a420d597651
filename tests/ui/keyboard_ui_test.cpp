/*
 * Presses keys in the window and checks where focus lands and what they changed: Tab must not
 * leave the agreement gate or an open view, and Escape must close one layer at a time. tabWalk
 * collects the focused item after each press, and the tests compare those items with a container
 * through UiFixture::inside. Each test builds its own UiFixture, so no focus or stored setting
 * carries over; the two gate tests start from the first-run state.
 */
#include "uifixture.h"

using namespace noorvale;
using namespace noorvale::test;

namespace {
// Where focus lands on each of `steps` Tab presses.
std::vector<QQuickItem *> tabWalk(UiFixture &f, int steps, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    std::vector<QQuickItem *> seen;
    for (int i = 0; i < steps; ++i) {
        // Qt reports Shift+Tab as Key_Backtab, so the key code has to change along with the
        // modifier.
        f.key(mods & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab, mods);
        seen.push_back(f.focused());
    }
    return seen;
}
} // namespace

TEST(Keyboard, TabCyclesInsideTheAgreementGate)
{
    UiFixture f(UiFixture::firstRun());
    QQuickItem *gate = f.item("eula");
    ASSERT_TRUE(gate);
    EXPECT_TRUE(UiFixture::inside(f.focused(), gate)) << "focus starts in the gate";
    // The backward walk starts wherever the twelve forward presses ended, so both directions are
    // tried from inside the gate.
    for (const auto mods : {Qt::NoModifier, Qt::ShiftModifier}) {
        for (QQuickItem *i : tabWalk(f, 12, mods))
            EXPECT_TRUE(UiFixture::inside(i, gate)) << (i ? i->objectName().toStdString() + " " + i->metaObject()->className() : "none");
    }
    // Ticking the box enables Accept; the walk comes after it because Tab passes over disabled
    // controls.
    f.click("eulaCheck");
    bool acceptReached = false;
    for (QQuickItem *i : tabWalk(f, 6)) {
        EXPECT_TRUE(UiFixture::inside(i, gate));
        acceptReached = acceptReached || i == f.item("eulaAccept");
    }
    EXPECT_TRUE(acceptReached) << "Accept, once enabled, is reachable";
}

TEST(Keyboard, NoKeyPressBehindTheGateChangesAnything)
{
    UiFixture f(UiFixture::firstRun());
    QQuickItem *decline = f.item("eulaDecline");
    // Every control Tab reaches gets Space, Return and the arrow keys, as a curious user would.
    for (int i = 0; i < 30; ++i) {
        f.key(Qt::Key_Tab);
        if (f.focused() == decline)
            continue;
        // On a drop-down this order would open the list, move in it and choose a row, so a change
        // made by a reachable control would show in the checks below.
        for (int k : {Qt::Key_Space, Qt::Key_Down, Qt::Key_Return, Qt::Key_Up, Qt::Key_Space, Qt::Key_Return})
            f.key(k);
        f.key(Qt::Key_Escape);
    }
    EXPECT_EQ(f.host.storage.count("nv"), 0u) << "nothing stored: " << f.host.storage["nv"].toStdString();
    EXPECT_EQ(f.host.pendingTimers(), 0u) << "nothing armed";
    EXPECT_TRUE(f.host.notifications.empty());
    EXPECT_TRUE(f.host.urls.empty()) << "no link opened";
    EXPECT_TRUE(f.host.commands.isEmpty());
    EXPECT_TRUE(f.app->schedule.seq().empty()) << "nothing computed";
    EXPECT_TRUE(f.shown("eula"));
}

TEST(Keyboard, TabStaysInsideAnOpenView)
{
    UiFixture f;
    f.click("btnSettingsGear");
    QQuickItem *panel = f.item("settings");
    EXPECT_TRUE(UiFixture::inside(f.focused(), panel)) << "focus moves into the view that opens";
    for (QQuickItem *i : tabWalk(f, 60))
        ASSERT_TRUE(UiFixture::inside(i, panel)) << (i ? i->objectName().toStdString() : "none");
    f.key(Qt::Key_Escape);
    EXPECT_FALSE(f.shown("settings"));
    EXPECT_EQ(f.focused(), f.item("btnSettingsGear")) << "focus returns to the opener";
}

TEST(Keyboard, EscapeClosesAnOpenDropDownFirstAndKeepsTheEdits)
{
    UiFixture f;
    f.click("btnSettingsGear");
    // An edit not yet saved: it is what an Escape that also closed the panel would lose.
    f.type("adj_asr", "7");
    f.click("selMethod");
    ASSERT_TRUE(f.popupOpen("selMethod"));
    f.key(Qt::Key_Escape);
    EXPECT_FALSE(f.popupOpen("selMethod"));
    EXPECT_TRUE(f.shown("settings")) << "one Escape closes one thing";
    EXPECT_EQ(f.text("adj_asr"), "7");
    f.click("settingsSave");
    EXPECT_EQ(f.stored().value("adjust").toObject().value("asr").toDouble(), 7);

    // A list opened over a view closes alone, and the view stays.
    f.click("nav_calendar");
    f.click("btnSettingsGear"); // (behind the view: refused)
    // Opened through the shell, since the button is covered, to get the panel on top of the
    // calendar.
    f.app->shell.openView("settings");
    f.settle();
    f.click("selMadhab");
    ASSERT_TRUE(f.popupOpen("selMadhab"));
    f.key(Qt::Key_Escape);
    EXPECT_FALSE(f.popupOpen("selMadhab"));
    EXPECT_TRUE(f.shown("settings"));
    EXPECT_TRUE(f.shown("calendarView"));
    f.key(Qt::Key_Escape);
    EXPECT_FALSE(f.shown("settings"));
    EXPECT_TRUE(f.shown("calendarView"));
}
