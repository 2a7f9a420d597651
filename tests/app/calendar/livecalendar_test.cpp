// SPDX-License-Identifier: GPL-3.0-or-later
#include "appfixture.h"
#include "timesics.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace noorvale;
using namespace noorvale::test;

namespace {

// The name comes from the class, so the tests look under the same key that the application writes
// to.
const QString file = QString::fromLatin1(LiveCalendar::fileName);
// Noon on a Friday, so that the first day of the window is itself a Friday.
const qint64 friday = at(chicago, 2025, 3, 14, 12, 0);

// A record with the live calendar already switched on. Both flags are inserted last and override
// the same keys in extra.
QJsonObject withCalendar(QJsonObject extra = {})
{
    extra.insert("eula", true);
    extra.insert("liveCalendar", true);
    return extra;
}

// Expects the file to exist; tests where it may be missing ask contains() instead.
QString fileText(const AppFixture &f) { return QString::fromUtf8(f.host.dataFiles.at(file)); }


// The SUMMARY of the event of one prayer on one date ("20250314-dhuhr").
QString summaryOf(const QString &ics, const QString &date, const char *prayer)
{
    // The callers pass the date with dashes: "2025-03-21" and "dhuhr" look for
    // "UID:2025-03-21-dhuhr". An event that is not found gives a null string.
    const qsizetype uid = ics.indexOf("UID:" + date + "-" + prayer);
    if (uid < 0)
        return {};
    // Searches from the UID onwards, so the title must follow the UID within its event. The 8
    // skips the length of "SUMMARY:", and the text runs to the end of that line.
    const qsizetype at = ics.indexOf("SUMMARY:", uid) + 8;
    return ics.mid(at, ics.indexOf("\r\n", at) - at);
}

} // namespace

TEST(LiveCalendar, AnOlderRecordWritesNoFile)
{
    AppFixture f(friday);
    // From noon, 26 hours pass midnight, so the change of day is covered as well.
    f.host.advance(26 * 3600'000LL);
    EXPECT_TRUE(f.host.dataFiles.empty());
    // The count also catches a file that was written and then removed, which the empty map alone
    // would not show.
    EXPECT_EQ(f.host.dataFileWrites, 0);
}

// The file holds the next 60 days exactly as noorvale-times writes them for the same place,
// settings and days.
TEST(LiveCalendar, TheNextSixtyDaysAsTheCommandLineWritesThem)
{
    AppFixture f(friday, withCalendar({{"method", "mwl"}, {"madhab", "hanafi"},
                                       {"adjust", QJsonObject{{"fajr", 2}, {"isha", -3}}}}));
    ASSERT_TRUE(f.host.dataFiles.contains(file));
    const QString ics = fileText(f);
    EXPECT_EQ(ics.count("BEGIN:VEVENT"), 60 * 5);
    // The record sets no length, so this is the default of 15 minutes.
    EXPECT_EQ(ics.count("DURATION:PT15M"), 60 * 5);
    EXPECT_FALSE(ics.contains("http")) << "no address in it";

    // The window starts with today: 60 days from 14 March, the 14th included.
    const QString expected = timesIcs({"--lat", "29.7604", "--lon", "-95.3698", "--date", "2025-03-14", "--days", "60",
                                       "--method", "mwl", "--madhab", "hanafi", "--adjust", "fajr=2,isha=-3", "--tz",
                                       chicago});
    EXPECT_EQ(withoutStamps(ics), withoutStamps(expected));
    EXPECT_EQ(f.app->liveCalendar.path(), "/data/prayer-times.ics");
}

TEST(LiveCalendar, RewrittenWhenWhatItHoldsChangesAndOnlyThen)
{
    AppFixture f(friday, withCalendar());
    // Starting the application writes the file once, before anything is changed.
    EXPECT_EQ(f.host.dataFileWrites, 1);
    // The day's prayers come and go: the same events.
    f.host.advanceTo(at(chicago, 2025, 3, 14, 23, 59));
    EXPECT_EQ(f.host.dataFileWrites, 1);
    // The window holds whole days, so the morning's Fajr is still there a minute before midnight.
    EXPECT_TRUE(fileText(f).contains("UID:2025-03-14-fajr"));

    // A new day moves the window on by one.
    f.host.advanceTo(at(chicago, 2025, 3, 15, 0, 2));
    EXPECT_EQ(f.host.dataFileWrites, 2);
    EXPECT_FALSE(fileText(f).contains("UID:2025-03-14-"));
    // 17 days from 15 to 31 March, 30 in April and 13 in May make the 60.
    EXPECT_TRUE(fileText(f).contains("UID:2025-05-13-isha"));

    // One change to the application and what the file must show after it.
    struct Step
    {
        const char *name;
        std::function<void()> change;
        std::function<void(const QString &)> check;
    };
    // The steps share one application and build on each other: the Arabic step expects the title
    // for Friday's Dhuhr because the step before it switched Jumu'ah on.
    const Step steps[] = {
        {"the method", [&] { f.app->settings.setMethod("makkah"); f.app->clock.compute(); },
         [](const QString &ics) { EXPECT_TRUE(ics.contains("Umm al-Qura")); }},
        {"the place",
         [&] {
             // 00:02 in Chicago is 08:02 in Riyadh on the same date, so the window still begins on
             // 15 March. The UID carries the coordinates and therefore changes with the place.
             f.app->settings.setLocation({"Makkah", 21.4225, 39.8262, "Asia/Riyadh"});
             f.app->clock.compute();
         },
         [](const QString &ics) { EXPECT_TRUE(ics.contains("UID:2025-03-15-fajr-21.4225_39.8262@noorvale")); }},
        {"the duration", [&] { f.app->desktopOptions.setLiveCalendarMinutes(30); },
         [](const QString &ics) { EXPECT_EQ(ics.count("DURATION:PT30M"), 300); }},
        {"Jumu'ah", [&] { f.app->settings.setJumuah(true); },
         [](const QString &ics) {
             EXPECT_EQ(summaryOf(ics, "2025-03-21", "dhuhr"), "Jumu'ah") << "a Friday at the place";
             EXPECT_EQ(summaryOf(ics, "2025-03-20", "dhuhr"), "Dhuhr");
         }},
        {"the language", [&] { f.app->i18n.applyLang("ar"); },
         [](const QString &ics) {
             EXPECT_EQ(summaryOf(ics, "2025-03-20", "fajr"), "الفجر");
             EXPECT_EQ(summaryOf(ics, "2025-03-21", "dhuhr"), "صلاة الجمعة");
         }},
    };
    int writes = f.host.dataFileWrites;
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        s.change();
        // Exactly one write per step: a change that is missed fails, and so does one that writes
        // the file twice, even where a setting and a recomputation come together.
        EXPECT_EQ(f.host.dataFileWrites, ++writes);
        s.check(fileText(f));
    }

    // Switched off, the file goes: a calendar subscribed to it keeps no times that no longer follow.
    f.app->desktopOptions.setLiveCalendar(false);
    EXPECT_FALSE(f.host.dataFiles.contains(file));
    // Another change of day passes with the option off, and the count must stay where the last
    // step left it.
    f.host.advance(26 * 3600'000LL);
    EXPECT_EQ(f.host.dataFileWrites, writes);
}

TEST(LiveCalendar, AWriteThatFailsIsTriedAgainAtTheNextChange)
{
    // Starts with the option off, so that the first write happens after the failure below has been
    // arranged.
    AppFixture f(friday, {{"eula", true}});
    f.host.failDataFiles = true;
    f.app->desktopOptions.setLiveCalendar(true);
    EXPECT_FALSE(f.host.dataFiles.contains(file));
    f.host.failDataFiles = false;
    // The new day is the next change; it must bring the file although the earlier attempt left
    // none.
    f.host.advanceTo(at(chicago, 2025, 3, 15, 0, 2));
    EXPECT_TRUE(f.host.dataFiles.contains(file));
}

// What a calendar program reads: icalendar's parser takes every event, with its start, length
// and title.
TEST(LiveCalendar, ARealParserReadsIt)
{
    AppFixture f(friday, withCalendar({{"jumuah", true}}));
    // Changing the language rewrites the file, so the parser is given non-ASCII titles as well.
    f.app->i18n.applyLang("ar");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The host holds its data files in memory; the parser is another process and needs a real one.
    QFile out(dir.filePath(file));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(f.host.dataFiles.at(file));
    // Closing flushes what is buffered, so Python reads the complete file.
    out.close();

    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {"-c", R"(
import sys, icalendar
cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
events = cal.walk('VEVENT')
print(len(events))
print(events[0].decoded('DTSTART').isoformat())
print(int(events[0].decoded('DURATION').total_seconds()))
print(events[0]['SUMMARY'])
print(sum(1 for e in events if str(e['SUMMARY']) == 'صلاة الجمعة'))
)",
                  out.fileName()});
    ASSERT_TRUE(python.waitForFinished(60000));
    // A script that raises an error ends with a non-zero code, and its message is shown with the
    // failure.
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).trimmed().split('\n');
    // The script prints five lines, and each is read by its index below.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "300");
    // Qt ends a UTC time with Z where Python's isoformat() writes +00:00, so the expected text is
    // brought to Python's form.
    const QString fajr = QDateTime::fromMSecsSinceEpoch(f.app->clock.times()->fajr.ms(), QTimeZone::utc())
                             .toString(Qt::ISODate)
                             .replace("Z", "+00:00");
    EXPECT_EQ(lines[1], fajr) << "the day's first event is its Fajr, in UTC";
    EXPECT_EQ(lines[2], "900");
    EXPECT_EQ(lines[3], "الفجر");
    // 14, 21 and 28 March, 4, 11, 18 and 25 April, 2 and 9 May. The window ends on 12 May.
    EXPECT_EQ(lines[4], "9") << "the nine Fridays of the 60 days";
}
