// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/httpclient.h"
#include "localserver.h"

#include <QDeadlineTimer>
#include <QNetworkInterface>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <thread>

using namespace noorvale;
using namespace noorvale::test;

namespace {

// Upper bound for waiting on something that should happen long before; never a speed check.
constexpr int waitBoundMs = 30000;
// Ample for a loopback reply on a loaded machine, yet short enough that every test can wait
// for the deadline to pass and see that no second answer follows.
constexpr int clientTimeoutMs = 1500;
constexpr int shortTimeoutMs = 300;
constexpr qint64 fiveMegabytes = 5 * 1000 * 1000;

struct Calls
{
    int count = 0;
    HttpReply last;
};

// Makes one request and returns its answer. done must not come synchronously, must come, and
// must come once: after it, this keeps the event loop running until the client's own deadline
// (timeoutMs after the request) has passed, so a late second answer would be seen.
HttpReply fetch(HttpClient &client, int timeoutMs, const QUrl &url)
{
    auto calls = std::make_shared<Calls>();
    const QDeadlineTimer deadlinePassed(timeoutMs + 300);
    client.get(url, [calls](const HttpReply &reply) {
        ++calls->count;
        calls->last = reply;
    });
    EXPECT_EQ(calls->count, 0) << "answered synchronously";
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls->count > 0; }, waitBoundMs)) << "never answered";
    QTest::qWait(std::max(200, int(deadlinePassed.remainingTime())));
    EXPECT_EQ(calls->count, 1) << "answered more than once";
    return calls->last;
}

void expectFailure(const HttpReply &reply)
{
    EXPECT_FALSE(reply.ok);
    EXPECT_TRUE(reply.body.isEmpty()) << reply.body.left(200).toStdString();
    EXPECT_FALSE(reply.error.isEmpty());
}

QByteArray response(const QByteArray &status, const QByteArray &body)
{
    return "HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

QByteArray redirect(const QByteArray &location)
{
    const QByteArray body = R"({"moved":true})";
    return "HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

QByteArray filler(qint64 size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        data[i] = fillerByte(i);
    return data;
}

// An address of this machine that is not loopback, or a null address when it has none.
QHostAddress outsideAddress()
{
    const auto addresses = QNetworkInterface::allAddresses();
    for (const QHostAddress &address : addresses) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            return address;
    }
    return {};
}

QUrl httpUrl(const QHostAddress &host, quint16 port, const QString &path)
{
    return QUrl(QStringLiteral("http://%1:%2%3").arg(host.toString()).arg(port).arg(path));
}

// A port on loopback with nothing listening (it was free a moment ago).
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Self-signed for 127.0.0.1, valid 2020–2120: no trusted authority vouches for it.
QSslConfiguration untrustedTls()
{
    static const QByteArray certificate = R"(-----BEGIN CERTIFICATE-----
MIIBWDCB/6ADAgECAgEBMAoGCCqGSM49BAMCMBQxEjAQBgNVBAMMCTEyNy4wLjAu
MTAgFw0yMDAxMDEwMDAwMDBaGA8yMTIwMDEwMTAwMDAwMFowFDESMBAGA1UEAwwJ
MTI3LjAuMC4xMFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAEhak7Hh66y5tMsvSx
Xby3ckFrZaArEEtYNBpibKbX/qAsqBMqvaI1msDSclxX7iXanS9/HeA2jykvBSLE
lzrgKKNAMD4wDAYDVR0TAQH/BAIwADAPBgNVHREECDAGhwR/AAABMB0GA1UdDgQW
BBTkrfrSdiLWew0hF6YwU8JdQo8KBDAKBggqhkjOPQQDAgNIADBFAiEAiqpeu2Kr
NLaZOb7Hyw1Y5jujDw1zXgh9O/Nb67mFKpoCID78cw4hqz2DwEpxiPjwhsgQPZk2
Q97AmoBMJAjNbAak
-----END CERTIFICATE-----
)";
    static const QByteArray key = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgu7U2dmENF2GmH9uO
aPrXShN0Y05OP0oLctpgrDXMQz2hRANCAASFqTseHrrLm0yy9LFdvLdyQWtloCsQ
S1g0GmJsptf+oCyoEyq9ojWawNJyXFfuJdqdL38d4DaPKS8FIsSXOuAo
-----END PRIVATE KEY-----
)";
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(certificate));
    tls.setPrivateKey(QSslKey(key, QSsl::Ec));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    return tls;
}

template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case> &info)
{
    return info.param.name;
}

class Http : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NE(m_server.port(), 0) << "the local server could not listen"; }

    HttpReply fetch(const QString &path) { return ::fetch(m_client, clientTimeoutMs, m_server.url(path)); }

    LocalServer m_server;
    HttpClient m_client{nullptr, clientTimeoutMs};
};

// --- what is sent ---

TEST_F(Http, SendsAPlainGetWithTheProgramsUserAgentAndAcceptsJson)
{
    m_server.on("/v1/search?name=Oslo", {.head = response("200 OK", "{}")});
    QUrl url = m_server.url(QStringLiteral("/v1/search"));
    url.setQuery(QStringLiteral("name=Oslo"));
    ASSERT_TRUE(::fetch(m_client, clientTimeoutMs, url).ok);

    ASSERT_EQ(m_server.exchanges().size(), 1u);
    const QList<QByteArray> lines = m_server.exchanges()[0]->request.split('\n');
    EXPECT_EQ(lines.value(0).trimmed(), "GET /v1/search?name=Oslo HTTP/1.1");
    EXPECT_TRUE(lines.contains("User-Agent: Noorvale/1.4.0\r")) << m_server.exchanges()[0]->request.toStdString();
    EXPECT_TRUE(lines.contains("Accept: application/json\r")) << m_server.exchanges()[0]->request.toStdString();
    EXPECT_TRUE(lines.contains("Accept-Encoding: identity\r")) << m_server.exchanges()[0]->request.toStdString();
}

// --- replies, well-formed and not ---

struct ReplyCase
{
    const char *name;
    QByteArray raw; // everything the server sends before it closes the connection
    bool ok;
    QByteArray body; // when ok
};

void PrintTo(const ReplyCase &c, std::ostream *os)
{
    *os << c.name;
}

class HttpReplies : public Http, public ::testing::WithParamInterface<ReplyCase>
{};

TEST_P(HttpReplies, AreJudgedByTheTransferNotByTheStatus)
{
    m_server.on("/r", {.head = GetParam().raw});
    const HttpReply reply = fetch(QStringLiteral("/r"));
    if (GetParam().ok) {
        EXPECT_TRUE(reply.ok) << reply.error.toStdString();
        EXPECT_EQ(reply.body, GetParam().body);
        EXPECT_TRUE(reply.error.isEmpty());
        EXPECT_EQ(reply.status, GetParam().raw.mid(9, 3).toInt()) << "the status is passed on for the caller to judge";
    } else {
        expectFailure(reply);
    }
}

const QByteArray timings = R"({"data":{"timings":{"Fajr":"04:12"}},"code":200})";

// A reply cut short is a failure rather than a partial body: half a JSON document could
// still parse into something misleading.
INSTANTIATE_TEST_SUITE_P(
    Cases, HttpReplies,
    ::testing::Values(
        ReplyCase{"Json", response("200 OK", timings), true, timings},
        ReplyCase{"NotFoundKeepsItsBody", response("404 Not Found", R"({"error":"no such verse"})"), true,
                  R"({"error":"no such verse"})"},
        ReplyCase{"BadRequestKeepsItsBody", response("400 Bad Request", R"({"reason":"q"})"), true,
                  R"({"reason":"q"})"},
        ReplyCase{"TeapotKeepsItsBody", response("418 I'm a teapot", "short and stout"), true, "short and stout"},
        ReplyCase{"ServerErrorKeepsItsBody", response("500 Internal Server Error", R"({"error":true})"), true,
                  R"({"error":true})"},
        ReplyCase{"UnavailableWithoutBody", response("503 Service Unavailable", ""), true, ""},
        ReplyCase{"EmptyBody", response("200 OK", ""), true, ""},
        ReplyCase{"Chunked",
                  "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
                  "5\r\n{\"a\":\r\n3\r\n 1}\r\n0\r\n\r\n",
                  true, R"({"a": 1})"},
        ReplyCase{"EndsAtClose", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n[1,2,3]", true, "[1,2,3]"},
        ReplyCase{"Http10", "HTTP/1.0 200 OK\r\n\r\n{\"v\":1}", true, R"({"v":1})"},
        ReplyCase{"NoContentWithoutBody", "HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n", true, ""},
        ReplyCase{"GarbageStatusLine", "SPDY/9 banana\r\nContent-Length: 2\r\n\r\n{}", false, {}},
        ReplyCase{"BinaryNoise", QByteArray("\x00\xff\x13\x37\r\n\r\n\x00\x01", 10), false, {}},
        ReplyCase{"ClosedWithoutAWord", "", false, {}},
        ReplyCase{"CutOffInTheHeaders", "HTTP/1.1 200 OK\r\nContent-Le", false, {}},
        ReplyCase{"TruncatedBody", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"data\":{\"timi", false, {}},
        ReplyCase{"TruncatedNotFound", "HTTP/1.1 404 Not Found\r\nContent-Length: 50\r\n\r\n{\"err", false, {}},
        ReplyCase{"TruncatedChunk",
                  "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10\r\n{\"abc", false, {}},
        ReplyCase{"ChunkedWithoutLastChunk",
                  "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n", false, {}},
        // Qt reads an unparsable chunk size as the last chunk: the body ends there.
        ReplyCase{"BadChunkSize",
                  "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nhello\r\n0\r\n\r\n", true, ""},
        // An unusable length is ignored; the body then ends at the close.
        ReplyCase{"NegativeLength", "HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\n{}", true, "{}"},
        // Nothing is decompressed (none was asked for): the bytes arrive as they were sent.
        ReplyCase{"UnaskedGzip", "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 6\r\n\r\nnot gz",
                  true, "not gz"},
        ReplyCase{"RedirectStatusWithoutLocation", response("302 Found", "{\"moved\":\"?\"}"), true,
                  "{\"moved\":\"?\"}"}),
    caseName<ReplyCase>);

// --- the size cap ---

struct SizeCase
{
    const char *name;
    qint64 declared; // Content-Length, or < 0 for none
    bool chunked;
    qint64 sent;
    bool ok;
};

void PrintTo(const SizeCase &c, std::ostream *os)
{
    *os << c.name;
}

class HttpBodySize : public Http, public ::testing::WithParamInterface<SizeCase>
{
protected:
    // Longer than usual: a full mebibyte has to arrive in time.
    static constexpr int patientTimeoutMs = 2 * clientTimeoutMs;
    HttpClient m_patientClient{nullptr, patientTimeoutMs};
};

TEST_P(HttpBodySize, IsCappedAtOneMebibyteWithoutReadingOn)
{
    const SizeCase &c = GetParam();
    QByteArray head = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
    if (c.declared >= 0)
        head += "Content-Length: " + QByteArray::number(c.declared) + "\r\n";
    if (c.chunked)
        head += "Transfer-Encoding: chunked\r\n";
    m_server.on("/big", {.head = head + "\r\n", .fillerBytes = c.sent, .chunked = c.chunked});

    const HttpReply reply = ::fetch(m_patientClient, patientTimeoutMs, m_server.url(QStringLiteral("/big")));

    ASSERT_EQ(m_server.exchanges().size(), 1u);
    const Exchange &exchange = *m_server.exchanges()[0];
    ASSERT_TRUE(QTest::qWaitFor([&] { return exchange.over; }, waitBoundMs)) << "the connection stays open";
    if (c.ok) {
        EXPECT_TRUE(reply.ok) << reply.error.toStdString();
        EXPECT_EQ(reply.body.size(), c.sent);
        EXPECT_TRUE(reply.body == filler(c.sent)) << "the body arrived altered";
        return;
    }
    expectFailure(reply);
    if (c.sent >= fiveMegabytes) {
        EXPECT_LT(exchange.fillerSent, c.sent / 2) << "the client read on long after the cap";
    }
    // A declared length over the cap is refused before the body is taken.
    if (c.declared > HttpClient::maxBodyBytes) {
        EXPECT_LT(exchange.fillerSent, HttpClient::maxBodyBytes) << "the client did not heed Content-Length";
    }
}

constexpr qint64 cap = HttpClient::maxBodyBytes;

INSTANTIATE_TEST_SUITE_P(
    Cases, HttpBodySize,
    ::testing::Values(SizeCase{"ExactlyTheCapDeclared", cap, false, cap, true},
                      SizeCase{"ExactlyTheCapChunked", -1, true, cap, true},
                      SizeCase{"ExactlyTheCapUntilClose", -1, false, cap, true},
                      SizeCase{"OneByteOverDeclared", cap + 1, false, cap + 1, false},
                      SizeCase{"OneByteOverChunked", -1, true, cap + 1, false},
                      SizeCase{"OneByteOverUntilClose", -1, false, cap + 1, false},
                      SizeCase{"FiveMegabytesDeclared", fiveMegabytes, false, fiveMegabytes, false},
                      SizeCase{"FiveMegabytesChunked", -1, true, fiveMegabytes, false},
                      SizeCase{"FiveMegabytesUntilClose", -1, false, fiveMegabytes, false}),
    caseName<SizeCase>);

// Streams a body of unstated length from a thread of its own, so it keeps sending while the
// test holds up the main thread.
class ThreadedStreamer
{
public:
    explicit ThreadedStreamer(qint64 size)
    {
        std::promise<quint16> port;
        std::future<quint16> listening = port.get_future();
        m_thread = std::thread([this, size, port = std::move(port)]() mutable {
            QTcpServer server;
            port.set_value(server.listen(QHostAddress::LocalHost, 0) ? server.serverPort() : 0);
            if (!server.waitForNewConnection(waitBoundMs))
                return;
            const std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
            socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 64 * 1024);
            QByteArray request;
            while (!request.contains("\r\n\r\n") && socket->waitForReadyRead(waitBoundMs))
                request += socket->readAll();
            m_requested = true;
            socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
            const QByteArray chunk(16 * 1024, 'x');
            while (m_sent < size && socket->write(chunk) > 0 && socket->waitForBytesWritten(waitBoundMs))
                m_sent += chunk.size();
            m_over = true;
        });
        m_port = listening.get();
    }
    ~ThreadedStreamer() { m_thread.join(); }

    quint16 port() const { return m_port; }
    bool requested() const { return m_requested; }
    bool over() const { return m_over; }
    qint64 sent() const { return m_sent; }

private:
    std::thread m_thread;
    quint16 m_port = 0;
    std::atomic<bool> m_requested = false;
    std::atomic<bool> m_over = false;
    std::atomic<qint64> m_sent = 0;
};

TEST(HttpBusyProgram, TheNetworkThreadStopsReadingWhileTheProgramIsBusy)
{
    ThreadedStreamer streamer(fiveMegabytes);
    ASSERT_NE(streamer.port(), 0);
    HttpClient client;
    auto calls = std::make_shared<Calls>();
    client.get(httpUrl(QHostAddress::LocalHost, streamer.port(), "/big"), [calls](const HttpReply &reply) {
        ++calls->count;
        calls->last = reply;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return streamer.requested(); }, waitBoundMs));
    // Busy elsewhere: nothing on this thread takes the body meanwhile.
    QThread::msleep(2000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls->count > 0; }, waitBoundMs));
    expectFailure(calls->last);
    ASSERT_TRUE(QTest::qWaitFor([&] { return streamer.over(); }, waitBoundMs));
    EXPECT_LT(streamer.sent(), fiveMegabytes / 2) << "the body was buffered while nobody read it";
}

// --- the deadline ---

TEST(HttpLimits, AreFifteenSecondsAndOneMebibyte)
{
    EXPECT_EQ(HttpClient::defaultTimeoutMs, 15000);
    EXPECT_EQ(HttpClient::maxBodyBytes, 1024 * 1024);
}

TEST_F(Http, TheDefaultDeadlineWaitsForASlowServer)
{
    m_server.on("/slow", {.delayMs = 2 * clientTimeoutMs, .head = response("200 OK", "[]")});
    HttpClient patient;
    auto calls = std::make_shared<Calls>();
    patient.get(m_server.url(QStringLiteral("/slow")), [calls](const HttpReply &reply) {
        ++calls->count;
        calls->last = reply;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls->count > 0; }, waitBoundMs));
    EXPECT_TRUE(calls->last.ok) << calls->last.error.toStdString();
    EXPECT_EQ(calls->last.body, "[]");
}

struct StallCase
{
    const char *name;
    Script script;
};

void PrintTo(const StallCase &c, std::ostream *os)
{
    *os << c.name;
}

class HttpStalls : public Http, public ::testing::WithParamInterface<StallCase>
{};

TEST_P(HttpStalls, EndAtTheDeadlineAndHangUp)
{
    m_server.on("/stall", GetParam().script);
    HttpClient hasty(nullptr, shortTimeoutMs);
    expectFailure(::fetch(hasty, shortTimeoutMs, m_server.url(QStringLiteral("/stall"))));
    ASSERT_FALSE(m_server.exchanges().empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_server.exchanges().back()->over; }, waitBoundMs))
        << "the client left the connection open";
}

// The trickle never goes quiet for long, so only a deadline on the whole request ends it.
INSTANTIATE_TEST_SUITE_P(
    Cases, HttpStalls,
    ::testing::Values(StallCase{"NeverAnswers", {.head = {}, .close = false}},
                      StallCase{"SilentAfterTheHeaders",
                                {.head = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n{\"a\"", .close = false}},
                      StallCase{"TricklesForever",
                                {.head = "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n", .trickleMs = 20}}),
    caseName<StallCase>);

// --- where requests may go ---

TEST_F(Http, ConnectionRefusedFails)
{
    const quint16 port = closedPort();
    ASSERT_NE(port, 0);
    expectFailure(::fetch(m_client, clientTimeoutMs, httpUrl(QHostAddress::LocalHost, port, "/")));
}

TEST_F(Http, AnUntrustedCertificateFails)
{
    const QSslConfiguration tls = untrustedTls();
    ASSERT_FALSE(tls.localCertificate().isNull());
    ASSERT_FALSE(tls.privateKey().isNull());
    LocalServer tlsServer(QHostAddress::LocalHost, tls);
    ASSERT_NE(tlsServer.port(), 0);
    tlsServer.on("/ok", {.head = response("200 OK", "{}")});
    expectFailure(::fetch(m_client, clientTimeoutMs, tlsServer.url(QStringLiteral("/ok"))));
    EXPECT_GE(tlsServer.handshakesStarted(), 1) << "the client never tried";
    EXPECT_TRUE(tlsServer.exchanges().empty()) << "the handshake went through";
}

struct UrlCase
{
    const char *name;
    const char *url;
};

void PrintTo(const UrlCase &c, std::ostream *os)
{
    *os << c.url;
}

class HttpRefusedUrls : public Http, public ::testing::WithParamInterface<UrlCase>
{};

TEST_P(HttpRefusedUrls, FailWithAReason)
{
    expectFailure(::fetch(m_client, clientTimeoutMs, QUrl(QString::fromUtf8(GetParam().url))));
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpRefusedUrls,
                         ::testing::Values(UrlCase{"PlainHttpElsewhere", "http://example.invalid/v1/search"},
                                           UrlCase{"Ftp", "ftp://127.0.0.1/"},
                                           UrlCase{"File", "file:///etc/hostname"},
                                           UrlCase{"Data", "data:application/json,{}"},
                                           UrlCase{"Empty", ""},
                                           UrlCase{"Relative", "relative/path"},
                                           UrlCase{"NoHost", "https://"},
                                           UrlCase{"Malformed", "http://[::1"}),
                         caseName<UrlCase>);

// A server that answers /ok on every IPv4 address, and its URL at this machine's address that is
// not loopback: plain HTTP to a place the client must not reach.
class HttpOutside : public Http
{
protected:
    void SetUp() override
    {
        Http::SetUp();
        const QHostAddress outside = outsideAddress();
        if (outside.isNull())
            GTEST_SKIP() << "this machine has no address besides loopback";
        m_everywhere.emplace(QHostAddress::AnyIPv4);
        ASSERT_NE(m_everywhere->port(), 0);
        m_everywhere->on("/ok", {.head = response("200 OK", "{}")});
        m_outsideUrl = httpUrl(outside, m_everywhere->port(), "/ok");
    }

    std::optional<LocalServer> m_everywhere;
    QUrl m_outsideUrl;
};

TEST_F(HttpOutside, PlainHttpToANonLoopbackAddressIsNotEvenSent)
{
    expectFailure(::fetch(m_client, clientTimeoutMs, m_outsideUrl));
    EXPECT_TRUE(m_everywhere->exchanges().empty()) << "a connection was made";
    // The same server over loopback is fine, so the refusal above was the client's.
    EXPECT_TRUE(::fetch(m_client, clientTimeoutMs, httpUrl(QHostAddress::LocalHost, m_everywhere->port(), "/ok")).ok);
    EXPECT_EQ(m_everywhere->exchanges().size(), 1u);
}

TEST_F(Http, Ipv6LoopbackIsLoopback)
{
    LocalServer server6(QHostAddress::LocalHostIPv6);
    if (server6.port() == 0)
        GTEST_SKIP() << "no IPv6 loopback here";
    server6.on("/ok", {.head = response("200 OK", "{\"v6\":true}")});
    const QUrl url = server6.url(QStringLiteral("/ok"));
    ASSERT_EQ(url.host(), "::1");
    const HttpReply reply = ::fetch(m_client, clientTimeoutMs, url);
    EXPECT_TRUE(reply.ok) << reply.error.toStdString();
    EXPECT_EQ(reply.body, "{\"v6\":true}");
}

TEST_F(Http, LocalhostByNameIsLoopback)
{
    m_server.on("/ok", {.head = response("200 OK", "{}")});
    const HttpReply reply =
        ::fetch(m_client, clientTimeoutMs, QUrl(QStringLiteral("http://localhost:%1/ok").arg(m_server.port())));
    EXPECT_TRUE(reply.ok) << reply.error.toStdString();
    EXPECT_EQ(reply.body, "{}");
}

// --- redirects ---

class HttpRedirects : public Http
{
protected:
    // /hop<n> redirects to /hop<n-1>; /hop0 answers.
    void chain(int hops)
    {
        for (int n = hops; n > 0; --n)
            m_server.on("/hop" + QByteArray::number(n), {.head = redirect("/hop" + QByteArray::number(n - 1))});
        m_server.on("/hop0", {.head = response("200 OK", "[\"arrived\"]")});
    }
};

TEST_F(HttpRedirects, UpToFiveWithinTheLoopbackOriginAreFollowed)
{
    chain(5);
    const HttpReply reply = fetch(QStringLiteral("/hop5"));
    EXPECT_TRUE(reply.ok) << reply.error.toStdString();
    EXPECT_EQ(reply.body, "[\"arrived\"]") << "the redirects' own bodies must not be kept";
    EXPECT_EQ(m_server.exchanges().size(), 6u);
}

TEST_F(HttpRedirects, TheSixthFails)
{
    chain(6);
    expectFailure(fetch(QStringLiteral("/hop6")));
    EXPECT_EQ(m_server.exchanges().size(), 6u) << "/hop0 must not be asked for";
}

TEST_F(HttpRedirects, AnAbsoluteTargetOnTheSameOriginIsFollowed)
{
    m_server.on("/from", {.head = redirect(m_server.url(QStringLiteral("/to")).toEncoded())});
    m_server.on("/to", {.head = response("200 OK", "{\"here\":1}")});
    const HttpReply reply = fetch(QStringLiteral("/from"));
    EXPECT_TRUE(reply.ok) << reply.error.toStdString();
    EXPECT_EQ(reply.body, "{\"here\":1}");
}

TEST_F(HttpRedirects, ToPlainHttpElsewhereFailsWithoutGoingThere)
{
    m_server.on("/away", {.head = redirect("http://example.invalid/")});
    const HttpReply reply = fetch(QStringLiteral("/away"));
    expectFailure(reply);
    // Following it would have ended in a name lookup failure instead.
    EXPECT_TRUE(reply.error.contains(QLatin1String("redirect"), Qt::CaseInsensitive)) << reply.error.toStdString();
}

TEST_F(HttpRedirects, ToAnotherLoopbackPortIsNotFollowed)
{
    LocalServer other;
    ASSERT_NE(other.port(), 0);
    other.on("/ok", {.head = response("200 OK", "{}")});
    m_server.on("/away", {.head = redirect(other.url(QStringLiteral("/ok")).toEncoded())});
    expectFailure(fetch(QStringLiteral("/away")));
    EXPECT_TRUE(other.exchanges().empty()) << "the redirect was followed";
}

TEST_F(HttpOutside, ARedirectToPlainHttpOnANonLoopbackAddressIsNotFollowed)
{
    m_server.on("/away", {.head = redirect(m_outsideUrl.toEncoded())});
    expectFailure(fetch(QStringLiteral("/away")));
    EXPECT_TRUE(m_everywhere->exchanges().empty()) << "the redirect was followed";
}

TEST_F(HttpRedirects, ToHttpsIsFollowedAndTheCertificateChecked)
{
    LocalServer tlsServer(QHostAddress::LocalHost, untrustedTls());
    ASSERT_NE(tlsServer.port(), 0);
    tlsServer.on("/ok", {.head = response("200 OK", "{}")});
    m_server.on("/secure", {.head = redirect(tlsServer.url(QStringLiteral("/ok")).toEncoded())});
    expectFailure(fetch(QStringLiteral("/secure")));
    EXPECT_GE(tlsServer.handshakesStarted(), 1) << "the https redirect was not followed";
    EXPECT_TRUE(tlsServer.exchanges().empty()) << "the handshake went through";
}

TEST_F(HttpRedirects, ToAnotherSchemeOrNowhereFails)
{
    m_server.on("/ftp", {.head = redirect("ftp://127.0.0.1/file.json")});
    m_server.on("/broken", {.head = redirect("http://[::1")});
    expectFailure(fetch(QStringLiteral("/ftp")));
    expectFailure(fetch(QStringLiteral("/broken")));
}

// --- several requests and the client's lifetime ---

TEST_F(Http, ConcurrentRequestsEachGetTheirOwnAnswerOnce)
{
    const int n = 4;
    std::vector<std::shared_ptr<Calls>> calls;
    for (int i = 0; i < n; ++i) {
        const QByteArray path = "/item" + QByteArray::number(i);
        // Later requests are answered first.
        m_server.on(path, {.delayMs = (n - i) * 50,
                           .head = response("200 OK", "{\"item\":" + QByteArray::number(i) + "}")});
        calls.push_back(std::make_shared<Calls>());
        m_client.get(m_server.url(QString::fromLatin1(path)), [c = calls.back()](const HttpReply &reply) {
            ++c->count;
            c->last = reply;
        });
    }
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return std::all_of(calls.begin(), calls.end(), [](const auto &c) { return c->count > 0; }); },
        waitBoundMs));
    QTest::qWait(clientTimeoutMs + 300);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i]->count, 1);
        EXPECT_TRUE(calls[i]->last.ok) << calls[i]->last.error.toStdString();
        EXPECT_EQ(calls[i]->last.body, "{\"item\":" + QByteArray::number(i) + "}");
    }
}

TEST_F(Http, AClientDestroyedWithRequestsInFlightAnswersNothing)
{
    m_server.on("/silent", {.head = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n", .close = false});
    m_server.on("/ok", {.head = response("200 OK", "{}")});
    auto calls = std::make_shared<int>(0);
    auto count = [calls](const HttpReply &) { ++*calls; };
    {
        HttpClient doomed(nullptr, shortTimeoutMs);
        doomed.get(m_server.url(QStringLiteral("/silent")), count);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_server.exchanges().empty(); }, waitBoundMs));
        // Not yet sent, and answered from the queue: both still pending when the client goes.
        doomed.get(m_server.url(QStringLiteral("/ok")), count);
        doomed.get(QUrl(QStringLiteral("http://example.invalid/")), count);
    }
    QTest::qWait(3 * shortTimeoutMs);
    EXPECT_EQ(*calls, 0);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return std::all_of(m_server.exchanges().begin(), m_server.exchanges().end(),
                               [](const auto &e) { return e->over; });
        },
        waitBoundMs))
        << "a request was left running";
}

TEST_F(Http, DoneMayDestroyTheClient)
{
    m_server.on("/ok", {.head = response("200 OK", "{}")});
    m_server.on("/silent", {.head = {}, .close = false});
    QPointer<HttpClient> client = new HttpClient(nullptr, shortTimeoutMs);
    auto calls = std::make_shared<int>(0);
    client->get(m_server.url(QStringLiteral("/silent")), [calls](const HttpReply &) { ++*calls; });
    client->get(m_server.url(QStringLiteral("/ok")), [calls, client](const HttpReply &reply) {
        ++*calls;
        EXPECT_TRUE(reply.ok);
        delete client.data();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.isNull(); }, waitBoundMs));
    QTest::qWait(3 * shortTimeoutMs);
    EXPECT_EQ(*calls, 1);
}

TEST_F(Http, DoneMayAskAgain)
{
    m_server.on("/first", {.head = response("200 OK", "1")});
    m_server.on("/second", {.head = response("200 OK", "2")});
    auto bodies = std::make_shared<QByteArrayList>();
    m_client.get(m_server.url(QStringLiteral("/first")), [this, bodies](const HttpReply &first) {
        bodies->append(first.body);
        m_client.get(m_server.url(QStringLiteral("/second")),
                     [bodies](const HttpReply &second) { bodies->append(second.body); });
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return bodies->size() >= 2; }, waitBoundMs));
    QTest::qWait(clientTimeoutMs + 300);
    EXPECT_EQ(*bodies, QByteArrayList({"1", "2"}));
}

} // namespace
