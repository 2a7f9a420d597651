// SPDX-License-Identifier: GPL-3.0-or-later
// A mosque's fixed iqamah times by date range: read leniently from the record, chosen by date,
// checked against the prayer's own time, on the cards and in the notice before the iqamah.
#include "app/mosque/iqamahtimes.h"
#include "appfixture.h"

#include <gtest/gtest.h>

using namespace noorvale;
using namespace noorvale::test;

namespace {

constexpr qint64 minute = 60'000;

QJsonObject range(const char *from, const char *to, std::initializer_list<std::pair<const char *, const char *>> times)
{
    QJsonObject o{{"from", from}, {"to", to}};
    for (const auto &[prayer, time] : times)
        o.insert(QLatin1String(prayer), time);
    return o;
}

// Two weeks of a Houston mosque, Monday to Sunday; clocks go forward on Sunday 9 March 2025, and
// the mosque keeps the first week's times to its end. Adhan times (ISNA): Saturday 8 March Fajr
// 5:34, Asr 3:55 PM, Isha 7:31 PM (CST); Sunday 9 March Fajr 6:33, Sunrise 7:38, Asr 4:55 PM,
// Isha 8:32 PM (CDT); Monday 10 March Fajr 6:31, Isha 8:32 PM.
const QJsonArray twoWeeks{
    range("2025-03-03", "2025-03-09", {{"fajr", "06:00"}, {"asr", "17:15"}, {"isha", "20:00"}}),
    range("2025-03-10", "2025-03-16", {{"fajr", "06:50"}, {"asr", "17:15"}, {"isha", "20:45"}}),
};

QVariantMap extra(const AppFixture &f, const char *key) { return f.app->extras.cards().value(key).toMap(); }

} // namespace

TEST(IqamahTimes, RangesAcrossAWeekBoundaryAndAClockChange)
{
    struct Case
    {
        int day;
        const char *prayer;
        QString iqamah, problem; // the card's lines
    };
    const Case cases[] = {
        {8, "fajr", "Iqamah 6:00 AM", ""},
        {8, "isha", "Iqamah 8:00 PM", ""},
        {8, "asr", "Iqamah 5:15 PM", ""},
        // The same clock times after the clock went forward: Fajr's and Isha's adhan are later now.
        {9, "fajr", "", "Fajr iqamah 6:00 AM is before the adhan (6:33 AM)"},
        {9, "isha", "", "Isha iqamah 8:00 PM is before the adhan (8:32 PM)"},
        {9, "asr", "Iqamah 5:15 PM", ""},
        // Monday: the new week's range.
        {10, "fajr", "Iqamah 6:50 AM", ""},
        {10, "isha", "Iqamah 8:45 PM", ""},
        // A prayer no range names keeps its minutes after the adhan.
        {10, "dhuhr", "Iqamah 1:43 PM", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << " March " << c.prayer);
        AppFixture f(at(chicago, 2025, 3, c.day, 3, 0),
                     {{"eula", true}, {"iqamahTimes", twoWeeks}, {"iqamah", QJsonObject{{"dhuhr", 10}}}});
        EXPECT_EQ(extra(f, c.prayer).value("iqamah").toString(), c.iqamah);
        EXPECT_EQ(extra(f, c.prayer).value("iqamahProblem").toString(), c.problem);
    }
}

TEST(IqamahTimes, TheNoticeComesBeforeTheFixedTimeAndNeverForOneOutsideThePrayer)
{
    // Iqamah notices 10 minutes ahead from Saturday night to Monday morning.
    AppFixture f(at(chicago, 2025, 3, 8, 19, 0), {{"eula", true}, {"iqamahTimes", twoWeeks}, {"iqamahLead", 10}});
    f.host.advanceTo(at(chicago, 2025, 3, 10, 7, 0));
    QStringList seen;
    for (const auto &n : f.host.notifications)
        if (n.title.contains("Iqamah"))
            seen << QDateTime::fromMSecsSinceEpoch(n.at, QTimeZone(chicago)).toString("d HH:mm ") + n.body;
    EXPECT_EQ(seen, (QStringList{
                        "8 19:50 Isha iqamah at 8:00 PM",
                        // Sunday, the clocks an hour on: Fajr's and Isha's 6:00 and 8:00 are before their adhan.
                        "9 17:05 Asr iqamah at 5:15 PM",
                        "10 06:40 Fajr iqamah at 6:50 AM",
                    }));
}

TEST(IqamahTimes, ATimeAfterThePrayersTimeIsShownNotUsed)
{
    // Fajr after sunrise, Dhuhr after Asr (Sunday 9 March: sunrise 7:38, Asr 4:55 PM).
    AppFixture f(at(chicago, 2025, 3, 9, 3, 0),
                 {{"eula", true}, {"iqamahLead", 5},
                  {"iqamahTimes", QJsonArray{range("2025-03-09", "2025-03-09", {{"fajr", "07:45"}, {"dhuhr", "17:00"}})}}});
    EXPECT_EQ(extra(f, "fajr").value("iqamahProblem").toString(), "Fajr iqamah 7:45 AM is after sunrise (7:38 AM)");
    EXPECT_EQ(extra(f, "dhuhr").value("iqamahProblem").toString(),
              "Dhuhr iqamah 5:00 PM is after the next prayer (4:55 PM)");
    EXPECT_EQ(extra(f, "dhuhr").value("iqamah").toString(), "");
    f.host.advanceTo(at(chicago, 2025, 3, 9, 18, 0));
    for (const auto &n : f.host.notifications)
        EXPECT_FALSE(n.title.contains("Iqamah")) << n.title.toStdString();
}

TEST(IqamahTimes, StoredRangesAreReadLenientlyAndTheLaterWins)
{
    const QJsonArray stored{
        range("2025-03-01", "2025-03-31", {{"isha", "20:00"}, {"fajr", "6:05"}}),
        range("2025-03-31", "2025-03-01", {{"isha", "21:00"}}), // backwards
        range("2025-02-30", "2025-03-31", {{"isha", "21:00"}}), // no such date
        range("2025-3-1", "2025-03-31", {{"isha", "21:00"}}),   // not YYYY-MM-DD
        range("2025-03-01", "2025-03-31", {{"isha", "25:00"}}), // no time
        QJsonObject{{"from", "2025-03-01"}, {"to", "2025-03-31"}, {"isha", 2100}},
        QJsonValue("2025-03-01"),
        QJsonValue(),
        range("2025-03-10", "2025-03-16", {{"isha", "20:30"}, {"sunrise", "07:00"}}), // overrides one week
    };
    const IqamahTimes t(stored);
    ASSERT_EQ(t.ranges().size(), 2u);
    EXPECT_EQ(t.fixedOn(Prayer::Isha, {2025, 3, 9}), 20 * 60);
    EXPECT_EQ(t.fixedOn(Prayer::Isha, {2025, 3, 10}), 20 * 60 + 30);
    EXPECT_EQ(t.fixedOn(Prayer::Isha, {2025, 3, 16}), 20 * 60 + 30);
    EXPECT_EQ(t.fixedOn(Prayer::Isha, {2025, 3, 17}), 20 * 60);
    EXPECT_EQ(t.fixedOn(Prayer::Fajr, {2025, 3, 12}), 6 * 60 + 5) << "a later range without Fajr leaves it";
    EXPECT_EQ(t.fixedOn(Prayer::Isha, {2025, 4, 1}), std::nullopt);
    EXPECT_EQ(t.fixedOn(Prayer::Sunrise, {2025, 3, 12}), std::nullopt);
    // Written back in the one format it reads.
    EXPECT_EQ(IqamahTimes(t.toJson()).ranges(), t.ranges());
}

TEST(IqamahTimes, ATimetablesDaysBecomeRanges)
{
    const auto day = [](int d, std::optional<int> fajr, std::optional<int> isha) {
        PublishedDay p{{2027, 3, d}, {}};
        p[Prayer::Fajr] = fajr;
        p[Prayer::Isha] = isha;
        return p;
    };
    // Out of order, a change on the 4th, a day missing on the 6th.
    const IqamahTimes t = IqamahTimes::fromDays({day(2, 330, 1215), day(1, 330, 1215), day(3, 330, 1215),
                                                 day(4, 330, 1230), day(5, 330, 1230), day(7, 330, 1230)});
    ASSERT_EQ(t.ranges().size(), 3u);
    EXPECT_EQ(t.ranges()[0].from, (DateComponents{2027, 3, 1}));
    EXPECT_EQ(t.ranges()[0].to, (DateComponents{2027, 3, 3}));
    EXPECT_EQ(t.ranges()[1].to, (DateComponents{2027, 3, 5}));
    EXPECT_EQ(t.ranges()[2].from, (DateComponents{2027, 3, 7}));
    EXPECT_EQ(t.fixedOn(Prayer::Isha, {2027, 3, 4}), 1230);
    EXPECT_EQ(t.fixedOn(Prayer::Isha, {2027, 3, 6}), std::nullopt);
}

TEST(IqamahTimes, TheCalendarAndItsPageHaveAColumnPerFixedIqamah)
{
    AppFixture f(at(chicago, 2025, 3, 5, 12, 0), {{"eula", true}, {"iqamahTimes", twoWeeks}, {"iqamah", QJsonObject{{"isha", 10}}}});
    CalendarController &c = f.app->calendar;
    c.openCalendar();
    EXPECT_EQ(c.calIqamahHeads(), (QStringList{"Fajr iqamah", "Asr iqamah", "Isha iqamah"}));
    const auto iqamah = [&](int day) { return c.calBody().at(day - 1).toMap().value("iqamah").toStringList(); };
    EXPECT_EQ(iqamah(8), (QStringList{"6:00 AM", "5:15 PM", "8:00 PM"}));
    EXPECT_EQ(iqamah(9), (QStringList{"6:00 AM !", "5:15 PM", "8:00 PM !"}));
    EXPECT_EQ(iqamah(10), (QStringList{"6:50 AM", "5:15 PM", "8:45 PM"}));
    // Outside the ranges: Isha's minutes after the adhan, nothing for the others.
    EXPECT_EQ(iqamah(1), (QStringList{"—", "—", "7:37 PM"}));
    EXPECT_EQ(c.calIqamahNote(), "Not used (outside the prayer's time):\n"
                                 "9 Mar: Fajr iqamah 6:00 AM is before the adhan (6:33 AM)\n"
                                 "9 Mar: Isha iqamah 8:00 PM is before the adhan (8:32 PM)");
    const QString html = c.printHtml();
    EXPECT_TRUE(html.contains("<th align=\"left\">Isha iqamah</th>")) << html.toStdString();
    EXPECT_TRUE(html.contains("<td>8:45 PM</td>"));
    EXPECT_TRUE(html.contains("9 Mar: Isha iqamah 8:00 PM is before the adhan (8:32 PM)"));

    // Days in a row with the same fault are one line.
    f.app->settings.setIqamahTimes(QJsonArray{range("2025-03-01", "2025-03-31", {{"isha", "20:30"}})});
    c.renderCalendar();
    EXPECT_EQ(c.calIqamahNote(), "Not used (outside the prayer's time):\n"
                                 "9–31 Mar: Isha iqamah 8:30 PM is before the adhan (8:32 PM)");
    // In the chosen digits, days and times alike.
    f.app->displayOptions.setDigits("persian");
    EXPECT_EQ(c.calIqamahNote(), withDigits("Not used (outside the prayer's time):\n"
                                            "9–31 Mar: Isha iqamah 8:30 PM is before the adhan (8:32 PM)",
                                            "persian"));
    EXPECT_EQ(iqamah(10), (QStringList{withDigits("8:30 PM !", "persian")}));
    f.app->displayOptions.setDigits("latin");

    // A month no range reaches has the six times only.
    c.calNext();
    EXPECT_TRUE(c.calIqamahHeads().isEmpty());
    EXPECT_TRUE(c.calBody().at(0).toMap().value("iqamah").toStringList().isEmpty());
    EXPECT_EQ(c.calIqamahNote(), "");
    EXPECT_FALSE(c.printHtml().contains("Iqamah"));
}

// A record saved before fixed iqamah times, custom angles and matched timetables existed.
TEST(IqamahTimes, AnOlderRecordBehavesAsBefore)
{
    const QJsonObject older{{"eula", true}, {"method", "mwl"}, {"madhab", "hanafi"},
                            {"adjust", QJsonObject{{"fajr", 2}, {"isha", -1}}}, {"iqamah", QJsonObject{{"isha", 10}}}};
    AppFixture f(at(chicago, 2025, 3, 5, 12, 0), older);
    const CalculationParameters p = f.app->clock.params();
    const CalculationParameters mwl = CalculationMethod::MuslimWorldLeague();
    EXPECT_EQ(p.fajrAngle, mwl.fajrAngle);
    EXPECT_EQ(p.ishaAngle, mwl.ishaAngle);
    EXPECT_EQ(p.ishaInterval, mwl.ishaInterval);
    EXPECT_EQ(extra(f, "isha").value("iqamah").toString(), "Iqamah 7:47 PM");
    EXPECT_FALSE(extra(f, "isha").contains("iqamahProblem"));
    f.app->calendar.openCalendar();
    EXPECT_TRUE(f.app->calendar.calIqamahHeads().isEmpty());
    EXPECT_EQ(f.app->dashboard.timesSource(), "");
    // Nothing of the new members is written into it by a save.
    f.app->settingsPanel.fill();
    f.app->settingsPanel.save();
    for (const char *key : {"customAngles", "timesSource", "iqamahTimes", "matchUndo"})
        EXPECT_FALSE(f.stored().contains(key)) << key;
}
