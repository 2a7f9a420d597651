// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/schedule/hijri.h"
#include "appfixture.h"
#include "app/companion/numberinput.h"

#include <gtest/gtest.h>

using namespace noorvale;
using namespace noorvale::test;

namespace {

// Feeds typed text to the Hijri, age and Zakat tools and compares the sentences they answer with.
// ToolsFixture fixes the clock and the number convention, the two outside things these answers
// depend on. The controller keeps its results between calls, so the order of calls inside a test
// matters: a good result is often put in first to see whether the next input keeps, replaces or
// clears it. The reading of numbers is also tested alone through parseNumber, with the conventions
// passed in.
constexpr const char *machine = "Pacific/Kiritimati"; // the unit tests' computer zone

// An application whose tools read and write numbers the American way, so that the results do not
// hang on the settings of the computer that runs the tests. The locale is set in the constructor's
// body because app exists only once the base class is built.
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
    // Tries 81 days, from 40 before the guess to 40 after it, so a guess may be off by more than a
    // whole Hijri month. Noon keeps the moment well away from either end of the day.
    for (int i = -40; i <= 40; ++i) {
        const QDate d = guess.addDays(i);
        const HijriDate h = hijriOf(QDateTime(d, QTime(12, 0)).toMSecsSinceEpoch());
        if (h.year == year && h.month == month && h.day == day)
            return d;
    }
    // An invalid date equals no real one, so the ASSERT in the caller stops the test when nothing
    // was found.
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
    // Half past midnight in this zone, 14 hours ahead of UTC, is still 29 March in UTC. A date
    // taken from UTC would give 29 Ramadan instead of 1 Shawwal.
    f.host.setNow(at(machine, 2025, 3, 30, 0, 30));
    EXPECT_EQ(f.t().hToday(), "15 Ramadan 1446 AH"); // not a clock: only an opening refreshes it
    // Closed first, so that the next call is a new opening.
    f.app->shell.escape();
    f.t().openTools();
    EXPECT_EQ(f.t().hToday(), "1 Shawwal 1446 AH");
}

TEST(Tools, GregorianToHijriKeepsTheLastResultForAnEmptyFieldOnly)
{
    ToolsFixture f(at(machine, 2025, 3, 15, 12, 0));
    f.t().convertGregorian("2025-03-30");
    EXPECT_EQ(f.t().hResult(), "1 Shawwal 1446 AH");
    f.t().convertGregorian("");
    EXPECT_EQ(f.t().hResult(), "1 Shawwal 1446 AH");
    f.t().convertGregorian("2025-02-30"); // no such day: said so, the last result gone
    EXPECT_EQ(f.t().hResult(), "“2025-02-30” is not a date");
    // A good result goes in again, so that there is something for the next bad date to replace.
    f.t().convertGregorian("2025-03-30");
    f.t().convertGregorian("2025-13-01");
    EXPECT_EQ(f.t().hResult(), "“2025-13-01” is not a date");
    f.t().convertGregorian("2025-03-30");
    // Unfinished text clears the result without a message, while a complete but impossible date is
    // named in one.
    f.t().convertGregorian("2025-0"); // still being typed
    EXPECT_EQ(f.t().hResult(), "");
    f.t().convertGregorian("2024-07-07");
    EXPECT_EQ(f.t().hResult(), "1 Muharram 1446 AH");
    // Opened, closed and opened again: the last conversion is still there.
    f.t().openTools();
    f.app->shell.escape();
    f.t().openTools();
    EXPECT_EQ(f.t().hResult(), "1 Muharram 1446 AH");
}

TEST(Tools, AgeAroundTheFirstOfRamadan)
{
    // The date is looked up and then compared with the expected one, so a calendar table that
    // places 1 Ramadan elsewhere stops the test here and not in the ages below.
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
        // The birth date is 1 Ramadan 1410, or 28 March 1990. On 28 February 2025 neither birthday
        // has come, which gives 35 and 34; on 1 March the Hijri one has, 1446 − 1410 = 36; on 28
        // March the Gregorian one follows, 2025 − 1990 = 35.
        ToolsFixture f(QDateTime(c.today, QTime(9, 0)).toMSecsSinceEpoch());
        f.t().ageCalc(birth.toString(Qt::ISODate));
        EXPECT_EQ(f.t().ageResult(), c.expected) << c.today.toString(Qt::ISODate).toStdString();
        // The years alone are the first word of the sentence, here the Hijri number.
        EXPECT_EQ(f.t().ageYears(), QString(c.expected).section(' ', 0, 0));
    }
}

TEST(Tools, AgeOfTodayTomorrowAndNothing)
{
    // The first and last seconds of the day show that only the date counts: today is never in the
    // future and tomorrow always is.
    for (const QTime time : {QTime(0, 0, 1), QTime(12, 0), QTime(23, 59, 59)}) {
        ToolsFixture f(QDateTime(QDate(2025, 6, 1), time).toMSecsSinceEpoch());
        f.t().ageCalc("2025-06-01");
        EXPECT_EQ(f.t().ageResult(), "0 Hijri years old (0 Gregorian)") << time.toString().toStdString();
        f.t().ageCalc("2025-06-02");
        EXPECT_EQ(f.t().ageResult(), "That date is in the future.");
        // A refused date also clears the number, so no age from the call before stays beside the
        // message.
        EXPECT_EQ(f.t().ageYears(), "");
        f.t().ageCalc("");
        EXPECT_EQ(f.t().ageResult(), "Enter a date of birth.");
        f.t().ageCalc("1990-02-30");
        EXPECT_EQ(f.t().ageResult(), "“1990-02-30” is not a date: type it as YYYY-MM-DD.");
        // Unlike the converter, the age tool answers unfinished text with a message.
        f.t().ageCalc("1990-2");
        EXPECT_EQ(f.t().ageResult(), "“1990-2” is not a date: type it as YYYY-MM-DD.");
    }
}

TEST(Tools, ZakatAnswers)
{
    // The fields stand in the order of zCalc's parameters.
    struct Case
    {
        const char *cash, *gold, *invest, *liab, *nisab;
        const char *result;
    };
    // Zakat is 2.5 percent of cash, gold and investments less the liabilities: 100 + 50 + 50 = 200
    // gives 5, and 123.5 gives 3.0875, shown as 3.09. Liabilities above the assets, 1000 − 1500,
    // get the same answer as empty fields. The Nisab is compared with the net sum, and an empty,
    // zero or negative one sets no threshold.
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
        {"1000,50", "", "", "", "", "Zakat due: 25.01"}, // a decimal comma, not 100050
        {"1,000", "", "", "", "", "Zakat due: 25"},
        {"abc", "", "", "", "", "Cash & savings: “abc” is not a number."},
        {"100", "12abc", "1e3", "", "", "Gold/silver value: “12abc” is not a number."}, // the first one named
        {"100", "", "", "", "$50", "Today's Nisab value: “$50” is not a number."},
    };
    ToolsFixture f(at(machine, 2025, 3, 15, 12, 0));
    for (const Case &c : cases) {
        f.t().zCalc(c.cash, c.gold, c.invest, c.liab, c.nisab);
        EXPECT_EQ(f.t().zResult(), QString::fromUtf8(c.result)) << c.cash << "/" << c.invest << "/" << c.nisab;
    }
    // The sentence also comes in two parts, the words with their closing space and the amount;
    // zResult() is both together.
    f.t().zCalc("100000", "", "", "", "");
    EXPECT_EQ(f.t().zResultText(), "Zakat due: ");
    EXPECT_EQ(f.t().zAmount(), "2,500");
}

TEST(Tools, NumbersAreReadInTheConventionsOfTheLanguageAndTheComputer)
{
    using Kind = NumberInput::Kind;
    const QLocale en(QLocale::English, QLocale::UnitedStates), fr(QLocale::French, QLocale::France),
        tr(QLocale::Turkish, QLocale::Turkey), id(QLocale::Indonesian, QLocale::Indonesia),
        ar(QLocale::Arabic, QLocale::SaudiArabia), ur(QLocale::Urdu, QLocale::Pakistan);
    // For an ambiguous text, value is the reading of the first convention and other that of the
    // second; for the remaining kinds other is not compared. Empty text and text that is no number
    // must leave value at 0.
    struct Case
    {
        const char *text;
        QList<QLocale> conventions;
        Kind kind;
        double value, other;
    };
    // Where both marks occur, the last one is the decimal mark, and a mark that repeats can only
    // group. A single mark is in doubt when exactly three digits follow and grouping would fit:
    // "1,000" is 1000 in English and 1 in French. In "1000,50" two digits follow, so it is 1000.5
    // everywhere. Groups of the wrong size, as in "1,00,0" or "1.000.5", make the text no number.
    const Case cases[] = {
        {"", {en}, Kind::Empty, 0, 0},
        {"   ", {fr}, Kind::Empty, 0, 0},
        {"1000", {en, fr}, Kind::Number, 1000, 0},
        {" -3 ", {en}, Kind::Number, -3, 0},
        {".5", {en}, Kind::Number, 0.5, 0},
        {"7.", {en}, Kind::Number, 7, 0},
        // one separator that only one reading allows: read so, whatever the convention
        {"1000,50", {en}, Kind::Number, 1000.5, 0},
        {"1000.50", {fr}, Kind::Number, 1000.5, 0},
        {"12,5", {en}, Kind::Number, 12.5, 0},
        {"1,000,000", {fr}, Kind::Number, 1000000, 0},
        {"1.000.000,50", {en}, Kind::Number, 1000000.5, 0},
        {"1,000.50", {tr}, Kind::Number, 1000.5, 0},
        {"1.000,50", {en}, Kind::Number, 1000.5, 0},
        {"1 000,50", {fr}, Kind::Number, 1000.5, 0},
        {"1\u202F000,50", {fr}, Kind::Number, 1000.5, 0}, // the narrow no-break space French writes
        {"12,34,567.89", {ur}, Kind::Number, 1234567.89, 0}, // lakh grouping
        // either reading would do: the convention decides
        {"1,000", {en}, Kind::Number, 1000, 0},
        {"1,000", {fr}, Kind::Number, 1, 0},
        {"1.000", {tr}, Kind::Number, 1000, 0},
        {"1.000", {id, id}, Kind::Number, 1000, 0},
        {"1.500", {en}, Kind::Number, 1.5, 0},
        {"2,500", {ar}, Kind::Number, 2500, 0},
        {"1,000", {en, en}, Kind::Number, 1000, 0},
        // and where the language and the computer write numbers differently, it is not clear
        {"1,000", {en, fr}, Kind::Ambiguous, 1000, 1},
        {"1.250", {tr, en}, Kind::Ambiguous, 1250, 1.25},
        // Arabic and Urdu digits and marks
        {"\u0665\u0660\u0660\u0660", {ar}, Kind::Number, 5000, 0},
        {"\u0661\u066C\u0660\u0660\u0660\u066B\u0665", {ar}, Kind::Number, 1000.5, 0},
        {"\u06F1\u06F2\u06F5", {ur}, Kind::Number, 125, 0},
        {"\u22122", {en}, Kind::Number, -2, 0},
        // not numbers
        {"1e3", {en}, Kind::NotANumber, 0, 0},
        {"abc", {en}, Kind::NotANumber, 0, 0},
        {"12abc", {en}, Kind::NotANumber, 0, 0},
        {"$1,000", {en}, Kind::NotANumber, 0, 0},
        {"1,00,0", {en}, Kind::NotANumber, 0, 0},
        {"1.2.3", {en}, Kind::NotANumber, 0, 0},
        {"1,2.3", {en}, Kind::NotANumber, 0, 0},
        {"1.000.5", {en}, Kind::NotANumber, 0, 0},
        {"1,,000", {en}, Kind::NotANumber, 0, 0},
        {",", {en}, Kind::NotANumber, 0, 0},
        {"-", {en}, Kind::NotANumber, 0, 0},
        {"--5", {en}, Kind::NotANumber, 0, 0},
        {"1 2", {en}, Kind::NotANumber, 0, 0},
        {"inf", {en}, Kind::NotANumber, 0, 0},
        {"nan", {en}, Kind::NotANumber, 0, 0},
    };
    for (const Case &c : cases) {
        // The table keeps its special digits and spaces as UTF-8 bytes, which have to be decoded
        // before parsing.
        const QString text = QString::fromUtf8(c.text);
        const NumberInput n = parseNumber(text, c.conventions);
        EXPECT_EQ(n.kind, c.kind) << c.text;
        EXPECT_DOUBLE_EQ(n.value, c.value) << c.text;
        if (c.kind == Kind::Ambiguous) {
            EXPECT_DOUBLE_EQ(n.other, c.other) << c.text;
        }
    }
    // a digit string too long for a double is no number either
    EXPECT_EQ(parseNumber(QString(400, u'9'), {en}).kind, Kind::NotANumber);
}

TEST(Tools, ZakatFollowsTheInterfaceLanguageAndSaysWhatItCannotRead)
{
    AppFixture f(at(machine, 2025, 3, 15, 12, 0), {{"eula", true}, {"lang", "fr"}});
    ToolsController &t = f.app->tools;
    // Sets the computer's convention only; the interface language brings the other one, and an
    // amount is read with both in mind.
    t.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    // The tests' computer writes numbers the English way, the interface the French way.
    t.zCalc("1000,50", "", "", "", "");
    // The two conventions do not clash here, since "1000,50" has one reading: 1000.5 × 0.025 =
    // 25.0125.
    EXPECT_EQ(t.zResult(), "Zakat due: 25.01");
    EXPECT_TRUE(t.zBadFields().isEmpty());
    t.zCalc("1 000,50", "", "", "", "");
    EXPECT_EQ(t.zResult(), "Zakat due: 25.01");
    t.zCalc("10000", "", "", "1,000", "");
    // The reading of the interface language comes first in the message: 1 in French, then 1000 in
    // English.
    EXPECT_EQ(t.zResult(), "Liabilities due now: “1,000” could mean 1 or 1000.");
    EXPECT_EQ(t.zBadFields(), QStringList{"zLiab"});
    t.zCalc("1e3", "", "", "", "x");
    EXPECT_EQ(t.zResult(), "Cash & savings: “1e3” is not a number.");
    // The sentence names only the first bad field, but the list holds both, so each can be marked.
    EXPECT_EQ(t.zBadFields(), QStringList({"zCash", "zNisab"}));
    EXPECT_EQ(t.zAmount(), "");
    f.app->i18n.applyLang("en");
    t.zCalc("10000", "", "", "1,000", "");
    // In English both conventions agree on 1000, so 10000 − 1000 = 9000 gives 225.
    EXPECT_EQ(t.zResult(), "Zakat due: 225");
    EXPECT_TRUE(t.zBadFields().isEmpty());
}

TEST(Tools, AmountsFollowTheLocale)
{
    EXPECT_EQ(ToolsController::amountText(2500, QLocale(QLocale::English, QLocale::UnitedStates)), "2,500");
    EXPECT_EQ(ToolsController::amountText(3.0875, QLocale(QLocale::English, QLocale::UnitedStates)), "3.09");
    // At most two decimals and no zeros to fill them: 1234.5 stays at one decimal, and 0.004
    // rounds to a plain 0.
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
    // A name that is not in tabs() leaves the choice as it was.
    f.t().selectTab("nonsense");
    EXPECT_EQ(f.t().activeTab(), "age");
    EXPECT_EQ(f.t().tabs(), QStringList({"zakat", "hijri", "age", "qibla"}));
}
