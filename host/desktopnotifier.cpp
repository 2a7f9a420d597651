// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/desktopnotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QSystemTrayIcon>
#include <QVariantMap>

#include <utility>

namespace noorvale {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// A hung notification service must not hold a notification back for long.
constexpr int kCallTimeoutMs = 5000;
constexpr int kBalloonMs = 10000;

// Many servers read the body as markup; what we send is always plain text.
QString escapeMarkup(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'&')
            out += u"&amp;";
        else if (c == u'<')
            out += u"&lt;";
        else if (c == u'>')
            out += u"&gt;";
        else
            out += c;
    }
    return out;
}

// Readable keys ("Stop adhan" → "stop") that stay unique within one notification;
// "default" is taken by the servers for a click on the notification itself.
QStringList actionKeys(const std::vector<NotificationAction> &actions)
{
    QStringList keys;
    for (const NotificationAction &action : actions) {
        QString key = action.label.section(u' ', 0, 0, QString::SectionSkipEmpty).toLower();
        if (key.isEmpty() || key == u"default" || keys.contains(key))
            key = QStringLiteral("action-%1").arg(keys.size());
        keys << key;
    }
    return keys;
}

} // namespace

DesktopNotifier::DesktopNotifier(QObject *parent)
    : QObject(parent)
    , m_bus(QDBusConnection::sessionBus())
{
    if (!m_bus.isConnected())
        return;
    // Naming the service makes QtDBus drop these signals from anyone but the name's owner.
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint,QString)));
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                  SLOT(onNotificationClosed(uint,uint)));
    auto *watcher = new QDBusServiceWatcher(kService, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, &DesktopNotifier::onServiceOwnerChanged);
}

void DesktopNotifier::setTrayIcon(QSystemTrayIcon *tray)
{
    m_tray = tray;
}

void DesktopNotifier::send(const QString &title, const QString &body, const std::vector<NotificationAction> &actions)
{
    Pending n{title, body, actions};
    if (m_capabilitiesState == Capabilities::Known) {
        notify(n);
        return;
    }
    m_waiting.push_back(std::move(n));
    if (m_capabilitiesState == Capabilities::Unknown)
        askCapabilities();
}

void DesktopNotifier::askCapabilities()
{
    m_capabilitiesState = Capabilities::Asking;
    const QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                                QStringLiteral("GetCapabilities"));
    // Without a bus the call fails at once; the watcher still reports it on the event loop.
    auto *call = new QDBusPendingCallWatcher(m_bus.asyncCall(message, kCallTimeoutMs), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &DesktopNotifier::capabilitiesAnswered);
}

void DesktopNotifier::capabilitiesAnswered(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    const QDBusPendingReply<QStringList> reply = *call;
    const std::vector<Pending> waiting = std::exchange(m_waiting, {});
    if (reply.isError()) {
        // Not cached: a notification service may start later in the session.
        m_capabilitiesState = Capabilities::Unknown;
        for (const Pending &n : waiting)
            fallBack(n);
        return;
    }
    m_capabilities = reply.value();
    m_capabilitiesState = Capabilities::Known;
    for (const Pending &n : waiting)
        notify(n);
}

void DesktopNotifier::notify(const Pending &n)
{
    QStringList actionList;
    QHash<QString, std::function<void()>> callbacks;
    if (!n.actions.empty() && m_capabilities.contains(QStringLiteral("actions"))) {
        const QStringList keys = actionKeys(n.actions);
        for (std::size_t i = 0; i < n.actions.size(); ++i) {
            const QString &key = keys.at(static_cast<qsizetype>(i));
            actionList << key << n.actions[i].label;
            callbacks.insert(key, n.actions[i].invoke);
        }
    }
    const QVariantMap hints{
        {QStringLiteral("desktop-entry"), QStringLiteral(NOORVALE_APP_ID)},
        {QStringLiteral("urgency"), QVariant::fromValue(uchar{1})}, // normal
    };
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    message << QStringLiteral("Noorvale") << uint{0} << QString() << n.title << escapeMarkup(n.body) << actionList
            << hints << -1;
    auto *call = new QDBusPendingCallWatcher(m_bus.asyncCall(message, kCallTimeoutMs), this);
    connect(call, &QDBusPendingCallWatcher::finished, this,
            [this, n, callbacks = std::move(callbacks)](QDBusPendingCallWatcher *finished) {
                finished->deleteLater();
                const QDBusPendingReply<uint> reply = *finished;
                if (reply.isError()) {
                    fallBack(n);
                    return;
                }
                const uint id = reply.value();
                if (!callbacks.isEmpty())
                    m_callbacks.insert(id, callbacks);
                emit delivered(id);
            });
}

void DesktopNotifier::fallBack(const Pending &n)
{
    if (m_tray && m_tray->isVisible())
        m_tray->showMessage(n.title, n.body, QSystemTrayIcon::Information, kBalloonMs);
    emit fellBack();
}

void DesktopNotifier::onActionInvoked(uint id, const QString &key)
{
    const auto open = m_callbacks.find(id);
    if (open == m_callbacks.end())
        return;
    const std::function<void()> callback = open->value(key);
    if (!callback)
        return;
    // Once one action is chosen the notification is done; a repeated signal must not run it again.
    m_callbacks.erase(open);
    callback();
}

void DesktopNotifier::onNotificationClosed(uint id, uint /*reason*/)
{
    m_callbacks.remove(id);
}

void DesktopNotifier::onServiceOwnerChanged()
{
    // A new server numbers its notifications afresh and may offer other capabilities.
    m_callbacks.clear();
    if (m_capabilitiesState == Capabilities::Known) {
        m_capabilitiesState = Capabilities::Unknown;
        m_capabilities.clear();
    }
}

} // namespace noorvale
