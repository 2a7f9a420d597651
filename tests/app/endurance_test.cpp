// SPDX-License-Identifier: GPL-3.0-or-later
// The program lives for weeks in the tray: a simulated week of ticks, prayers, notices, adhans and
// verse fetches must leave the heap where the first day left it.
#include "appfixture.h"

#include <malloc.h>

#include <gtest/gtest.h>

using namespace noorvale;
using namespace noorvale::test;

namespace {

// Bytes the program holds on the heap now (small blocks and mmapped large ones).
std::size_t heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

constexpr qint64 minuteMs = 60'000;
constexpr qint64 dayMs = 24 * 60 * minuteMs;

struct Day
{
    int notices = 0, plays = 0, fetches = 0;
};

// One day, a minute at a time, as the real program meets it: every recording that starts ends a
// minute later, and each verse fetch gets an answer, a verse or a failure in turn.
Day liveOneDay(AppFixture &f)
{
    Day day;
    bool answerWithVerse = true;
    for (qint64 m = 0; m < 24 * 60; ++m) {
        f.host.advance(minuteMs);
        bool playing = false;
        for (const auto &e : f.host.events) {
            day.notices += e.second.startsWith(QLatin1String("notify:"));
            playing = playing || e.second.startsWith(QLatin1String("play:"));
        }
        if (playing) {
            ++day.plays;
            f.host.audioEnded();
        }
        for (std::size_t i = 0; i < f.host.requests.size(); ++i) {
            if (f.host.requests[i].answered)
                continue;
            if (answerWithVerse)
                f.host.replyBody(i, R"({"code":200,"status":"OK","data":[
                    {"text":"a","surah":{"number":1,"englishName":"S","name":"s"},"numberInSurah":1},
                    {"text":"b","surah":{"number":1,"englishName":"S"},"numberInSurah":1},
                    {"text":"c","surah":{"number":1,"englishName":"S"},"numberInSurah":1}]})");
            else
                f.host.replyFailure(i);
            answerWithVerse = !answerWithVerse;
            ++day.fetches;
        }
        f.host.forgetRecords(); // the fake's own log is not the program's memory
    }
    return day;
}

} // namespace

TEST(Endurance, AWeekOfTicksAndPrayersKeepsTheHeapFlat)
{
    AppFixture f(houston(21, 0, 0));
    f.host.forgetRecords();
    liveOneDay(f); // the first day fills the caches that last (zones, calendars, formats)
    const std::size_t timers = f.host.pendingTimers();
    const std::size_t heapAfterDay1 = heapInUse();
    for (int d = 2; d <= 7; ++d) {
        SCOPED_TRACE(d);
        const Day day = liveOneDay(f);
        // Five prayers with a notice before each and one at each, five adhans, a fetch every 3 min.
        EXPECT_EQ(day.notices, 10);
        EXPECT_EQ(day.plays, 5);
        EXPECT_EQ(day.fetches, 480);
    }
    const std::size_t heapAfterWeek = heapInUse();
    EXPECT_EQ(f.host.pendingTimers(), timers) << "timers armed and never cleared";
    // Six days of the one-second tick are 518,400 ticks: 64 KiB allows 0.13 bytes a tick.
    EXPECT_LT(qint64(heapAfterWeek) - qint64(heapAfterDay1), 64 * 1024)
        << "heap after day 1: " << heapAfterDay1 << " bytes, after day 7: " << heapAfterWeek;
}
