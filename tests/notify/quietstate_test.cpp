// SPDX-License-Identifier: GPL-3.0-or-later
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include "app/noorvale.h"
#include "host/desktopnotifier.h"
#include "host/quietstate.h"
#include "notificationserver.h"
#include "support/civiltime.h"
#include "support/fakehost.h"

#include <QJsonDocument>

#include <optional>

#include <gtest/gtest.h>

namespace noorvale::test {
namespace {

// Virtual time, but do-not-disturb asked of the private bus and the notifications sent to it.
class BusQuietHost : public FakeHost
{
public:
    explicit BusQuietHost(qint64 start) : FakeHost(start) {}
    void askDoNotDisturb(std::function<void(bool)> answer) override
    {
        // The count goes up before the question is handed on, so it counts questions asked, not
        // answers received. The test can check it at the prayer's instant, while the answer is
        // still on its way over the bus.
        ++asked;
        quiet.ask(std::move(answer));
    }
    int asked = 0;
    NotificationId sendNotification(const QString &title, const QString &body,
                                    const std::vector<NotificationAction> &actions,
                                    NotificationOptions options) override
    {
        // The base class gets every notification too, but its result is dropped: the id the
        // program sees is the notifier's, which belongs to what was sent over the bus.
        FakeHost::sendNotification(title, body, actions, options);
        return notifier.send(title, body, actions, options);
    }
    // sessionBus() is looked up when the host is built, so the process must already point at the
    // private bus by then.
    QuietState quiet{QDBusConnection::sessionBus()};
    DesktopNotifier notifier;
};

// GNOME's key, in GLib's memory backend (set for this process in main): the schema installed
// by gsettings-desktop-schemas, read as the program reads it.
void setShowBanners(bool on)
{
    // GLib aborts the process if this schema is not installed, so a missing package shows as a
    // crash and not as a failed expectation.
    GSettings *settings = g_settings_new("org.gnome.desktop.notifications");
    g_settings_set_boolean(settings, "show-banners", on);
    g_object_unref(settings);
}

// The answer to one question, waited for.
std::optional<bool> answerOf(QuietState &quiet, bool serverOnly = false)
{
    // Empty means not answered yet, which a plain bool could not tell from an answer of false.
    std::optional<bool> answer;
    const auto take = [&answer](bool on) { answer = on; };
    if (serverOnly)
        quiet.askServer(take);
    else
        quiet.ask(take);
    // A value is returned here, so a fatal assertion cannot be used. After 5 seconds the failure
    // is recorded and the empty optional goes back, which equals neither true nor false, so the
    // caller's comparison fails as well.
    if (!waitFor([&] { return answer.has_value(); }, 5000))
        ADD_FAILURE() << "no answer";
    return answer;
}

} // namespace

TEST(QuietState, ReadsTheNotificationServersInhibited)
{
    QuietState quiet(QDBusConnection::sessionBus());
    // Asking the server alone keeps GNOME's key out of the result.
    EXPECT_EQ(answerOf(quiet, true), false) << "no server on the bus";
    {
        // The block ends this server before the next one asks for the same service name.
        NotificationServer server({"body"});
        ASSERT_TRUE(server.start());
        EXPECT_EQ(answerOf(quiet, true), false);
        server.setInhibited(true);
        EXPECT_EQ(answerOf(quiet, true), true);
        EXPECT_EQ(answerOf(quiet), true);
    }
    NotificationServer older({"body"});
    ASSERT_TRUE(older.start(false));
    EXPECT_EQ(answerOf(quiet, true), false) << "a server without the property";
}

TEST(QuietState, ReadsGnomesShowBanners)
{
    QuietState quiet(QDBusConnection::sessionBus());
    // Set and not assumed, because the memory backend keeps its values for the whole process.
    setShowBanners(true);
    EXPECT_FALSE(QuietState::gnomeBannersOff());
    EXPECT_EQ(answerOf(quiet), false);
    setShowBanners(false);
    EXPECT_TRUE(QuietState::gnomeBannersOff());
    EXPECT_EQ(answerOf(quiet), true) << "with no notification server at all";
    // Put back for the tests that run after this one: left off, the key would make ask() answer
    // true for them.
    setShowBanners(true);
}

// Asr comes while the server says do-not-disturb: the chime, and the notification still reaches
// the server; at Maghrib it no longer does, and the adhan sounds.
TEST(QuietState, AtThePrayersInstantOnThePrivateBus)
{
    NotificationServer server({"body", "actions"});
    ASSERT_TRUE(server.start());
    const qint64 asr = at("America/Chicago", 2025, 6, 21, 16, 58);
    const qint64 maghrib = at("America/Chicago", 2025, 6, 21, 20, 25);
    // One minute before Asr, so the program is running and the server's state is set before the
    // prayer's instant.
    BusQuietHost host(asr - 60'000);
    // Stored before the program is built, so it starts with the agreement accepted and the chime
    // chosen.
    host.storage["nv"] = QString::fromUtf8(QJsonDocument(QJsonObject{{"eula", true}, {"quietAlert", "chime"}}).toJson());
    Noorvale app(host);
    app.start();

    server.setInhibited(true);
    host.advanceTo(asr);
    EXPECT_EQ(host.asked, 1) << "asked at the prayer's instant";
    // Virtual time does not move the bus. The answer needs real turns of the event loop, so the
    // tone cannot be expected right after advanceTo().
    ASSERT_TRUE(waitFor([&] { return !host.toneCalls.empty(); })) << "the chime once the server answered";
    // Checked after the tone, when the answer has already been acted on; checked earlier, an empty
    // list would prove nothing.
    EXPECT_TRUE(host.audio.plays.isEmpty());
    EXPECT_EQ(host.toneCalls.size(), 1u);
    EXPECT_EQ(app.reminders.stQuiet(), "Asr at 4:58 PM: chime only, do not disturb was on");
    ASSERT_TRUE(waitFor([&] { return !server.received().empty(); }));
    EXPECT_EQ(server.received().back().summary, "Noorvale — Asr");

    server.setInhibited(false);
    host.advanceTo(maghrib);
    ASSERT_TRUE(waitFor([&] { return !host.audio.plays.isEmpty(); }));
    EXPECT_EQ(host.audio.plays, QStringList{"audio/yahya.mp3"});
    // Still the one tone from Asr: Maghrib must not add a chime to the adhan.
    EXPECT_EQ(host.toneCalls.size(), 1u);
    EXPECT_EQ(app.reminders.stQuiet(), "");
    // One from Asr and two from Maghrib make three. Waiting for all of them matters because back()
    // below must be the prayer's own, which comes last.
    ASSERT_TRUE(waitFor([&] { return server.received().size() >= 3; })) << "Maghrib's notice and the prayer";
    EXPECT_EQ(server.received().back().summary, "Noorvale — Maghrib");
}

} // namespace noorvale::test
