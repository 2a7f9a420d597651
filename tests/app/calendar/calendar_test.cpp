// SPDX-License-Identifier: GPL-3.0-or-later
#include "appfixture.h"
#include "timesics.h"
#include "support/machinezone.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace noorvale;
using namespace noorvale::test;

namespace {

// Builds a stored record with the licence accepted and a place set, so a test names just what it
// varies. "eula" and "location" are inserted last and replace entries of those names in extra;
// other keys, such as "method", pass through.
QJsonObject placed(const char *name, double lat, double lon, const char *tz, QJsonObject extra = {})
{
    extra.insert("eula", true);
    extra.insert("location", QJsonObject{{"name", name}, {"lat", lat}, {"lon", lon}, {"tz", tz}});
    return extra;
}

// Relies on calBody() holding one row per day in order from the 1st, so day 21 is index 20. The
// day must exist in the month shown, as at() does not accept an index past the end.
QVariantMap row(const CalendarController &c, int day) { return c.calBody().at(day - 1).toMap(); }

// Times come in the order of the day: 0 Fajr, 1 sunrise, 2 Dhuhr, 3 Asr, 4 Maghrib, 5 Isha. The
// tests below pick cells by these positions.
QStringList rowTimes(const CalendarController &c, int day) { return row(c, day).value("times").toStringList(); }

} // namespace

TEST(Calendar, OpensOnTheMonthOfThePlaceWithItsLines)
{
    AppFixture f(at(chicago, 2025, 6, 21, 12, 0));
    CalendarController &c = f.app->calendar;
    // No month is chosen before the first opening, and year 0 says so.
    EXPECT_EQ(c.calY(), 0);
    f.app->shell.navigate("calendar");
    EXPECT_TRUE(f.app->shell.isOpen("calendarView"));
    EXPECT_EQ(c.calMonthLabel(), "June 2025");
    EXPECT_EQ(c.calLocLine(), "Houston, Texas · America/Chicago · ISNA (North America) · Asr: Standard");
    EXPECT_EQ(c.printMeta(), "Houston, Texas · 29.7604, -95.3698 · America/Chicago\nISNA (North America) · Asr: Standard");
    EXPECT_EQ(c.printTitle(), "Monthly prayer calendar — June 2025 — Houston, Texas");
    // An assertion that stops the test, because the lines after it index into the rows.
    ASSERT_EQ(c.calBody().size(), 30);
    // The row of the day the dashboard shows carries the same times.
    EXPECT_EQ(rowTimes(c, 21), QStringList({"5:04 AM", "6:22 AM", "1:24 PM", "4:58 PM", "8:25 PM", "9:43 PM"}));
    EXPECT_EQ(row(c, 21).value("date"), "21 Jun");
    EXPECT_EQ(row(c, 21).value("day"), "Sat");
    EXPECT_TRUE(row(c, 21).value("today").toBool());
    EXPECT_FALSE(row(c, 20).value("today").toBool());
}

TEST(Calendar, RowsPerMonthFollowTheGregorianCalendar)
{
    struct Case
    {
        int year, month, rows;
    };
    // February takes each leap rule in turn: 2024 divides by 4, 2100 by 100 but not by 400, 2000
    // by 400. April has 30 days, and December's following month lies in another year.
    for (const Case c : {Case{2024, 2, 29}, Case{2025, 2, 28}, Case{2100, 2, 28}, Case{2000, 2, 29}, Case{2025, 4, 30},
                         Case{2025, 12, 31}}) {
        AppFixture f(at(chicago, c.year, c.month, 10, 12, 0));
        f.app->calendar.openCalendar();
        EXPECT_EQ(f.app->calendar.calBody().size(), c.rows) << c.year << "-" << c.month;
        // The row count alone would not notice rows that start on the wrong day, so the last row's
        // date is checked too.
        EXPECT_EQ(f.app->calendar.rows().back().date.day, c.rows);
    }
}

TEST(Calendar, PagingCrossesTheYearAndReopeningKeepsTheMonth)
{
    AppFixture f(at(chicago, 2025, 1, 15, 12, 0));
    CalendarController &c = f.app->calendar;
    c.openCalendar();
    c.calPrev();
    EXPECT_EQ(c.calMonthLabel(), "December 2024");
    EXPECT_EQ(c.calBody().size(), 31);
    c.calPrev();
    EXPECT_EQ(c.calMonthLabel(), "November 2024");
    // No row of another month is marked as today.
    for (const QVariant &r : c.calBody())
        EXPECT_FALSE(r.toMap().value("today").toBool());
    // Closing the view keeps the chosen month in the controller; the navigation below must find
    // November again, not jump to today's month.
    f.app->shell.escape();
    EXPECT_FALSE(f.app->shell.isOpen("calendarView"));
    f.app->shell.navigate("calendar");
    EXPECT_EQ(c.calMonthLabel(), "November 2024");
    // Going back to today's month changes what is shown and leaves the view open.
    c.calToday();
    EXPECT_EQ(c.calMonthLabel(), "January 2025");
    EXPECT_TRUE(f.app->shell.isOpen("calendarView"));

    // Eleven steps from January end in December of the same year; the twelfth, below, is the one
    // that carries into 2026.
    for (int i = 0; i < 11; ++i)
        c.calNext();
    EXPECT_EQ(c.calMonthLabel(), "December 2025");
    c.calNext();
    EXPECT_EQ(c.calMonthLabel(), "January 2026");
}

// The computer is still on the evening of 31 March; the place is already on 1 April.
TEST(Calendar, TodayFollowsThePlacesZoneNotTheComputers)
{
    // Declared before the fixture, so it is destroyed after it and the zone holds for the
    // application's whole life.
    const MachineZone machine(chicago);
    // 20:00 in Chicago on 31 March is 01:00 UTC on 1 April, which is 10:00 in Tokyo.
    AppFixture f(at(chicago, 2025, 3, 31, 20, 0), placed("Tokyo", 35.6762, 139.6503, "Asia/Tokyo"));
    CalendarController &c = f.app->calendar;
    c.openCalendar();
    EXPECT_EQ(c.calMonthLabel(), "April 2025");
    int marked = 0;
    // Each true counts as one, so the sum shows both a missing mark and a second one.
    for (const QVariant &r : c.calBody())
        marked += r.toMap().value("today").toBool();
    EXPECT_EQ(marked, 1);
    EXPECT_TRUE(row(c, 1).value("today").toBool());
    // Back in March, the computer's own date, the 31st, must carry no mark either.
    c.calPrev();
    EXPECT_FALSE(row(c, 31).value("today").toBool());
}

// A new day at the place moves the mark within the date check's minute.
TEST(Calendar, TheOpenViewFollowsANewDay)
{
    // Thirty seconds before midnight at the place.
    AppFixture f(at(chicago, 2025, 3, 14, 23, 59, 30));
    CalendarController &c = f.app->calendar;
    c.openCalendar();
    EXPECT_TRUE(row(c, 14).value("today").toBool());
    // Goes to 00:00:31. A check that runs once a minute from 23:59:30 falls due at 00:00:30, so
    // the step is a second longer than that minute.
    f.host.advance(61'000);
    EXPECT_FALSE(row(c, 14).value("today").toBool());
    EXPECT_TRUE(row(c, 15).value("today").toBool());
}

TEST(Calendar, SouthernAndWesternCoordinatesKeepTheirSignsAndFourDecimals)
{
    // The stored method and madhab are the short keys; the printed line must show their full
    // names.
    AppFixture f(at(chicago, 2025, 3, 10, 12, 0),
                 placed("Sydney", -33.8688, 151.2093, "Australia/Sydney", {{"method", "mwl"}, {"madhab", "hanafi"}}));
    f.app->calendar.openCalendar();
    EXPECT_EQ(f.app->calendar.printMeta(),
              "Sydney · -33.8688, 151.2093 · Australia/Sydney\nMuslim World League · Asr: Hanafi");

    // A latitude between -1 and 0 has a zero before the point, where a sign is easily lost. Both
    // numbers are also padded: -0.18 becomes -0.1800 and -78.5 becomes -78.5000.
    AppFixture g(at(chicago, 2025, 3, 10, 12, 0), placed("Quito", -0.18, -78.5, "America/Guayaquil"));
    g.app->calendar.openCalendar();
    EXPECT_TRUE(g.app->calendar.printMeta().startsWith("Quito · -0.1800, -78.5000 · America/Guayaquil\n"));
}

TEST(Calendar, SavingTheSettingsRedrawsTheOpenViewIn24HourFormAndTheLanguage)
{
    AppFixture f(at(chicago, 2025, 6, 21, 12, 0));
    CalendarController &c = f.app->calendar;
    c.openCalendar();
    c.calNext(); // a month other than today's is redrawn too
    const QStringList before = rowTimes(c, 21);
    // Dhuhr falls after noon, so its cell must end in PM as long as the 12-hour form is on.
    EXPECT_EQ(before.at(2).right(2), "PM");

    // Both settings go through one save while the calendar is open, so the view has to take up the
    // new time form and the new language without being reopened.
    f.app->settingsPanel.openSettings();
    f.app->settingsPanel.setProperty("hour24", true);
    f.app->settingsPanel.setProperty("lang", "fr");
    f.app->settingsPanel.save();

    // The redraw must stay on the month paged to, not return to June.
    EXPECT_EQ(c.calMonthLabel(), "July 2025");
    const QStringList after = rowTimes(c, 21);
    // Without an M the cell holds neither AM nor PM. Five characters, checked next, are two
    // digits, a colon and two digits.
    EXPECT_FALSE(after.at(2).contains("M"));
    EXPECT_EQ(after.at(2).size(), 5) << after.at(2).toStdString();
    // French puts a no-break space before the colon, so an ordinary space would not match.
    EXPECT_TRUE(c.calLocLine().endsWith(QString::fromUtf8("Asr\u00a0: Standard"))) << c.calLocLine().toStdString();
    EXPECT_TRUE(c.printTitle().startsWith(f.app->i18n.t("calModalTitle")));
}

TEST(Calendar, FridaysAreMarkedAndOnlyThey)
{
    AppFixture f(at(chicago, 2025, 3, 10, 12, 0));
    CalendarController &c = f.app->calendar;
    c.openCalendar();
    QList<int> fridays;
    for (int d = 1; d <= c.calBody().size(); ++d) {
        const QVariantMap r = row(c, d);
        // Compares flag and day name on every row, so a Friday without the mark fails as much as
        // another day with it.
        EXPECT_EQ(r.value("fri").toBool(), r.value("day") == "Fri") << d;
        if (r.value("fri").toBool())
            fridays << d;
    }
    // 1 March 2025 is a Saturday, which puts the first Friday on the 7th and the last on the 28th.
    EXPECT_EQ(fridays, QList<int>({7, 14, 21, 28}));
    EXPECT_EQ(row(c, 1).value("day"), "Sat");
    EXPECT_EQ(row(c, 31).value("day"), "Mon");
}

// The Hijri cell belongs to the row's own civil date, whatever zone the computer is in; 30 March
// 2025 is 1 Shawwal in Umm al-Qura (the arithmetic calendar says 30 Ramadan).
TEST(Calendar, HijriCellOfEachRowInEveryComputerZone)
{
    QStringList first;
    // The zones run from UTC+14 to UTC-11 and include half-hour offsets. A conversion that went
    // through the computer's local midnight could land on the neighbouring day in some of them.
    for (const char *zone : {"Pacific/Kiritimati", "Pacific/Pago_Pago", "UTC", "Asia/Kolkata", "America/St_Johns"}) {
        const MachineZone machine(zone);
        AppFixture f(at(chicago, 2025, 3, 10, 12, 0));
        CalendarController &c = f.app->calendar;
        c.openCalendar();
        QStringList cells;
        for (const QVariant &r : c.calBody())
            cells << r.toMap().value("hijri").toString();
        // Cells are indexed from 0: index 0 is 1 March, 28 is 29 March and 29 is 30 March, where
        // the month changes.
        EXPECT_EQ(cells.at(0), "1 Ram.") << zone;
        EXPECT_EQ(cells.at(28), "29 Ram.") << zone;
        EXPECT_EQ(cells.at(29), "1 Shaw.") << zone;
        EXPECT_EQ(cells.at(30), "2 Shaw.") << zone;
        if (first.isEmpty())
            first = cells;
        // Beyond the four cells named above, the whole month must equal what the first zone gave.
        EXPECT_EQ(cells, first) << zone;
    }
}

// Midnight sun: the sun neither rises nor sets; the cells say so and the others are drawn.
TEST(Calendar, AnEventThatDoesNotHappenShowsADash)
{
    AppFixture f(at(chicago, 2025, 6, 10, 12, 0), placed("Tromsø", 69.6492, 18.9553, "Europe/Oslo"));
    CalendarController &c = f.app->calendar;
    c.openCalendar();
    const QStringList t = rowTimes(c, 21);
    // Index 1 is sunrise and 4 is Maghrib, which begins at sunset; neither happens in Tromsø on 21
    // June.
    EXPECT_EQ(t.at(1), "—");
    EXPECT_EQ(t.at(4), "—");
    EXPECT_NE(t.at(2), "—"); // Dhuhr always happens
    EXPECT_EQ(c.calBody().size(), 30);
}

TEST(Calendar, PrintedPageHoldsTheMonthAsPlainText)
{
    // The place's name carries markup and an ampersand, to show that stored text reaches the page
    // escaped.
    AppFixture f(at(chicago, 2025, 2, 10, 12, 0), placed("<b>Ali & Co</b>", 29.7604, -95.3698, chicago));
    CalendarController &c = f.app->calendar;
    c.openCalendar();
    c.calPrint();
    // The fixture's host keeps the pages handed to the printer, so the test can read them.
    ASSERT_EQ(f.host.printed.size(), 1);
    const QString html = f.host.printed.at(0);
    EXPECT_EQ(html, c.printHtml());
    // The search is for a bare tag. A Friday class placed on the row itself would make the count
    // four short.
    EXPECT_EQ(html.count("<tr>"), 1 + 1 + 28); // the header line, the head row, a row per day
    // Nine columns: date, day, Hijri date and the six times. The space after "th" keeps a thead
    // tag out of the count.
    EXPECT_EQ(html.count("<th "), 9);
    EXPECT_EQ(html.count("class=\"fri\""), 4);
    EXPECT_TRUE(html.contains("&lt;b&gt;Ali &amp; Co&lt;/b&gt;"));
    EXPECT_FALSE(html.contains("<b>Ali"));
    EXPECT_TRUE(html.contains("#e8f1ec"));
    EXPECT_TRUE(html.contains("1.6px solid #064e3b"));
    // 10 February lies in the printed month, so the open view has a marked row; the paper must not
    // carry that mark.
    EXPECT_FALSE(html.contains("today"));
    // The foot is available from the controller but is not part of the page's HTML.
    EXPECT_FALSE(html.contains(c.printFoot()));
}

TEST(Calendar, SaveAsPdfSuggestsANameAndCancellingSaysNothing)
{
    // A slash would separate directories in a file name, so the suggested name must hold a space
    // in its place.
    AppFixture f(at(chicago, 2025, 3, 10, 12, 0), placed("Houston/Texas", 29.7604, -95.3698, chicago));
    CalendarController &c = f.app->calendar;
    c.openCalendar();
    c.calSavePdf();
    ASSERT_EQ(f.host.saved.size(), 1u);
    EXPECT_EQ(f.host.saved[0].suggestedName, "Noorvale March 2025 Houston Texas.pdf");
    // The host is given the same HTML that is printed, not finished PDF bytes.
    EXPECT_EQ(QString::fromUtf8(f.host.saved[0].content), c.printHtml());
    EXPECT_EQ(f.app->toast.property("text").toString(), "Calendar saved as PDF");

    // An empty outcome stands for a dialog that was cancelled.
    f.host.saveOutcome = {};
    // Lets the toast of the successful save run out; otherwise shown() below would still report
    // that one.
    f.host.advance(5000);
    c.calSaveIcs();
    EXPECT_EQ(f.host.saved.size(), 1u);
    EXPECT_FALSE(f.app->toast.shown());

    // A failure says why, in the system's words.
    f.host.saveOutcome = {true, QStringLiteral("No space left on device")};
    c.calSavePdf();
    EXPECT_EQ(f.app->toast.property("text").toString(), "Could not save the PDF: No space left on device");
    f.host.advance(5000);
    c.calSaveIcs();
    EXPECT_EQ(f.app->toast.property("text").toString(), "Could not save the calendar file: No space left on device");
    // Neither the cancelled save nor the two failures added an entry.
    EXPECT_EQ(f.host.saved.size(), 1u);
}

// The month's .ics is what noorvale-times writes for the same place, parameters and days.
TEST(Calendar, IcsOfTheMonthEqualsTheCommandLines)
{
    AppFixture f(at(chicago, 2025, 3, 10, 12, 0),
                 placed("Houston, Texas", 29.7604, -95.3698, chicago,
                        {{"method", "mwl"}, {"madhab", "hanafi"}, {"adjust", QJsonObject{{"fajr", 2}, {"isha", -3}}}}));
    CalendarController &c = f.app->calendar;
    c.openCalendar();
    c.calSaveIcs();
    ASSERT_EQ(f.host.saved.size(), 1u);
    // A comma may stay in a file name.
    EXPECT_EQ(f.host.saved[0].suggestedName, "Noorvale March 2025 Houston, Texas.ics");
    const QString ics = QString::fromUtf8(f.host.saved[0].content);
    // The days start on the 1st although the clock stands on the 10th: the file holds the whole
    // month, past days included.
    const QString expected = timesIcs({"--lat", "29.7604", "--lon", "-95.3698", "--date", "2025-03-01", "--days", "31",
                                       "--method", "mwl", "--madhab", "hanafi", "--adjust", "fajr=2,isha=-3", "--tz",
                                       chicago});
    // Five prayers a day make 155 events; sunrise gets none.
    EXPECT_EQ(ics.count("BEGIN:VEVENT"), 31 * 5);
    // Noon in Chicago is 17:00 UTC here, as summer time began on 9 March.
    EXPECT_TRUE(ics.contains("DTSTAMP:20250310T170000Z"));
    // The stamp tells when a file was made, not what it holds, so it is taken out of both sides.
    EXPECT_EQ(withoutStamps(ics), withoutStamps(expected));
}
