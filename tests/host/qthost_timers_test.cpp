// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/qthost.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace noorvale;

namespace {

// Runs the event loop until done() or the real time runs out.
bool spinUntil(const std::function<bool()> &done, int ms = 3000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    return done();
}

// A QtHost whose wall clock the test moves, as sleep or a clock change would.
struct Clocked
{
    QTemporaryDir data;
    qint64 wall = 1'750'500'000'000;
    QtHost host{data.path(), [this] { return wall; }};
};

constexpr qint64 hour = 3'600'000;

} // namespace

TEST(QtHostTimers, ADeadlineTheClockJumpedFarPastIsReportedLateNotFired)
{
    struct Case
    {
        const char *name;
        qint64 jumpMs; // how far the wall clock moves while the timer waits
        bool late;
    };
    const Case cases[] = {
        {"slept 4 h past the deadline", 4 * hour, true},
        {"200 ms after the deadline", 100 + 200, false},
        {"just at the limit", 100 + Host::lateLimitMs, false},
        {"just beyond the limit", 100 + Host::lateLimitMs + 1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Clocked k;
        int onTime = 0, late = 0;
        k.host.setDeadline(100, [&] { ++onTime; }, [&] { ++late; });
        k.wall += c.jumpMs;
        ASSERT_TRUE(spinUntil([&] { return onTime + late > 0; }));
        spinUntil([] { return false; }, 150); // and nothing more comes
        EXPECT_EQ(onTime, c.late ? 0 : 1);
        EXPECT_EQ(late, c.late ? 1 : 0);
    }
}

TEST(QtHostTimers, TimersFollowTheWallClockNotTheTimeWaited)
{
    Clocked k;
    int fired = 0;
    k.host.setDeadline(100, [&] { ++fired; }, [] {});
    spinUntil([] { return false; }, 300); // real time passes, the wall clock stands still
    EXPECT_EQ(fired, 0) << "not due yet by the wall clock";
    k.wall += 100;
    EXPECT_TRUE(spinUntil([&] { return fired == 1; }));

    // Plain timeouts (a toast, a recompute) still run however late they come.
    int plain = 0;
    k.host.setTimeout(50, [&] { ++plain; });
    k.wall += 4 * hour;
    EXPECT_TRUE(spinUntil([&] { return plain == 1; }));
}

TEST(QtHostTimers, AClockChangeTellsTheLogicThenSettlesEveryDeadlineAtOnce)
{
    Clocked k;
    QStringList order;
    k.host.setClockChangeHandler([&] { order << "handler"; });
    k.host.setDeadline(hour, [&] { order << "on time"; }, [&] { order << "late"; });
    k.host.setDeadline(3 * hour, [&] { order << "later on time"; }, [&] { order << "later late"; });
    k.wall += 2 * hour; // the clock is set two hours forward
    k.host.clockChanged();
    EXPECT_EQ(order, (QStringList{"handler", "late"})) << "without waiting for the next wall check";
    k.wall += hour; // set forward again, exactly onto the later deadline
    k.host.clockChanged();
    EXPECT_EQ(order, (QStringList{"handler", "late", "handler", "later on time"}));
}

TEST(QtHostTimers, AClearedDeadlineRunsNeither)
{
    Clocked k;
    int runs = 0;
    const TimerId id = k.host.setDeadline(50, [&] { ++runs; }, [&] { ++runs; });
    k.host.clearTimer(id);
    k.wall += hour;
    k.host.clockChanged();
    spinUntil([] { return false; }, 200);
    EXPECT_EQ(runs, 0);
}
