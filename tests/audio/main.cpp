// SPDX-License-Identifier: GPL-3.0-or-later
#include "audiotest.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The FFmpeg backend of Qt 6.4 crashes without an audio device.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(noorvale::test::NO_DEVICE_CHILD))
        return noorvale::test::runWithoutDevice();
    return RUN_ALL_TESTS();
}
