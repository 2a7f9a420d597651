// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/singleinstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace noorvale;

// A second start hands the desktop's activation token to the running one, which raises its
// window with it; what is no token (a space, a control character, too long) is dropped, and the
// window is still shown.
TEST(SingleInstance, ASecondStartHandsOverItsActivationToken)
{
    struct Case
    {
        const char *what;
        QByteArray sent;
        QString received;
    };
    const Case cases[] = {
        {"none", {}, {}},
        {"a Wayland token", "7f3a1c9e-6b2d-4f0e-9a51-1234567890ab", "7f3a1c9e-6b2d-4f0e-9a51-1234567890ab"},
        {"an X11 startup id", "xfce4-appfinder/noorvale/1234-0-host_TIME5607891", "xfce4-appfinder/noorvale/1234-0-host_TIME5607891"},
        {"a space in it", "two words", {}},
        {"a control character", QByteArray("tok\x1b[31m"), {}},
        {"too long", QByteArray(513, 'a'), {}},
        {"just long enough", QByteArray(512, 'a'), QString(512, u'a')},
    };
    QTemporaryDir dir;
    SingleInstance running(dir.path());
    ASSERT_FALSE(running.handOver()) << "the first start runs";
    std::optional<QString> token;
    QObject::connect(&running, &SingleInstance::showRequested, [&](const QString &t) { token = t; });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        token.reset();
        SingleInstance second(dir.path());
        ASSERT_TRUE(second.handOver(c.sent));
        QDeadlineTimer deadline(10000);
        while (!token && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(token) << "the window is shown in any case";
        EXPECT_EQ(*token, c.received);
    }
}
