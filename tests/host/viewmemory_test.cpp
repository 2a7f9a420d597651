// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/viewmemory.h"

#include "app/appfixture.h"

#include <QPointer>
#include <QQmlEngine>
#include <QTest>

#include <gtest/gtest.h>

using namespace noorvale;
using namespace noorvale::test;

namespace {
// An object only the script heap holds: it goes when the heap is collected.
QPointer<QObject> scriptOwned(QQmlEngine &engine)
{
    auto *o = new QObject;
    QQmlEngine::setObjectOwnership(o, QQmlEngine::JavaScriptOwnership);
    (void)engine.newQObject(o);
    return o;
}
} // namespace

// What a closed view left on the script heap is collected a moment after it closes; opening a
// view, or closing one while another stays open, gives back only for the one that closed.
TEST(ViewMemory, AMomentAfterAViewClosesTheScriptHeapIsCollected)
{
    AppFixture f(at(chicago, 2025, 3, 14, 12, 0));
    QQmlEngine engine;
    ViewMemory memory(f.app->shell, engine, 50);

    QPointer<QObject> left = scriptOwned(engine);
    f.app->shell.openView(QStringLiteral("settings"));
    QTest::qWait(150);
    EXPECT_FALSE(left.isNull()) << "opening gives nothing back";

    f.app->shell.openView(QStringLiteral("mosqueView"));
    f.app->shell.closeView(QStringLiteral("mosqueView"));
    EXPECT_FALSE(left.isNull()) << "not at once: the view's objects are deleted first";
    EXPECT_TRUE(QTest::qWaitFor([&] { return left.isNull(); }, 2000)) << "a closed view, another still open";

    left = scriptOwned(engine);
    f.app->shell.closeView(QStringLiteral("settings"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return left.isNull(); }, 2000)) << "the last view closed";
}
