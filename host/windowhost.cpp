// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowhost.h"

#include "appicon.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QQuickWindow>
#include <QScreen>
#include <QSystemTrayIcon>

#include <stdexcept>

namespace noorvale {

// Runs the native side of the main window: closing, minimising, placing and showing it, and the
// optional tray icon with its menu. Whether m_tray exists decides how the window goes away: hidden
// when the icon can bring it back, minimised otherwise. Close events, caught by the event filter,
// and the named commands share that path through hideToTray(), while the tray's own entries lead
// to showAndFocus() and command(). setTrayMenu() rebuilds the program's part of the menu above the
// fixed Show and Exit entries, and only when its content differs from the last one.
WindowHost::WindowHost(QQuickWindow *window, bool useTray, QObject *parent)
    : QObject(parent)
    , m_window(window)
{
    if (!window)
        throw std::runtime_error("the window could not be created");
    window->setIcon(appIcon());
    window->installEventFilter(this);

    if (useTray) {
        m_menu = new QMenu;
        QAction *show = m_show = m_menu->addAction(QStringLiteral("Show Noorvale"));
        show->setObjectName(QStringLiteral("show"));
        QAction *quit = m_menu->addAction(QStringLiteral("Exit Noorvale"));
        quit->setObjectName(QStringLiteral("quit"));
        connect(show, &QAction::triggered, this, &WindowHost::showAndFocus);
        connect(quit, &QAction::triggered, this, [this] { command(QStringLiteral("quit_app")); });

        m_tray = new QSystemTrayIcon(appIcon(), this);
        m_tray->setToolTip(QStringLiteral("Noorvale"));
        m_tray->setContextMenu(m_menu);
        connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason != QSystemTrayIcon::DoubleClick)
                showAndFocus();
        });
        m_tray->show();
    }
}

// The menu has no parent, because a QMenu accepts only a widget as one, so it is deleted by hand;
// without a tray it is null.
WindowHost::~WindowHost() { delete m_menu; }

void WindowHost::setTrayMenu(const TrayMenu &menu)
{
    if (!m_tray)
        return;
    m_tray->setToolTip(menu.tooltip.isEmpty() ? QStringLiteral("Noorvale") : menu.tooltip);
    // A flat fingerprint of the menu: the line "Noon", left to right, and an enabled command "x"
    // labelled "Go" give "Noon", "0", "x|Go|1". Only the presence of invoke counts, so a command
    // that needs a different callable must also differ in id or label.
    QStringList shape = menu.lines;
    shape << QString::number(menu.rightToLeft);
    for (const TrayCommand &c : menu.commands)
        shape << c.id + QLatin1Char('|') + c.label + QLatin1Char('|') + QString::number(bool(c.invoke));
    if (shape == m_programShape)
        return; // the tooltip changes every minute, the menu seldom
    m_programShape = shape;

    for (QAction *a : std::as_const(m_programItems)) {
        m_menu->removeAction(a);
        a->deleteLater(); // the menu may be open, or one of them may be the action now running
    }
    m_programItems.clear();
    // Inserting before m_show keeps the order of the calls: lines, separator, commands, separator,
    // then the fixed entries. m_programItems records what the next rebuild has to remove.
    const auto add = [this](QAction *a) {
        m_menu->insertAction(m_show, a);
        m_programItems << a;
    };
    for (const QString &line : menu.lines) {
        auto *a = new QAction(line, m_menu);
        // The lines are information only and cannot be chosen.
        a->setEnabled(false);
        add(a);
    }
    if (!menu.lines.isEmpty()) {
        auto *a = new QAction(m_menu);
        a->setSeparator(true);
        add(a);
    }
    for (const TrayCommand &c : menu.commands) {
        auto *a = new QAction(c.label, m_menu);
        a->setObjectName(c.id);
        a->setEnabled(bool(c.invoke));
        if (c.invoke)
            // Queued: what the command changes comes back here and replaces this very action.
            connect(a, &QAction::triggered, this, [invoke = c.invoke] {
                QMetaObject::invokeMethod(QCoreApplication::instance(), invoke, Qt::QueuedConnection);
            });
        add(a);
    }
    if (!menu.commands.empty()) {
        auto *a = new QAction(m_menu);
        a->setSeparator(true);
        add(a);
    }
    m_menu->setLayoutDirection(menu.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

bool WindowHost::trayAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

bool WindowHost::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Close) {
        // Ignoring the event and returning true keeps it from the window's own close handling, so
        // the window survives and can be shown again.
        event->ignore();
        hideToTray();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void WindowHost::hideToTray()
{
    if (!m_window)
        return;
    if (m_tray)
        m_window->hide();
    else
        m_window->showMinimized();
}

bool WindowHost::command(const QString &name)
{
    if (name == QLatin1String("quit_app")) {
        // Posted, so the command's caller finishes before the loop ends with status 0.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); },
                                  Qt::QueuedConnection);
        return true;
    }
    if (name == QLatin1String("minimize_window")) {
        if (m_window)
            m_window->showMinimized();
        // True says that the name is known, even if the window is gone; unknown names fall through
        // to false.
        return true;
    }
    if (name == QLatin1String("hide_to_tray")) {
        hideToTray();
        return true;
    }
    return false;
}

void WindowHost::showAndFocus()
{
    if (!m_window)
        return;
    if (m_window->visibility() == QWindow::Minimized)
        m_window->showNormal(); // brought back from the taskbar where there is no tray
    else
        m_window->show();
    // A window that is already visible may lie behind others, so showing it is not enough.
    m_window->raise();
    m_window->requestActivate();
}

void WindowHost::showCentred()
{
    if (!m_window)
        return;
    centre();
    showAndFocus();
}

void WindowHost::startHidden()
{
    if (!m_window || m_tray)
        return; // the tray icon is the way back
    centre();
    m_window->showMinimized();
}

// Uses m_window unchecked: callers test it first.
void WindowHost::centre()
{
    if (const QScreen *screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // A screen smaller than the window's default size (1024×768 is common) gets the whole
        // screen, not a window hanging off both sides; never smaller than the window allows.
        const QMargins margins = m_window->frameMargins(); // known once the window manager framed it
        // With 1024×768 available and a 30 px title bar as the only margin, 1024×738 is left: a
        // 1100×800 window with an 800×600 minimum becomes 1024×738. The minimum is applied last so
        // that it wins over the screen limit.
        const QSize size =
            m_window->size().boundedTo(area.size().shrunkBy(margins)).expandedTo(m_window->minimumSize());
        if (size != m_window->size())
            m_window->resize(size);
        // The frame, not just the content, is centred: the margins are added back, and
        // setFramePosition() takes the frame's corner.
        QRect frame(QPoint(), size.grownBy(margins));
        frame.moveCenter(area.center());
        m_window->setFramePosition(frame.topLeft());
    }
}

} // namespace noorvale
