// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/idlehover.h"

#include <QQuickWindow>
#include <QTest>
#include <QtQuick/private/qquickdeliveryagent_p_p.h>
#include <QtQuick/private/qquickwindow_p.h>

#include <gtest/gtest.h>

using namespace noorvale;

namespace {
// Qt Quick's own switch for delivering hover at the resting pointer after each frame.
bool frameHover(QQuickWindow &window)
{
    return QQuickWindowPrivate::get(&window)->deliveryAgentPrivate()->frameSynchronousHoverEnabled;
}
} // namespace

// Off once the user has been idle for a while, on again at the first input, off again after.
TEST(IdleHover, TheRestingPointerGetsNoHoverOnceIdleAndAgainAtInput)
{
    QQuickWindow window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    IdleHover idle(&window, 500);
    ASSERT_TRUE(frameHover(window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frameHover(window); }, 2000)) << "idle";

    QTest::mouseMove(&window, QPoint(50, 50));
    EXPECT_TRUE(frameHover(window)) << "at once at input";
    // A key 300 ms later: 550 ms after the move, 250 ms after the key, it is still on.
    QTest::qWait(300);
    QTest::keyClick(&window, Qt::Key_Tab);
    QTest::qWait(250);
    EXPECT_TRUE(frameHover(window)) << "each input starts the wait anew";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frameHover(window); }, 2000)) << "idle again";
}
