// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations.h"
#include "appfixture.h"

#include <gtest/gtest.h>

using namespace noorvale;
using namespace noorvale::test;

namespace {
// Runs the whole app on a fake host and checks which prayer notices, announcements and adhans
// come, in what order and at which millisecond. Each test builds an AppFixture at a chosen start,
// some with stored settings, which arms the reminders. The test then moves the host's clock with
// advance or advanceTo, which run the timers that fall due, or with setNow, which jumps without
// running them, as sleep does. The results are read from what the host recorded and from the app's
// own status.
constexpr const char *chicago = "America/Chicago";
// These must equal what the app computes for its default place and settings, since the tests
// measure from them: Dhuhr's notice, for instance, is expected at 13:24 less 300,000 ms, which is
// 13:19.
const qint64 dhuhr = at(chicago, 2025, 6, 21, 13, 24);
const qint64 asr = at(chicago, 2025, 6, 21, 16, 58);

struct Seen
{
    qint64 at;
    QString title, body;
};
// Keeps the host's order, so index 0 is the earliest notification. The actions are left out; tests
// that need them read the host's list directly.
std::vector<Seen> seen(const FakeHost &h)
{
    std::vector<Seen> out;
    for (const auto &n : h.notifications)
        out.push_back({n.at, n.title, n.body});
    return out;
}
} // namespace

TEST(Reminders, NoticeFiveMinutesBeforeThenTheActionAtTheInstant)
{
    // Starting at 13:14 leaves both the notice at 13:19 and the action at 13:24 ahead, so both get
    // armed.
    AppFixture f(dhuhr - 10 * 60'000);
    // The clock stops a millisecond past Dhuhr, yet the second notification must carry dhuhr
    // itself: it is stamped when its timer runs, not when the advance ends.
    f.host.advanceTo(dhuhr + 1);
    const auto n = seen(f.host);
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[0].at, dhuhr - 300'000);
    EXPECT_EQ(n[0].title, "Noorvale — Dhuhr in 5 minutes");
    EXPECT_EQ(n[0].body, "Dhuhr prayer at 1:24 PM");
    EXPECT_EQ(n[1].at, dhuhr);
    EXPECT_EQ(n[1].title, "Noorvale — Dhuhr");
    EXPECT_EQ(n[1].body, "It's time for Dhuhr (1:24 PM)");
}

TEST(Reminders, NoNoticeWhenFiveMinutesOrLessAhead)
{
    // Starts at 13:21 and at 13:19. The second falls exactly on the notice's instant, which pins
    // the rule that a notice has to lie strictly in the future to be armed.
    for (qint64 ahead : {3 * 60'000LL, 5 * 60'000LL}) {
        AppFixture f(dhuhr - ahead);
        f.host.advanceTo(dhuhr + 1);
        ASSERT_EQ(f.host.notifications.size(), 1u) << ahead;
        EXPECT_EQ(f.host.notifications[0].title, "Noorvale — Dhuhr");
    }
}

TEST(Reminders, TheActionNotifiesThenPlaysThenRecomputes1500msLater)
{
    // Settings given here replace the fixture's own, so the agreement has to be included or
    // nothing is computed. The reciter differs from the default one, which makes the play event
    // show that the per-prayer choice was used.
    AppFixture f(dhuhr - 60'000, {{"eula", true}, {"reciterPer", QJsonObject{{"dhuhr", "yusuf"}}}});
    f.host.advanceTo(dhuhr);
    const QStringList events = f.host.eventNames();
    const qsizetype notify = events.indexOf("notify:Noorvale — Dhuhr");
    const qsizetype play = events.indexOf("play:audio/yusuf.mp3");
    // Has to come first: indexOf gives -1 for a missing event, and any play would then count as
    // later than the notification.
    ASSERT_GE(notify, 0);
    ASSERT_GT(play, notify);
    EXPECT_EQ(f.host.events[play].first, dhuhr);
    EXPECT_TRUE(f.app->player.playing());
    // Until the recompute the grid keeps Dhuhr's badge and nothing further is armed.
    EXPECT_TRUE(f.card("dhuhr").value("isNext").toBool());
    // 1499 ms and then 1 ms pin the delay to exactly 1500 ms.
    f.host.advance(1499);
    EXPECT_TRUE(f.card("dhuhr").value("isNext").toBool());
    f.host.advance(1);
    EXPECT_TRUE(f.card("asr").value("isNext").toBool());
    // Searched rather than compared as a whole, because the tick and other timers are pending as
    // well.
    const auto due = f.host.pendingDueTimes();
    EXPECT_NE(std::find(due.begin(), due.end(), asr - 300'000), due.end()) << "Asr's notice is armed";
    EXPECT_NE(std::find(due.begin(), due.end(), asr), due.end()) << "Asr's action is armed";
}

TEST(Reminders, APrayerMutedAfterArmingIsSkipped)
{
    // One minute before Dhuhr its notice is already past, so its action is the reminder that
    // muting has to stop.
    AppFixture f(dhuhr - 60'000);
    f.app->dashboard.toggleBell("dhuhr");
    f.host.advanceTo(asr + 1);
    ASSERT_EQ(f.host.notifications.size(), 2u);
    EXPECT_EQ(f.host.notifications[0].title, "Noorvale — Asr in 5 minutes");
    EXPECT_EQ(f.host.notifications[1].title, "Noorvale — Asr");
    // The one playback is Asr's; a Dhuhr adhan would have made it two.
    EXPECT_EQ(f.host.audio.plays.size(), 1);
}

TEST(Reminders, AllFiveMutedArmsNothingAndEmptiesTheNotificationsLine)
{
    QJsonObject muted;
    for (const char *k : {"fajr", "dhuhr", "asr", "maghrib", "isha"})
        muted.insert(k, false);
    AppFixture f(dhuhr - 60'000, {{"eula", true}, {"prayerEnabled", muted}});
    EXPECT_EQ(f.app->reminders.armedTimers(), 0u);
    EXPECT_EQ(f.app->reminders.stNotify(), "");
    EXPECT_EQ(f.app->reminders.stAthan(), "—"); // left as it was
    EXPECT_EQ(f.host.pendingTimers(), 3u);      // only the tick, the date check and the verse rotation
    EXPECT_FALSE(f.app->clock.nextEnabledPrayer().has_value());
    EXPECT_EQ(f.app->clock.nextName(), "Dhuhr"); // the countdown still follows the next prayer
    // A full day takes in the remaining prayers, the change of date at midnight and the next Fajr,
    // so a new day must not arm muted prayers either.
    f.host.advance(24 * 3600'000LL);
    EXPECT_TRUE(f.host.notifications.empty());
}

TEST(Reminders, OnlyFajrEnabledInTheEveningArmsTomorrowsFajr)
{
    // Fajr is left out on purpose: a prayer with no entry counts as enabled.
    const QJsonObject onlyFajr{{"dhuhr", false}, {"asr", false}, {"maghrib", false}, {"isha", false}};
    AppFixture f(at(chicago, 2025, 6, 21, 19, 0), {{"eula", true}, {"prayerEnabled", onlyFajr}});
    const auto next = f.app->clock.nextEnabledPrayer();
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->prayer, Prayer::Fajr);
    EXPECT_EQ(next->at.ms(), at(chicago, 2025, 6, 22, 5, 4));
    f.host.advanceTo(at(chicago, 2025, 6, 22, 5, 5));
    // The notice at 4:59 and the action at 5:04. Midnight lies between arming and firing, so a
    // rebuild for the new day must not leave a second set of timers.
    ASSERT_EQ(f.host.notifications.size(), 2u);
    EXPECT_EQ(f.host.notifications[1].title, "Noorvale — Fajr");
    EXPECT_EQ(f.host.notifications[1].at, at(chicago, 2025, 6, 22, 5, 4));
}

TEST(Reminders, ASaveWhileANoticeIsPendingReArmsItOnceAndItFiresOnce)
{
    AppFixture f(dhuhr - 20 * 60'000);
    f.host.advance(60'000);
    // Each save arms the reminders again and has to replace the pending timers; if it added to
    // them, three notices would come at 13:19.
    f.app->settingsPanel.save();
    f.app->settingsPanel.save();
    // Two seconds past Dhuhr also takes in the recompute 1.5 s after the action, which must not
    // announce the same prayer again.
    f.host.advanceTo(dhuhr + 2000);
    int notices = 0;
    for (const auto &n : f.host.notifications)
        notices += n.title == "Noorvale — Dhuhr in 5 minutes";
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(f.host.notifications.size(), 2u);
}

// The reciter is looked up when the action runs, so a choice made while the timer is pending still
// counts.
TEST(Reminders, ThePerPrayerVoiceChangedAfterArmingIsTheOnePlayed)
{
    AppFixture f(dhuhr - 60'000);
    f.app->dashboard.selectPrayerReciter("dhuhr", "awaab"); // no re-arming
    f.host.advanceTo(dhuhr);
    EXPECT_EQ(f.host.audio.plays, QStringList{"audio/awaab.mp3"});
}

TEST(Reminders, SwitchesAndStatusWords)
{
    AppFixture f(dhuhr - 20 * 60'000, {{"eula", true}, {"notify", false}, {"athan", false}});
    EXPECT_EQ(f.app->reminders.stNotify(), "Off");
    EXPECT_EQ(f.app->reminders.stAthan(), "Manual only");
    f.host.advanceTo(dhuhr + 1);
    ASSERT_EQ(f.host.notifications.size(), 1u) << "the prayer-time notification does not depend on notify";
    EXPECT_TRUE(f.host.audio.plays.isEmpty());
    EXPECT_TRUE(f.host.notifications[0].actions.empty()) << "nothing to stop without an adhan";

    // Both switches are left at their defaults here, so these are the Arabic words for switched
    // on.
    AppFixture ar(dhuhr - 20 * 60'000, {{"eula", true}, {"lang", "ar"}});
    EXPECT_EQ(ar.app->reminders.stNotify(), "مفعّل");
    EXPECT_EQ(ar.app->reminders.stAthan(), "تلقائي عند الصلاة");
}

TEST(Reminders, StopAdhanFromTheNotificationStopsThePlayback)
{
    AppFixture f(dhuhr - 60'000);
    f.host.advanceTo(dhuhr);
    ASSERT_EQ(f.host.notifications.size(), 1u);
    // Refers into the host's own list, which gains no notification during the three seconds that
    // follow.
    const auto &actions = f.host.notifications[0].actions;
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].label, "Stop adhan");
    EXPECT_TRUE(f.app->player.playing());
    // Goes past the recompute at 1.5 s, so the button has to work after the schedule was rebuilt
    // too.
    f.host.advance(3000);
    actions[0].invoke();
    EXPECT_FALSE(f.app->player.playing());
    EXPECT_TRUE(f.host.audio.paused);
    // Stopping also rewinds: the host sees a pause, but the player's position is back at the
    // start.
    EXPECT_EQ(f.app->player.elapsed(), "0:00");
}

TEST(Reminders, AWholeDayAtTheDefaultPlace)
{
    // From just after midnight to the next midnight: five notices, five prayer notifications, five
    // adhans, each at its instant, in order, and nothing for sunrise.
    AppFixture f(at(chicago, 2025, 6, 21, 0, 0, 30));
    // The test reports the end of each adhan itself, and the app answers by asking for the dua.
    // Nothing is reported when nothing plays.
    const auto adhanEnds = [&] { if (f.app->player.playing()) f.host.audioEnded(); };
    const char *names[] = {"Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"};
    const qint64 instants[] = {at(chicago, 2025, 6, 21, 5, 4), dhuhr, asr, at(chicago, 2025, 6, 21, 20, 25),
                               at(chicago, 2025, 6, 21, 21, 43)};
    for (qint64 t : instants) {
        // A minute past each prayer leaves time for the recompute that arms the next one before
        // the adhan is ended.
        f.host.advanceTo(t + 60'000);
        adhanEnds();
    }
    f.host.advanceTo(at(chicago, 2025, 6, 22, 0, 0));
    // Two for each of five prayers. It must hold before the loop, which pairs them by index: Asr,
    // i = 2, has its notice at 4 and its action at 5.
    ASSERT_EQ(f.host.notifications.size(), 10u);
    for (int i = 0; i < 5; ++i) {
        const auto &notice = f.host.notifications[2 * i];
        const auto &action = f.host.notifications[2 * i + 1];
        EXPECT_EQ(notice.title, QStringLiteral("Noorvale — %1 in 5 minutes").arg(names[i]));
        EXPECT_EQ(notice.at, instants[i] - 300'000);
        EXPECT_EQ(action.title, QStringLiteral("Noorvale — %1").arg(names[i]));
        EXPECT_EQ(action.at, instants[i]);
    }
    EXPECT_EQ(f.host.audio.plays.count("audio/yahya.mp3"), 5);
    EXPECT_EQ(f.host.audio.plays.count("audio/dua.mp3"), 5); // asked for after each adhan
}

// The machine sleeps from 13:00 to 17:30: Dhuhr (13:24) and Asr (16:58) fell due while it slept.
TEST(Reminders, APrayerSleptThroughIsNeverAnnouncedLateAndTheNextOneIsArmed)
{
    const qint64 maghrib = at(chicago, 2025, 6, 21, 20, 25);
    const qint64 wake = at(chicago, 2025, 6, 21, 17, 30);
    // The outcome must be the same either way; the signal merely brings the redraw forward.
    for (const bool resumeSignal : {false, true}) {
        SCOPED_TRACE(resumeSignal ? "with the resume signal" : "without a resume signal");
        AppFixture f(at(chicago, 2025, 6, 21, 13, 0));
        f.host.setNow(wake); // overdue timers come at the next advance, as real ones do on waking
        if (resumeSignal) {
            f.host.clockChanged();
            EXPECT_TRUE(f.card("maghrib").value("isNext").toBool()) << "redrawn at once, before any timer";
            EXPECT_EQ(f.app->clock.clock(), "5:30:00 PM");
        }
        // Two seconds let the overdue timers run and leave room for the 1.5 s recompute.
        f.host.advance(2000);

        // The message reads the first notification, which is fine on an empty list because it is
        // evaluated only when the check fails.
        EXPECT_TRUE(f.host.notifications.empty()) << f.host.notifications[0].title.toStdString();
        EXPECT_TRUE(f.host.audio.plays.isEmpty()) << "no adhan hours late";
        EXPECT_EQ(f.app->clock.nextName(), "Maghrib");
        EXPECT_TRUE(f.card("maghrib").value("isNext").toBool()) << "the grid's badge catches up too";
        EXPECT_EQ(f.app->clock.clock(), "5:30:02 PM");
        const auto due = f.host.pendingDueTimes();
        EXPECT_NE(std::find(due.begin(), due.end(), maghrib - 300'000), due.end()) << "Maghrib's notice";
        EXPECT_NE(std::find(due.begin(), due.end(), maghrib), due.end()) << "Maghrib's action";

        f.host.advanceTo(maghrib + 1);
        ASSERT_EQ(f.host.notifications.size(), 2u);
        EXPECT_EQ(f.host.notifications[1].title, "Noorvale — Maghrib");
        EXPECT_EQ(f.host.notifications[1].at, maghrib);
    }
}

TEST(Reminders, WakingBetweenTheNoticeAndThePrayerDropsOnlyTheNotice)
{
    AppFixture f(at(chicago, 2025, 6, 21, 13, 0));
    // At 13:22 the notice is three minutes overdue and is dropped, while the action is still two
    // minutes ahead and must stay armed.
    f.host.setNow(dhuhr - 120'000); // slept through the notice at 13:19
    f.host.advanceTo(dhuhr + 1);
    ASSERT_EQ(f.host.notifications.size(), 1u);
    EXPECT_EQ(f.host.notifications[0].title, "Noorvale — Dhuhr");
    EXPECT_EQ(f.host.notifications[0].at, dhuhr);
}

TEST(Reminders, ATimerAFewSecondsLateStillFires)
{
    // A busy machine may run a timer late by a moment; that is not sleep.
    AppFixture f(dhuhr - 60'000);
    // Puts the clock at the very limit of the lateness allowed; the overdue timer runs with the
    // next advance.
    f.host.setNow(dhuhr + Host::lateLimitMs);
    f.host.advance(1);
    ASSERT_EQ(f.host.notifications.size(), 1u);
    EXPECT_EQ(f.host.notifications[0].title, "Noorvale — Dhuhr");
}
