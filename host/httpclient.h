// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/host.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace noorvale {

// GET for the outside services: HTTPS only (plain http just to loopback, where the tests run
// their server), a deadline for the whole request and a cap on the body, because replies
// come from servers we do not control.
class HttpClient : public QObject
{
    Q_OBJECT
public:
    static constexpr int defaultTimeoutMs = 15000;
    static constexpr qint64 maxBodyBytes = 1024 * 1024; // 1 MiB

    explicit HttpClient(QObject *parent = nullptr, int timeoutMs = defaultTimeoutMs);
    // Requests in flight are aborted and their done is never called.
    ~HttpClient() override;

    // done is called exactly once, later, on this thread's event loop (never synchronously).
    void get(const QUrl &url, std::function<void(const HttpReply &)> done);

private:
    struct Request
    {
        QUrl origin;
        QNetworkReply *reply = nullptr; // the current hop
        QTimer *deadline = nullptr;
        int redirects = 0;
        QByteArray body;
        std::function<void(const HttpReply &)> done;
    };

    void send(Request *request, const QUrl &url);
    void checkLength(Request *request);
    bool takeBody(Request *request);
    void complete(Request *request);
    void follow(Request *request, const QUrl &target);
    void finish(Request *request, HttpReply result);
    void deliver(std::function<void(const HttpReply &)> done, HttpReply result);

    QNetworkAccessManager *m_manager;
    int m_timeoutMs;
    std::vector<std::unique_ptr<Request>> m_requests; // in flight
};

} // namespace noorvale
