// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/desktopnotifier.h"

#include "notificationserver.h"

#include <QDBusConnectionInterface>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QSystemTrayIcon>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

using namespace Qt::StringLiterals;

// Readable failure messages; QString lives in the global namespace, where gtest looks.
void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace noorvale::test {
namespace {

using Reply = NotificationServer::Reply;

// Drives a DesktopNotifier over the session bus, mostly against a NotificationServer living in the
// same process and at the end against a real dunst. A test starts a server with chosen
// capabilities, sends through notifier(), and turns the event loop with waitFor until a delivered
// or fellBack signal has been counted. It then compares what the server recorded, or lets the
// server emit signals and reads counters that the action callbacks raise. Sending is asynchronous,
// so a check that something did not happen has to come after m_probe.settle or after a later
// callback; read earlier, the counter proves nothing.
const QStringList kWithActions{u"body"_s, u"actions"_s};
const QString kIcon = u"file:///usr/share/noorvale-test/icon.png"_s;
const QStringList kWithoutActions{u"body"_s};

// Holds the servers, one lazily built notifier and the tallies of its two signals. The servers are
// declared before the notifier, so the notifier is destroyed first and never outlives them at the
// end of a test.
class DesktopNotifierTest : public ::testing::Test
{
protected:
    // The server comes first, as on a desktop where it is already running.
    NotificationServer &startServer(const QStringList &capabilities, uint firstId = 101)
    {
        // Held by pointer so that a returned reference stays valid when the vector grows;
        // ANewServerStartsAfresh uses two servers side by side.
        m_servers.push_back(std::make_unique<NotificationServer>(capabilities, firstId));
        // EXPECT rather than ASSERT, since gtest's ASSERT macros can only be used in functions
        // that return void.
        EXPECT_TRUE(m_servers.back()->start());
        return *m_servers.back();
    }

    // Builds the notifier on the first call, so each test decides by its order of calls whether a
    // server or the notifier exists first.
    DesktopNotifier &notifier()
    {
        if (!m_notifier) {
            m_notifier = std::make_unique<DesktopNotifier>();
            // A fixed icon gives the tests a known value to compare with what arrives on the bus.
            m_notifier->setIcon(kIcon);
            QObject::connect(m_notifier.get(), &DesktopNotifier::delivered, [this](uint id) { m_delivered.push_back(id); });
            QObject::connect(m_notifier.get(), &DesktopNotifier::fellBack, [this] { ++m_fellBack; });
        }
        return *m_notifier;
    }

    // Sends one notification and waits until the server has answered it.
    uint sendAndWait(const NotificationServer &server, const std::vector<NotificationAction> &actions)
    {
        // Counts from the current size, so the helper also works after earlier deliveries in the
        // same test.
        const std::size_t before = m_delivered.size();
        notifier().send(u"Noorvale \u2014 Asr"_s, u"It's time for Asr (4:12 PM)"_s, actions);
        EXPECT_TRUE(waitFor([&] { return m_delivered.size() > before; }));
        // Any fallback counted earlier makes this fail, so a test that provoked one must set
        // m_fellBack to zero before calling here.
        EXPECT_EQ(m_fellBack, 0);
        // Returns 0 instead of calling back() on an empty vector. The servers here number from 7
        // or 101, so callers can take 0 as a failure.
        if (m_delivered.size() <= before || server.received().empty())
            return 0;
        EXPECT_EQ(m_delivered.back(), server.received().back().id);
        return m_delivered.back();
    }

    // The signals sent over bus ran no action and left the notification open: the server's own
    // "stop" still runs its action, once.
    void expectNothingRunAndStillOpen(NotificationServer &server, const QDBusConnection &bus, uint id, const int &runs)
    {
        // The ping has to travel over the same connection as the signals under test, because only
        // messages from one sender are sure to arrive in order. The counter is taken by reference
        // so that changes made while waiting are seen.
        ASSERT_TRUE(m_probe.settle(bus));
        EXPECT_EQ(runs, 0);
        // The counter-check: had one of the earlier signals closed the notification, this would
        // run nothing and the wait below would time out.
        server.emitActionInvoked(id, u"stop"_s);
        ASSERT_TRUE(waitFor([&] { return runs > 0; }));
        EXPECT_EQ(runs, 1);
    }

    // A fresh start for the next case of a table.
    void reset()
    {
        // Destroying a server also stops it and frees the service name, so the next case can
        // register its own. The probe is kept, as its serial simply counts on.
        m_servers.clear();
        m_notifier.reset();
        m_delivered.clear();
        m_fellBack = 0;
    }

    // Servers stay here after stop(), until reset() or the end of the test, so references to them
    // remain usable.
    std::vector<std::unique_ptr<NotificationServer>> m_servers;
    std::unique_ptr<DesktopNotifier> m_notifier;
    // Server ids in the order in which the notifier reported them, not the NotificationId values
    // that send() returns.
    std::vector<uint> m_delivered;
    int m_fellBack = 0;
    PingProbe m_probe;
};

// The callback refers to the caller's counter, which must therefore outlive every signal that
// could still run the action.
std::vector<NotificationAction> stopAction(int &runs)
{
    return {{u"Stop adhan"_s, [&runs] { ++runs; }}};
}

// Sends all seven cases without waiting in between, so the first calls go out before the server's
// capabilities are known. Order must survive that: the i-th delivery has to carry the id of the
// i-th call the server recorded.
TEST_F(DesktopNotifierTest, DeliversTheTextAsSentWithTheBodyEscaped)
{
    struct Case
    {
        QString title;
        QString body;
        QString bodyOnTheBus;
    };
    // Bodies count as plain text even when they look escaped already: "&amp;" has to arrive as
    // "&amp;amp;", or the user would see a bare ampersand. Double quotes stay as they are.
    const std::vector<Case> cases{
        {u"Noorvale \u2014 Asr"_s, u"It's time for Asr (4:12 PM)"_s, u"It's time for Asr (4:12 PM)"_s},
        {u"Noorvale \u2014 Asr in 5 minutes"_s, u"Asr prayer at 4:12 PM"_s, u"Asr prayer at 4:12 PM"_s},
        {u"Noorvale \u2014 العصر"_s, u"حان وقت صلاة العصر (٤:١٢ م)"_s, u"حان وقت صلاة العصر (٤:١٢ م)"_s},
        {u"Noorvale \u2014 Dhuhr 🕌"_s, u"Dhuhr at 12:30 — ☀️ Zürich"_s, u"Dhuhr at 12:30 — ☀️ Zürich"_s},
        // titles are plain text by definition: only bodies are escaped
        {u"Noorvale \u2014 <b>Maghrib</b> & Isha"_s, u"Maghrib at <6:40 PM> & \"Isha\" later"_s,
         u"Maghrib at &lt;6:40 PM&gt; &amp; \"Isha\" later"_s},
        {u"Noorvale \u2014 Fajr"_s, u"&amp; <i>already</i> &lt;"_s, u"&amp;amp; &lt;i&gt;already&lt;/i&gt; &amp;lt;"_s},
        {QString(), QString(), QString()},
    };
    NotificationServer &server = startServer(kWithActions);
    for (const Case &c : cases)
        notifier().send(c.title, c.body);
    ASSERT_TRUE(waitFor([&] { return m_delivered.size() == cases.size(); }));

    // The loop indexes received() by case, so a wrong count has to end the test here.
    ASSERT_EQ(server.received().size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].title.toStdString());
        const NotificationServer::Received &got = server.received()[i];
        EXPECT_EQ(got.appName, u"Noorvale"_s);
        EXPECT_EQ(got.replacesId, 0u);
        EXPECT_EQ(got.summary, cases[i].title);
        EXPECT_EQ(got.body, cases[i].bodyOnTheBus);
        EXPECT_TRUE(got.actions.isEmpty());
        EXPECT_EQ(got.hints.value(u"desktop-entry"_s), QVariant(QStringLiteral(NOORVALE_APP_ID)));
        const QVariant urgency = got.hints.value(u"urgency"_s);
        // toInt() would accept a wider integer as well, so the type is checked apart from the
        // value.
        EXPECT_EQ(urgency.metaType(), QMetaType::fromType<uchar>()); // the protocol wants a byte
        EXPECT_EQ(urgency.toInt(), 1);
        // -1 leaves the time-out to the server.
        EXPECT_EQ(got.expireTimeout, -1);
        EXPECT_EQ(m_delivered[i], got.id);
    }
    EXPECT_EQ(m_fellBack, 0);

    // The capabilities were asked once, not per notification.
    sendAndWait(server, {});
    // Eight notifications have gone out by now, seven from the table and one just above.
    EXPECT_EQ(server.capabilityQueries(), 1);
}

// An action is used up by its first run: neither a repeated signal nor one that follows the close
// may run it again.
TEST_F(DesktopNotifierTest, OffersStopAdhanAndRunsItOncePerNotification)
{
    NotificationServer &server = startServer(kWithActions);
    int runs = 0;
    const uint id = sendAndWait(server, stopAction(runs));
    ASSERT_NE(id, 0u);
    EXPECT_EQ(server.received().back().actions, (QStringList{u"stop"_s, u"Stop adhan"_s}));
    // Being delivered must not run the action by itself.
    EXPECT_EQ(runs, 0);

    server.emitActionInvoked(id, u"stop"_s);
    ASSERT_TRUE(waitFor([&] { return runs > 0; }));
    server.emitActionInvoked(id, u"stop"_s);
    server.emitClosed(id, 2);
    server.emitActionInvoked(id, u"stop"_s);
    // The three signals above were sent over this connection before the ping, so all of them have
    // been handled when the counter is read.
    ASSERT_TRUE(m_probe.settle(server.bus()));
    EXPECT_EQ(runs, 1);
}

// Whatever reason the server gives for closing, the callback has to go, while that of another open
// notification stays.
TEST_F(DesktopNotifierTest, ClosedNotificationsForgetTheirActions)
{
    NotificationServer &server = startServer(kWithActions);
    struct Case
    {
        const char *what;
        uint reason;
    };
    for (const Case c : {Case{"expired", 1}, Case{"dismissed", 2}, Case{"closed by a call", 3}, Case{"undefined", 4}}) {
        SCOPED_TRACE(c.what);
        int closedRuns = 0;
        int openRuns = 0;
        // Two notifications are open at once, with ids 101 and 102 in the first round and 103 and
        // 104 in the second, so forgetting too much shows as well as forgetting too little.
        const uint closed = sendAndWait(server, stopAction(closedRuns));
        const uint open = sendAndWait(server, stopAction(openRuns));
        server.emitClosed(closed, c.reason);
        server.emitActionInvoked(closed, u"stop"_s);
        // The open one's callback marks the point where the signals before it were handled.
        server.emitActionInvoked(open, u"stop"_s);
        ASSERT_TRUE(waitFor([&] { return openRuns > 0; }));
        EXPECT_EQ(closedRuns, 0);
        EXPECT_EQ(openRuns, 1);
    }
}

// Both the id and the key must match exactly. With the first id 101, the signals below name 1101
// and 0, which were never handed out, and then the right id with wrong keys.
TEST_F(DesktopNotifierTest, UnknownIdsAndKeysRunNothing)
{
    NotificationServer &server = startServer(kWithActions);
    int runs = 0;
    const uint id = sendAndWait(server, stopAction(runs));
    server.emitActionInvoked(id + 1000, u"stop"_s);
    server.emitActionInvoked(0, u"stop"_s);
    // Among these are the label in place of the key and the key in capitals, so matching by label
    // or without regard to case would show.
    for (const QString &key : {u"default"_s, u"snooze"_s, u"Stop adhan"_s, u"STOP"_s, QString()})
        server.emitActionInvoked(id, key);
    // Closing 102, an id not handed out yet, must leave 101 alone.
    server.emitClosed(id + 1, 2);
    expectNothingRunAndStillOpen(server, server.bus(), id, runs);
}

TEST_F(DesktopNotifierTest, IgnoresSignalsFromOthersThanTheServer)
{
    NotificationServer &server = startServer(kWithActions);
    int runs = 0;
    const uint id = sendAndWait(server, stopAction(runs));
    // A second connection has a unique name of its own on the bus, so the notifier sees another
    // sender although the process is the same.
    const QDBusConnection impostor = connectAnother(u"impostor"_s);
    // Path, interface, name and arguments are those of the real signal; the sender is the only
    // difference.
    sendNotificationSignal(impostor, u"ActionInvoked"_s, {id, u"stop"_s});
    // The suffix in 2u matters: a plain 2 would travel as a signed integer, and the signal could
    // then be ignored for its signature instead of its sender.
    sendNotificationSignal(impostor, u"NotificationClosed"_s, {id, 2u});
    // The impostor's close was ignored too.
    expectNothingRunAndStillOpen(server, impostor, id, runs);
}

// Sends the same five actions once for each label and invokes a different one each time. The
// labels include two that begin alike, an empty one and one in Arabic, so keys taken carelessly
// from labels would collide.
TEST_F(DesktopNotifierTest, EachActionHasItsOwnKey)
{
    NotificationServer &server = startServer(kWithActions);
    const QStringList labels{u"Stop adhan"_s, u"Stop reminders"_s, u"Default view"_s, QString(), u"إيقاف الأذان"_s};
    for (qsizetype chosen = 0; chosen < labels.size(); ++chosen) {
        SCOPED_TRACE(labels[chosen].toStdString());
        // Fresh counters each round, one per action, so a callback run for the wrong action shows
        // up under its own index.
        std::vector<int> runs(labels.size(), 0);
        std::vector<NotificationAction> actions;
        for (qsizetype i = 0; i < labels.size(); ++i)
            actions.push_back({labels[i], [&runs, i] { ++runs[i]; }});
        const uint id = sendAndWait(server, actions);

        const QStringList offered = server.received().back().actions;
        // Keys and labels alternate in one flat list, so five actions make ten entries: the key of
        // action i is at 2i and its label at 2i + 1. The loop below relies on this size.
        ASSERT_EQ(offered.size(), 2 * labels.size());
        QStringList keys;
        for (qsizetype i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(offered[2 * i + 1], labels[i]);
            keys << offered[2 * i];
        }
        EXPECT_EQ(keys.first(), u"stop"_s);
        // removeDuplicates() returns how many entries it took out, so 0 means that the keys were
        // all different.
        EXPECT_EQ(keys.removeDuplicates(), 0) << keys.join(u',').toStdString();
        EXPECT_FALSE(keys.contains(u"default"_s)); // the servers' key for a click on the notification

        server.emitActionInvoked(id, keys[chosen]);
        ASSERT_TRUE(waitFor([&] { return runs[chosen] > 0; }));
        // Waiting on the chosen counter alone would miss a signal that ran several callbacks, so
        // every counter is compared.
        for (qsizetype i = 0; i < labels.size(); ++i)
            EXPECT_EQ(runs[i], i == chosen ? 1 : 0) << "action " << i;
    }
}

// Without the "actions" capability the notification still goes out, with its body unchanged, and
// only the buttons are dropped.
TEST_F(DesktopNotifierTest, SendsNoActionsWhereTheServerHasNone)
{
    NotificationServer &server = startServer(kWithoutActions);
    int runs = 0;
    const uint id = sendAndWait(server, stopAction(runs));
    ASSERT_NE(id, 0u);
    EXPECT_TRUE(server.received().back().actions.isEmpty());
    EXPECT_EQ(server.received().back().body, u"It's time for Asr (4:12 PM)"_s);

    // Even if such a server sends the usual key, nothing may run, as the action was never offered
    // to the user.
    server.emitActionInvoked(id, u"stop"_s);
    ASSERT_TRUE(m_probe.settle(server.bus()));
    EXPECT_EQ(runs, 0);
}

// Both servers number from 7, so the first notification of each has the same id. A callback kept
// by id alone would then answer to the wrong server.
TEST_F(DesktopNotifierTest, ANewServerStartsAfresh)
{
    NotificationServer &first = startServer(kWithActions, 7);
    int runs = 0;
    const uint id = sendAndWait(first, stopAction(runs));
    ASSERT_EQ(id, 7u);
    // The name must be free before the second server starts, or its registration would fail.
    first.stop();

    // Same ids, no actions: neither the old callbacks nor the old capabilities may carry over.
    NotificationServer &second = startServer(kWithoutActions, 7);
    // Lets the news of the new owner arrive before the signal below, which would otherwise test
    // the notifier in its old state.
    ASSERT_TRUE(m_probe.settle(second.bus()));
    second.emitActionInvoked(id, u"stop"_s);
    ASSERT_TRUE(m_probe.settle(second.bus()));
    EXPECT_EQ(runs, 0);

    int laterRuns = 0;
    EXPECT_EQ(sendAndWait(second, stopAction(laterRuns)), 7u);
    // The new server is asked for its own capabilities; reusing the first one's answer would offer
    // it actions it cannot show.
    EXPECT_EQ(second.capabilityQueries(), 1);
    // Only the later notification arrives here: the one sent to the first server is not repeated.
    ASSERT_EQ(second.received().size(), 1u);
    EXPECT_TRUE(second.received().back().actions.isEmpty());
}

// With nobody owning the service name, each notification ends in fellBack, whatever has become of
// the tray icon.
TEST_F(DesktopNotifierTest, FallsBackWithoutAService)
{
    enum class Tray { None, Hidden, Visible, Deleted };
    struct Case
    {
        const char *what;
        Tray tray;
    };
    // Offscreen there is no tray host, so the balloon itself cannot be seen here; what can be
    // seen is that the fallback is taken and that no tray state makes it fail.
    for (const Case c : {Case{"no tray icon", Tray::None}, Case{"hidden tray icon", Tray::Hidden},
                         Case{"visible tray icon", Tray::Visible}, Case{"tray icon deleted", Tray::Deleted}}) {
        SCOPED_TRACE(c.what);
        reset();
        // Made anew for each case and destroyed at the end of the round, while the notifier that
        // was given it lives on until the next reset().
        auto tray = std::make_unique<QSystemTrayIcon>();
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::darkGreen);
        tray->setIcon(QIcon(pixmap));
        tray->setVisible(c.tray == Tray::Visible);
        // None and Hidden both leave the icon invisible; they differ in whether the notifier ever
        // learns of it.
        if (c.tray != Tray::None)
            notifier().setTrayIcon(tray.get());
        // Deleted after being handed over, so the notifier must cope with a tray icon that
        // vanishes before the fallback is taken.
        if (c.tray == Tray::Deleted)
            tray.reset();

        int runs = 0;
        notifier().send(u"Noorvale \u2014 Asr"_s, u"It's time for Asr (4:12 PM)"_s, stopAction(runs));
        EXPECT_EQ(m_fellBack, 0); // never decided inside send()
        ASSERT_TRUE(waitFor([&] { return m_fellBack > 0; }));
        // A second send shows that the fallback works each time and not just for the first
        // notification.
        notifier().send(u"Noorvale \u2014 Asr in 5 minutes"_s, u"Asr prayer at 4:12 PM"_s);
        ASSERT_TRUE(waitFor([&] { return m_fellBack > 1; }));
        EXPECT_EQ(m_fellBack, 2);
        EXPECT_TRUE(m_delivered.empty());
        // Falling back must not run the action as if the user had chosen it.
        EXPECT_EQ(runs, 0);
    }
}

// The notifier is built and falls back before any server exists, then has to find the one that
// appears.
TEST_F(DesktopNotifierTest, UsesAServiceThatStartsLater)
{
    notifier().send(u"Noorvale \u2014 Fajr"_s, u"It's time for Fajr (5:01 AM)"_s);
    ASSERT_TRUE(waitFor([&] { return m_fellBack > 0; }));

    NotificationServer &server = startServer(kWithActions);
    // Gives the notifier the chance to hear of the new owner before the next send.
    ASSERT_TRUE(m_probe.settle(server.bus()));
    // sendAndWait accepts no fallback, so the one provoked above is cleared first.
    m_fellBack = 0;
    int runs = 0;
    const uint id = sendAndWait(server, stopAction(runs));
    // Exactly one: the notification that fell back is not sent again to the late server.
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received().back().actions, (QStringList{u"stop"_s, u"Stop adhan"_s}));
    server.emitActionInvoked(id, u"stop"_s);
    ASSERT_TRUE(waitFor([&] { return runs > 0; }));
}

// Breaks one of the two calls at a time, with an error or with a reply of the wrong type. Each
// must end in the fallback and leave nothing behind that would spoil the next send.
TEST_F(DesktopNotifierTest, FallsBackWhenTheServiceFails)
{
    struct Case
    {
        const char *method;
        Reply reply;
    };
    for (const Case c : {Case{"GetCapabilities", Reply::Error}, Case{"GetCapabilities", Reply::WrongType},
                         Case{"Notify", Reply::Error}, Case{"Notify", Reply::WrongType}}) {
        SCOPED_TRACE(std::string(c.method) + (c.reply == Reply::Error ? " error" : " wrong type"));
        reset();
        NotificationServer &server = startServer(kWithActions);
        server.setReply(QString::fromLatin1(c.method), c.reply);
        int runs = 0;
        notifier().send(u"Noorvale \u2014 Asr"_s, u"It's time for Asr (4:12 PM)"_s, stopAction(runs));
        ASSERT_TRUE(waitFor([&] { return m_fellBack > 0; }));
        EXPECT_EQ(server.capabilityQueries(), 1);
        // Failed capabilities stop the sequence before Notify, so nothing is recorded. A failed
        // Notify is recorded once, because the server stores the call before it decides on the
        // answer.
        EXPECT_EQ(server.received().size(), QLatin1StringView(c.method) == "Notify"_L1 ? 1u : 0u);
        EXPECT_TRUE(m_delivered.empty());

        // Whatever id the failed call may have used, no callback hangs on it.
        server.emitActionInvoked(server.received().empty() ? 101 : server.received().back().id, u"stop"_s);
        ASSERT_TRUE(m_probe.settle(server.bus()));
        EXPECT_EQ(runs, 0);

        // A failure is not remembered: once the same server answers, all works again.
        server.setReply(QString::fromLatin1(c.method), Reply::Answer);
        // Cleared because sendAndWait expects no fallback from here on.
        m_fellBack = 0;
        const uint id = sendAndWait(server, stopAction(runs));
        EXPECT_EQ(server.received().back().actions, (QStringList{u"stop"_s, u"Stop adhan"_s}));
        server.emitActionInvoked(id, u"stop"_s);
        ASSERT_TRUE(waitFor([&] { return runs > 0; }));
    }
}

// The server takes the call and never replies, so the notifier's own time-out has to end in the
// fallback, and within the time that waitFor allows.
TEST_F(DesktopNotifierTest, AHungServiceNeitherBlocksTheLoopNorHoldsTheNotification)
{
    for (const char *method : {"GetCapabilities", "Notify"}) {
        SCOPED_TRACE(method);
        reset();
        NotificationServer &server = startServer(kWithActions);
        server.setReply(QString::fromLatin1(method), Reply::Never);

        int ticks = 0;
        // Runs on the same event loop as the notifier, so its ticks stop if a call blocks the
        // loop.
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(50);
        // -1 stands for a call that has not arrived; the server's called signal replaces it with
        // the tick count of that moment.
        int ticksAtArrival = -1;
        QObject::connect(&server, &NotificationServer::called, [&](const QString &called) {
            if (called == QLatin1StringView(method))
                ticksAtArrival = ticks;
        });

        notifier().send(u"Noorvale \u2014 Asr"_s, u"It's time for Asr (4:12 PM)"_s);
        EXPECT_EQ(m_fellBack, 0); // send() returned without waiting for the server
        ASSERT_TRUE(waitFor([&] { return m_fellBack > 0; }));
        ASSERT_GE(ticksAtArrival, 0) << "the call never reached the server";
        // More ticks than at arrival means that the loop kept turning between the unanswered call
        // and the fallback.
        EXPECT_GT(ticks, ticksAtArrival) << "the timer stood still while the call hung";
        EXPECT_TRUE(m_delivered.empty());
    }
}

// Text that D-Bus strings cannot hold must still lead to a delivered notification; text they can
// hold must arrive unchanged.
TEST_F(DesktopNotifierTest, OddTextAndActionsDoNotBreakIt)
{
    NotificationServer &server = startServer(kWithActions);
    struct Case
    {
        const char *what;
        QString title;
        QString body;
        bool carriedAsIs; // false: D-Bus cannot carry it; Qt substitutes or cuts it off
    };
    const std::vector<Case> cases{
        {"lone surrogates", QString(QChar(0xD800)) + u"Asr"_s, u"Asr"_s + QChar(0xDC00), false},
        {"embedded NUL", u"Asr"_s + QChar(0) + u"!"_s, QChar(0) + u"body"_s, false},
        {"noncharacters", QString(QChar(0xFFFF)), QString(QChar(0xFFFE)), true},
        {"control characters", u"\u0007\u001b[31m"_s, u"\r\n\t"_s, true},
        {"a long body", u"Noorvale"_s, QString(200000, u'x'), true},
    };
    for (const Case &c : cases)
        notifier().send(c.title, c.body);
    // Counts both outcomes, so a case that falls back ends the wait at once and fails on the next
    // line instead of running into the time limit.
    ASSERT_TRUE(waitFor([&] { return m_delivered.size() + std::size_t(m_fellBack) == cases.size(); }));
    EXPECT_EQ(m_fellBack, 0);
    ASSERT_EQ(server.received().size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // For these the delivery checked above is all that is asked, since what arrives differs
        // from what was sent.
        if (!cases[i].carriedAsIs)
            continue;
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(server.received()[i].summary, cases[i].title);
        EXPECT_EQ(server.received()[i].body, cases[i].body);
    }

    // An action without a callback, or with an empty label, is harmless.
    int runs = 0;
    const uint id = sendAndWait(server, {{QString(), {}}, {u"Stop adhan"_s, [&runs] { ++runs; }}});
    // value(0) gives an empty string if no actions were offered, where at(0) would be out of
    // range. The key offered first must not reach the counting callback, which answers to "stop"
    // although it stands second.
    server.emitActionInvoked(id, server.received().back().actions.value(0));
    ASSERT_TRUE(m_probe.settle(server.bus()));
    EXPECT_EQ(runs, 0);
    server.emitActionInvoked(id, u"stop"_s);
    ASSERT_TRUE(waitFor([&] { return runs > 0; }));
}

// The options decide how long a notification stays, its category and whether the server may add a
// sound.
TEST_F(DesktopNotifierTest, TheAdhansNotificationStaysAndNoticesExpire)
{
    struct Case
    {
        const char *what;
        NotificationOptions options;
        QString category;
        int expireTimeout;
        bool quiet; // the server adds no sound of its own
    };
    // Default options must behave as a notice. Only a prayer with its adhan gets time-out 0, which
    // keeps it until it is closed, and asks for silence; the other two leave the time-out to the
    // server with -1.
    const Case cases[] = {
        {"a notice before a prayer", {}, u"x-noorvale.notice"_s, -1, false},
        {"a prayer without its adhan", {NotificationKind::Prayer, false}, u"x-noorvale.prayer"_s, -1, false},
        {"a prayer with its adhan", {NotificationKind::Prayer, true}, u"x-noorvale.prayer"_s, 0, true},
    };
    NotificationServer &server = startServer(kWithActions);
    for (const Case &c : cases)
        notifier().send(u"Noorvale \u2014 Asr"_s, QString::fromUtf8(c.what), {}, c.options);
    ASSERT_TRUE(waitFor([&] { return m_delivered.size() == std::size(cases); }));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        const NotificationServer::Received &got = server.received()[i];
        EXPECT_EQ(got.expireTimeout, cases[i].expireTimeout);
        EXPECT_EQ(got.hints.value(u"category"_s).toString(), cases[i].category);
        // A missing hint also reads as false, so the notifier may either leave it out or send it
        // as false.
        EXPECT_EQ(got.hints.value(u"suppress-sound"_s).toBool(), cases[i].quiet);
        EXPECT_FALSE(got.hints.contains(u"resident"_s)) << "once stopped it may go, as any other";
        EXPECT_EQ(got.appIcon, kIcon);
        EXPECT_EQ(got.hints.value(u"image-path"_s).toString(), kIcon);
    }
}

// Covers withdrawing after the server's answer, before it, and when nothing is left to close. The
// total of close calls at the end also catches a repeated call from an earlier step.
TEST_F(DesktopNotifierTest, AWithdrawnNotificationIsClosedOnTheServerOnce)
{
    NotificationServer &server = startServer(kWithActions);
    const NotificationOptions lasting{NotificationKind::Prayer, true};
    int runs = 0;

    // Once the server has numbered it.
    const NotificationId shown = notifier().send(u"Noorvale \u2014 Asr"_s, u"It's time for Asr"_s, stopAction(runs), lasting);
    ASSERT_TRUE(waitFor([&] { return m_delivered.size() == 1; }));
    // send() returns the notifier's own number, while the server knows the notification by this
    // one; withdraw() has to translate between them.
    const uint shownOnServer = m_delivered.back();
    notifier().withdraw(shown);
    ASSERT_TRUE(waitFor([&] { return server.closeCalls().size() == 1; }));
    EXPECT_EQ(server.closeCalls().back(), shownOnServer);
    // The second withdrawal of the same notification must cause no second call.
    notifier().withdraw(shown);
    server.emitActionInvoked(shownOnServer, u"stop"_s);
    ASSERT_TRUE(m_probe.settle(server.bus()));
    EXPECT_EQ(runs, 0) << "a withdrawn notification's action is gone with it";

    // Before the server answered: closed as soon as it does.
    const NotificationId early = notifier().send(u"Noorvale \u2014 Maghrib"_s, u"It's time for Maghrib"_s, stopAction(runs), lasting);
    // The event loop has not turned since send(), so no server id is known yet and the close has
    // to wait for it.
    notifier().withdraw(early);
    ASSERT_TRUE(waitFor([&] { return server.closeCalls().size() == 2; }));
    EXPECT_EQ(server.closeCalls().back(), m_delivered.back());

    // Closed by the server (dismissed), unknown, or none: nothing to call.
    const NotificationId dismissed = notifier().send(u"Noorvale \u2014 Isha"_s, u"It's time for Isha"_s, {}, lasting);
    // The third delivery: the one withdrawn early was still numbered and reported, as the second.
    ASSERT_TRUE(waitFor([&] { return m_delivered.size() == 3; }));
    server.emitClosed(m_delivered.back(), 2);
    // The notifier must have heard of the dismissal before withdraw() is called, or it would
    // rightly send a close.
    ASSERT_TRUE(m_probe.settle(server.bus()));
    for (const NotificationId id : {dismissed, NotificationId{0}, NotificationId{9999}})
        notifier().withdraw(id);
    sendAndWait(server, {}); // the last of what went before has been handled
    ASSERT_TRUE(m_probe.settle(server.bus()));
    // Two in all, one for the notification withdrawn after its delivery and one for the early one.
    EXPECT_EQ(server.closeCalls().size(), 2u);
}

// Builds fresh notifiers instead of using notifier(), which sets a fixed icon and would hide the
// default.
TEST_F(DesktopNotifierTest, TheProgramsIconIsItsThemeNameOrAPictureOfIt)
{
    QTemporaryDir dir;
    // Kept to be put back at the end, as later tests run in the same process.
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME"), dataDirs = qgetenv("XDG_DATA_DIRS"),
                     cacheHome = qgetenv("XDG_CACHE_HOME");
    // With all three pointing into the temporary folder, an icon installed on the machine cannot
    // be found and the drawn picture does not land in the user's cache.
    qputenv("XDG_DATA_HOME", (dir.path() + u"/data"_s).toUtf8());
    qputenv("XDG_DATA_DIRS", (dir.path() + u"/system"_s).toUtf8());
    qputenv("XDG_CACHE_HOME", (dir.path() + u"/cache"_s).toUtf8());

    // Run from the build folder: no icon theme has it.
    const QString drawn = DesktopNotifier().icon();
    const QUrl url(drawn);
    ASSERT_TRUE(url.isLocalFile()) << drawn.toStdString();
    EXPECT_TRUE(url.toLocalFile().startsWith(dir.path() + u"/cache/"_s)) << drawn.toStdString();
    const QImage picture(url.toLocalFile());
    // An unreadable file would give a null image of size 0 by 0, so this also shows that the
    // picture was really written.
    EXPECT_EQ(picture.size(), QSize(128, 128));

    // Installed: the theme's name, as the desktop entry's Icon= says.
    const QString installed = dir.path() + u"/system/icons/hicolor/scalable/apps/"_s + QStringLiteral(NOORVALE_APP_ID) + u".svg"_s;
    // The folder has to exist first, as opening a file does not create it. The file stays empty:
    // the notifier has to go by its presence in the theme.
    QDir().mkpath(QFileInfo(installed).absolutePath());
    QFile(installed).open(QIODevice::WriteOnly);
    EXPECT_EQ(DesktopNotifier().icon(), QStringLiteral(NOORVALE_APP_ID));

    qputenv("XDG_DATA_HOME", dataHome);
    qputenv("XDG_DATA_DIRS", dataDirs);
    qputenv("XDG_CACHE_HOME", cacheHome);
}

// Three notifications without a service must produce one message, not three.
TEST_F(DesktopNotifierTest, NoServiceIsSaidOnceOnStandardError)
{
    QTemporaryDir dir;
    const QString log = dir.filePath(u"stderr"_s);
    // Empties the buffer while it still belongs to the real standard error, so older output does
    // not end up in the log.
    std::fflush(stderr);
    // The redirection works on the file descriptor, so it catches output whichever way it is
    // written; this copy is what restores it.
    const int saved = ::dup(2);
    FILE *file = std::fopen(qPrintable(log), "w");
    ASSERT_NE(file, nullptr);
    ::dup2(::fileno(file), 2);
    for (int i = 0; i < 3; ++i)
        notifier().send(u"Noorvale \u2014 Asr"_s, u"It's time for Asr (4:12 PM)"_s);
    // Kept in a variable and asserted later, since a failing ASSERT here would return with
    // standard error still pointing at the log.
    const bool fellBack = waitFor([&] { return m_fellBack == 3; });
    // Pushes what is buffered into the log before the descriptor is switched back.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::fclose(file);
    ASSERT_TRUE(fellBack);
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString said = QString::fromUtf8(f.readAll());
    EXPECT_EQ(said.count(u"no desktop notification service answers"_s), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(u"the tray menu stops the adhan"_s)) << said.toStdString();
}

// A real server: dunst under a private X server, told to drop a notification after a second.
TEST_F(DesktopNotifierTest, DunstKeepsTheAdhansNotificationUntilItIsWithdrawn)
{
    if (QStandardPaths::findExecutable(u"dunst"_s).isEmpty() || QStandardPaths::findExecutable(u"Xvfb"_s).isEmpty())
        GTEST_SKIP() << "dunst and Xvfb are not installed (scripts/setup installs them)";
    QTemporaryDir dir;
    QProcess xvfb;
    // With -displayfd 1, Xvfb picks a free display itself and prints its number on standard
    // output, so it cannot clash with a running X server.
    xvfb.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-nolisten"_s, u"tcp"_s, u"-screen"_s, u"0"_s, u"800x600x24"_s});
    ASSERT_TRUE(waitFor([&] { return xvfb.canReadLine(); }));
    // A line such as "99" with its line break becomes ":99".
    const QString display = u":"_s + QString::fromLatin1(xvfb.readLine().trimmed());
    {
        // The block closes the file, and so writes it out, before dunst reads it.
        QFile rc(dir.filePath(u"dunstrc"_s));
        ASSERT_TRUE(rc.open(QIODevice::WriteOnly));
        rc.write("[global]\n    timeout = 1\n    idle_threshold = 0\n[urgency_normal]\n    timeout = 1\n");
    }
    const QString icon = dir.filePath(u"icon.png"_s);
    ASSERT_TRUE(QImage(32, 32, QImage::Format_ARGB32).save(icon));
    QProcess dunst;
    // The copied environment includes the session bus address, so dunst joins the bus that the
    // notifier uses; only the display is changed.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DISPLAY"_s, display);
    dunst.setProcessEnvironment(env);
    dunst.start(u"dunst"_s, {u"-config"_s, dir.filePath(u"dunstrc"_s)});
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    // Sending before dunst owns the name would end in the fallback.
    ASSERT_TRUE(waitFor([&] { return bus->isServiceRegistered(u"org.freedesktop.Notifications"_s).value(); }));
    // Asks dunst through its own command-line tool. Waiting here blocks this process's event loop,
    // which does no harm as dunst runs in another.
    const auto count = [](const QString &which) {
        QProcess ctl;
        ctl.start(u"dunstctl"_s, {u"count"_s, which});
        ctl.waitForFinished(10000);
        return ctl.readAllStandardOutput().trimmed().toInt();
    };

    // dunst has to load this one, so a real picture takes the place of the fixture's made-up path.
    notifier().setIcon(QUrl::fromLocalFile(icon).toString());
    notifier().send(u"Noorvale \u2014 Asr in 5 minutes"_s, u"Asr prayer at 4:12 PM"_s);
    const NotificationId adhan = notifier().send(u"Noorvale \u2014 Asr"_s, u"It's time for Asr (4:12 PM)"_s, {},
                                                 {NotificationKind::Prayer, true});
    ASSERT_TRUE(waitFor([&] { return m_delivered.size() == 2; }));
    // dunst moves expired notifications to its history, so a count of 1 means that the notice has
    // gone and the adhan's has not.
    ASSERT_TRUE(waitFor([&] { return count(u"history"_s) == 1; })) << "the notice expires after dunst's second";
    QElapsedTimer held;
    held.start();
    // Used as a pause that keeps the event loop turning. 2.5 seconds is well past the configured
    // second, so a notification under dunst's own time-out would be gone.
    waitFor([&] { return held.elapsed() > 2500; });
    EXPECT_EQ(count(u"displayed"_s), 1) << "the adhan's notification outlasts the server's time-out";

    QProcess history;
    history.start(u"dunstctl"_s, {u"history"_s});
    history.waitForFinished(10000);
    EXPECT_TRUE(history.readAllStandardOutput().contains(icon.toUtf8())) << "dunst shows the program's icon";

    notifier().withdraw(adhan);
    EXPECT_TRUE(waitFor([&] { return count(u"displayed"_s) == 0; })) << "withdrawn when the adhan ends";
    // dunst is a client of the X server, so it is ended first.
    dunst.terminate();
    dunst.waitForFinished(5000);
    xvfb.terminate();
    xvfb.waitForFinished(5000);
}

} // namespace
} // namespace noorvale::test
