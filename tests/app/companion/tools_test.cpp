// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/schedule/hijri.h"
#include "appfixture.h"

#include <gtest/gtest.h>

using namespace noorvale;
using namespace noorvale::test;

namespace {

constexpr const char *machine = "Pacific/Kiritimati"; // the unit tests' computer zone

struct ToolsFixture : AppFixture
{
    explicit ToolsFixture(qint64 startMs)
        : AppFixture(startMs)
    {
        app->tools.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    ToolsController &t() { return app->tools; }
};

// The civil date (searched around a guess) whose Umm al-Qura date at local noon is the one given.
QDate gregorianOf(int year, int month, int day, QDate guess)
{
    for (int i = -40; i <= 40; ++i) {
        const QDate d = guess.addDays(i);
        const HijriDate h = hijriOf(QDateTime(d, QTime(12, 0)).toMSecsSinceEpoch());
        if (h.year == year && h.month == month && h.day == day)
            return d;
    }
    return {};
}

} // namespace

TEST(Tools, OpeningShowsTodaysHijriDateAndRefreshesItEachTime)
{
    ToolsFixture f(at(machine, 2025, 3, 15, 12, 0));
    EXPECT_EQ(f.t().hToday(), "");
    f.app->shell.navigate("tools");
    EXPECT_TRUE(f.app->shell.isOpen("toolsView"));
    EXPECT_EQ(f.t().hToday(), "15 Ramadan 1446 AH");
    f.host.setNow(at(machine, 2025, 3, 30, 0, 30));
    EXPECT_EQ(f.t().hToday(), "15 Ramadan 1446 AH"); // not a clock: only an opening refreshes it
    f.app->shell.escape();
    f.t().openTools();
    EXPECT_EQ(f.t().hToday(), "1 Shawwal 1446 AH");
}

TEST(Tools, GregorianToHijriKeepsTheLastResultForAnEmptyField)
{
    ToolsFixture f(at(machine, 2025, 3, 15, 12, 0));
    f.t().convertGregorian("2025-03-30");
    EXPECT_EQ(f.t().hResult(), "1 Shawwal 1446 AH");
    f.t().convertGregorian("");
    EXPECT_EQ(f.t().hResult(), "1 Shawwal 1446 AH");
    f.t().convertGregorian("2025-02-30"); // no such day: the field holds no date
    EXPECT_EQ(f.t().hResult(), "1 Shawwal 1446 AH");
    f.t().convertGregorian("2024-07-07");
    EXPECT_EQ(f.t().hResult(), "1 Muharram 1446 AH");
    f.t().openTools();
    f.app->shell.escape();
    f.t().openTools();
    EXPECT_EQ(f.t().hResult(), "1 Muharram 1446 AH");
}

TEST(Tools, AgeAroundTheFirstOfRamadan)
{
    const QDate birth = gregorianOf(1410, 9, 1, QDate(1990, 3, 28));
    ASSERT_EQ(birth, QDate(1990, 3, 28));
    const QDate firstRamadan = gregorianOf(1446, 9, 1, QDate(2025, 3, 1));
    ASSERT_EQ(firstRamadan, QDate(2025, 3, 1));
    struct Case
    {
        QDate today;
        const char *expected;
    };
    // The last day of Sha'ban 1446, then 1 Ramadan 1446: the Hijri birthday comes a month before
    // the Gregorian one.
    for (const Case c : {Case{firstRamadan.addDays(-1), "35 Hijri years old (34 Gregorian)"},
                         Case{firstRamadan, "36 Hijri years old (34 Gregorian)"},
                         Case{QDate(2025, 3, 28), "36 Hijri years old (35 Gregorian)"}}) {
        ToolsFixture f(QDateTime(c.today, QTime(9, 0)).toMSecsSinceEpoch());
        f.t().ageCalc(birth.toString(Qt::ISODate));
        EXPECT_EQ(f.t().ageResult(), c.expected) << c.today.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(f.t().ageYears(), QString(c.expected).section(' ', 0, 0));
    }
}

TEST(Tools, AgeOfTodayTomorrowAndNothing)
{
    for (const QTime time : {QTime(0, 0, 1), QTime(12, 0), QTime(23, 59, 59)}) {
        ToolsFixture f(QDateTime(QDate(2025, 6, 1), time).toMSecsSinceEpoch());
        f.t().ageCalc("2025-06-01");
        EXPECT_EQ(f.t().ageResult(), "0 Hijri years old (0 Gregorian)") << time.toString().toStdString();
        f.t().ageCalc("2025-06-02");
        EXPECT_EQ(f.t().ageResult(), "That date is in the future.");
        EXPECT_EQ(f.t().ageYears(), "");
        f.t().ageCalc("");
        EXPECT_EQ(f.t().ageResult(), "Enter a date of birth.");
    }
}

TEST(Tools, ZakatAnswers)
{
    struct Case
    {
        const char *cash, *gold, *invest, *liab, *nisab;
        const char *result;
    };
    const Case cases[] = {
        {"10000", "", "", "", "", "Zakat due: 250"},
        {"4000", "", "", "", "5000", "No Zakat due — net wealth is below the Nisab you entered."},
        {"5000", "", "", "", "5000", "Zakat due: 125"}, // equal to the Nisab: due
        {"1000", "", "", "1500", "", "Enter your assets above."},
        {"", "", "", "", "", "Enter your assets above."},
        {"123.5", "", "", "", "", "Zakat due: 3.09"},
        {"", "", "100000", "", "", "Zakat due: 2,500"},
        {"100", "50", "50", "", "-10", "Zakat due: 5"}, // a negative Nisab is no threshold
        {"1000.2", "", "", "", "0", "Zakat due: 25.01"},
        {"abc", "12abc", "", "", "", "Zakat due: 0.3"},
    };
    ToolsFixture f(at(machine, 2025, 3, 15, 12, 0));
    for (const Case &c : cases) {
        f.t().zCalc(c.cash, c.gold, c.invest, c.liab, c.nisab);
        EXPECT_EQ(f.t().zResult(), QString::fromUtf8(c.result)) << c.cash << "/" << c.invest << "/" << c.nisab;
    }
    f.t().zCalc("100000", "", "", "", "");
    EXPECT_EQ(f.t().zResultText(), "Zakat due: ");
    EXPECT_EQ(f.t().zAmount(), "2,500");
}

TEST(Tools, NumberAtTheStartOfAField)
{
    struct Case
    {
        const char *text;
        double value;
    };
    for (const Case c : {Case{"", 0}, Case{"abc", 0}, Case{"12abc", 12}, Case{" 1.5e2", 150}, Case{"-3", -3},
                         Case{".5", 0.5}, Case{"7.", 7}, Case{"1e999", 0}, Case{"1,000", 1}})
        EXPECT_DOUBLE_EQ(ToolsController::numv(c.text), c.value) << c.text;
}

TEST(Tools, AmountsFollowTheLocale)
{
    EXPECT_EQ(ToolsController::amountText(2500, QLocale(QLocale::English, QLocale::UnitedStates)), "2,500");
    EXPECT_EQ(ToolsController::amountText(3.0875, QLocale(QLocale::English, QLocale::UnitedStates)), "3.09");
    EXPECT_EQ(ToolsController::amountText(1234.5, QLocale(QLocale::German, QLocale::Germany)), "1.234,5");
    EXPECT_EQ(ToolsController::amountText(0.004, QLocale(QLocale::English, QLocale::UnitedStates)), "0");
}

TEST(Tools, TheChosenTabOutlivesTheView)
{
    ToolsFixture f(at(machine, 2025, 3, 15, 12, 0));
    EXPECT_EQ(f.t().activeTab(), "zakat");
    f.t().openTools();
    f.t().selectTab("age");
    f.app->shell.escape();
    f.t().openTools();
    EXPECT_EQ(f.t().activeTab(), "age");
    f.t().selectTab("nonsense");
    EXPECT_EQ(f.t().activeTab(), "age");
    EXPECT_EQ(f.t().tabs(), QStringList({"zakat", "hijri", "age", "qibla"}));
}
