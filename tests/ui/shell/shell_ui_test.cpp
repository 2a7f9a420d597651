// SPDX-License-Identifier: GPL-3.0-or-later
#include "uifixture.h"
#include <QPointer>
#include <QSignalSpy>

#include <tuple>

using namespace noorvale;
using namespace noorvale::test;

// One fixture goes through three states in turn: blocked, accepted, restarted. The order matters,
// since each part reads what the one before it left behind, down to the restart, which finds the
// agreement stored by the click on Accept.
TEST(AgreementGate, FirstStartWaitsAtTheGateThenAcceptingFillsTheDashboard)
{
    UiFixture f(UiFixture::firstRun());
    EXPECT_TRUE(f.shown("eula"));
    EXPECT_TRUE(f.text("eulaText").contains("NO WARRANTY", Qt::CaseInsensitive));
    EXPECT_EQ(f.prop("clock", "text"), "--:--");
    EXPECT_EQ(f.prop("countdown", "text"), "00:00:00");
    // The placeholders above are only text. The empty timeline shows that no times were computed
    // at all, and the timer count below that nothing was scheduled either.
    EXPECT_TRUE(f.app->clock.timeline().entries().empty());
    EXPECT_EQ(f.host.pendingTimers(), 0u) << "nothing runs behind the gate";
    EXPECT_FALSE(f.prop("eulaAccept", "enabled").toBool());

    f.key(Qt::Key_Escape);
    EXPECT_TRUE(f.shown("eula")) << "Escape never dismisses the gate";
    f.click("eulaAccept");
    EXPECT_TRUE(f.shown("eula")) << "Accept is disabled until the box is ticked";

    // Tick, untick, tick: the button has to follow the box both ways, so a button that stays
    // enabled once it has been enabled fails here. The box must end ticked for the click on Accept
    // below to work.
    f.click("eulaCheck");
    EXPECT_TRUE(f.prop("eulaAccept", "enabled").toBool());
    f.click("eulaCheck");
    EXPECT_FALSE(f.prop("eulaAccept", "enabled").toBool());
    f.click("eulaCheck");
    f.click("eulaAccept");

    EXPECT_FALSE(f.shown("eula"));
    EXPECT_EQ(f.stored().value("eula"), true);
    // The fixture's clock stands at noon, before the 1:24 PM of the Dhuhr card, so Dhuhr is the
    // next prayer.
    EXPECT_EQ(f.prop("clock", "text"), "12:00:00 PM");
    EXPECT_EQ(f.prop("nextName", "text"), "Dhuhr");
    EXPECT_EQ(f.card("dhuhr").value("time"), "1:24 PM");

    f.restart();
    EXPECT_FALSE(f.shown("eula")) << "the next start shows no gate";
    EXPECT_EQ(f.prop("nextName", "text"), "Dhuhr");
}

TEST(AgreementGate, DeclineQuitsAndStoresNothing)
{
    UiFixture f(UiFixture::firstRun());
    f.click("eulaDecline");
    EXPECT_EQ(f.host.commands, QStringList{"quit_app"});
    // The whole stored record must be absent. A record holding a false "eula" would fail as well.
    EXPECT_EQ(f.host.storage.count("nv"), 0u);
}

TEST(AgreementGate, UnreadableTextStillLetsTheUserAccept)
{
    UiFixture f(UiFixture::firstRun());
    // The fixture has already started once with its assets in place, so emptying them takes effect
    // only through the restart, which reads the text again and finds none. The host outlives that
    // restart.
    f.host.assets.clear();
    f.restart();
    EXPECT_EQ(f.text("eulaText"), "License text unavailable.");
    f.click("eulaCheck");
    f.click("eulaAccept");
    EXPECT_FALSE(f.shown("eula"));
}

TEST(Views, EscapeClosesOneViewAtATimeInItsOrder)
{
    UiFixture f;
    f.click("btnSettingsGear");
    // The calendar is opened after the settings panel, yet the first Escape below closes the
    // panel. The order of closing is therefore fixed by view and does not follow the order of
    // opening.
    f.app->shell.openView("calendarView"); // opened behind the panel, as from the keyboard
    EXPECT_TRUE(f.shown("calendarView"));
    EXPECT_TRUE(f.shown("settings"));
    f.key(Qt::Key_Escape);
    EXPECT_FALSE(f.shown("settings"));
    EXPECT_TRUE(f.shown("calendarView"));
    f.key(Qt::Key_Escape);
    EXPECT_FALSE(f.shown("calendarView"));
    f.key(Qt::Key_Escape); // nothing open: nothing happens
    EXPECT_FALSE(f.shown("settings"));

    // Every view opens from its navigation item and closes with its ✕.
    const std::pair<const char *, const char *> views[] = {
        {"dua", "duaClose"}, {"prayers", "prayersClose"}, {"ramadan", "ramadanClose"}, {"calendar", "calClose"},
        {"tasbih", "tasbihClose"}, {"tools", "toolsClose"}, {"guides", "guidesClose"}, {"settings", "settingsClose"}};
    for (const auto &[nav, close] : views) {
        f.click(QStringLiteral("nav_") + nav);
        // Counting the open views, instead of asking for this one alone, also catches a view left
        // open beside it. Each turn of the loop ends with none open, which the next turn relies
        // on.
        EXPECT_EQ(f.app->shell.views().values().count(true), 1) << nav;
        EXPECT_TRUE(f.app->shell.anyViewOpen()) << nav;
        f.click(close);
        EXPECT_EQ(f.app->shell.views().values().count(true), 0) << close;
        EXPECT_FALSE(f.app->shell.anyViewOpen()) << close;
    }
}

// What a closed view made goes with it: its objects, and the component of its loader, which would
// otherwise keep the view's compiled types in the engine for good.
TEST(Views, AClosedViewIsGivenBackWholeAndOpensAgainAsBefore)
{
    UiFixture f;
    // Finds a loader by its viewId among the direct children of "views", and gives null when none
    // matches. The caller has to assert on the result before reading properties through it.
    const auto loaderOf = [&f](const char *viewId) -> QQuickItem * {
        for (QQuickItem *i : f.item("views")->childItems())
            if (i->property("viewId").toString() == QLatin1String(viewId))
                return i;
        return nullptr;
    };
    for (const auto &[nav, viewId, close] : {std::tuple{"settings", "settings", "settingsClose"},
                                             std::tuple{"dua", "duaView", "duaClose"}}) {
        QQuickItem *loader = loaderOf(viewId);
        ASSERT_NE(loader, nullptr) << viewId;
        EXPECT_EQ(loader->property("item").value<QObject *>(), nullptr) << "made before it opens: " << viewId;
        f.click(QStringLiteral("nav_") + nav);
        // A QPointer turns null when its object is destroyed, which is what the check after
        // closing reads. A plain pointer would keep its old address and tell nothing.
        const QPointer<QObject> view = loader->property("item").value<QObject *>();
        ASSERT_TRUE(view) << viewId;
        EXPECT_TRUE(f.shown(QString::fromLatin1(viewId)));
        f.click(close);
        // An object released with deleteLater() lives until its DeferredDelete event is delivered.
        // Sending those events now, for all receivers, makes the check below independent of when
        // the event loop would get to them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(view) << "kept after closing: " << viewId;
        EXPECT_TRUE(loader->property("source").toUrl().isEmpty()) << viewId;
        f.click(QStringLiteral("nav_") + nav);
        EXPECT_TRUE(f.shown(QString::fromLatin1(viewId))) << "opens again: " << viewId;
        f.click(close);
    }
}

TEST(Views, TheNavigationMarkStaysOnSettingsAfterThePanelCloses)
{
    UiFixture f;
    EXPECT_EQ(f.app->shell.navActive(), "dashboard");
    f.click("nav_settings");
    EXPECT_TRUE(f.shown("settings"));
    f.click("settingsClose");
    EXPECT_FALSE(f.shown("settings"));
    // The mark records the navigation item last chosen, not the view that is open, so closing the
    // panel leaves it where it was until another item is clicked.
    EXPECT_EQ(f.app->shell.navActive(), "settings");
    f.click("locBtn"); // opening from the title bar does not move the mark
    f.click("settingsClose");
    f.click("nav_dashboard");
    EXPECT_EQ(f.app->shell.navActive(), "dashboard");
}

TEST(Themes, AnUnknownStoredThemeShowsTheDarkLookWithNoSwatchMarked)
{
    UiFixture f({{"eula", true}, {"theme", "blue"}});
    EXPECT_EQ(f.window->color(), QColor("#070d16"));
    f.click("btnSettingsGear");
    // The dark swatch is in the list on purpose: the window has the dark colour, but the mark
    // follows the stored id, and "blue" matches no swatch.
    for (const char *t : {"dark", "green", "light"})
        EXPECT_FALSE(f.prop(QStringLiteral("themeSwatch_") + t, "active").toBool()) << t;

    f.click("themeSwatch_light");
    EXPECT_TRUE(f.prop("themeSwatch_light", "active").toBool());
    // QColor takes the hue as a fraction of the circle, hence 42 / 360. Its comparison also covers
    // the colour model, so the expected value has to be built as HSL: the same shade given as RGB
    // would not be equal.
    EXPECT_EQ(f.window->color(), QColor::fromHslF(42.0f / 360, 0.39f, 0.94f));
    f.click("themeSwatch_green");
    EXPECT_EQ(f.window->color(), QColor("#03150f"));
    EXPECT_EQ(f.stored().value("theme"), "green");
}

TEST(Toast, NewestMessageWinsAndHides2400msAfterIt)
{
    UiFixture f;
    f.app->toast.show("first");
    // On the host's clock "first" is shown at 0 ms and would hide at 2400; "second" is shown at
    // 1000 and is due to hide at 3400. Advancing by 2399 reaches 3399, well past the first
    // deadline, so a timer left over from "first" would be noticed. One more millisecond hides the
    // toast.
    f.host.advance(1000);
    f.app->toast.show("second");
    f.settle();
    EXPECT_EQ(f.text("toastText"), "second");
    f.host.advance(2399);
    EXPECT_TRUE(f.app->toast.shown());
    f.host.advance(1);
    EXPECT_FALSE(f.app->toast.shown());
}

TEST(Dashboard, TheGridShowsItsCardsWithNamesTimesAndVoices)
{
    UiFixture f({{"eula", true}, {"reciterPer", QJsonObject{{"isha", "beep"}}}});
    QQuickItem *fajr = f.item("card_fajr");
    ASSERT_NE(fajr, nullptr);
    // Names such as "perRec" occur in several cards, so each lookup starts from its own card. Only
    // Isha has a stored voice here; Fajr shows the default one.
    EXPECT_EQ(f.findIn("card_fajr", "time")->property("text"), "5:04 AM");
    EXPECT_EQ(f.findIn("card_fajr", "perRec")->property("displayText"), "Adhan — Voice 1");
    EXPECT_EQ(f.findIn("card_isha", "perRec")->property("displayText"), "Beep");
    EXPECT_FALSE(f.findIn("card_sunrise", "perRec")->property("visible").toBool());
    EXPECT_TRUE(f.findIn("card_dhuhr", "badge")->property("visible").toBool());
    EXPECT_EQ(f.prop("methodLabel", "displayText"), "ISNA");
    EXPECT_EQ(f.prop("madhabLabel", "displayText"), "Standard");

    f.click(qobject_cast<QQuickItem *>(f.findIn("card_asr", "bellToggle")));
    EXPECT_EQ(f.stored().value("prayerEnabled").toObject().value("asr"), false);
    EXPECT_EQ(f.text("toastText"), "Asr muted");
}

TEST(Dashboard, ExitAsksFirstInTheCurrentLanguage)
{
    UiFixture f({{"eula", true}, {"lang", "fr"}});
    // The answer has to be queued before the click that asks for it. With "no" the question is
    // still recorded, but no command reaches the host.
    f.host.confirmAnswers = {false};
    f.click("btnExitApp");
    EXPECT_TRUE(f.host.commands.isEmpty());
    ASSERT_EQ(f.host.confirmTexts.size(), 1);
    EXPECT_EQ(f.host.confirmTexts.first(), f.app->i18n.t("exitAppConfirm"));
    EXPECT_EQ(f.host.confirmButtons.first(), "OK|Annuler") << "the buttons speak the language too";
    // The comparison with t() above would also hold if the translation fell back to English, so
    // the English sentence is ruled out separately.
    EXPECT_NE(f.host.confirmTexts.first(), "Quit Noorvale? Prayer reminders will stop until you reopen it.");
    f.host.confirmAnswers = {true};
    f.click("btnExitApp");
    EXPECT_EQ(f.host.commands, QStringList{"quit_app"});
    f.click("btnMinimize");
    EXPECT_EQ(f.host.commands.last(), "minimize_window");
}

TEST(Dashboard, ReChoosingTheValueASelectShowsChangesNothing)
{
    UiFixture f;
    // The count and the spy are taken after the fixture has started, so that writes and
    // computations of the start itself do not enter the comparison.
    const int writes = f.host.writes;
    QSignalSpy computed(&f.app->clock, &Clock::computed);

    f.choose("methodLabel", "ISNA");
    f.choose("madhabLabel", "Standard");
    // choose() finds a select by its object name, and "perRec" is shared between cards. Fajr's
    // select gets a name of its own, and every later step has to use that one.
    QQuickItem *fajrVoice = qobject_cast<QQuickItem *>(f.findIn("card_fajr", "perRec"));
    ASSERT_NE(fajrVoice, nullptr);
    fajrVoice->setObjectName("fajrVoice"); // to open it by name
    f.choose("fajrVoice", "Adhan — Voice 1");

    EXPECT_EQ(f.host.writes, writes) << "nothing saved";
    EXPECT_EQ(computed.count(), 0) << "nothing recomputed";
    // Storing the voice already shown would look the same today, but would tie Fajr to it when the
    // default voice is changed later.
    EXPECT_FALSE(f.stored().value("reciterPer").toObject().contains("fajr")) << "Fajr still follows the default voice";

    // A real change still acts.
    f.choose("fajrVoice", "Beep");
    EXPECT_EQ(f.stored().value("reciterPer").toObject().value("fajr"), "beep");
    f.choose("methodLabel", "Muslim World League");
    EXPECT_EQ(f.stored().value("method"), "mwl");
    // One computation for two real changes: the new method recomputes the times, the new voice
    // does not.
    EXPECT_EQ(computed.count(), 1);
}

TEST(Dashboard, IdsThatAreNotInTheirTablesAreRefused)
{
    UiFixture f;
    const int writes = f.host.writes;
    f.app->dashboard.selectMethod("");
    f.app->dashboard.selectMethod("nope");
    f.app->dashboard.selectMadhab("");
    // The stored id is "hanafi" in lower case, so this also shows that ids are matched with regard
    // to case. Further down, "sunrise" is a real card, but one without a voice.
    f.app->dashboard.selectMadhab("Hanafi");
    f.app->dashboard.selectPrayerReciter("fajr", "");
    f.app->dashboard.selectPrayerReciter("sunrise", "beep");
    f.app->dashboard.selectPrayerReciter("nope", "beep");
    f.app->player.selectReciter("");
    f.app->player.selectReciter("../x");
    EXPECT_EQ(f.host.writes, writes);
    EXPECT_FALSE(f.stored().contains("method"));
    EXPECT_EQ(f.app->settings.reciter(), "yahya");
}

TEST(Dashboard, TheQuickSelectorsShowTheirValuesWholeOnEveryStart)
{
    for (const char *lang : {"en", "fr", "id", "tr", "ms", "fa", "bn"}) {
        UiFixture f({{"eula", true}, {"lang", lang}, {"madhab", "hanafi"}});
        for (int run = 0; run < 2; ++run) { // the first start and a later one
            (void)f.window->grabWindow();
            for (const char *name : {"methodLabel", "madhabLabel"}) {
                auto *combo = f.item(name);
                ASSERT_NE(combo, nullptr);
                auto *shown = combo->property("contentItem").value<QQuickItem *>();
                ASSERT_NE(shown, nullptr);
                EXPECT_FALSE(shown->property("truncated").toBool()) << lang << " " << name << " run " << run;
                const qreal room = shown->width() - shown->property("leftPadding").toReal()
                                   - shown->property("rightPadding").toReal();
                // A text can run past its room without being marked as truncated, so its width is
                // measured too, with half a pixel allowed for rounding. The check for an empty
                // text follows because an empty label would pass both.
                EXPECT_GE(room + 0.5, shown->property("contentWidth").toReal()) << lang << " " << name;
                EXPECT_FALSE(shown->property("text").toString().isEmpty());
            }
            f.restart();
        }
    }
}

// "Umm al-Qura, Makkah" was cut to "Umm al-Qura, Ma…" at 1280 and 1600 px: the label is shortened
// only before " (" (ISNA, Diyanet), and the select is as wide as the label, on a line of its own
// under the heading where both do not fit.
TEST(Dashboard, TheMethodSelectShowsEveryMethodWholeAtEveryWidthAndTextSize)
{
    for (const int percent : {100, 150}) {
        UiFixture f({{"eula", true}, {"textSize", percent}});
        // The methods come from the application's own table, so one added there is covered without
        // a change here.
        for (const QVariant &option : f.app->dashboard.methodOptions()) {
            const QString id = option.toMap().value("id").toString();
            f.app->dashboard.selectMethod(id);
            for (const int width : {1024, 1280, 1600}) {
                f.window->resize(width, 820);
                // A new width or label resizes texts, and the layouts around them follow a frame
                // later, so one round of drawing and settling could measure sizes that are not
                // final.
                for (int i = 0; i < 3; ++i)
                    (void)f.window->grabWindow(), f.settle();
                QQuickItem *select = f.item("methodLabel");
                auto *shown = select->property("contentItem").value<QQuickItem *>();
                ASSERT_NE(shown, nullptr);
                EXPECT_EQ(shown->property("text").toString(), option.toMap().value("label").toString()) << id.toStdString();
                // Whole wherever the line under the heading has room for it (all but the longest
                // label at 1024 px and 150 %, which then takes the whole line).
                QQuickItem *selectors = f.item("quickSelectors");
                // The room is the parent's width less everything in the row that is not the
                // select. With a parent of 600, a row of 400 and a select of 250, the rest takes
                // 150 and leaves 450.
                const qreal room = selectors->parentItem()->width() - (selectors->width() - select->width());
                if (select->implicitWidth() <= room)
                    EXPECT_FALSE(shown->property("truncated").toBool()) << id.toStdString() << " at " << width << " px, " << percent << " %";
                else
                    EXPECT_NEAR(select->width(), room, 1) << id.toStdString() << " at " << width << " px, " << percent << " %";
                // This line and the next do not use the computed room, which a parent that came
                // out too narrow would shrink along with the select. Together they allow a cut
                // label only at 1024 px with 150 % text.
                EXPECT_TRUE(percent == 150 || width > 1024 || !shown->property("truncated").toBool()) << id.toStdString();
                EXPECT_TRUE(width == 1024 || !shown->property("truncated").toBool()) << id.toStdString();
                const QRectF heading = f.item("todaysPrayers")->mapRectToScene(QRectF(0, 0, f.item("todaysPrayers")->width(), f.item("todaysPrayers")->height()));
                const QRectF line = selectors->mapRectToScene(QRectF(0, 0, selectors->width(), selectors->height()));
                EXPECT_FALSE(heading.intersects(line)) << id.toStdString() << " at " << width << " px, " << percent << " %";
            }
        }
    }
}

TEST(Dashboard, TheDashboardItemScrollsTheClockToTheTop)
{
    UiFixture f;
    // A minimum height above 450 would keep the window from shrinking that far, so it is lowered
    // before the resize.
    f.window->setMinimumHeight(400);
    f.window->resize(1024, 450); // short enough for the middle column to scroll past the clock
    f.settle();
    (void)f.window->grabWindow();
    f.settle();
    (void)f.window->grabWindow();
    auto *column = f.item("mainColumn");
    const qreal most = column->property("contentHeight").toReal() - column->height();
    // Without a real distance to scroll, the clock could be near the top from the start and the
    // test would prove nothing.
    ASSERT_GT(most, 60) << "the column scrolls ";
    column->setProperty("contentY", most);
    f.click("nav_dashboard");
    // The scroll is an animation in real time, which advancing the host's clock does not drive, so
    // the event loop has to run meanwhile.
    QTest::qWait(500); // the smooth scroll
    QQuickItem *clock = f.item("clock");
    // Mapped to the column itself and not to its scrolled content, the position changes with
    // contentY and is 0 when the clock touches the upper edge of the view.
    const qreal clockTop = clock->mapToItem(column, QPointF(0, 0)).y();
    EXPECT_NEAR(clockTop, 0, 1) << "the clock, not the card around it, is at the top";
}

TEST(Dashboard, TheQiblahDialHasATickEveryTenDegreesHeavierEveryThirty)
{
    UiFixture f;
    QList<QQuickItem *> ticks;
    // Children without width, such as a Repeater, which is an item too, draw no tick and would
    // spoil the count. 360° in steps of 10° gives 36 ticks, and in steps of 30° the 12 heavier
    // ones.
    for (QQuickItem *c : f.item("ticks")->childItems())
        if (c->width() > 0)
            ticks << c;
    ASSERT_EQ(ticks.size(), 36);
    int major = 0;
    // A tick lies lengthways along its own x axis and is then turned into place, so its height is
    // its thickness. Each comparison adds 0 or 1.
    for (QQuickItem *t : ticks)
        major += t->height() > 1;
    EXPECT_EQ(major, 12);
    // North: a long tick at the top centre of the 200 px dial, from the rim (y 6) inwards to y 15.
    const QRectF north = ticks.first()->mapRectToItem(f.item("ticks"), ticks.first()->boundingRect());
    // The mapped rectangle already includes the tick's rotation, so its length of 9 px appears
    // here as the vertical extent, from 6 to 15.
    EXPECT_NEAR(north.center().x(), 100, 1);
    EXPECT_NEAR(north.top(), 6, 1);
    EXPECT_NEAR(north.bottom(), 15, 1);
}
