// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qmlsetup.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <cstdlib>

Q_IMPORT_QML_PLUGIN(NoorvalePlugin)

// The real QML, offscreen, with the software renderer, in a pinned zone and locale.
int main(int argc, char **argv)
{
    setenv("TZ", "Pacific/Kiritimati", 1);
    setenv("LANG", "en_US.UTF-8", 1);
    if (!getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_QUICK_BACKEND", "software", 1);
    QGuiApplication app(argc, argv);
    noorvale::loadFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
