// SPDX-License-Identifier: GPL-3.0-or-later
#include "notificationserver.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QTimer>

#include <utility>

namespace noorvale::test {
namespace {

// Plays the desktop's notification service for the tests and supplies the tools to wait for it.
// Once started, the server owns the well-known name on a connection of its own, records each
// Notify, GetCapabilities and CloseNotification call, and lets answers() decide whether the first
// two get a proper reply, an error, a wrong type or none. Signals go out through
// sendNotificationSignal, which takes any connection, so a test can also send them as a stranger.
// PingProbe and waitFor turn the event loop until such traffic has arrived.
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kProbePath = QStringLiteral("/test");
const QString kProbeInterface = QStringLiteral("org.noorvale.Test");

} // namespace

QDBusConnection connectAnother(const QString &purpose)
{
    // connectToBus returns the existing connection when a name is reused, so the number keeps each
    // one separate. It counts across purposes: "notification-server-1" may be followed by
    // "impostor-2".
    static int count = 0;
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                         QStringLiteral("%1-%2").arg(purpose).arg(++count));
}

NotificationServer::NotificationServer(QStringList capabilities, uint firstId)
    : m_connection(connectAnother(QStringLiteral("notification-server")))
    , m_capabilities(std::move(capabilities))
    , m_nextId(firstId)
{
    m_connectionName = m_connection.name();
}

NotificationServer::~NotificationServer()
{
    stop();
}

bool NotificationServer::start()
{
    // The object is registered before the name, so a client that sees the name appear already
    // finds something to call.
    return m_connection.isConnected() && m_connection.registerObject(kPath, this, QDBusConnection::ExportAllSlots)
           && m_connection.registerService(kService);
}

void NotificationServer::stop()
{
    // Makes a second call harmless, as when the destructor follows an explicit stop().
    if (!m_connection.isConnected())
        return;
    m_connection.unregisterService(kService);
    m_connection.unregisterObject(kPath);
    QDBusConnection::disconnectFromBus(m_connectionName);
    m_connection = QDBusConnection(m_connectionName); // drops our reference, so the connection really closes
}

void NotificationServer::emitActionInvoked(uint id, const QString &key) const
{
    sendNotificationSignal(m_connection, QStringLiteral("ActionInvoked"), {id, key});
}

void NotificationServer::emitClosed(uint id, uint reason) const
{
    sendNotificationSignal(m_connection, QStringLiteral("NotificationClosed"), {id, reason});
}

// Returns true if the slot's own return value should be the reply. On false the reply has been
// sent here or is withheld, and what the slot returns is ignored.
bool NotificationServer::answers(const QString &method)
{
    emit called(method);
    switch (m_replies.value(method, Reply::Answer)) {
    case Reply::Answer:
        return true;
    case Reply::Error:
        sendErrorReply(QDBusError::Failed, QStringLiteral("refused by the test"));
        return false;
    case Reply::WrongType:
        // Keeps QtDBus from sending the slot's return value as a second reply.
        setDelayedReply(true);
        m_connection.send(message().createReply(QVariant(QStringLiteral("not what was asked for"))));
        return false;
    case Reply::Never:
        setDelayedReply(true);
        return false;
    }
    return true;
}

uint NotificationServer::Notify(const QString &appName, uint replacesId, const QString &appIcon,
                                const QString &summary, const QString &body, const QStringList &actions,
                                const QVariantMap &hints, int expireTimeout)
{
    // The id is used up even if the call is then refused: after a failed 101 the next notification
    // gets 102.
    const uint id = m_nextId++;
    m_received.push_back({appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout, id});
    return answers(QStringLiteral("Notify")) ? id : 0;
}

QStringList NotificationServer::GetCapabilities()
{
    ++m_capabilityQueries;
    return answers(QStringLiteral("GetCapabilities")) ? m_capabilities : QStringList();
}

void NotificationServer::CloseNotification(uint id)
{
    // Recorded for unknown or repeated ids too, so tests can count superfluous calls.
    m_closeCalls.push_back(id);
    emitClosed(id, 3); // closed by a call
}

QString NotificationServer::GetServerInformation(QString &vendor, QString &version, QString &protocolVersion)
{
    vendor = QStringLiteral("Noorvale tests");
    version = QStringLiteral("1");
    protocolVersion = QStringLiteral("1.2");
    return QStringLiteral("notify_tests");
}

void sendNotificationSignal(const QDBusConnection &connection, const QString &name, const QVariantList &arguments)
{
    QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, name);
    signal.setArguments(arguments);
    connection.send(signal);
}

PingProbe::PingProbe()
{
    // The empty service name accepts pings from any sender, so settle() works with whichever
    // connection a test used.
    QDBusConnection::sessionBus().connect(QString(), kProbePath, kProbeInterface, QStringLiteral("Ping"), this,
                                          SLOT(pinged(int)));
}

bool PingProbe::settle(const QDBusConnection &connection)
{
    // A fresh serial each time, so a late ping from an earlier call cannot end this wait.
    const int serial = ++m_sent;
    QDBusMessage ping = QDBusMessage::createSignal(kProbePath, kProbeInterface, QStringLiteral("Ping"));
    ping << serial;
    return connection.send(ping) && waitFor([&] { return m_last == serial; });
}

bool waitFor(const std::function<bool()> &done, int limitMs)
{
    QTimer wake; // WaitForMoreEvents would otherwise sleep past the limit
    wake.start(10);
    const QDeadlineTimer deadline(limitMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Asked once more, so a condition met in the last turn before the limit still counts.
    return done();
}

} // namespace noorvale::test
