// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowhost.h"

#include "appicon.h"
#include "statusnotifieritem.h"
#include "traywatch.h"
#include "x11.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QQuickWindow>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>

#include <stdexcept>

namespace noorvale {

WindowHost::WindowHost(QQuickWindow *window, TrayWatch *trays, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_trays(trays)
{
    if (!window)
        throw std::runtime_error("the window could not be created");
    m_icon = appIcon();
    window->setIcon(m_icon);
    window->installEventFilter(this);

    m_menu = new QMenu;
    QAction *show = m_show = m_menu->addAction(QStringLiteral("Show Noorvale"));
    show->setObjectName(QStringLiteral("show"));
    QAction *quit = m_menu->addAction(QStringLiteral("Exit Noorvale"));
    quit->setObjectName(QStringLiteral("quit"));
    connect(show, &QAction::triggered, this, [this] { showAndFocus(m_sni ? m_sni->takeActivationToken() : QString()); });
    connect(quit, &QAction::triggered, this, [this] { command(QStringLiteral("quit_app")); });

    // Brought back by hand from where it was minimized to: no longer on its way to a tray.
    connect(window, &QWindow::activeChanged, this, [this] {
        if (m_window && m_window->isActive() && m_minimizes == Minimizes::Yes)
            m_wantHidden = false;
    });
    m_trayGone = new QTimer(this);
    m_trayGone->setSingleShot(true);
    m_trayGone->setInterval(trayGoneGraceMs);
    connect(m_trayGone, &QTimer::timeout, this, [this] {
        // Hidden in a tray that is gone for good: back where it can be reached.
        if (!m_trayShown && m_window && !m_window->isVisible())
            minimizeForLackOfTray();
    });
    if (m_trays)
        connect(m_trays, &TrayWatch::changed, this, &WindowHost::updateTray);
    updateTray();
}

WindowHost::~WindowHost()
{
    delete m_sni; // its menu goes next
    delete m_xembed;
    delete m_menu;
}

void WindowHost::updateTray()
{
    // A StatusNotifier host is preferred: it shows the whole tooltip and works on Wayland.
    const bool sni = m_trays && m_trays->statusNotifierHost();
    const bool xembed = m_trays && m_trays->xembedTray() && !sni;
    if (sni && !m_sni) {
        m_sni = new StatusNotifierItem(m_menu, m_icon, QDBusConnection::sessionBus(), this);
        m_sni->setToolTip(m_toolTip);
        connect(m_sni, &StatusNotifierItem::activated, this, [this] { showAndFocus(m_sni->takeActivationToken()); });
    }
    if (m_sni)
        m_sni->setVisible(sni);
    // Made only when needed: Qt's tray icon looks for a D-Bus tray once, when it is made, and
    // is never asked while a StatusNotifier host is there, so it stays the XEmbed one.
    if (xembed && !m_xembed) {
        m_xembed = new QSystemTrayIcon(m_icon, this);
        m_xembed->setToolTip(trayToolTip());
        m_xembed->setContextMenu(m_menu);
        connect(m_xembed, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason != QSystemTrayIcon::DoubleClick)
                showAndFocus();
        });
    }
    if (m_xembed)
        m_xembed->setVisible(xembed);

    const bool shown = sni || xembed;
    if (shown == m_trayShown)
        return;
    m_trayShown = shown;
    if (shown) {
        m_trayGone->stop();
        // Minimized (or left on screen) only for want of a tray: now it goes there.
        if (m_wantHidden && m_window) {
            m_wantHidden = false;
            m_window->hide();
        }
    } else if (m_window && !m_window->isVisible()) {
        m_trayGone->start();
    }
    emit trayChanged();
}

void WindowHost::setTrayMenu(const TrayMenu &menu)
{
    m_toolTip = menu.tooltip;
    if (m_xembed)
        m_xembed->setToolTip(trayToolTip());
    if (m_sni)
        m_sni->setToolTip(m_toolTip);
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
    const auto add = [this](QAction *a) {
        m_menu->insertAction(m_show, a);
        m_programItems << a;
    };
    for (const QString &line : menu.lines) {
        auto *a = new QAction(line, m_menu);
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
    if (m_sni)
        m_sni->menuChanged();
}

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
    ++m_activation;
    if (m_trayShown) {
        m_wantHidden = false;
        m_window->hide();
    } else {
        minimizeForLackOfTray();
    }
}

void WindowHost::minimizeForLackOfTray()
{
    if (!m_window)
        return;
    ++m_activation;
    m_wantHidden = true;
    if (m_minimizes == Minimizes::No) {
        checkMinimized(0); // known: this desktop leaves it on screen
        return;
    }
    m_window->showMinimized();
    checkMinimized(minimizeCheckMs / minimizeLookMs);
}

// A minimized window is no longer exposed (X11 unmaps it; a Wayland compositor stops drawing
// it). One still on screen after a while was not minimized: sway and a bare X server have
// nothing to minimize to, and there the window is hidden rather than left where the user
// closed it. Looked at again and again, as a busy window manager may take its time.
void WindowHost::checkMinimized(int looksLeft)
{
    if (!m_window || !m_wantHidden)
        return;
    if (m_minimizes != Minimizes::No) {
        if (!m_window->isVisible())
            return;
        if (!m_window->isExposed()) {
            m_minimizes = Minimizes::Yes;
            return;
        }
        if (looksLeft > 0) {
            QTimer::singleShot(minimizeLookMs, this, [this, looksLeft] { checkMinimized(looksLeft - 1); });
            return;
        }
        m_minimizes = Minimizes::No;
    }
    m_wantHidden = false;
    m_window->hide();
    if (!m_trayShown && !m_toldNoWayBack) {
        m_toldNoWayBack = true;
        emit noHiddenWindowWayBack();
    }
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
        ++m_activation;
        if (m_window)
            m_window->showMinimized();
        return true;
    }
    if (name == QLatin1String("hide_to_tray")) {
        hideToTray();
        return true;
    }
    return false;
}

void WindowHost::showAndFocus(const QString &activationToken)
{
    if (!m_window)
        return;
    show();
    activate(activationToken, ++m_activation, 20);
}

void WindowHost::show()
{
    m_wantHidden = false;
    m_trayGone->stop();
    if (m_window->visibility() == QWindow::Minimized)
        m_window->showNormal(); // brought back from the taskbar where there is no tray
    else
        m_window->show();
    m_window->raise();
}

void WindowHost::activate(const QString &activationToken, quint64 request, int triesLeft)
{
    // Hidden or minimized since (the user closed it meanwhile): that wish is newer.
    if (!m_window || request != m_activation || !m_window->isVisible()
        || m_window->visibility() == QWindow::Minimized)
        return;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // Only a mapped window can be activated: one just shown is asked for once it is.
        if (!m_window->isExposed() && triesLeft > 0) {
            QTimer::singleShot(100, this, [this, activationToken, request, triesLeft] {
                activate(activationToken, request, triesLeft - 1);
            });
            return;
        }
        m_window->requestActivate(); // where no window manager takes requests, Qt sets the focus itself
        x11::activate(m_window, activationToken);
        x11::completeStartup(m_window, activationToken);
        return;
    }
    // Qt's Wayland back-end activates with the token it finds there (and takes it away).
    if (!activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    m_window->requestActivate();
}

void WindowHost::showCentred()
{
    if (!m_window)
        return;
    centre();
    show();
    m_window->requestActivate(); // a window that maps for the first time is the desktop's to focus
}

void WindowHost::startHidden()
{
    if (!m_window || m_trayShown)
        return; // the tray icon is the way back
    centre();
    minimizeForLackOfTray();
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
