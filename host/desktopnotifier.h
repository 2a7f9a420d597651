// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/host.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QDBusPendingCallWatcher;
class QSystemTrayIcon;

namespace noorvale {

// Desktop notifications through org.freedesktop.Notifications on the session bus, with the
// tray balloon as the fallback where no notification service answers. Every bus call is
// asynchronous: a hung service costs a time-out, never a frozen clock.
class DesktopNotifier : public QObject
{
    Q_OBJECT
public:
    explicit DesktopNotifier(QObject *parent = nullptr);

    // Fallback when no notification service answers; may stay null (then nothing is shown).
    void setTrayIcon(QSystemTrayIcon *tray);

    // The program's icon as the notifications name it (app_icon and the image-path hint): an
    // icon theme name, or a file:// address. By default the installed theme icon, else a
    // picture of it written to the user's cache folder.
    void setIcon(const QString &nameOrUrl) { m_icon = nameOrUrl; }
    QString icon();

    // actions are offered only where the service supports them. The number is this object's
    // own (the service's comes later, or never), for withdraw().
    NotificationId send(const QString &title, const QString &body, const std::vector<NotificationAction> &actions = {},
                        NotificationOptions options = {});
    // CloseNotification, also for one the service has not numbered yet (then as soon as it does).
    void withdraw(NotificationId id);

signals:
    void delivered(uint id);   // the service accepted it
    void fellBack();           // no service: the tray balloon was used (or nothing, without a tray)

private slots:
    // Connected by name through QtDBus, hence slots.
    void onActionInvoked(uint id, const QString &key);
    void onNotificationClosed(uint id, uint reason);

private:
    struct Pending
    {
        NotificationId id;
        QString title;
        QString body;
        std::vector<NotificationAction> actions;
        NotificationOptions options;
    };
    enum class Capabilities { Unknown, Asking, Known };

    void askCapabilities();
    void capabilitiesAnswered(QDBusPendingCallWatcher *call);
    void notify(const Pending &n);
    void fallBack(const Pending &n, const QString &why);
    void onServiceOwnerChanged();

    QDBusConnection m_bus;
    QPointer<QSystemTrayIcon> m_tray;
    Capabilities m_capabilitiesState = Capabilities::Unknown;
    QStringList m_capabilities;
    std::vector<Pending> m_waiting; // sent before the capabilities were known
    void close(uint serverId);

    // notification id → action key → callback, while the notification is open
    QHash<uint, QHash<QString, std::function<void()>>> m_callbacks;
    NotificationId m_lastId = 0;
    QHash<NotificationId, uint> m_serverIds;       // ours → the service's, while it may be open
    QSet<NotificationId> m_withdrawnEarly;         // withdrawn before the service answered
    QString m_icon;
    bool m_toldNoService = false;
};

} // namespace noorvale
