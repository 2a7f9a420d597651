// SPDX-License-Identifier: GPL-3.0-or-later
#include "uifixture.h"

using namespace noorvale;
using namespace noorvale::test;

namespace {
// Probes calRow_0, calRow_1 and so on until a lookup finds nothing, so the row numbers must start
// at zero without gaps: a missing calRow_5 would give 5, however many rows follow. For June the
// last hit is calRow_29, and n ends at 30.
int rowsShown(const UiFixture &f)
{
    int n = 0;
    while (f.find(QStringLiteral("calRow_%1").arg(n)))
        ++n;
    return n;
}
} // namespace

TEST(CalendarView, OpensFromTheDashboardPagesAndPrints)
{
    UiFixture f;
    f.click("btnOpenCalendar");
    ASSERT_TRUE(f.shown("calendarView"));
    EXPECT_EQ(f.text("calMonthLabel"), "June 2025");
    EXPECT_EQ(f.text("calLocLine"), "Houston, Texas · America/Chicago · ISNA (North America) · Asr: Standard");
    EXPECT_EQ(rowsShown(f), 30);
    // Rows count from zero, so a row's number is the day of the month less one: calRow_20 is the
    // 21st, the fixture's default today.
    EXPECT_TRUE(f.prop("calRow_20", "today").toBool());
    EXPECT_TRUE(f.prop("calRow_19", "fri").toBool()); // 20 June 2025
    f.click("calNext");
    EXPECT_EQ(f.text("calMonthLabel"), "July 2025");
    EXPECT_EQ(rowsShown(f), 31);
    f.click("calToday");
    EXPECT_EQ(f.text("calMonthLabel"), "June 2025");
    // The shortcut goes first, while the printed list is still empty. After the button's click the
    // list could not tell which of the two had printed.
    f.key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(f.host.printed.isEmpty()) << "only the button prints";
    f.click("calPrint");
    EXPECT_EQ(f.host.printed.size(), 1);
    f.click("calSavePdf");
    ASSERT_EQ(f.host.saved.size(), 1u);
    EXPECT_EQ(f.host.saved[0].suggestedName, "Noorvale June 2025 Houston, Texas.pdf");
    f.key(Qt::Key_Escape);
    EXPECT_FALSE(f.shown("calendarView"));
}

TEST(RamadanView, TicksWhileShownAndStopsOnEscape)
{
    // The clock starts 15 seconds past a full minute and the target falls on a full minute less
    // than a day ahead, hence 0 days and 45 seconds.
    UiFixture f({{"eula", true}}, at("Pacific/Kiritimati", 2025, 2, 28, 18, 30, 15));
    f.click("nav_ramadan");
    ASSERT_TRUE(f.shown("ramadanView"));
    EXPECT_EQ(f.text("rmdDays"), "0");
    EXPECT_EQ(f.text("rmdSecs"), "45");
    EXPECT_TRUE(f.text("rmdDate").startsWith("Ramadan 1 (estimated): "));
    // The fake clock stands still between calls, so the seconds can be compared exactly. Advancing
    // by 1000 ms fires the timers due in that span, and the label goes from 45 to 44.
    f.host.advance(1000);
    f.settle();
    EXPECT_EQ(f.text("rmdSecs"), "44");
    f.key(Qt::Key_Escape);
    EXPECT_FALSE(f.shown("ramadanView"));
    // A hidden view does not prove that its timer stopped, so the model is asked as well.
    EXPECT_FALSE(f.app->ramadan.ticking());
}

TEST(ToolsView, TabsFieldsAndResults)
{
    UiFixture f({{"eula", true}}, at("Pacific/Kiritimati", 2025, 3, 15, 12, 0));
    f.click("nav_tools");
    ASSERT_TRUE(f.shown("toolsView"));
    EXPECT_TRUE(f.shown("toolPanel_zakat"));
    EXPECT_FALSE(f.shown("toolPanel_age"));
    // Zakat is 2.5 %: 100000 × 0.025 = 2500. The expected text goes through the system locale too,
    // so the grouping sign matches.
    f.type("zInvest", "100000");
    f.click("zCalc");
    EXPECT_EQ(f.prop("zResult", "lead"), "Zakat due: ");
    EXPECT_EQ(f.prop("zResult", "accent"), QLocale::system().toString(2500));

    f.click("toolTab_hijri");
    EXPECT_TRUE(f.shown("toolPanel_hijri"));
    EXPECT_FALSE(f.shown("toolPanel_zakat"));
    EXPECT_EQ(f.text("hToday"), "15 Ramadan 1446 AH");
    // Typing alone converts here, without a button. The field's text, the picker's value and the
    // result must all follow the same input.
    f.type("hGregInText", "2025-03-01");
    EXPECT_EQ(f.text("hGregInText"), "2025-03-01");
    EXPECT_EQ(f.prop("hGregIn", "value"), "2025-03-01");
    EXPECT_EQ(f.text("hResult"), "1 Ramadan 1446 AH");
    // The picker opens on the typed month; a day chosen there converts at once.
    f.click("hGregInPick");
    f.key(Qt::Key_Escape);
    EXPECT_TRUE(f.shown("toolsView")) << "Escape closes the open grid first";
    f.click("hGregInPick");
    // The grid opened on March 2025 because of the typed date, so day 30 means 2025-03-30.
    f.click("hGregInDay_30");
    EXPECT_EQ(f.text("hGregInText"), "2025-03-30");
    EXPECT_EQ(f.text("hResult"), "1 Shawwal 1446 AH");

    f.click("toolTab_age");
    // The clock stands at 15 March 2025, which makes the 16th the nearest date that counts as
    // future.
    f.type("ageBirthText", "2025-03-16");
    f.click("ageCalc");
    EXPECT_EQ(f.prop("ageResult", "tail"), "That date is in the future.");
    f.type("ageBirthText", "1990-03-28");
    f.click("ageCalc");
    EXPECT_EQ(f.prop("ageResult", "accent"), f.app->tools.ageYears());
    // The comparison above would also hold if both sides were empty, so this line makes sure there
    // is an age at all.
    EXPECT_FALSE(f.app->tools.ageYears().isEmpty());

    f.key(Qt::Key_Escape);
    EXPECT_FALSE(f.shown("toolsView"));
    f.click("nav_tools");
    EXPECT_TRUE(f.shown("toolPanel_age")) << "the chosen tab outlives the view";

    f.click("toolTab_qibla");
    f.click("qCalc");
    EXPECT_EQ(f.prop("qResult", "accent"), "12,574 km");
}

TEST(CalendarView, TheMonthArrowsPointTheWayTheyPageInEitherDirection)
{
    // Mirrored right to left, "previous" stands at the right and must point there.
    for (const char *lang : {"en", "ar", "ur"}) {
        SCOPED_TRACE(lang);
        UiFixture f;
        f.app->i18n.applyLang(QString::fromLatin1(lang));
        f.click("btnOpenCalendar");
        ASSERT_TRUE(f.shown("calendarView"));
        f.settle();
        // Positions are taken in scene coordinates, as the user sees them after mirroring, and not
        // from the order in which the buttons are declared.
        const qreal prevX = f.item("calPrev")->mapToScene(QPointF(0, 0)).x();
        const qreal nextX = f.item("calNext")->mapToScene(QPointF(0, 0)).x();
        const bool prevOnTheRight = prevX > nextX;
        // Expected false for en, true for ar and ur. The glyph checks below then follow the
        // measured side: in Arabic calPrev stands at the right and must read "›".
        EXPECT_EQ(prevOnTheRight, QString::fromLatin1(lang) != "en");
        EXPECT_EQ(f.text("calPrev"), prevOnTheRight ? "›" : "‹");
        EXPECT_EQ(f.text("calNext"), prevOnTheRight ? "‹" : "›");
    }
}

TEST(ToolsView, TabStaysInsideTheOpenDateGridUntilEscape)
{
    UiFixture f({{"eula", true}}, at("Pacific/Kiritimati", 2025, 3, 15, 12, 0));
    f.click("nav_tools");
    f.click("toolTab_hijri");
    f.click("hGregInPick");
    // A Qt Quick popup is a plain QObject and not an item, so it is looked up by object name in
    // the window and its state is read through properties.
    auto *popup = f.window->findChild<QObject *>(QStringLiteral("hGregInGrid"));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->property("visible").toBool());
    auto *content = popup->property("contentItem").value<QQuickItem *>();
    ASSERT_NE(content, nullptr);
    auto *grid = content->parentItem(); // the popup's own item, which holds its background too
    QSet<QQuickItem *> visited;
    // Fifty presses are more than March has days, so the focus has to stay in the grid after the
    // last day as well. The set ignores repeated stops: focus bouncing between a few items would
    // pass the check inside the loop but fail the size check after it.
    for (int i = 0; i < 50; ++i) {
        f.key(Qt::Key_Tab);
        QQuickItem *at = f.focused();
        ASSERT_TRUE(UiFixture::inside(at, grid)) << "Tab " << i << " left the grid for "
                                                  << (at ? at->objectName().toStdString() : "nothing");
        visited.insert(at);
    }
    EXPECT_GT(visited.size(), 30) << "Tab walks the month's arrows and days";
    f.key(Qt::Key_Escape);
    EXPECT_FALSE(popup->property("visible").toBool());
    EXPECT_TRUE(f.shown("toolsView"));
}

TEST(ToolsView, AmountsStayAsTypedAndAreReadAsWritten)
{
    UiFixture f({{"eula", true}}, at("Pacific/Kiritimati", 2025, 3, 15, 12, 0));
    f.click("nav_tools");
    // The comma is a decimal sign here: 1000.50 × 0.025 = 25.0125, shown as 25.01. Read as a
    // grouping sign it would make 100050, and a result of 2501.25.
    f.type("zCash", "1000,50");
    EXPECT_EQ(f.text("zCash"), "1000,50");
    f.click("zCalc");
    EXPECT_EQ(f.prop("zResult", "lead"), "Zakat due: ");
    EXPECT_EQ(f.prop("zResult", "accent"), QLocale::system().toString(25.01)) << "not 100050";
    EXPECT_FALSE(f.prop("zCash", "bad").toBool());

    // Many number parsers accept 1e3 as 1000. Here it must be refused, with the typed text left
    // alone, the field named in the message, and the accent emptied so that the earlier 25.01 does
    // not linger.
    f.type("zCash", "1e3");
    EXPECT_EQ(f.text("zCash"), "1e3");
    f.click("zCalc");
    EXPECT_EQ(f.prop("zResult", "lead"), "Cash & savings: “1e3” is not a number.");
    EXPECT_EQ(f.prop("zResult", "accent"), "");
    EXPECT_TRUE(f.prop("zCash", "bad").toBool());
    EXPECT_FALSE(f.prop("zGold", "bad").toBool());
    // The message fits the card, wrapped if need be.
    QQuickItem *line = f.item("zResult");
    QQuickItem *panel = f.item("toolPanel_zakat");
    // Maps the line's right edge into the panel's coordinates. The half pixel allows for rounding
    // in the layout.
    EXPECT_LE(line->mapToItem(panel, QPointF(line->width(), 0)).x(), panel->width() + 0.5);
}

TEST(ToolsView, TheCardKeepsItsHeightAndTheTabRowItsPlaceOnEveryTab)
{
    UiFixture f({{"eula", true}}, at("Pacific/Kiritimati", 2025, 3, 15, 12, 0));
    f.click("nav_tools");
    const auto tabRowY = [&] { return f.item("toolTab_zakat")->mapToScene(QPointF(0, 0)).y(); };
    const auto panelsHeight = [&] { return f.item("toolPanels")->height(); };
    QTest::qWait(20);
    // The reference values are taken after a short wait, so that they come from a finished layout.
    // The same wait precedes each later measurement.
    const qreal y = tabRowY(), h = panelsHeight();
    // Zakat comes last although it is the tab open at the start: this also checks the way back to
    // it, and leaves its fields open for the typing below.
    for (const char *tab : {"hijri", "age", "qibla", "zakat"}) {
        SCOPED_TRACE(tab);
        f.click(QStringLiteral("toolTab_") + QLatin1String(tab));
        QTest::qWait(20);
        EXPECT_TRUE(f.shown(QStringLiteral("toolPanel_") + QLatin1String(tab)));
        EXPECT_DOUBLE_EQ(tabRowY(), y);
        EXPECT_DOUBLE_EQ(panelsHeight(), h);
    }
    // Nor does a result appearing move anything.
    f.type("zInvest", "100000");
    f.click("zCalc");
    f.click("toolTab_qibla");
    f.click("qCalc");
    QTest::qWait(20);
    // By now two results have been calculated, one on the hidden zakat panel and one on the
    // visible qibla panel; neither may have changed the measures.
    EXPECT_DOUBLE_EQ(tabRowY(), y);
    EXPECT_DOUBLE_EQ(panelsHeight(), h);
}

TEST(ToolsView, EveryDayOfThePickerShowsItsNumberWhole)
{
    UiFixture f({{"eula", true}}, at("Pacific/Kiritimati", 2025, 3, 15, 12, 0));
    f.click("nav_tools");
    f.click("toolTab_hijri");
    f.click("hGregInPick");
    QTest::qWait(20);
    // March has 31 days, so the loop meets every number a day cell can show.
    for (int day = 1; day <= 31; ++day) {
        SCOPED_TRACE(day);
        QQuickItem *cell = f.item(QStringLiteral("hGregInDay_%1").arg(day));
        ASSERT_NE(cell, nullptr);
        auto *label = cell->property("contentItem").value<QQuickItem *>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->property("text").toString(), QString::number(day));
        // An elided text item keeps its full string in the text property, so the comparison above
        // cannot notice a cut number; the truncated property can.
        EXPECT_FALSE(label->property("truncated").toBool());
    }
}

TEST(ToolsView, AnImpossibleTypedDateIsSaidNotLeftBesideTheLastResult)
{
    UiFixture f({{"eula", true}}, at("Pacific/Kiritimati", 2025, 3, 15, 12, 0));
    f.click("nav_tools");
    f.click("toolTab_hijri");
    // A valid date comes first so that there is a result to replace: the message must take the
    // place of "1 Ramadan 1446 AH".
    f.type("hGregInText", "2025-03-01");
    EXPECT_EQ(f.text("hResult"), "1 Ramadan 1446 AH");
    f.type("hGregInText", "2025-02-30");
    EXPECT_EQ(f.text("hResult"), "“2025-02-30” is not a date");
    f.click("toolTab_age");
    // This date also has the right shape but names a day that February lacks. Unlike the field
    // above, the age tab answers on its button.
    f.type("ageBirthText", "1990-02-30");
    f.click("ageCalc");
    EXPECT_EQ(f.prop("ageResult", "tail"), "“1990-02-30” is not a date: type it as YYYY-MM-DD.");
}
