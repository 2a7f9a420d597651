// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/windowhost.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QQuickWindow>
#include <QGuiApplication>
#include <QScreen>
#include <QSystemTrayIcon>

#include <gtest/gtest.h>

using namespace noorvale;

namespace {
// Each item as it reads: "-" for a separator, "(…)" around one that cannot be chosen.
QStringList items(const QMenu *menu)
{
    QStringList out;
    for (const QAction *a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->isEnabled() ? a->text() : "(" + a->text() + ")");
    return out;
}

QAction *item(const QMenu *menu, const QString &objectName)
{
    for (QAction *a : menu->actions())
        if (a->objectName() == objectName)
            return a;
    return nullptr;
}
} // namespace

TEST(WindowHostTray, TheProgramsTimesAndCommandsSitAboveShowAndExit)
{
    QQuickWindow window;
    WindowHost host(&window);
    ASSERT_NE(host.trayMenu(), nullptr);
    EXPECT_EQ(items(host.trayMenu()), (QStringList{"Show Noorvale", "Exit Noorvale"}));
    EXPECT_EQ(host.trayToolTip(), "Noorvale");

    int stops = 0, mutes = 0;
    host.setTrayMenu({QString::fromUtf8("Asr 4:58 PM · in 14 min"),
                      {"Fajr 5:04 AM", "Dhuhr 1:24 PM"},
                      {{"stopAdhan", "Stop adhan", [&] { ++stops; }}, {"muteHour", "Mute the adhan for 1 hour", [&] { ++mutes; }}},
                      false});
    EXPECT_EQ(host.trayToolTip(), QString::fromUtf8("Asr 4:58 PM · in 14 min"));
    EXPECT_EQ(items(host.trayMenu()),
              (QStringList{"(Fajr 5:04 AM)", "(Dhuhr 1:24 PM)", "-", "Stop adhan", "Mute the adhan for 1 hour", "-",
                           "Show Noorvale", "Exit Noorvale"}));

    // A chosen command runs once the menu's own handling is over, not inside it.
    item(host.trayMenu(), "stopAdhan")->trigger();
    EXPECT_EQ(stops, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(mutes, 0);

    // Replaced, not added to; a command without an action is shown only; right to left for Arabic.
    host.setTrayMenu({"x", {QString::fromUtf8("الفجر 5:04 AM")},
                      {{"mutedUntil", "Adhan muted until 2:24 PM", {}}, {"resume", "Resume", [&] { ++mutes; }}},
                      true});
    EXPECT_EQ(items(host.trayMenu()),
              (QStringList{QString::fromUtf8("(الفجر 5:04 AM)"), "-", "(Adhan muted until 2:24 PM)", "Resume", "-",
                           "Show Noorvale", "Exit Noorvale"}));
    EXPECT_EQ(host.trayMenu()->layoutDirection(), Qt::RightToLeft);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the replaced items go
    for (QAction *a : host.trayMenu()->findChildren<QAction *>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(host.trayMenu()->actions().contains(a) || a == host.trayMenu()->menuAction())
            << "left behind: " << a->text().toStdString();
}

TEST(WindowHostTray, WithoutATrayNothingIsShownAndNothingBreaks)
{
    QQuickWindow window;
    WindowHost host(&window);
    host.setTrayMenu({"Asr", {"Fajr"}, {{"muteHour", "Mute", [] {}}}, false});
    EXPECT_FALSE(host.trayShown());
    EXPECT_EQ(host.xembedIcon(), nullptr);
    EXPECT_EQ(host.statusNotifierItem(), nullptr);
}

TEST(WindowHostWindow, ShownCentredItFitsAScreenSmallerThanItsSizeButKeepsItsMinimum)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case
    {
        QSize size, minimum, expected;
    };
    const Case cases[] = {
        {area.size() + QSize(256, 120), QSize(100, 100), area.size()},                   // too large: the screen
        {area.size() - QSize(200, 100), QSize(100, 100), area.size() - QSize(200, 100)}, // fits: unchanged
        {area.size() + QSize(256, 120), area.size() + QSize(24, 20), area.size() + QSize(24, 20)}, // the minimum holds
    };
    for (const Case &c : cases) {
        QQuickWindow window;
        window.setMinimumSize(c.minimum);
        window.resize(c.size);
        WindowHost host(&window);
        host.showCentred();
        EXPECT_EQ(window.size(), c.expected) << c.size.width() << "x" << c.size.height();
        // Centred: off by no more than the frame the platform adds once the window is shown.
        const QMargins m = window.frameMargins();
        const QPoint off = window.frameGeometry().center() - area.center();
        EXPECT_LE(off.manhattanLength(), m.left() + m.top() + 1) << "centred on the screen";
    }
}
