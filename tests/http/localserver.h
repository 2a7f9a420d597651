// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QSslConfiguration>
#include <QUrl>

#include <map>
#include <memory>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace noorvale::test {

// What the server does with a request for one path.
struct Script
{
    int delayMs = 0;        // wait this long before answering
    QByteArray head;        // written verbatim first: status line, headers, maybe a body
    qint64 fillerBytes = 0; // then this many body bytes, written only as the socket drains
    bool chunked = false;   // frame the filler as chunks, ended by the last chunk
    int trickleMs = 0;      // > 0: after head, one byte this often, never ending
    bool close = true;      // close once everything is written; false: stay silent
};

// One connection as the server saw it.
struct Exchange
{
    QByteArray request;    // the request head as received
    qint64 fillerSent = 0; // filler bytes handed to the socket
    bool over = false;     // the connection is closed
};

// A raw HTTP/1.1 server on an ephemeral port that answers with scripted bytes, so it can
// misbehave in ways no real server library would.
class LocalServer
{
public:
    explicit LocalServer(const QHostAddress &address = QHostAddress::LocalHost);
    // The same over TLS with the given certificate and key.
    LocalServer(const QHostAddress &address, const QSslConfiguration &tls);
    ~LocalServer();

    void on(const QByteArray &path, Script script);
    quint16 port() const;
    QUrl url(const QString &path) const;
    // Every connection accepted (for TLS: once its handshake succeeded), in order.
    const std::vector<std::shared_ptr<Exchange>> &exchanges() const { return m_exchanges; }
    int handshakesStarted() const { return m_handshakesStarted; }

private:
    void listen(const QHostAddress &address);
    void serve(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const std::shared_ptr<Exchange> &exchange);

    std::unique_ptr<QTcpServer> m_server;
    QString m_host;
    std::map<QByteArray, Script> m_scripts;
    std::vector<std::shared_ptr<Exchange>> m_exchanges;
    int m_handshakesStarted = 0;
};

// Filler byte i of a scripted body, so a test can check what arrived.
char fillerByte(qint64 i);

} // namespace noorvale::test
