// SPDX-License-Identifier: GPL-3.0-or-later
#include "httpclient.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace noorvale {

namespace {

constexpr int maxRedirects = 5;
// Small, so the network thread stops reading soon after we stop taking.
constexpr qint64 readBufferBytes = 64 * 1024;

bool isLoopback(const QUrl &url)
{
    const QString host = url.host();
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

// Why url may not be fetched, or an empty string when it may.
QString refusal(const QUrl &url)
{
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return QStringLiteral("not an absolute URL: \"%1\"").arg(url.toString());
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isLoopback(url)))
        return {};
    if (scheme == QLatin1String("http"))
        return QStringLiteral("plain http to %1 refused: only https is allowed").arg(url.host());
    return QStringLiteral("unsupported scheme \"%1\"").arg(scheme);
}

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port(80) == b.port(80);
}

// Qt reports an HTTP status of 400 and above as an error too; those transfers still brought
// a complete reply, which the callers judge by its body. These errors mean it did not.
bool isTransportError(QNetworkReply::NetworkError error)
{
    return (error > QNetworkReply::NoError && error <= QNetworkReply::ProxyTimeoutError)
        || error == QNetworkReply::UnknownProxyError || error == QNetworkReply::ProtocolUnknownError
        || error == QNetworkReply::ProtocolFailure;
}

HttpReply failure(const QString &error)
{
    return {false, {}, error};
}

} // namespace

HttpClient::HttpClient(QObject *parent, int timeoutMs)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
    , m_timeoutMs(timeoutMs)
{
    // Redirects are vetted and followed in follow(); Qt's own following cannot be limited to
    // https targets and misbehaves with servers that close the connection after each reply.
    m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

HttpClient::~HttpClient()
{
    for (const auto &request : m_requests) {
        disconnect(request->reply, nullptr, this, nullptr);
        request->reply->abort();
    }
}

void HttpClient::get(const QUrl &url, std::function<void(const HttpReply &)> done)
{
    if (const QString why = refusal(url); !why.isEmpty()) {
        deliver(std::move(done), failure(why));
        return;
    }
    auto owned = std::make_unique<Request>();
    Request *request = owned.get();
    request->origin = url;
    request->done = std::move(done);
    // Over all hops: transferTimeout only limits silence, and a server trickling bytes would
    // never be cut off by it.
    request->deadline = new QTimer(this);
    request->deadline->setSingleShot(true);
    connect(request->deadline, &QTimer::timeout, this, [this, request] {
        finish(request, failure(QStringLiteral("no complete reply within %1 ms").arg(m_timeoutMs)));
    });
    request->deadline->start(m_timeoutMs);
    m_requests.push_back(std::move(owned));
    send(request, url);
}

void HttpClient::send(Request *request, const QUrl &url)
{
    QNetworkRequest networkRequest(url);
    networkRequest.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Noorvale/" NOORVALE_VERSION));
    networkRequest.setRawHeader("Accept", "application/json");
    // No compression: the size cap then counts what crossed the wire, and no small reply can
    // inflate into a huge one.
    networkRequest.setRawHeader("Accept-Encoding", "identity");

    QNetworkReply *reply = m_manager->get(networkRequest);
    reply->setReadBufferSize(readBufferBytes);
    request->reply = reply;
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, request] { checkLength(request); });
    connect(reply, &QNetworkReply::readyRead, this, [this, request] { takeBody(request); });
    connect(reply, &QNetworkReply::finished, this, [this, request] { complete(request); });
}

void HttpClient::checkLength(Request *request)
{
    bool known = false;
    const qint64 length = request->reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && length > maxBodyBytes) {
        finish(request,
               failure(QStringLiteral("reply of %1 bytes refused: the limit is %2").arg(length).arg(maxBodyBytes)));
    }
}

// Reads at most one byte past the cap, so an oversized body is never held in full.
// false when the reply was too large (the request is then finished).
bool HttpClient::takeBody(Request *request)
{
    request->body += request->reply->read(maxBodyBytes + 1 - request->body.size());
    if (request->body.size() <= maxBodyBytes)
        return true;
    finish(request, failure(QStringLiteral("reply refused: longer than %1 bytes").arg(maxBodyBytes)));
    return false;
}

void HttpClient::complete(Request *request)
{
    if (!takeBody(request))
        return;
    QNetworkReply *reply = request->reply;
    const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    if (!answered || isTransportError(reply->error())) {
        finish(request, failure(reply->errorString()));
        return;
    }
    const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (!location.isEmpty())
        follow(request, reply->url().resolved(location));
    else
        finish(request, {true, std::move(request->body), {},
                         reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()});
}

void HttpClient::follow(Request *request, const QUrl &target)
{
    if (request->redirects == maxRedirects) {
        finish(request, failure(QStringLiteral("more than %1 redirects").arg(maxRedirects)));
        return;
    }
    const bool secure = target.scheme() == QLatin1String("https");
    const bool local = isLoopback(request->origin) && sameOrigin(target, request->origin);
    if (!refusal(target).isEmpty() || (!secure && !local)) {
        finish(request, failure(QStringLiteral("redirect to %1 refused: not https").arg(target.toString())));
        return;
    }
    ++request->redirects;
    request->reply->deleteLater();
    request->body.clear();
    send(request, target);
}

void HttpClient::finish(Request *request, HttpReply result)
{
    QNetworkReply *reply = request->reply;
    disconnect(reply, nullptr, this, nullptr);
    if (reply->isRunning())
        reply->abort();
    reply->deleteLater();
    request->deadline->stop();
    request->deadline->deleteLater();
    deliver(std::move(request->done), std::move(result));
    std::erase_if(m_requests, [request](const auto &r) { return r.get() == request; });
}

// Queued on this object, so a client destroyed before then drops the answer.
void HttpClient::deliver(std::function<void(const HttpReply &)> done, HttpReply result)
{
    QMetaObject::invokeMethod(
        this, [done = std::move(done), result = std::move(result)] { done(result); }, Qt::QueuedConnection);
}

} // namespace noorvale
