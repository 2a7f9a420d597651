// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/host.h"

#include <QIcon>
#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QQuickWindow;
class QSystemTrayIcon;
class QTimer;

namespace noorvale {

class StatusNotifierItem;
class TrayWatch;

// The window's life and the tray: a close request hides the window (the program keeps running
// for its reminders), the tray icon and its menu bring it back or quit, and the native commands
// act on the window. The tray may come and go while the program runs: the icon follows it (a
// StatusNotifier item where the panel hosts them, else an XEmbed icon on X11), and so does a
// close request. Without a tray, closing minimizes instead: a hidden window without a tray
// icon could never be shown again. Where the desktop cannot minimize either (sway, a bare X
// server), the window is hidden and noHiddenWindowWayBack() says so, for the user to be told
// that starting the program again shows it.
class WindowHost : public QObject
{
    Q_OBJECT
public:
    // trays: what the desktop offers, followed while the program runs; none: never a tray.
    // Throws std::runtime_error when the window is missing.
    explicit WindowHost(QQuickWindow *window, TrayWatch *trays = nullptr, QObject *parent = nullptr);
    ~WindowHost() override;

    // quit_app, minimize_window, hide_to_tray; false for any other name (nothing happens).
    bool command(const QString &name);
    // activationToken: what the desktop gave the user's action (a second start, a click on
    // the tray icon) to raise the window with, also from another workspace.
    void showAndFocus(const QString &activationToken = {});
    void showCentred();
    // Started with --hidden (at login): in the tray where there is one; minimized where there
    // is none, never invisible with no way back.
    void startHidden();
    // The program's tooltip, today's times and its commands, above "Show" and "Exit".
    void setTrayMenu(const TrayMenu &menu);
    QMenu *trayMenu() const { return m_menu; }
    // The tooltip as the XEmbed icon shows it; the StatusNotifier item has "Noorvale" as its title.
    QString trayToolTip() const { return m_toolTip.isEmpty() ? QStringLiteral("Noorvale") : m_toolTip; }
    // An icon is in a tray now.
    bool trayShown() const { return m_trayShown; }
    QSystemTrayIcon *xembedIcon() const { return m_xembed; }
    StatusNotifierItem *statusNotifierItem() const { return m_sni; }

    // How long a tray may be gone (a panel restarting) before a window hidden in it comes back.
    static constexpr int trayGoneGraceMs = 3000;
    // How long the desktop has to minimize the window before it counts as unable to, and how
    // often the window is looked at meanwhile.
    static constexpr int minimizeCheckMs = 3000;
    static constexpr int minimizeLookMs = 200;

signals:
    void trayChanged();
    // The window was hidden with no tray icon to bring it back (once a run).
    void noHiddenWindowWayBack();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateTray();
    void hideToTray();
    void minimizeForLackOfTray();
    void checkMinimized(int looksLeft);
    void centre();
    void show();
    void activate(const QString &activationToken, quint64 request, int triesLeft);
    QPointer<QQuickWindow> m_window;
    TrayWatch *m_trays = nullptr;
    QIcon m_icon; // drawn once for the window and its tray (18 million instructions a time)
    QMenu *m_menu = nullptr;
    QAction *m_show = nullptr;
    QSystemTrayIcon *m_xembed = nullptr;
    StatusNotifierItem *m_sni = nullptr;
    bool m_trayShown = false;
    QString m_toolTip; // the program's lines: the next prayer, a mute
    // Minimized for want of a tray: into the tray as soon as one comes.
    bool m_wantHidden = false;
    enum class Minimizes { Unknown, Yes, No } m_minimizes = Minimizes::Unknown;
    bool m_toldNoWayBack = false;
    quint64 m_activation = 0; // the latest request to bring the window forward
    QTimer *m_trayGone = nullptr;
    QList<QAction *> m_programItems; // what setTrayMenu put above "Show"
    QStringList m_programShape;      // what they show, to leave an unchanged menu alone
};

} // namespace noorvale
