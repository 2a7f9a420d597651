// SPDX-License-Identifier: GPL-3.0-or-later
#include "uifixture.h"

#include <functional>
#include <set>

using namespace noorvale;
using namespace noorvale::test;

namespace {
// Where focus lands on each of `steps` Tab presses.
std::vector<QQuickItem *> tabWalk(UiFixture &f, int steps, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    std::vector<QQuickItem *> seen;
    for (int i = 0; i < steps; ++i) {
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, so the walk backwards has to send
        // that one.
        f.key(mods & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab, mods);
        // An entry is null when nothing has the focus; the tests' messages print such a stop as
        // "none".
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
    for (const auto mods : {Qt::NoModifier, Qt::ShiftModifier}) {
        // The backward walk starts where the forward one ended, so the gate's edge is tried from
        // both sides.
        for (QQuickItem *i : tabWalk(f, 12, mods))
            EXPECT_TRUE(UiFixture::inside(i, gate)) << (i ? i->objectName().toStdString() + " " + i->metaObject()->className() : "none");
    }
    // Accept can take the focus only once the box is ticked, so the gate is walked again with this
    // extra stop.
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
        // Decline is an answer the gate itself offers, so pressing it would test something other
        // than keys reaching the controls behind.
        if (f.focused() == decline)
            continue;
        for (int k : {Qt::Key_Space, Qt::Key_Down, Qt::Key_Return, Qt::Key_Up, Qt::Key_Space, Qt::Key_Return})
            f.key(k);
        // Escape closes views elsewhere but must not dismiss the gate, which has to be showing at
        // the end.
        f.key(Qt::Key_Escape);
    }
    // The [] in the message runs only when the check fails, so a passing test does not add the
    // key.
    EXPECT_EQ(f.host.storage.count("nv"), 0u) << "nothing stored: " << f.host.storage["nv"].toStdString();
    EXPECT_EQ(f.host.pendingTimers(), 0u) << "nothing armed";
    EXPECT_TRUE(f.host.notifications.empty());
    EXPECT_TRUE(f.host.urls.empty()) << "no link opened";
    EXPECT_TRUE(f.host.commands.isEmpty());
    EXPECT_TRUE(f.app->clock.timeline().entries().empty()) << "nothing computed";
    EXPECT_TRUE(f.shown("eula"));
}

TEST(Keyboard, TabStaysInsideAnOpenView)
{
    UiFixture f;
    f.click("btnSettingsGear");
    QQuickItem *panel = f.item("settings");
    EXPECT_TRUE(UiFixture::inside(f.focused(), panel)) << "focus moves into the view that opens";
    // Fatal at the first stop outside the panel, since the walk from there on would say nothing
    // about it.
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
    // An unsaved edit: it would be lost if Escape closed the panel along with the list.
    f.type("adj_asr", "7");
    f.click("selMethod");
    ASSERT_TRUE(f.popupOpen("selMethod"));
    f.key(Qt::Key_Escape);
    EXPECT_FALSE(f.popupOpen("selMethod"));
    EXPECT_TRUE(f.shown("settings")) << "one Escape closes one thing";
    EXPECT_EQ(f.text("adj_asr"), "7");
    // Saving afterwards shows that the edit was still live and not just left standing in the
    // field.
    f.click("settingsSave");
    EXPECT_EQ(f.stored().value("adjust").toObject().value("asr").toDouble(), 7);

    // A list opened over a view closes alone, and the view stays.
    f.click("nav_calendar");
    f.click("btnSettingsGear"); // (behind the view: refused)
    // Opened through the shell, because the open calendar keeps clicks from the gear. This puts
    // settings on top of another view.
    f.app->shell.openView("settings");
    f.settle();
    f.click("selMadhab");
    ASSERT_TRUE(f.popupOpen("selMadhab"));
    f.key(Qt::Key_Escape);
    EXPECT_FALSE(f.popupOpen("selMadhab"));
    EXPECT_TRUE(f.shown("settings"));
    EXPECT_TRUE(f.shown("calendarView"));
    // With the list gone, the next Escape closes the top view only.
    f.key(Qt::Key_Escape);
    EXPECT_FALSE(f.shown("settings"));
    EXPECT_TRUE(f.shown("calendarView"));
}

namespace {
// The ring drawn for a focused control: its own, or that of the control it belongs to.
QQuickItem *ringOf(QQuickItem *focused)
{
    // Climbs from the focused item, since the focus can sit on an inner part while the ring
    // belongs to the control around it. A null focus gives no ring.
    for (QQuickItem *c = focused; c; c = c->parentItem()) {
        QList<QQuickItem *> stack{c};
        while (!stack.isEmpty()) {
            QQuickItem *i = stack.takeLast();
            // isVisible() also takes hidden parents into account, so a ring that exists but is not
            // showing does not count.
            if (i->objectName() == "focusRing" && i->isVisible())
                return i;
            // A visualFocus property marks an item as a control. The search enters the one it
            // started from but no control nested in it, or a neighbour's ring could pass for this
            // one's.
            if (i == c || !i->property("visualFocus").isValid()) // not into other controls
                stack.append(i->childItems());
        }
        // The climb ends at the nearest control; rings further up would belong to something else.
        if (c->property("visualFocus").isValid())
            break;
    }
    return nullptr;
}

// Which of the frame's four regions holds an item, in the order they are read.
int region(UiFixture &f, QQuickItem *i)
{
    // The order of this list is the reading order that the Tab test compares against.
    const char *regions[] = {"topBar", "sidebar", "mainColumn", "rightColumn"};
    for (int r = 0; r < 4; ++r)
        if (UiFixture::inside(i, f.item(regions[r])))
            return r;
    // Outside all four regions. The order check begins at 0, so a stop out here fails it.
    return -1;
}
} // namespace

TEST(Keyboard, EveryStopOfTabShowsARingAndFollowsTheReadingOrder)
{
    for (const char *lang : {"en", "ar"}) {
        const bool rtl = QByteArray(lang) == "ar";
        for (const char *theme : {"dark", "green", "light"}) {
            SCOPED_TRACE(std::string(lang) + " " + theme);
            UiFixture f({{"eula", true}, {"lang", lang}, {"theme", theme}});
            f.window->resize(1280, 1400); // everything on screen at once
            (void)f.window->grabWindow();
            struct Stop
            {
                // The ring is looked up while its item has the focus and kept with it, because by
                // the time the stops are checked the focus has moved on.
                QQuickItem *item;
                QQuickItem *ring;
            };
            std::vector<Stop> stops;
            for (int i = 0; i < 80; ++i) {
                f.key(Qt::Key_Tab);
                QQuickItem *now = f.focused();
                // The round is complete when the first stop comes up again, and it is not recorded
                // twice. The limit of 80 ends a walk that never returns.
                if (!stops.empty() && now == stops.front().item)
                    break; // round once
                stops.push_back({now, ringOf(now)});
            }
            std::set<QString> seen;
            for (const Stop &s : stops)
                seen.insert(s.item->objectName());
            for (const char *must : {"locBtn", "btnSettingsGear", "nav_dashboard", "nav_settings", "supportBtn",
                                     "methodLabel", "madhabLabel", "btnOpenCalendar", "btnExitApp"})
                EXPECT_TRUE(seen.count(must)) << must << " is reached by Tab";

            int lastRegion = 0;
            QRectF last;
            for (const Stop &stop : stops) {
                QQuickItem *s = stop.item;
                EXPECT_NE(stop.ring, nullptr) << s->objectName().toStdString() << " shows no focus ring";
                if (stop.ring) {
                    // border is a grouped property, an object of its own, so its colour takes a
                    // second lookup.
                    const QColor c = stop.ring->property("border").value<QObject *>()->property("color").value<QColor>();
                    // The light theme has a darker ring; dark and green share one colour.
                    EXPECT_EQ(c, QColor(QByteArray(theme) == "light" ? "#9c4708" : "#fbbf24"));
                }
                const int r = region(f, s);
                EXPECT_GE(r, lastRegion) << s->objectName().toStdString() << " comes after a later region";
                const QRectF rect = s->mapRectToScene(QRectF(0, 0, s->width(), s->height()));
                // Positions are compared only within a region: a new region may begin higher up,
                // and the first stop has nothing before it.
                if (r == lastRegion && !last.isNull()) {
                    // On a lower line when its centre is below the previous item's bottom edge,
                    // with 2 pixels of slack.
                    const bool nextLine = rect.center().y() > last.bottom() - 2;
                    // Items on one line may differ in height: for heights of 40 and 24 the centres
                    // may be up to 24 / 2 + 4 = 16 pixels apart.
                    const bool sameLine = std::abs(rect.center().y() - last.center().y()) < std::min(rect.height(), last.height()) / 2 + 4;
                    // Onward means to the right in English and to the left in Arabic.
                    const bool onward = rtl ? rect.center().x() < last.center().x() : rect.center().x() > last.center().x();
                    EXPECT_TRUE(nextLine || (sameLine && onward))
                        << s->objectName().toStdString() << " at " << rect.x() << "," << rect.y() << " after " << last.x() << "," << last.y();
                }
                lastRegion = r;
                last = rect;
            }

            // And every control of the settings panel.
            f.app->shell.openView("settings");
            f.settle();
            QQuickItem *first = nullptr;
            bool round = false;
            for (int i = 0; i < 160; ++i) {
                f.key(Qt::Key_Tab);
                QQuickItem *now = f.focused();
                // Only a return to the first stop ends the walk as a full round; running out of
                // the 160 presses leaves it false and fails below.
                if (now == first) {
                    round = true;
                    break;
                }
                // The first press sets the mark, so the item focused when the panel opened is not
                // taken for the start.
                first = first ? first : now;
                EXPECT_NE(ringOf(now), nullptr) << now->objectName().toStdString() << " "
                                                << now->metaObject()->className() << " shows no focus ring";
            }
            EXPECT_TRUE(round) << "Tab comes back to the first control: every one was reached";
        }
    }
}

TEST(Keyboard, TheCompanionViewsKeepTabInsideAndShowARingAtEveryStop)
{
    UiFixture f;
    // The Ramadan view is a countdown: its ✕ is its one stop.
    struct Case { const char *nav; std::size_t stops; };
    // The numbers are lower bounds: a view may gain controls without breaking the test.
    for (const auto &[nav, minStops] : {Case{"tasbih", 5}, Case{"dua", 5}, Case{"prayers", 5}, Case{"guides", 5},
                                        Case{"calendar", 5}, Case{"ramadan", 1}, Case{"tools", 5}}) {
        SCOPED_TRACE(nav);
        f.click(QStringLiteral("nav_") + nav);
        // The view's name is asked of the shell because it does not follow from the button's:
        // nav_calendar opens calendarView.
        const QString view = f.app->shell.topView();
        QQuickItem *layer = f.item(view);
        ASSERT_NE(layer, nullptr);
        (void)f.window->grabWindow();
        // A set, because 45 presses can go round a view several times and each control should
        // count once.
        std::set<QQuickItem *> stops;
        for (int step = 0; step < 45; ++step) {
            f.key(Qt::Key_Tab);
            QQuickItem *i = f.focused();
            ASSERT_TRUE(UiFixture::inside(i, layer)) << (i ? i->objectName().toStdString() : "none") << " outside " << view.toStdString();
            EXPECT_NE(ringOf(i), nullptr) << i->objectName().toStdString() << " " << i->metaObject()->className() << " shows no focus ring";
            stops.insert(i);
        }
        EXPECT_GE(stops.size(), minStops) << "the chips and buttons are reached by Tab";
        // Closed before the next round, since an open view would refuse the click on the sidebar.
        f.key(Qt::Key_Escape);
        EXPECT_FALSE(f.shown(view));
    }
}

namespace {
// Brings a control into view and gives it the focus as Tab would, then makes sure it took it. It
// returns void because gtest's fatal checks need that; a failure leaves this helper only, and the
// calling test runs on.
void focusByKeyboard(UiFixture &f, const QString &objectName)
{
    QQuickItem *i = f.item(objectName);
    ASSERT_NE(i, nullptr);
    f.ensureVisible(i);
    i->forceActiveFocus(Qt::TabFocusReason);
    f.settle();
    ASSERT_EQ(f.focused(), i) << objectName.toStdString();
}
} // namespace

// Return and the keypad's Enter press what has the focus, as Space does: a keyboard user's first
// action (Accept) and every button, link, chip, bell and sidebar entry after it.
TEST(Keyboard, ReturnAndEnterPressTheFocusedControl)
{
    UiFixture gate(UiFixture::firstRun());
    // The keys below go to whatever has the focus, so the box must have it from the start.
    ASSERT_EQ(gate.focused(), gate.item("eulaCheck"));
    gate.key(Qt::Key_Return);
    EXPECT_TRUE(gate.app->gate.checked()) << "Return ticks the agreement's box";
    focusByKeyboard(gate, "eulaAccept");
    gate.key(Qt::Key_Enter);
    EXPECT_FALSE(gate.shown("eula")) << "keypad Enter accepts";
    EXPECT_TRUE(gate.stored().value("eula").toBool());

    struct Case
    {
        const char *control;
        int key;
        // Asks whether the control's effect has happened. It runs before the key too, where it
        // must be false, so an effect that was already there cannot pass.
        std::function<bool(UiFixture &)> pressed;
    };
    const Case cases[] = {
        {"nav_calendar", Qt::Key_Return, [](UiFixture &f) { return f.app->shell.isOpen("calendarView"); }},
        {"btnOpenCalendar", Qt::Key_Enter, [](UiFixture &f) { return f.app->shell.isOpen("calendarView"); }},
        {"btnSettingsGear", Qt::Key_Return, [](UiFixture &f) { return f.app->shell.isOpen("settings"); }},
        {"bellToggle", Qt::Key_Return, [](UiFixture &f) { return !f.card("fajr").value("enabled").toBool(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        // A new fixture for each case, so a view opened by one key press does not cover the next
        // control.
        UiFixture f;
        // The bell's name is looked up within Fajr's card, because the check asks about that card
        // alone.
        QQuickItem *target = QByteArray(c.control) == "bellToggle"
                                 ? qobject_cast<QQuickItem *>(f.findIn("card_fajr", "bellToggle"))
                                 : f.item(c.control);
        ASSERT_NE(target, nullptr);
        target->forceActiveFocus(Qt::TabFocusReason);
        f.settle();
        ASSERT_FALSE(c.pressed(f));
        f.key(c.key);
        EXPECT_TRUE(c.pressed(f));
    }

    // In the settings panel: a voice chip, the "detect from network" link; Tools' tab, a dhikr chip.
    UiFixture f;
    f.app->shell.openView("settings");
    f.settle();
    focusByKeyboard(f, "reciter_mustafa");
    f.key(Qt::Key_Return);
    EXPECT_EQ(f.app->settings.reciter(), "mustafa");
    focusByKeyboard(f, "btnIpLocate");
    f.key(Qt::Key_Enter);
    // This shows only that the request has begun; no answer is waited for.
    EXPECT_TRUE(f.app->location.detecting()) << "the link asks the network";
    // Closed first, so that the dhikr chips are tried with only their own view open.
    f.app->shell.closeView("settings");
    f.app->shell.openView("tasbihView");
    f.settle();
    focusByKeyboard(f, "dhikrChip_allahuakbar");
    f.key(Qt::Key_Return);
    EXPECT_EQ(f.app->tasbih.phrase(), "allahuakbar");
}

TEST(Keyboard, ReturnInATextFieldKeepsItsMeaning)
{
    UiFixture f;
    f.app->shell.openView("settings");
    f.settle();
    f.type("adj_asr", "7");
    // Typing left the focus in the field, so both keys arrive there and must neither change the
    // text nor trigger Save.
    f.key(Qt::Key_Return);
    f.key(Qt::Key_Enter);
    EXPECT_EQ(f.text("adj_asr"), "7");
    EXPECT_TRUE(f.shown("settings")) << "no button behind the field was pressed";
    // The missing key is the proof here; a value of 0 could also have been written by a save.
    EXPECT_FALSE(f.stored().value("adjust").toObject().contains("asr")) << "nothing saved";
}

// The agreement's text keeps the reader's place when Tab moves into it and out again.
TEST(Keyboard, TabIntoTheAgreementTextKeepsItsScrollPosition)
{
    UiFixture f(UiFixture::firstRun());
    // A small window makes the text longer than its view; the check on the scroll range below
    // confirms it.
    f.window->resize(1024, 700);
    (void)f.window->grabWindow();
    QQuickItem *text = f.item("eulaText");
    ASSERT_NE(text, nullptr);
    QQuickItem *view = text->parentItem();
    // Qt has no public C++ class for a Flickable, so the scrolling parent is found by its class
    // name.
    while (view && !view->inherits("QQuickFlickable"))
        view = view->parentItem();
    ASSERT_NE(view, nullptr);
    // The furthest the view can scroll: the height of its content less its own.
    const qreal end = view->property("contentHeight").toReal() - view->height();
    ASSERT_GT(end, 200) << "the text scrolls";
    // A place between the top and the end, which is more than 200 away, so a jump in either
    // direction shows.
    view->setProperty("contentY", 120);
    bool reached = false;
    for (int i = 0; i < 6 && !reached; ++i) {
        f.key(Qt::Key_Tab);
        reached = f.focused() == text;
        // Checked after each press, because a stop on the way to the text could move the view as
        // well.
        EXPECT_EQ(view->property("contentY").toReal(), 120) << "after Tab " << i + 1;
    }
    EXPECT_TRUE(reached) << "Tab reaches the text";
    f.key(Qt::Key_Tab);
    EXPECT_EQ(view->property("contentY").toReal(), 120) << "and leaving it";
}

// Scrolled to its end (Save), the panel stays at its end when what it holds grows: here the
// text size chosen at its foot.
TEST(Keyboard, SaveStaysWhollyInViewWhenThePanelGrowsAboveIt)
{
    UiFixture f;
    f.app->shell.openView("settings");
    (void)f.window->grabWindow();
    QQuickItem *save = f.item("settingsSave");
    QQuickItem *view = save->parentItem();
    while (view && !view->inherits("QQuickFlickable"))
        view = view->parentItem();
    ASSERT_NE(view, nullptr);
    // Both boxes are taken in scene coordinates, so scrolling counts and a button cut off at the
    // edge is not wholly in view.
    const auto wholly = [&] {
        const QRectF s = save->mapRectToScene(QRectF(0, 0, save->width(), save->height()));
        const QRectF v = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
        return v.contains(s);
    };
    view->setProperty("contentY", view->property("contentHeight").toReal() - view->height()); // the user scrolled down
    f.settle();
    // Save must be in view before the size changes, or the checks after it would prove nothing.
    ASSERT_TRUE(wholly());
    // The sizes go up and then back down to 100, so the view has to follow its end when the
    // content shrinks too.
    for (const int percent : {130, 150, 100}) {
        f.app->shell.setTextSize(percent);
        // Drawing and settling are repeated because one change of layout can set off another, and
        // the position is read only after these rounds.
        for (int i = 0; i < 3; ++i)
            (void)f.window->grabWindow(), f.settle();
        EXPECT_TRUE(wholly()) << percent << " %: Save at " << save->mapToScene(QPointF(0, 0)).y()
                              << ", the view ends at " << view->mapToScene(QPointF(0, view->height())).y();
    }
}
