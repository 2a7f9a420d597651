// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <vector>

namespace noorvale::test {

// A notification server on its own bus connection in the test process: records what it is
// sent and answers as told, so the tests can play a good, broken or hung service.
class NotificationServer : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    enum class Reply { Answer, Error, WrongType, Never };

    struct Received
    {
        QString appName;
        uint replacesId = 0;
        QString appIcon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int expireTimeout = 0;
        uint id = 0; // what the server answered (or would have)
    };

    // firstId: real servers count from 1 after each start; tests pick other numbers.
    explicit NotificationServer(QStringList capabilities, uint firstId = 101);
    ~NotificationServer() override;

    // Takes the service name; false if the bus refused.
    bool start();
    // Gives the name up and leaves the bus, as a server that quits.
    void stop();

    void setReply(const QString &method, Reply reply) { m_replies.insert(method, reply); }
    const std::vector<Received> &received() const { return m_received; }
    const std::vector<uint> &closeCalls() const { return m_closeCalls; } // CloseNotification's ids
    int capabilityQueries() const { return m_capabilityQueries; }
    QDBusConnection bus() const { return m_connection; }

    void emitActionInvoked(uint id, const QString &key) const;
    void emitClosed(uint id, uint reason) const;

public slots: // the D-Bus methods
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int expireTimeout);
    QStringList GetCapabilities();
    void CloseNotification(uint id);
    QString GetServerInformation(QString &vendor, QString &version, QString &protocolVersion);

signals:
    void called(const QString &method); // on arrival, answered or not

private:
    // true: the caller returns its value; false: the reply was taken care of here.
    bool answers(const QString &method);

    QString m_connectionName;
    QDBusConnection m_connection;
    QStringList m_capabilities;
    uint m_nextId;
    QHash<QString, Reply> m_replies;
    std::vector<Received> m_received;
    std::vector<uint> m_closeCalls;
    int m_capabilityQueries = 0;
};

// A signal as a notification server would send it, from any connection (for impostors).
void sendNotificationSignal(const QDBusConnection &connection, const QString &name, const QVariantList &arguments);

// A private connection that is not the notification server.
QDBusConnection connectAnother(const QString &purpose);

// Receives the Ping markers on the session bus connection that DesktopNotifier uses. A bus
// delivers one sender's messages in order, and QtDBus hands them to the main thread in
// order: once a sender's Ping arrived, everything it sent before has been handled.
class PingProbe : public QObject
{
    Q_OBJECT
public:
    PingProbe();
    int last() const { return m_last; }

    // Sends a marker on connection and runs the event loop until it came back.
    bool settle(const QDBusConnection &connection);

private slots:
    void pinged(int serial) { m_last = serial; }

private:
    int m_last = 0;
    int m_sent = 0;
};

// Runs the event loop until done() holds. The limit only keeps a broken build from hanging.
bool waitFor(const std::function<bool()> &done, int limitMs = 20000);

} // namespace noorvale::test
