// SPDX-License-Identifier: GPL-3.0-or-later
#include "privatebus.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // The bus must be in the environment before Qt first opens the session bus.
    noorvale::test::PrivateBus bus;
    if (!GTEST_FLAG_GET(list_tests)) {
        QString error;
        if (!bus.start(&error)) {
            std::fprintf(stderr, "notify_tests: %s\n", qPrintable(error));
            return 1;
        }
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
    }
    // GNOME's settings in memory: the tests set them without touching the user's.
    qputenv("GSETTINGS_BACKEND", "memory");
    // QSystemTrayIcon, the fallback, needs a QApplication.
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
