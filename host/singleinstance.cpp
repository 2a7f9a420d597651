// SPDX-License-Identifier: GPL-3.0-or-later
#include "singleinstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <algorithm>

namespace noorvale {

namespace {
constexpr const char *showMessage = "show";
constexpr qsizetype maxTokenLength = 512;

// "show" or "show <token>", the token printable ASCII without spaces as the desktops make them.
QString tokenOf(const QByteArray &message)
{
    const QByteArray line = message.left(message.indexOf('\n'));
    if (!line.startsWith("show "))
        return {};
    const QByteArray token = line.mid(5);
    if (token.isEmpty() || token.size() > maxTokenLength
        || !std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 0x7f; }))
        return {};
    return QString::fromLatin1(token);
}
} // namespace

SingleInstance::SingleInstance(const QString &runtimeDir, QObject *parent)
    : QObject(parent)
    , m_dir(runtimeDir)
{}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::handOver(const QByteArray &activationToken)
{
    QDir().mkpath(m_dir);
    const QString socketPath = QDir(m_dir).filePath(QStringLiteral("noorvale.sock"));
    m_lock = std::make_unique<QLockFile>(QDir(m_dir).filePath(QStringLiteral("noorvale.lock")));
    m_lock->setStaleLockTime(0); // a lock is stale only when its process is gone
    if (!m_lock->tryLock(0)) {
        // Another instance holds the lock: ask it to show its window (retrying while it starts up).
        for (int attempt = 0; attempt < 20; ++attempt) {
            QLocalSocket socket;
            socket.connectToServer(socketPath);
            if (socket.waitForConnected(250)) {
                QByteArray message = showMessage;
                if (!activationToken.isEmpty())
                    message += ' ' + activationToken;
                socket.write(message + '\n');
                socket.waitForBytesWritten(1000);
                socket.disconnectFromServer();
                return true;
            }
            QThread::msleep(100);
        }
        return true; // it runs but does not answer: still never start a second one
    }

    QLocalServer::removeServer(socketPath); // left behind by a crash
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                const QByteArray message = socket->readAll();
                if (message.startsWith(showMessage))
                    emit showRequested(tokenOf(message));
                socket->disconnectFromServer();
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    m_server->listen(socketPath);
    return false;
}

} // namespace noorvale
