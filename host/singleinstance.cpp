// SPDX-License-Identifier: GPL-3.0-or-later
#include "singleinstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <memory>

#include <algorithm>

namespace noorvale {

namespace {
// Lets one process hold a lock and listen on a local socket while later ones pass it a single line
// of text and leave. handOver() decides the role: failing to get the lock makes it a sender,
// getting it makes it the listener. On the listening side every connection has its own
// InstanceRequestReader, which gathers bytes until feed() or end() reaches a verdict, and a Show
// verdict becomes showRequested(). The lock comes before any work on the socket file, because the
// listener deletes whatever lies at that path.
constexpr const char *showMessage = "show";
// A client that connects and then says nothing is let go after this long.
constexpr int silentClientMs = 5000;

bool isToken(QByteArrayView token)
{
    // The range check shuts out spaces, control characters and bytes from 0x7f up, so the Latin-1
    // conversion in judge() only meets ASCII.
    return !token.isEmpty() && token.size() <= InstanceRequestReader::maxTokenBytes
        && std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 0x7f; });
}
} // namespace

InstanceRequestReader::Verdict InstanceRequestReader::judge(QByteArrayView line)
{
    // Only the view is shortened, so a line ending in CR LF compares equal to a plain "show".
    if (line.endsWith('\r'))
        line.chop(1);
    m_token.clear();
    if (line == QByteArrayView("show")) {
        m_verdict = Verdict::Show;
    } else if (line.startsWith("show ")) {
        // A start whose token is no token still shows the window, only without raising it.
        const QByteArrayView token = line.sliced(5);
        if (isToken(token))
            m_token = QString::fromLatin1(token);
        m_verdict = Verdict::Show;
    } else {
        m_verdict = Verdict::Ignore;
    }
    return m_verdict;
}

// Bytes after the first newline are dropped, and so is all that follows a verdict. The limit
// counts the held bytes plus the new part without its newline: 1000 held and 25 more make 1025,
// over 1024, so the request is ignored even before its line ends.
InstanceRequestReader::Verdict InstanceRequestReader::feed(QByteArrayView bytes)
{
    if (m_verdict != Verdict::Incomplete)
        return m_verdict;
    const qsizetype newline = bytes.indexOf('\n');
    const QByteArrayView part = newline < 0 ? bytes : bytes.first(newline);
    if (m_line.size() + part.size() > maxLineBytes) {
        m_line.clear();
        return m_verdict = Verdict::Ignore;
    }
    m_line += part;
    if (newline < 0)
        return Verdict::Incomplete;
    return judge(m_line);
}

InstanceRequestReader::Verdict InstanceRequestReader::end()
{
    return m_verdict == Verdict::Incomplete ? judge(m_line) : m_verdict;
}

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
            // A fresh socket for each attempt. With 250 ms to connect and a 100 ms pause, 20
            // attempts block the caller for about 7 seconds at most.
            QLocalSocket socket;
            socket.connectToServer(socketPath);
            if (socket.waitForConnected(250)) {
                QByteArray message = showMessage;
                if (!activationToken.isEmpty())
                    message += ' ' + activationToken;
                socket.write(message + '\n');
                // The socket is destroyed on return and no event loop drives it here, so the write
                // has to be waited for.
                socket.waitForBytesWritten(1000);
                socket.disconnectFromServer();
                return true;
            }
            QThread::msleep(100);
        }
        return true; // it runs but does not answer: still never start a second one
    }

    // Reached only with the lock held, so the file does not belong to another lock holder. Left in
    // place, it would make listen() fail.
    QLocalServer::removeServer(socketPath); // left behind by a crash
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            auto reader = std::make_shared<InstanceRequestReader>();
            const auto act = [this, socket, reader](InstanceRequestReader::Verdict verdict) {
                if (verdict == InstanceRequestReader::Verdict::Incomplete)
                    return;
                if (verdict == InstanceRequestReader::Verdict::Show)
                    emit showRequested(reader->token());
                socket->disconnectFromServer();
            };
            connect(socket, &QLocalSocket::readyRead, socket, [socket, reader, act] {
                const QByteArray bytes = socket->readAll();
                if (!reader->decided())
                    act(reader->feed(bytes));
            });
            // The last bytes may come together with the close, so they are fed before end() judges
            // a line that has no newline.
            connect(socket, &QLocalSocket::disconnected, socket, [socket, reader, act] {
                if (!reader->decided()) {
                    reader->feed(socket->readAll());
                    act(reader->end());
                }
                socket->deleteLater();
            });
            // The socket is the timer's context, so a connection deleted earlier takes its timeout
            // with it.
            QTimer::singleShot(silentClientMs, socket, [socket] { socket->abort(); });
        }
    });
    m_server->listen(socketPath);
    return false;
}

} // namespace noorvale
