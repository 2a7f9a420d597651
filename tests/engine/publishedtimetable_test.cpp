// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/publishedtimetable.h"

#include <gtest/gtest.h>

using namespace noorvale;

// Feeds short in-memory texts to parseClockTime and readPublishedTimetable and compares what comes
// back with expected values. A clock time is held as minutes after midnight, and an empty optional
// means no time was read. readPublishedTimetable returns the days, the iqamah rows and one error
// string, which is empty on success. The tests share no state, so they can run in any order. Size
// checks use ASSERT where an index follows, so a short result stops the test before it reads past
// the end.
TEST(PublishedTimetable, ClockTimesOfBothClocks)
{
    // With AM or PM the hour must lie in 1 to 12, and hour 12 counts as 0: "12:15 AM" is 15,
    // "12:15 PM" is 12 * 60 + 15 = 735 and "5:07 PM" is 17 * 60 + 7 = 1027. Without a marker the
    // hour runs from 0 to 23. Minutes need exactly two digits, so "5:7" is refused while "5:07" is
    // read.
    const std::vector<std::pair<std::string_view, std::optional<int>>> cases = {
        {"05:07", 5 * 60 + 7},  {"5:07", 5 * 60 + 7},    {"17:07", 17 * 60 + 7}, {"0:00", 0},
        {"23:59", 1439},        {"5:07 PM", 1027},       {"5:07pm", 1027},       {"5:07 am", 307},
        {"12:15 AM", 15},       {"12:15 PM", 735},       {"12:15 p.m.", 735},    {" 9:30 A.M. ", 570},
        {"24:00", std::nullopt}, {"13:00 PM", std::nullopt}, {"0:30 AM", std::nullopt}, {"5:7", std::nullopt},
        {"5:60", std::nullopt}, {"507", std::nullopt},   {"5.07", std::nullopt}, {"", std::nullopt},
        {"05:07:00", std::nullopt}, {"-1:00", std::nullopt}, {"5:07 XM", std::nullopt}, {"123:00", std::nullopt},
    };
    for (const auto &[text, minutes] : cases)
        EXPECT_EQ(parseClockTime(text), minutes) << '"' << text << '"';
}

TEST(PublishedTimetable, ReadsCsvAndASpreadsheetsCopy)
{
    // The byte order mark is a literal of its own because a hex escape takes in as many hex digits
    // as follow: joined to "Date", the last escape would swallow the "D" and the "a". The text
    // also has CRLF line ends, a blank line between rows and a quoted comma that must not split
    // the Notes cell.
    const std::string csv = "\xEF\xBB\xBF"
                            "Date,Fajr,Fajr_Iqamah,Sunrise,Dhuhr,Asr,Maghrib,Isha,Notes\r\n"
                            "2027-03-01,5:12,5:30,6:40,12:30,3:45 PM,6:20 PM,19:40,\"Jumu'ah, 1:15\"\r\n"
                            "\r\n"
                            "2027-03-02,5:11,,6:39,12:30,15:46,18:21,-,\r\n";
    const PublishedTimetable a = readPublishedTimetable(csv);
    ASSERT_EQ(a.error, "");
    ASSERT_EQ(a.days.size(), 2u);
    EXPECT_EQ(a.days[0].date, (DateComponents{2027, 3, 1}));
    EXPECT_EQ(a.days[0][Prayer::Fajr], 5 * 60 + 12) << "the iqamah column is not Fajr";
    EXPECT_EQ(a.days[0][Prayer::Asr], 15 * 60 + 45);
    EXPECT_EQ(a.days[0][Prayer::Maghrib], 18 * 60 + 20);
    // A lone "-" in a cell is a time left out, not a malformed one.
    EXPECT_EQ(a.days[1][Prayer::Isha], std::nullopt);

    // Tab-separated, columns in another order, no sunrise, the usual spelling "Zuhr".
    const std::string tsv = "isha\tmaghrib\tasr\tzuhr\tfajr\tdate\n"
                            "19:40\t18:20\t15:45\t12:30\t05:12\t2027-03-01\n"
                            "19:41\t18:21\t15:46\t12:30\t05:11\t2027-03-02";
    // The separator is not passed in, so the reader has to find it in the text. The last row has
    // no newline and must still be read.
    const PublishedTimetable b = readPublishedTimetable(tsv);
    ASSERT_EQ(b.error, "");
    ASSERT_EQ(b.days.size(), 2u);
    EXPECT_EQ(b.days[1][Prayer::Dhuhr], 12 * 60 + 30);
    EXPECT_EQ(b.days[1][Prayer::Fajr], 5 * 60 + 11);
    EXPECT_EQ(b.days[1][Prayer::Sunrise], std::nullopt);
    // Index 1 is sunrise, which the second table lacks. The first table has all six times that
    // day, so masking index 1 makes the two patterns of present times equal.
    for (std::size_t p = 0; p < 6; ++p)
        EXPECT_EQ(a.days[0].minutes[p].has_value() && p != 1, b.days[0].minutes[p].has_value()) << p;

    // A row of a date with no times counts no day; a cell left short is a time left out.
    const PublishedTimetable c =
        readPublishedTimetable("date;fajr;dhuhr;asr;maghrib;isha\n2027-03-01;;;;;\n2027-03-02;5:00;12:00\n");
    ASSERT_EQ(c.error, "");
    ASSERT_EQ(c.days.size(), 1u);
    EXPECT_EQ(c.days[0][Prayer::Asr], std::nullopt);
}

TEST(PublishedTimetable, IqamahTimesInTheirColumnsOrOnASecondLine)
{
    // Columns named after their prayer, in the usual spellings; the first line's Isha iqamah left out.
    const PublishedTimetable cols = readPublishedTimetable(
        "date,fajr,Fajr Iqamah,sunrise,dhuhr,zuhr_jamaat,asr,maghrib,isha,isha-iqamah,sunrise_iqamah\n"
        "2027-03-01,5:12,5:30,6:40,12:30,13:15,15:45,18:20,19:40,,7:00\n"
        "2027-03-02,5:11,5:30,6:39,12:30,13:15,15:46,18:21,19:41,20:15,7:00\n");
    ASSERT_EQ(cols.error, "");
    ASSERT_EQ(cols.iqamah.size(), 2u);
    EXPECT_EQ(cols.iqamah[0].date, (DateComponents{2027, 3, 1}));
    EXPECT_EQ(cols.iqamah[0][Prayer::Fajr], 5 * 60 + 30);
    EXPECT_EQ(cols.iqamah[0][Prayer::Dhuhr], 13 * 60 + 15);
    EXPECT_EQ(cols.iqamah[0][Prayer::Isha], std::nullopt);
    EXPECT_EQ(cols.iqamah[1][Prayer::Isha], 20 * 60 + 15);
    // The 7:00 under sunrise_iqamah is dropped without an error.
    EXPECT_EQ(cols.iqamah[1][Prayer::Sunrise], std::nullopt) << "sunrise has no iqamah";
    EXPECT_EQ(cols.days[1][Prayer::Isha], 19 * 60 + 41) << "the adhan's column is still the adhan's";

    // A second line with no date beneath a date's line, as a printed table has it, on a 12-hour
    // clock without AM or PM: the iqamah times are read on it too.
    const PublishedTimetable rows = readPublishedTimetable("date\tfajr\tsunrise\tdhuhr\tasr\tmaghrib\tisha\n"
                                                           "2027-03-01\t5:12\t6:40\t12:30\t3:45\t6:20\t7:40\n"
                                                           "\t5:30\t\t1:15\t4:00\t6:25\t8:15\n"
                                                           "2027-03-02\t5:11\t6:39\t12:30\t3:46\t6:21\t7:41\n");
    ASSERT_EQ(rows.error, "");
    ASSERT_EQ(rows.days.size(), 2u);
    // The dateless line adds an iqamah row under the date above it and no day, so there are two
    // days but one iqamah row.
    ASSERT_EQ(rows.iqamah.size(), 1u);
    EXPECT_EQ(rows.iqamah[0].date, (DateComponents{2027, 3, 1}));
    // 1:15 is read as 13:15, or 795 minutes, although the text has no PM.
    EXPECT_EQ(rows.iqamah[0][Prayer::Dhuhr], 13 * 60 + 15);
    EXPECT_EQ(rows.iqamah[0][Prayer::Isha], 20 * 60 + 15);
    EXPECT_EQ(rows.days[1][Prayer::Fajr], 5 * 60 + 11);

    // A dateless line is the iqamah of the line above only once, and never beside iqamah columns.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"date,fajr,dhuhr,asr,maghrib,isha\n2027-03-01,5:12,12:30,15:45,18:20,19:40\n,5:30,,,,\n,5:31,,,,\n",
         "line 4: times without a date"},
        {"date,fajr,dhuhr,asr,maghrib,isha,fajr_iqamah\n2027-03-01,5:12,12:30,15:45,18:20,19:40,5:30\n,5:30,,,,\n",
         "line 3: times without a date"},
        {"date,fajr,dhuhr,asr,maghrib,isha,isha_iqamah\n2027-03-01,5:12,12:30,15:45,18:20,19:40,8pm\n",
         "line 2: \"8pm\" in the isha iqamah column is no time"},
    };
    for (const auto &[text, message] : bad)
        EXPECT_TRUE(readPublishedTimetable(text).error.starts_with(message)) << text << "\n→ "
                                                                           << readPublishedTimetable(text).error;
}

TEST(PublishedTimetable, ATwelveHourClockWithoutAmOrPm)
{
    // As many printed timetables have it: Asr "3:45", Isha "11:50" in June, past midnight "12:20".
    const PublishedTimetable t = readPublishedTimetable("date,fajr,sunrise,dhuhr,asr,maghrib,isha\n"
                                                        "2027-06-20,2:40,4:43,1:05,5:25,9:21,11:50\n"
                                                        "2027-06-21,12:55,4:43,11:58,5:25,9:21,12:20\n");
    ASSERT_EQ(t.error, "");
    ASSERT_EQ(t.days.size(), 2u);
    // Packs minutes into readable digits: 1045 gives 17 * 100 + 25 = 1725, and 55 stays 55 for
    // 00:55. A missing time gives -1, which no real time can.
    const auto hm = [](const std::optional<int> &m) { return m ? *m / 60 * 100 + *m % 60 : -1; };
    EXPECT_EQ(hm(t.days[0][Prayer::Fajr]), 240);
    EXPECT_EQ(hm(t.days[0][Prayer::Sunrise]), 443);
    EXPECT_EQ(hm(t.days[0][Prayer::Dhuhr]), 1305);
    EXPECT_EQ(hm(t.days[0][Prayer::Asr]), 1725);
    EXPECT_EQ(hm(t.days[0][Prayer::Maghrib]), 2121);
    EXPECT_EQ(hm(t.days[0][Prayer::Isha]), 2350);
    EXPECT_EQ(hm(t.days[1][Prayer::Fajr]), 55);
    // 11:58 stays before noon, so Dhuhr is not simply moved by twelve hours.
    EXPECT_EQ(hm(t.days[1][Prayer::Dhuhr]), 1158);
    // 12:20 follows a Maghrib of 21:21, so it is twenty past midnight and the stored minute is
    // smaller than Maghrib's.
    EXPECT_EQ(hm(t.days[1][Prayer::Isha]), 20);

    // One AM or PM, or one time after 12:59, and every time is read as written.
    for (const char *row : {"2027-06-22,2:40,4:43,1:05 PM,5:25,9:21,11:50\n", "2027-06-22,2:40,4:43,13:05,5:25,9:21,11:50\n"}) {
        const PublishedTimetable u =
            readPublishedTimetable(std::string("date,fajr,sunrise,dhuhr,asr,maghrib,isha\n2027-06-20,2:40,4:43,1:05,5:25,"
                                               "9:21,11:50\n") + row);
        ASSERT_EQ(u.days.size(), 2u);
        // The marker or 24-hour time stands in the second row, yet the first row's Asr changes
        // from 17:25 to 5:25: the clock is decided for the whole text, not row by row.
        EXPECT_EQ(hm(u.days[0][Prayer::Asr]), 525) << row;
        EXPECT_EQ(hm(u.days[1][Prayer::Dhuhr]), 1305) << row;
    }
}

TEST(PublishedTimetable, ABadTextIsOneLineSayingWhere)
{
    const std::string header = "date,fajr,sunrise,dhuhr,asr,maghrib,isha\n";
    const std::string good = "2027-03-01,5:12,6:40,12:30,15:45,18:20,19:40\n";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "no header: the text is empty"},
        {"\n  \n", "no header: the text is empty"},
        {good + good, "line 1: no header: the first line must name the columns"},
        {"fajr,dhuhr,asr,maghrib,isha\n", "line 1: no header"},
        {"date,fajr,dhuhr,asr,maghrib\n" + good, "line 1: the header has no isha column"},
        {"date,fajr,Fajr,dhuhr,asr,maghrib,isha\n", "line 1: the column \"Fajr\" is named twice"},
        {header + good + "2027-03-02,5:11,6:39,12:30,25:46,18:21,19:41\n",
         "line 3: \"25:46\" in the asr column is no time: give HH:MM (24-hour) or h:mm AM/PM"},
        {header + "2027-03-01,5:12,6:40,noon,15:45,18:20,19:40\n", "line 2: \"noon\" in the dhuhr column is no time"},
        {header + "01/03/2027,5:12,6:40,12:30,15:45,18:20,19:40\n", "line 2: \"01/03/2027\" is no date: give YYYY-MM-DD"},
        {header + "2027-02-29,5:12,6:40,12:30,15:45,18:20,19:40\n", "line 2: \"2027-02-29\" is no date"},
        {header + good + "\n" + good, "line 4: 2027-03-01 is given twice (also on line 2)"},
        {header + ",5:12,6:40,12:30,15:45,18:20,19:40\n", "line 2: times without a date"},
        {header + "2027-03-01,\"5:12,6:40,12:30,15:45,18:20,19:40\n", "line 2: a quote (\") is not closed"},
        {header + "2027-03-01,\"5:12\"x,6:40,12:30,15:45,18:20,19:40\n", "line 2: a quote (\") is not closed"},
        {header + "2027-03-01,5:12\x01\x02,6:40,12:30,15:45,18:20,19:40\n",
         "line 2: \"5:12\\x01\\x02\" in the fajr column is no time"},
    };
    for (const auto &[text, message] : cases) {
        const PublishedTimetable t = readPublishedTimetable(text);
        EXPECT_TRUE(t.error.starts_with(message)) << text << "\n→ " << t.error;
        // An error must fit on one line even when it quotes the input, hence the control bytes
        // shown as \x01\x02 in the last case.
        EXPECT_EQ(t.error.find('\n'), std::string::npos) << t.error;
    }
}

TEST(PublishedTimetable, AtMostTenYears)
{
    std::string text = "date,fajr,dhuhr,asr,maghrib,isha\n";
    DateComponents d{2020, 1, 1};
    // The bound is inclusive, so the loop writes one row more than the limit. nextDay keeps the
    // dates distinct, since a repeated one would raise the duplicate error instead.
    for (std::size_t i = 0; i <= maxPublishedDays; ++i, d = nextDay(d)) {
        char row[64];
        std::snprintf(row, sizeof row, "%04d-%02d-%02d,5:00,12:00,15:00,18:00,19:30\n", d.year, d.month, d.day);
        text += row;
    }
    const PublishedTimetable t = readPublishedTimetable(text);
    EXPECT_EQ(t.error, "line 3662: more than 3660 days: give at most ten years at a time");
}
