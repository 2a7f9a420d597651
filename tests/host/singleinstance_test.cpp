// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/singleinstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace noorvale;
using Verdict = InstanceRequestReader::Verdict;

namespace {

// The verdict on bytes fed in the pieces given, then (when nothing was decided) the close.
Verdict readInPieces(const QList<QByteArray> &pieces, bool close)
{
    InstanceRequestReader r;
    Verdict v = Verdict::Incomplete;
    for (const QByteArray &p : pieces)
        v = r.feed(p);
    return close ? r.end() : v;
}

bool spinUntil(const std::function<bool()> &done, int ms = 3000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

} // namespace

TEST(InstanceRequestReader, OnlyALineSayingShowShows)
{
    struct Case
    {
        QList<QByteArray> pieces;
        bool close;
        Verdict verdict;
    };
    const Case cases[] = {
        {{"show\n"}, false, Verdict::Show},
        {{"sh", "ow", "\n"}, false, Verdict::Show}, // in pieces
        {{"show\r\n"}, false, Verdict::Show},
        {{"show"}, false, Verdict::Incomplete}, // more may come
        {{"show"}, true, Verdict::Show},        // the sender closed after it
        {{"show\n", "show\n"}, false, Verdict::Show},
        {{"showshutdown\n"}, false, Verdict::Ignore},
        {{"shows"}, true, Verdict::Ignore},
        {{"SHOW\n"}, false, Verdict::Ignore},
        {{" show\n"}, false, Verdict::Ignore},
        {{"\n"}, false, Verdict::Ignore},
        {{""}, true, Verdict::Ignore},
        {{QByteArray("sh\0ow\n", 6)}, false, Verdict::Ignore},
        {{"hide\n", "show\n"}, false, Verdict::Ignore}, // the first line is the request
        {{"show 7f3a-token\n"}, false, Verdict::Show},
        {{"show two words\n"}, false, Verdict::Show}, // shown, without a token
        {{QByteArray(InstanceRequestReader::maxLineBytes, 'x')}, false, Verdict::Incomplete},
        {{QByteArray(InstanceRequestReader::maxLineBytes + 1, 'x')}, false, Verdict::Ignore}, // too long to be a request: never held
        {{QByteArray(40, 'x'), QByteArray(40, 'x'), "\n"}, true, Verdict::Ignore},
    };
    for (const Case &c : cases) {
        const QByteArray all = c.pieces.join('|');
        EXPECT_EQ(readInPieces(c.pieces, c.close), c.verdict) << all.toStdString();
    }
}

// A later start asks the running one to show itself; the request may reach it in pieces, and a
// connection that sends anything else, or that says nothing, changes nothing and is let go.
TEST(SingleInstance, TheRunningOneShowsItselfOnceForEachRequest)
{
    QTemporaryDir dir;
    SingleInstance running(dir.path());
    ASSERT_FALSE(running.handOver());
    int shows = 0;
    QObject::connect(&running, &SingleInstance::showRequested, [&] { ++shows; });
    const QString socketPath = dir.filePath(QStringLiteral("noorvale.sock"));

    const auto send = [&](const QList<QByteArray> &pieces) {
        QLocalSocket client;
        client.connectToServer(socketPath);
        EXPECT_TRUE(client.waitForConnected(2000));
        for (const QByteArray &p : pieces) {
            client.write(p);
            client.flush();
            spinUntil([] { return false; }, 30); // the server reads each piece on its own
        }
        client.disconnectFromServer();
        spinUntil([&] { return client.state() == QLocalSocket::UnconnectedState; });
        spinUntil([] { return false; }, 50);
    };
    send({"sh", "ow\n"});
    EXPECT_EQ(shows, 1);
    send({"showshutdown\n"});
    send({"nonsense"});
    EXPECT_EQ(shows, 1);
    send({"show"}); // closed without its newline
    EXPECT_EQ(shows, 2);

    // A later start in the same folder hands over and is told not to run.
    SingleInstance second(dir.path());
    EXPECT_TRUE(second.handOver());
    EXPECT_TRUE(spinUntil([&] { return shows == 3; }));
}

// A second start hands the desktop's activation token to the running one, which raises its
// window with it; what is no token (a space, a control character, too long) is dropped, and the
// window is still shown.
TEST(SingleInstance, ASecondStartHandsOverItsActivationToken)
{
    struct Case
    {
        const char *what;
        QByteArray sent;
        QString received;
    };
    const Case cases[] = {
        {"none", {}, {}},
        {"a Wayland token", "7f3a1c9e-6b2d-4f0e-9a51-1234567890ab", "7f3a1c9e-6b2d-4f0e-9a51-1234567890ab"},
        {"an X11 startup id", "xfce4-appfinder/noorvale/1234-0-host_TIME5607891", "xfce4-appfinder/noorvale/1234-0-host_TIME5607891"},
        {"a space in it", "two words", {}},
        {"a control character", QByteArray("tok\x1b[31m"), {}},
        {"too long", QByteArray(513, 'a'), {}},
        {"just long enough", QByteArray(512, 'a'), QString(512, u'a')},
    };
    QTemporaryDir dir;
    SingleInstance running(dir.path());
    ASSERT_FALSE(running.handOver()) << "the first start runs";
    std::optional<QString> token;
    QObject::connect(&running, &SingleInstance::showRequested, [&](const QString &t) { token = t; });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        token.reset();
        SingleInstance second(dir.path());
        ASSERT_TRUE(second.handOver(c.sent));
        QDeadlineTimer deadline(10000);
        while (!token && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(token) << "the window is shown in any case";
        EXPECT_EQ(*token, c.received);
    }
}
