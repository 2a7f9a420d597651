// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/desktopnotifier.h"

#include "host/appicon.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QUrl>
#include <QVariantMap>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace noorvale {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// A hung notification service must not hold a notification back for long.
constexpr int kCallTimeoutMs = 5000;
constexpr int kBalloonMs = 10000;
// Numbers of notifications that may still be open, kept for withdraw(); a service that never
// reports a close must not make the table grow all day.
constexpr qsizetype kKeptIds = 64;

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

QString DesktopNotifier::icon()
{
    if (!m_icon.isNull())
        return m_icon;
    const QString name = QStringLiteral(NOORVALE_APP_ID);
    if (appIconInstalled())
        return m_icon = name;
    // Not installed (run from the build folder): the servers get a picture of it. Drawn afresh
    // at each start, so a changed icon never stays behind in the cache.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    QSaveFile out(path);
    if (QDir().mkpath(dir) && out.open(QIODevice::WriteOnly) && renderAppIcon(128).save(&out, "PNG") && out.commit())
        return m_icon = QUrl::fromLocalFile(path).toString();
    return m_icon = QLatin1String(""); // no icon rather than a broken one; not tried again
}

NotificationId DesktopNotifier::send(const QString &title, const QString &body,
                                     const std::vector<NotificationAction> &actions, NotificationOptions options)
{
    Pending n{++m_lastId, title, body, actions, options};
    if (m_capabilitiesState == Capabilities::Known) {
        notify(n);
        return n.id;
    }
    m_waiting.push_back(std::move(n));
    if (m_capabilitiesState == Capabilities::Unknown)
        askCapabilities();
    return m_lastId;
}

void DesktopNotifier::withdraw(NotificationId id)
{
    if (id == 0 || id > m_lastId)
        return;
    if (const auto known = m_serverIds.find(id); known != m_serverIds.end()) {
        const uint serverId = known.value();
        m_serverIds.erase(known);
        close(serverId);
    } else {
        m_withdrawnEarly.insert(id); // still on its way, or already gone (then this is never used)
    }
}

void DesktopNotifier::close(uint serverId)
{
    m_callbacks.remove(serverId);
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                          QStringLiteral("CloseNotification"));
    message << serverId;
    auto *call = new QDBusPendingCallWatcher(m_bus.asyncCall(message, kCallTimeoutMs), this);
    connect(call, &QDBusPendingCallWatcher::finished, call, &QObject::deleteLater);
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
            fallBack(n, reply.error().message());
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
    const QString image = icon();
    QVariantMap hints{
        {QStringLiteral("desktop-entry"), QStringLiteral(NOORVALE_APP_ID)},
        {QStringLiteral("urgency"), QVariant::fromValue(uchar{1})}, // normal
        // No standard category fits prayer times: vendor ones, which the servers' rules can match.
        {QStringLiteral("category"), n.options.kind == NotificationKind::Prayer ? QStringLiteral("x-noorvale.prayer")
                                                                                : QStringLiteral("x-noorvale.notice")},
    };
    if (!image.isEmpty())
        hints.insert(QStringLiteral("image-path"), image);
    // A lasting one stands for the adhan that plays: that is its sound, none of the server's.
    if (n.options.lasting)
        hints.insert(QStringLiteral("suppress-sound"), true);
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    message << QStringLiteral("Noorvale") << uint{0} << image << n.title << escapeMarkup(n.body) << actionList
            << hints << (n.options.lasting ? 0 : -1); // 0: never expires; -1: as the server likes
    auto *call = new QDBusPendingCallWatcher(m_bus.asyncCall(message, kCallTimeoutMs), this);
    connect(call, &QDBusPendingCallWatcher::finished, this,
            [this, n, callbacks = std::move(callbacks)](QDBusPendingCallWatcher *finished) {
                finished->deleteLater();
                const QDBusPendingReply<uint> reply = *finished;
                if (reply.isError()) {
                    fallBack(n, reply.error().message());
                    return;
                }
                const uint id = reply.value();
                emit delivered(id);
                if (m_withdrawnEarly.remove(n.id)) {
                    close(id);
                    return;
                }
                if (!callbacks.isEmpty())
                    m_callbacks.insert(id, callbacks);
                m_serverIds.insert(n.id, id);
                if (m_serverIds.size() > kKeptIds)
                    m_serverIds.remove(*std::min_element(m_serverIds.keyBegin(), m_serverIds.keyEnd()));
            });
}

void DesktopNotifier::fallBack(const Pending &n, const QString &why)
{
    m_withdrawnEarly.remove(n.id);
    if (!m_toldNoService) {
        m_toldNoService = true;
        std::fprintf(stderr,
                     "Noorvale: no desktop notification service answers (%s); notifications show at the tray "
                     "icon where there is one, and the tray menu stops the adhan\n",
                     qPrintable(why));
    }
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
    m_serverIds.removeIf([id](const auto &entry) { return entry.value() == id; });
}

void DesktopNotifier::onServiceOwnerChanged()
{
    // A new server numbers its notifications afresh and may offer other capabilities.
    m_callbacks.clear();
    m_serverIds.clear();
    if (m_capabilitiesState == Capabilities::Known) {
        m_capabilitiesState = Capabilities::Unknown;
        m_capabilities.clear();
    }
}

} // namespace noorvale
