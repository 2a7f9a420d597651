// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/printpage.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

// As the unit tests (support/testmain.cpp), with a GUI application: laying out a page needs fonts.
int main(int argc, char **argv)
{
    setenv("TZ", "Pacific/Kiritimati", 1);
    setenv("LANG", "en_US.UTF-8", 1);
    setenv("LC_ALL", "en_US.UTF-8", 1);
    if (!getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    // A child of the tests: the page written to a PDF file under the limits it was given.
    if (argc == 4 && QByteArray(argv[1]) == "--write-pdf")
    {
        const QString error = noorvale::writePdf(QString::fromUtf8(argv[3]), QString::fromLocal8Bit(argv[2]));
        std::fputs(qPrintable(error), stdout);
        return error.isEmpty() ? 0 : 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
