// SPDX-License-Identifier: GPL-3.0-or-later
#include "appfixture.h"

#include <gtest/gtest.h>

using namespace noorvale;
using namespace noorvale::test;

namespace {

// The unit tests' computer is in this zone (support/testmain.cpp); the countdown works in it.
constexpr const char *machine = "Pacific/Kiritimati";

// The four fields in the order they are shown. Days are not padded; hours, minutes and seconds
// have two digits.
QStringList counters(const RamadanController &r)
{
    return {r.rmdDays(), r.rmdHours(), r.rmdMins(), r.rmdSecs()};
}

// Sets the locale after the application is built and before a test opens the view, so the long
// dates read the same on every computer.
struct RamadanFixture : AppFixture
{
    explicit RamadanFixture(qint64 startMs, QJsonObject stored = {{"eula", true}})
        : AppFixture(startMs, std::move(stored))
    {
        app->ramadan.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    RamadanController &r() { return app->ramadan; }
};

} // namespace

TEST(Ramadan, PlaceholdersUntilTheFirstOpening)
{
    RamadanFixture f(at(machine, 2025, 2, 28, 18, 30, 15));
    // Building the application does not start the countdown: the fields hold dashes until the view
    // opens.
    EXPECT_EQ(counters(f.r()), QStringList({"–", "–", "–", "–"}));
    EXPECT_EQ(f.r().rmdDate(), "—");
    EXPECT_EQ(f.r().rmdEyebrow(), "Countdown to Ramadan");
    EXPECT_FALSE(f.r().ticking());
}

// 28 February 2025 is the last day of Sha'ban 1446 in Umm al-Qura.
TEST(Ramadan, LastDayOfShabanCountsTheHoursToMidnight)
{
    RamadanFixture f(at(machine, 2025, 2, 28, 18, 30, 15));
    f.app->shell.navigate("ramadan");
    EXPECT_TRUE(f.app->shell.isOpen("ramadanView"));
    // From 18:30:15 to midnight are 5 hours, 29 minutes and 45 seconds.
    EXPECT_EQ(counters(f.r()), QStringList({"0", "05", "29", "45"}));
    EXPECT_EQ(f.r().rmdEyebrow(), "Countdown to Ramadan");
    EXPECT_EQ(f.r().rmdDate(), "Ramadan 1 (estimated): Saturday, March 1, 2025");
}

TEST(Ramadan, TenthOfRamadanCountsDownToShawwalSecondBySecond)
{
    RamadanFixture f(at(machine, 2025, 3, 10, 0, 0, 0));
    f.r().openRamadan();
    EXPECT_EQ(f.r().rmdEyebrow(), "Ramadan Mubarak — Day 10");
    // 30 March is 1 Shawwal in Umm al-Qura: twenty days from the start of the tenth.
    EXPECT_EQ(counters(f.r()), QStringList({"20", "00", "00", "00"}));
    EXPECT_EQ(f.r().rmdDate(), "Eid al-Fitr (estimated): Sunday, March 30, 2025");
    f.host.advance(1000);
    // One second less than twenty days borrows through every field.
    EXPECT_EQ(counters(f.r()), QStringList({"19", "23", "59", "59"}));
    f.host.advance(2000);
    EXPECT_EQ(counters(f.r()), QStringList({"19", "23", "59", "57"}));
}

TEST(Ramadan, SwitchesToEidAtTheMidnightThatBeginsRamadanAndBackAtShawwal)
{
    RamadanFixture f(at(machine, 2025, 2, 28, 23, 59, 58));
    f.r().openRamadan();
    EXPECT_EQ(counters(f.r()), QStringList({"0", "00", "00", "02"}));
    // Lands exactly on midnight. That instant already belongs to the new day, so the countdown
    // turns to Eid without first showing a zero.
    f.host.advance(2000);
    EXPECT_EQ(f.r().rmdEyebrow(), "Ramadan Mubarak — Day 1");
    // From 1 March to 30 March, 1 Shawwal, are 29 days.
    EXPECT_EQ(counters(f.r()), QStringList({"29", "00", "00", "00"}));


    RamadanFixture g(at(machine, 2025, 3, 29, 23, 59, 59));
    g.r().openRamadan();
    EXPECT_EQ(g.r().rmdEyebrow(), "Ramadan Mubarak — Day 29");
    EXPECT_EQ(counters(g.r()), QStringList({"0", "00", "00", "01"}));
    // The same boundary at the other end: at the start of 30 March the target becomes the next
    // Ramadan, in 2026.
    g.host.advance(1000);
    EXPECT_EQ(g.r().rmdEyebrow(), "Countdown to Ramadan");
    EXPECT_TRUE(g.r().rmdDate().startsWith("Ramadan 1 (estimated): ")) << g.r().rmdDate().toStdString();
    EXPECT_TRUE(g.r().rmdDate().endsWith("2026"));
}

TEST(Ramadan, CountersOfThreeDaysFourHoursFiveMinutesSixSeconds)
{
    // Counts back 273,906 seconds from the start of Ramadan, to 25 February at 19:54:54. The LL
    // keeps the product in 64 bits.
    const qint64 start = at(machine, 2025, 3, 1, 0, 0) - ((3 * 24 + 4) * 3600 + 5 * 60 + 6) * 1000LL;
    RamadanFixture f(start);
    f.r().openRamadan();
    EXPECT_EQ(counters(f.r()), QStringList({"3", "04", "05", "06"}));
}

TEST(Ramadan, EyebrowRepeatsTheTitleInOtherLanguages)
{
    struct Case
    {
        const char *lang;
        const char *eyebrow;
    };
    for (const Case c : {Case{"en", "Countdown to Ramadan"}, Case{"fr", "Compte à rebours du Ramadan"},
                         Case{"ar", "العدّ التنازلي لرمضان"}}) {
        // 10 January comes before Ramadan, so the eyebrow is the translated title.
        RamadanFixture f(at(machine, 2025, 1, 10, 12, 0), {{"eula", true}, {"lang", c.lang}});
        f.r().openRamadan();
        EXPECT_EQ(f.r().rmdEyebrow(), QString::fromUtf8(c.eyebrow)) << c.lang;
        // During Ramadan the eyebrow is English in every language.
        RamadanFixture g(at(machine, 2025, 3, 2, 12, 0), {{"eula", true}, {"lang", c.lang}});
        g.r().openRamadan();
        EXPECT_EQ(g.r().rmdEyebrow(), "Ramadan Mubarak — Day 2") << c.lang;
    }
}

// Escape closes the view exactly as ✕ does, and the ticking stops with it.
TEST(Ramadan, ClosingStopsTheTickingWhicheverWay)
{
    // Each way of closing gets a fresh application, so neither run can hide a timer left over from
    // the other.
    for (const bool byEscape : {true, false}) {
        RamadanFixture f(at(machine, 2025, 2, 28, 18, 30, 15));
        f.r().openRamadan();
        EXPECT_TRUE(f.r().ticking());
        f.host.advance(1000);
        // The time is now 18:30:16, which leaves 44 seconds in the last field.
        EXPECT_EQ(f.r().rmdSecs(), "44");
        if (byEscape)
            EXPECT_TRUE(f.app->shell.escape());
        else
            f.app->shell.closeView("ramadanView");
        EXPECT_FALSE(f.app->shell.isOpen("ramadanView"));
        EXPECT_FALSE(f.r().ticking()) << byEscape;
        // Five seconds with the view closed must not move the counters.
        f.host.advance(5000);
        EXPECT_EQ(f.r().rmdSecs(), "44") << byEscape;

        // Reopening ticks at once and runs one timer, not two.
        f.r().openRamadan();
        // The clock did go on while the view was closed: at 18:30:21 there are 39 seconds, shown
        // without waiting for the next tick.
        EXPECT_EQ(f.r().rmdSecs(), "39");
        f.r().openRamadan();
        // Taken while the view is open and ticking; opening it again through the shell must
        // replace or keep that timer, not add one.
        const std::size_t timersBefore = f.host.pendingTimers();
        f.app->shell.navigate("ramadan");
        EXPECT_EQ(f.host.pendingTimers(), timersBefore);
    }
}
