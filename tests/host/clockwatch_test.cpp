// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/clockwatch.h"
#include "notify/privatebus.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace noorvale;

namespace {
// Checks the clock watcher on a private message bus where the test itself plays logind. One
// connection goes to the watcher, a second owns logind's service name and sends the sleep signals,
// and a third sends the same signal without owning that name. Signals are delivered through the
// event loop, so each send is followed by running the loop for a fixed time before the counter is
// read.
void spin(int ms)
{
    QElapsedTimer t;
    t.start();
    // Waits the full time even if a signal has already come, so that one too many would be counted
    // before the check.
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
}
} // namespace

// logind announces sleep with PrepareForSleep(true) and the wake-up with PrepareForSleep(false).
TEST(ClockWatch, TheWakeUpFromLogindCountsAsAClockChangeGoingToSleepDoesNot)
{
    test::PrivateBus bus;
    QString error;
    ASSERT_TRUE(bus.start(&error)) << error.toStdString();
    QDBusConnection system = QDBusConnection::connectToBus(bus.address(), QStringLiteral("system"));
    // Connections with different names are separate peers on the bus, even within one process.
    QDBusConnection logind = QDBusConnection::connectToBus(bus.address(), QStringLiteral("logind"));
    ASSERT_TRUE(system.isConnected() && logind.isConnected());
    ASSERT_TRUE(logind.registerService(QStringLiteral("org.freedesktop.login1")));

    ClockWatch watch(system);
    EXPECT_TRUE(watch.watchingSleep());
    int changes = 0;
    QObject::connect(&watch, &ClockWatch::changed, [&] { ++changes; });

    const auto prepareForSleep = [&](bool starting) {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                         QStringLiteral("org.freedesktop.login1.Manager"),
                                                         QStringLiteral("PrepareForSleep"));
        signal << starting;
        ASSERT_TRUE(logind.send(signal));
        spin(300);
    };
    prepareForSleep(true);
    EXPECT_EQ(changes, 0);
    prepareForSleep(false);
    EXPECT_EQ(changes, 1);

    // The same signal from anyone else is not logind's.
    QDBusConnection other = QDBusConnection::connectToBus(bus.address(), QStringLiteral("other"));
    QDBusMessage forged = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                     QStringLiteral("org.freedesktop.login1.Manager"),
                                                     QStringLiteral("PrepareForSleep"));
    // False is the value that counted as a wake-up just before, so the sender is the only thing
    // that differs.
    forged << false;
    other.send(forged);
    spin(300);
    EXPECT_EQ(changes, 1);

    // Qt keeps connections by name for the whole process, so the test gives these names up before
    // its bus goes.
    QDBusConnection::disconnectFromBus(QStringLiteral("system"));
    QDBusConnection::disconnectFromBus(QStringLiteral("logind"));
    QDBusConnection::disconnectFromBus(QStringLiteral("other"));
}

TEST(ClockWatch, WithoutASystemBusItStillWatchesTheClock)
{
    // No connection was opened under this name, so the watcher gets one that is not connected.
    ClockWatch watch(QDBusConnection(QStringLiteral("none")));
    EXPECT_FALSE(watch.watchingSleep());
}
