// SPDX-License-Identifier: GPL-3.0-or-later
#include "localserver.h"

#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace noorvale::test {

namespace {

// Answers HTTP requests over plain TCP or TLS with scripted bytes and records what came in. Each
// accepted connection gets an Exchange, and its handlers collect the request until a blank line;
// the path in it then picks a Script, looked up at that moment, whose head goes out first,
// followed by trickled bytes, filler or a close. The server's list and the socket's handlers share
// the Exchange, so it can be read after the socket is gone. All this happens in signal handlers,
// so nothing moves unless the thread runs an event loop.
constexpr qint64 fillerChunkBytes = 16 * 1024;
// Small kernel buffers keep the count of bytes sent close to what the client really took.
constexpr int sendBufferBytes = 64 * 1024;

// The trickle branch comes first, so with trickleMs above 0 neither fillerBytes nor close has an
// effect.
void run(QTcpSocket *socket, const std::shared_ptr<Exchange> &exchange, const Script &script)
{
    socket->write(script.head);
    if (script.trickleMs > 0) {
        // A child of the socket, so the timer ends with it.
        auto *timer = new QTimer(socket);
        QObject::connect(timer, &QTimer::timeout, socket, [socket] { socket->write("x"); });
        timer->start(script.trickleMs);
        return;
    }
    if (script.fillerBytes == 0) {
        if (script.close)
            socket->disconnectFromHost();
        return;
    }
    // One chunk at a time, only once the previous one left Qt's buffer.
    auto pump = [socket, exchange, script] {
        // Sending the final bytes signals bytesWritten again, so the fillerSent test is what ends
        // the pumping.
        if (socket->bytesToWrite() > 0 || exchange->fillerSent == script.fillerBytes
            || socket->state() != QAbstractSocket::ConnectedState)
            return;
        // A body of 5000000 bytes goes out as 305 chunks of 16384 and a last one of 2880.
        const qint64 n = std::min(fillerChunkBytes, script.fillerBytes - exchange->fillerSent);
        QByteArray data(n, Qt::Uninitialized);
        for (qint64 i = 0; i < n; ++i)
            data[i] = fillerByte(exchange->fillerSent + i);
        if (script.chunked)
            data = QByteArray::number(n, 16) + "\r\n" + data + "\r\n";
        exchange->fillerSent += n;
        const bool last = exchange->fillerSent == script.fillerBytes;
        if (last && script.chunked)
            data += "0\r\n\r\n";
        socket->write(data);
        if (last && script.close)
            socket->disconnectFromHost();
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, pump);
    // The first chunk needs a direct call: after an empty head, no bytesWritten would come to
    // start it.
    pump();
}

} // namespace

// Depends on the index alone, so chunk borders don't show: 25 gives 'z', 26 'a' again, and the
// second chunk, at 16384, starts with 'e'.
char fillerByte(qint64 i)
{
    return static_cast<char>('a' + i % 26);
}

LocalServer::LocalServer(const QHostAddress &address)
    : m_server(std::make_unique<QTcpServer>())
{
    listen(address);
}

LocalServer::LocalServer(const QHostAddress &address, const QSslConfiguration &tls)
{
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(tls);
    QObject::connect(server.get(), &QSslServer::startedEncryptionHandshake, server.get(),
                     [this] { ++m_handshakesStarted; });
    m_server = std::move(server);
    listen(address);
}

LocalServer::~LocalServer()
{
    // The sockets' handlers refer to this server; silence them before they go.
    const auto sockets = m_server->findChildren<QTcpSocket *>(Qt::FindDirectChildrenOnly);
    for (QTcpSocket *socket : sockets) {
        socket->disconnect();
        delete socket;
    }
}

void LocalServer::on(const QByteArray &path, Script script)
{
    m_scripts[path] = std::move(script);
}

quint16 LocalServer::port() const
{
    return m_server->serverPort();
}

QUrl LocalServer::url(const QString &path) const
{
    QUrl url;
    url.setScheme(qobject_cast<QSslServer *>(m_server.get()) ? QStringLiteral("https") : QStringLiteral("http"));
    url.setHost(m_server->serverAddress().toString());
    url.setPort(port());
    url.setPath(path);
    return url;
}

void LocalServer::listen(const QHostAddress &address)
{
    // Not newConnection: a TLS server emits that before the handshake, when nothing is pending yet.
    QObject::connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, m_server.get(), [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection())
            serve(socket);
    });
    m_server->listen(address, 0);
}

void LocalServer::serve(QTcpSocket *socket)
{
    auto exchange = std::make_shared<Exchange>();
    m_exchanges.push_back(exchange);
    socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, sendBufferBytes);
    QObject::connect(socket, &QTcpSocket::disconnected, socket, [socket, exchange] {
        exchange->over = true;
        socket->deleteLater();
    });
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, exchange] {
        // Taken before new data is added: once the head is complete, later bytes are read and
        // dropped, so one connection gets one answer.
        const bool answered = exchange->request.contains("\r\n\r\n");
        const QByteArray data = socket->readAll();
        if (answered)
            return;
        exchange->request += data;
        if (const qsizetype end = exchange->request.indexOf("\r\n\r\n"); end >= 0) {
            exchange->request.truncate(end + 4);
            answer(socket, exchange);
        }
    });
}

void LocalServer::answer(QTcpSocket *socket, const std::shared_ptr<Exchange> &exchange)
{
    // "GET /a HTTP/1.1" gives "/a"; with no space in the head, value(1) is an empty array instead
    // of an out-of-range access.
    const QByteArray path = exchange->request.split(' ').value(1);
    const auto found = m_scripts.find(path);
    const Script script = found != m_scripts.end()
        ? found->second
        : Script{.head = "HTTP/1.1 500 Unscripted\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"};

    if (script.delayMs > 0) {
        // With the socket as context, the answer is dropped if the socket is deleted during the
        // delay.
        QTimer::singleShot(script.delayMs, socket, [socket, exchange, script] { run(socket, exchange, script); });
        return;
    }
    run(socket, exchange, script);
}

} // namespace noorvale::test
