// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/host.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QQuickWindow;
class QSystemTrayIcon;

namespace noorvale {

// The window's life and the tray: a close request hides the window (the program keeps running
// for its reminders), the tray icon and its menu bring it back or quit, and the native commands
// act on the window. Where the desktop has no tray, closing minimizes instead: a hidden window
// without a tray icon could never be shown again.
class WindowHost : public QObject
{
    Q_OBJECT
public:
    // Throws std::runtime_error when the tray icon or its menu cannot be made.
    explicit WindowHost(QQuickWindow *window, bool useTray, QObject *parent = nullptr);
    ~WindowHost() override;

    // quit_app, minimize_window, hide_to_tray; false for any other name (nothing happens).
    bool command(const QString &name);
    void showAndFocus();
    void showCentred();
    // Started with --hidden (at login): in the tray where there is one; minimized where there
    // is none, never invisible with no way back.
    void startHidden();
    // The program's tooltip, today's times and its commands, above "Show" and "Exit".
    void setTrayMenu(const TrayMenu &menu);
    QSystemTrayIcon *tray() const { return m_tray; }
    QMenu *trayMenu() const { return m_menu; }
    static bool trayAvailable();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void hideToTray();
    void centre();
    QPointer<QQuickWindow> m_window;
    QSystemTrayIcon *m_tray = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_show = nullptr;
    QList<QAction *> m_programItems; // what setTrayMenu put above "Show"
    QStringList m_programShape;      // what they show, to leave an unchanged menu alone
};

} // namespace noorvale
