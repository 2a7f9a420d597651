// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QDBusConnection>
#include <QObject>

namespace noorvale {

// Which system trays the desktop has, for as long as the program runs: a panel may start after
// the program (at login) or go away while it runs. Qt looks once: QSystemTrayIcon decides at
// its first use whether the D-Bus tray exists and never looks again, and an XEmbed tray that
// starts later is never used. So both kinds are watched here:
// - a StatusNotifier host: org.kde.StatusNotifierWatcher owned on the session bus and saying
//   that a host (a panel that shows the items) is registered;
// - an XEmbed tray (on X11 only): the owner of the _NET_SYSTEM_TRAY_S<screen> selection,
//   announced by a MANAGER message to the root window and gone when its window is destroyed.
class TrayWatch : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    // Looks at once (blocking for at most a short time), then follows the changes.
    explicit TrayWatch(QDBusConnection bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);
    ~TrayWatch() override;

    bool statusNotifierHost() const { return m_sni; }
    bool xembedTray() const { return m_xembedOwner != 0; }
    bool any() const { return statusNotifierHost() || xembedTray(); }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    void changed();

private slots:
    // Connected by name through QtDBus, hence slots.
    void onHostRegistered();
    void onHostUnregistered();

private:
    void askWatcher();
    void setSni(bool present);
    void lookForXembedTray();

    QDBusConnection m_bus;
    bool m_sni = false;
    quint64 m_asked = 0; // answers to older questions are stale
    // X11: the selection's atom and its owner's window (0: none).
    quint32 m_trayAtom = 0;
    quint32 m_managerAtom = 0;
    quint32 m_xembedOwner = 0;
};

} // namespace noorvale
