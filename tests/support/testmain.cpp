// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdlib>

// The unit tests run in a pinned environment: a machine zone far from every test place (so a
// test that silently uses the machine's zone fails), an English (US) system locale, and no display.
int main(int argc, char **argv)
{
    setenv("TZ", "Pacific/Kiritimati", 1); // UTC+14
    setenv("LANG", "en_US.UTF-8", 1);
    setenv("LC_ALL", "en_US.UTF-8", 1);
    if (!getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
