// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/schedule/timefmt.h"
#include "appfixture.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <algorithm>

using namespace noorvale;
using namespace noorvale::test;

namespace {
// The default place's times on Saturday 21 June 2025; the tests count their leads and start
// moments from these.
const qint64 dhuhr = at(chicago, 2025, 6, 21, 13, 24);
const qint64 asr = at(chicago, 2025, 6, 21, 16, 58);

struct Seen
{
    qint64 at;
    QString title, body;
};
// Copies out the three values most tests compare, so the result stays usable while the host goes
// on collecting notifications.
std::vector<Seen> seen(const FakeHost &h)
{
    std::vector<Seen> out;
    for (const auto &n : h.notifications)
        out.push_back({n.at, n.title, n.body});
    return out;
}
} // namespace

// Starting ten minutes ahead leaves the notice at 13:19 still to come. The extra millisecond at
// the end makes sure the timer due at 13:24 has run.
TEST(Reminders, NoticeFiveMinutesBeforeThenTheActionAtTheInstant)
{
    AppFixture f(dhuhr - 10 * 60'000);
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

// The chosen digits reach both the count in the title and the time in the body, while the letters
// "PM" stay as they are.
TEST(Reminders, NoticesWriteTheChosenDigits)
{
    AppFixture f(dhuhr - 10 * 60'000, {{"eula", true}, {"digits", "bengali"}});
    f.host.advanceTo(dhuhr + 1);
    const auto n = seen(f.host);
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[0].title, QString::fromUtf8("Noorvale — Dhuhr in ৫ minutes"));
    EXPECT_EQ(n[0].body, QString::fromUtf8("Dhuhr prayer at ১:২৪ PM"));
    EXPECT_EQ(n[1].body, QString::fromUtf8("It's time for Dhuhr (১:২৪ PM)"));
}

TEST(Reminders, NoNoticeWhenFiveMinutesOrLessAhead)
{
    // The second value is the boundary: at exactly five minutes ahead the notice would be due at
    // the start moment itself, and it is not given.
    for (qint64 ahead : {3 * 60'000LL, 5 * 60'000LL}) {
        AppFixture f(dhuhr - ahead);
        f.host.advanceTo(dhuhr + 1);
        ASSERT_EQ(f.host.notifications.size(), 1u) << ahead;
        EXPECT_EQ(f.host.notifications[0].title, "Noorvale — Dhuhr");
    }
}

// Checks the order at the prayer's instant, then the pause of 1500 ms before the clock moves on to
// Asr, one millisecond on each side of that limit.
TEST(Reminders, TheActionNotifiesThenPlaysThenRecomputes1500msLater)
{
    AppFixture f(dhuhr - 60'000, {{"eula", true}, {"reciterPer", QJsonObject{{"dhuhr", "yusuf"}}}});
    f.host.advanceTo(dhuhr);
    const QStringList events = f.host.eventNames();
    const qsizetype notify = events.indexOf("notify:Noorvale — Dhuhr");
    // indexOf gives -1 for a name that is not there. The two assertions below rule that out before
    // the number is used as an index into events, whose entries stand in the same order as the
    // names.
    const qsizetype play = events.indexOf("play:audio/yusuf.mp3");
    ASSERT_GE(notify, 0);
    ASSERT_GT(play, notify);
    EXPECT_EQ(f.host.events[play].first, dhuhr);
    EXPECT_TRUE(f.app->player.playing());
    // Until the recompute the grid keeps Dhuhr's badge and nothing further is armed.
    EXPECT_TRUE(f.card("dhuhr").value("isNext").toBool());
    f.host.advance(1499);
    EXPECT_TRUE(f.card("dhuhr").value("isNext").toBool());
    f.host.advance(1);
    EXPECT_TRUE(f.card("asr").value("isNext").toBool());
    // The recompute must arm Asr as well as move the badge; without this, the reminders would end
    // after the first prayer.
    const auto due = f.host.pendingDueTimes();
    EXPECT_NE(std::find(due.begin(), due.end(), asr - 300'000), due.end()) << "Asr's notice is armed";
    EXPECT_NE(std::find(due.begin(), due.end(), asr), due.end()) << "Asr's action is armed";
}

// The bell is switched off when Dhuhr's timer is already running. The prayer must then pass in
// silence, yet the chain has to go on: the two notifications and the one adhan are all Asr's.
TEST(Reminders, APrayerMutedAfterArmingIsSkipped)
{
    AppFixture f(dhuhr - 60'000);
    f.app->dashboard.toggleBell("dhuhr");
    f.host.advanceTo(asr + 1);
    ASSERT_EQ(f.host.notifications.size(), 2u);
    EXPECT_EQ(f.host.notifications[0].title, "Noorvale — Asr in 5 minutes");
    EXPECT_EQ(f.host.notifications[1].title, "Noorvale — Asr");
    EXPECT_EQ(f.host.audio.plays.size(), 1);
}

TEST(Reminders, AllFiveMutedArmsNothingAndEmptiesTheNotificationsLine)
{
    QJsonObject muted;
    // Each prayer is switched off by name, since one missing from prayerEnabled counts as enabled.
    for (const char *k : {"fajr", "dhuhr", "asr", "maghrib", "isha"})
        muted.insert(k, false);
    AppFixture f(dhuhr - 60'000, {{"eula", true}, {"prayerEnabled", muted}});
    EXPECT_EQ(f.app->reminders.armedTimers(), 0u);
    EXPECT_EQ(f.app->reminders.stNotify(), "");
    EXPECT_EQ(f.app->reminders.stAthan(), "—"); // left as it was
    EXPECT_EQ(f.host.pendingTimers(), 3u);      // only the tick, the date check and the verse rotation
    EXPECT_FALSE(f.app->clock.nextEnabledPrayer().has_value());
    EXPECT_EQ(f.app->clock.nextName(), "Dhuhr"); // the countdown still follows the next prayer
    // A full day, so the change of date and its recompute are passed too without arming a
    // reminder.
    f.host.advance(24 * 3600'000LL);
    EXPECT_TRUE(f.host.notifications.empty());
}

TEST(Reminders, OnlyFajrEnabledInTheEveningArmsTomorrowsFajr)
{
    // Fajr is left out of the object and is therefore enabled. From 19:00 the search has to skip
    // Maghrib and Isha of the same evening and cross midnight to reach 5:04.
    const QJsonObject onlyFajr{{"dhuhr", false}, {"asr", false}, {"maghrib", false}, {"isha", false}};
    AppFixture f(at(chicago, 2025, 6, 21, 19, 0), {{"eula", true}, {"prayerEnabled", onlyFajr}});
    const auto next = f.app->clock.nextEnabledPrayer();
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->prayer, Prayer::Fajr);
    EXPECT_EQ(next->at.ms(), at(chicago, 2025, 6, 22, 5, 4));
    f.host.advanceTo(at(chicago, 2025, 6, 22, 5, 5));
    // The first of the two is the notice at 4:59, the second the prayer itself.
    ASSERT_EQ(f.host.notifications.size(), 2u);
    EXPECT_EQ(f.host.notifications[1].title, "Noorvale — Fajr");
    EXPECT_EQ(f.host.notifications[1].at, at(chicago, 2025, 6, 22, 5, 4));
}

// Each save arms the reminders anew, so the timers of the round before must go. Otherwise the two
// saves at 13:05 would give the 13:19 notice several times.
TEST(Reminders, ASaveWhileANoticeIsPendingReArmsItOnceAndItFiresOnce)
{
    AppFixture f(dhuhr - 20 * 60'000);
    f.host.advance(60'000);
    f.app->settingsPanel.save();
    f.app->settingsPanel.save();
    f.host.advanceTo(dhuhr + 2000);
    int notices = 0;
    for (const auto &n : f.host.notifications)
        notices += n.title == "Noorvale — Dhuhr in 5 minutes";
    // The notice is counted by its title, and the total below then leaves room for the prayer's
    // notification and nothing else.
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(f.host.notifications.size(), 2u);
}

// The voice is looked up when the adhan starts, not when its timer is armed, so a choice made in
// the last minute still counts.
TEST(Reminders, ThePerPrayerVoiceChangedAfterArmingIsTheOnePlayed)
{
    AppFixture f(dhuhr - 60'000);
    f.app->dashboard.selectPrayerReciter("dhuhr", "awaab"); // no re-arming
    f.host.advanceTo(dhuhr);
    EXPECT_EQ(f.host.audio.plays, QStringList{"audio/awaab.mp3"});
}

TEST(Reminders, SwitchesAndStatusWords)
{
    // The two switches are separate: notify governs the notice before the prayer, athan the sound
    // at it. With both off, the notification at 13:24 remains, without a stop action.
    AppFixture f(dhuhr - 20 * 60'000, {{"eula", true}, {"notify", false}, {"athan", false}});
    EXPECT_EQ(f.app->reminders.stNotify(), "Off");
    EXPECT_EQ(f.app->reminders.stAthan(), "Manual only");
    f.host.advanceTo(dhuhr + 1);
    ASSERT_EQ(f.host.notifications.size(), 1u) << "the prayer-time notification does not depend on notify";
    EXPECT_TRUE(f.host.audio.plays.isEmpty());
    EXPECT_TRUE(f.host.notifications[0].actions.empty()) << "nothing to stop without an adhan";

    AppFixture ar(dhuhr - 20 * 60'000, {{"eula", true}, {"lang", "ar"}});
    EXPECT_EQ(ar.app->reminders.stNotify(), "مفعّل");
    EXPECT_EQ(ar.app->reminders.stAthan(), "تلقائي عند الصلاة");
}

TEST(Reminders, StopAdhanFromTheNotificationStopsThePlayback)
{
    AppFixture f(dhuhr - 60'000);
    f.host.advanceTo(dhuhr);
    ASSERT_EQ(f.host.notifications.size(), 1u);
    // The reference is held while the clock moves on three seconds. That is too short for another
    // reminder, so it still points at Dhuhr's actions.
    const auto &actions = f.host.notifications[0].actions;
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].label, "Stop adhan");
    EXPECT_TRUE(f.app->player.playing());
    f.host.advance(3000);
    actions[0].invoke();
    EXPECT_FALSE(f.app->player.playing());
    EXPECT_TRUE(f.host.audio.paused);
    // Stopping also returns the position to the start, though three seconds had passed.
    EXPECT_EQ(f.app->player.elapsed(), "0:00");
}

// Follows the chain through five prayers, where each recompute has to arm the next one.
TEST(Reminders, AWholeDayAtTheDefaultPlace)
{
    // From just after midnight to the next midnight: five notices, five prayer notifications, five
    // adhans, each at its instant, in order, and nothing for sunrise.
    AppFixture f(at(chicago, 2025, 6, 21, 0, 0, 30));
    // The fake host does not finish a recording by itself. The test ends each adhan, and only then
    // does the player ask for the dua.
    const auto adhanEnds = [&] { if (f.app->player.playing()) f.host.audioEnded(); };
    const char *names[] = {"Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"};
    const qint64 instants[] = {at(chicago, 2025, 6, 21, 5, 4), dhuhr, asr, at(chicago, 2025, 6, 21, 20, 25),
                               at(chicago, 2025, 6, 21, 21, 43)};
    for (qint64 t : instants) {
        f.host.advanceTo(t + 60'000);
        adhanEnds();
    }
    f.host.advanceTo(at(chicago, 2025, 6, 22, 0, 0));
    // Five pairs. The gaps between prayers are far longer than the five-minute lead, so each
    // notice stands right before its own prayer: index 2i is the notice, 2i + 1 the prayer.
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
    // Local because the file's own maghrib is declared only further down, with the constants for
    // the later tests.
    const qint64 maghrib = at(chicago, 2025, 6, 21, 20, 25);
    const qint64 wake = at(chicago, 2025, 6, 21, 17, 30);
    // A desktop may or may not report waking. With the signal the display must be right before any
    // timer runs; without it the overdue timers have to bring the app up to date.
    for (const bool resumeSignal : {false, true}) {
        SCOPED_TRACE(resumeSignal ? "with the resume signal" : "without a resume signal");
        AppFixture f(at(chicago, 2025, 6, 21, 13, 0));
        f.host.setNow(wake); // overdue timers come at the next advance, as real ones do on waking
        if (resumeSignal) {
            f.host.clockChanged();
            EXPECT_TRUE(f.card("maghrib").value("isNext").toBool()) << "redrawn at once, before any timer";
            EXPECT_EQ(f.app->clock.clock(), "5:30:00 PM");
        }
        // Long enough for the overdue timers and for a recompute 1500 ms after them, which is why
        // the clock below reads two seconds past the half hour.
        f.host.advance(2000);

        // The message reads the first notification, which is safe because the text is built only
        // when the check fails, that is, when there is one.
        EXPECT_TRUE(f.host.notifications.empty()) << f.host.notifications[0].title.toStdString();
        EXPECT_TRUE(f.host.audio.plays.isEmpty()) << "no adhan hours late";
        EXPECT_EQ(f.app->clock.nextName(), "Maghrib");
        EXPECT_TRUE(f.card("maghrib").value("isNext").toBool()) << "the grid's badge catches up too";
        EXPECT_EQ(f.app->clock.clock(), "5:30:02 PM");
        const auto due = f.host.pendingDueTimes();
        EXPECT_NE(std::find(due.begin(), due.end(), maghrib - 300'000), due.end()) << "Maghrib's notice";
        EXPECT_NE(std::find(due.begin(), due.end(), maghrib), due.end()) << "Maghrib's action";

        f.host.advanceTo(maghrib + 1);
        // The notice at 20:20 and the prayer at 20:25: after the sleep the chain runs as on any
        // other day.
        ASSERT_EQ(f.host.notifications.size(), 2u);
        EXPECT_EQ(f.host.notifications[1].title, "Noorvale — Maghrib");
        EXPECT_EQ(f.host.notifications[1].at, maghrib);
    }
}

// On waking at 13:22 the notice is three minutes overdue and is dropped, but the prayer's own
// timer is still ahead and must survive.
TEST(Reminders, WakingBetweenTheNoticeAndThePrayerDropsOnlyTheNotice)
{
    AppFixture f(at(chicago, 2025, 6, 21, 13, 0));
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
    // Moves the clock to the late limit without running timers; the advance by one millisecond
    // then runs the overdue one.
    f.host.setNow(dhuhr + Host::lateLimitMs);
    f.host.advance(1);
    ASSERT_EQ(f.host.notifications.size(), 1u);
    EXPECT_EQ(f.host.notifications[0].title, "Noorvale — Dhuhr");
}

// Lead times, Jumu'ah, the iqamah notice, alert modes, the Fajr voice and fade-in. Records with
// none of their members are the tests above.
namespace {
const qint64 maghrib = at(chicago, 2025, 6, 21, 20, 25);
constexpr qint64 minute = 60'000;


// The prayer's instant on a civil date of the place, as the app's own timeline has it.
qint64 instantOf(const AppFixture &f, Prayer p, QDate date)
{
    // The date is compared in the place's zone. In UTC, Isha at 21:43 in Houston on the 21st is
    // already 2:43 on the 22nd and would be taken for the wrong day.
    const QTimeZone zone(f.app->settings.location().tz.toUtf8());
    for (const Timeline::Entry &e : f.app->clock.timeline().entries())
        if (e.prayer == p && QDateTime::fromMSecsSinceEpoch(e.at.ms(), zone).date() == date)
            return e.at.ms();
    // Marks the test as failed without stopping it; the zero returned is no prayer's instant.
    ADD_FAILURE() << "no such prayer in the timeline";
    return 0;
}
} // namespace

// Each case runs through the same series of recomputes and must end with exactly the expected
// notices, then the prayer: none lost, none repeated.
TEST(ReminderLeads, EachLeadFiresInOrderOnceAcrossRecomputes)
{
    struct Case
    {
        const char *name;
        QJsonObject members;
        qint64 startBefore;          // ms before Asr
        std::vector<int> expected;   // notices, minutes before Asr, in order
    };
    // The leads are stored out of order and must still fire longest first. An empty list means no
    // notice, while a prayer not named keeps the usual five minutes, as the last case shows. With
    // a start 40 minutes ahead, a lead of 60 is already past.
    const Case cases[] = {
        {"5, 15 and 30", acceptedRecord({{"leadTimes", QJsonObject{{"asr", QJsonArray{30, 5, 15}}}}}), 40 * minute, {30, 15, 5}},
        {"no notice chosen", acceptedRecord({{"leadTimes", QJsonObject{{"asr", QJsonArray{}}}}}), 40 * minute, {}},
        {"a lead already past when armed", acceptedRecord({{"leadTimes", QJsonObject{{"asr", QJsonArray{60, 20}}}}}), 40 * minute, {20}},
        {"notices switched off", acceptedRecord({{"leadTimes", QJsonObject{{"asr", QJsonArray{30, 5}}}}, {"notify", false}}), 40 * minute, {}},
        {"another prayer's leads", acceptedRecord({{"leadTimes", QJsonObject{{"dhuhr", QJsonArray{30}}}}}), 40 * minute, {5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AppFixture f(asr - c.startBefore, c.members);
        // Every kind of recompute on the way: a save, a bell toggled off and on, a resume.
        f.host.advance(3 * minute);
        f.app->settingsPanel.fill();
        f.app->settingsPanel.save();
        // At 16:46 the notices for 30, 20 and 15 minutes have come and the one for 5 is pending,
        // so the recomputes below can show both faults: a repeat of an old notice and the loss of
        // a coming one.
        f.host.advanceTo(asr - 12 * minute);
        // Toggled twice, Isha ends as it began; what matters is the re-arming each toggle brings.
        f.app->dashboard.toggleBell("isha");
        f.app->dashboard.toggleBell("isha");
        f.host.clockChanged();
        f.host.advanceTo(asr + 2 * minute);
        std::vector<Seen> expected;
        for (int lead : c.expected)
            expected.push_back({asr - lead * minute, QStringLiteral("Noorvale — Asr in %1 minutes").arg(lead),
                                "Asr prayer at 4:58 PM"});
        expected.push_back({asr, "Noorvale — Asr", "It's time for Asr (4:58 PM)"});
        const auto n = seen(f.host);
        // Must hold before the loop, which uses the same index in both lists.
        ASSERT_EQ(n.size(), expected.size());
        for (std::size_t i = 0; i < n.size(); ++i) {
            EXPECT_EQ(n[i].at, expected[i].at) << i;
            EXPECT_EQ(n[i].title, expected[i].title);
            EXPECT_EQ(n[i].body, expected[i].body);
        }
    }
}

// Isha brought within the hour after Maghrib: its 60-minute notice falls while Maghrib is still
// the next prayer, or at Maghrib's very instant.
TEST(ReminderLeads, ALeadLongerThanTheGapToThePreviousPrayerStillFiresOnce)
{
    // Isha is at 21:43. Moved by -30 it comes at 21:13 and its notice at 20:13, before Maghrib at
    // 20:25; moved by -18 it comes at 21:25 and its notice falls exactly on Maghrib.
    for (const int ishaAdjust : {-30, -18}) {
        SCOPED_TRACE(ishaAdjust);
        // Maghrib gets an empty list of leads, so that its own notice does not mix with the one
        // under test.
        AppFixture f(maghrib - 90 * minute,
                     acceptedRecord({{"adjust", QJsonObject{{"isha", ishaAdjust}}},
                             {"leadTimes", QJsonObject{{"isha", QJsonArray{60}}, {"maghrib", QJsonArray{}}}}}));
        const qint64 isha = at(chicago, 2025, 6, 21, 21, 43) + ishaAdjust * minute;
        // Confirms that the app applied the adjustment; the moments expected below are all counted
        // from this instant.
        ASSERT_EQ(instantOf(f, Prayer::Isha, QDate(2025, 6, 21)), isha);
        f.host.advanceTo(isha + minute);
        std::vector<std::pair<qint64, QString>> got;
        for (const auto &n : f.host.notifications)
            got.emplace_back(n.at, n.title);
        const std::vector<std::pair<qint64, QString>> want{
            {isha - 60 * minute, "Noorvale — Isha in 60 minutes"}, {maghrib, "Noorvale — Maghrib"}, {isha, "Noorvale — Isha"}};
        if (ishaAdjust == -18) { // both at Maghrib's instant: each once, whichever comes first
            ASSERT_EQ(got.size(), 3u);
            EXPECT_EQ(got[0].first, maghrib);
            EXPECT_EQ(got[1].first, maghrib);
            EXPECT_EQ(got[2], want[2]);
            // Both entries have the same instant, so only differing titles show that each came
            // once and neither came twice.
            EXPECT_NE(got[0].second, got[1].second);
        } else {
            EXPECT_EQ(got, want);
        }
    }
}

TEST(ReminderLeads, ANoticeSleptThroughIsDroppedAndTheOthersCome)
{
    for (const bool resumeSignal : {false, true}) {
        SCOPED_TRACE(resumeSignal ? "with the resume signal" : "without a resume signal");
        AppFixture f(dhuhr - 40 * minute, acceptedRecord({{"leadTimes", QJsonObject{{"dhuhr", QJsonArray{5, 15, 30}}}}}));
        // The clock jumps from 12:44 to 13:04. The notice due at 12:54 is ten minutes late and is
        // dropped; those for 13:09 and 13:19 are still ahead.
        f.host.setNow(dhuhr - 20 * minute); // asleep over the 30-minute notice
        if (resumeSignal)
            f.host.clockChanged();
        f.host.advanceTo(dhuhr + minute);
        const auto n = seen(f.host);
        ASSERT_EQ(n.size(), 3u);
        EXPECT_EQ(n[0].title, "Noorvale — Dhuhr in 15 minutes");
        EXPECT_EQ(n[0].at, dhuhr - 15 * minute);
        EXPECT_EQ(n[1].title, "Noorvale — Dhuhr in 5 minutes");
        EXPECT_EQ(n[2].title, "Noorvale — Dhuhr");
    }
}

// On a Friday with the setting on, both the name and the lead change: Jumu'ah uses jumuahLead, 45
// minutes when unset, and leaves Dhuhr's own leads aside.
TEST(ReminderJumuah, FridaysDhuhrIsJumuahWithItsOwnLead)
{
    const QJsonObject auckland{{"name", "Auckland"}, {"lat", -36.85}, {"lon", 174.76}, {"tz", "Pacific/Auckland"}};
    struct Case
    {
        const char *name;
        QJsonObject members;
        const char *zone;
        QDate day;
        QString prayer; // as the notifications call it
        int lead;
    };
    // Differs from both the usual 5 and Jumu'ah's 45, so the moment of the notice shows which lead
    // was used.
    const QJsonObject dhuhr10{{"dhuhr", QJsonArray{10}}};
    const Case cases[] = {
        {"Friday", acceptedRecord({{"jumuah", true}, {"leadTimes", dhuhr10}}), chicago, QDate(2025, 6, 20), "Jumu'ah", 45},
        {"Friday, lead 20", acceptedRecord({{"jumuah", true}, {"jumuahLead", 20}, {"leadTimes", dhuhr10}}), chicago,
         QDate(2025, 6, 20), "Jumu'ah", 20},
        {"Saturday", acceptedRecord({{"jumuah", true}, {"leadTimes", dhuhr10}}), chicago, QDate(2025, 6, 21), "Dhuhr", 10},
        {"Thursday", acceptedRecord({{"jumuah", true}, {"leadTimes", dhuhr10}}), chicago, QDate(2025, 6, 19), "Dhuhr", 10},
        {"Friday, setting off", acceptedRecord({{"leadTimes", dhuhr10}}), chicago, QDate(2025, 6, 20), "Dhuhr", 10},
        // Friday noon in Auckland is still Thursday in UTC and in Chicago.
        {"Friday at the place", acceptedRecord({{"jumuah", true}, {"location", auckland}}), "Pacific/Auckland",
         QDate(2025, 6, 20), "Jumu'ah", 45},
        {"Saturday at the place", acceptedRecord({{"jumuah", true}, {"location", auckland}}), "Pacific/Auckland",
         QDate(2025, 6, 21), "Dhuhr", 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AppFixture f(at(c.zone, c.day.year(), c.day.month(), c.day.day(), 9, 0), c.members);
        // Taken from the app's timeline because the cases differ in date and place, and Dhuhr's
        // time with them.
        const qint64 noon = instantOf(f, Prayer::Dhuhr, c.day);
        f.host.advanceTo(noon + minute);
        const auto n = seen(f.host);
        // Exactly one notice: on a Friday, Dhuhr's ten-minute one must not come beside Jumu'ah's.
        ASSERT_EQ(n.size(), 2u);
        // Made with the app's own formatter, so the checks below fix the wording around the time
        // and the zone it is shown in, not the format itself.
        const QString time = timefmt::fmt(Instant::fromMs(noon), false, false, QTimeZone(c.zone));
        EXPECT_EQ(n[0].at, noon - c.lead * minute);
        EXPECT_EQ(n[0].title, QStringLiteral("Noorvale — %1 in %2 minutes").arg(c.prayer).arg(c.lead));
        EXPECT_EQ(n[0].body, QStringLiteral("%1 prayer at %2").arg(c.prayer, time));
        EXPECT_EQ(n[1].at, noon);
        EXPECT_EQ(n[1].title, QStringLiteral("Noorvale — %1").arg(c.prayer));
        EXPECT_EQ(n[1].body, QStringLiteral("It's time for %1 (%2)").arg(c.prayer, time));
    }
}

// The notice is counted back from the iqamah, not from the prayer, and needs both a wait and a
// lead to be set.
TEST(ReminderIqamah, TheNoticeBeforeTheIqamahComesOnceAtItsMoment)
{
    struct Case
    {
        const char *name;
        QJsonObject members;
        std::optional<qint64> at; // the iqamah notice, if any
        QString title, body;
    };
    const QJsonObject asr15{{"asr", 15}};
    // Asr at 16:58 plus 15 minutes puts the iqamah at 17:13. A lead of 5 gives 17:08, ten minutes
    // after the prayer; a lead of 20 gives 16:53, five minutes before it.
    const Case cases[] = {
        {"15 minutes after, notice 5 before", acceptedRecord({{"iqamah", asr15}, {"iqamahLead", 5}}), asr + 10 * minute,
         "Noorvale — Iqamah for Asr in 5 minutes", "Asr iqamah at 5:13 PM"},
        {"notice longer than the wait", acceptedRecord({{"iqamah", asr15}, {"iqamahLead", 20}}), asr - 5 * minute,
         "Noorvale — Iqamah for Asr in 20 minutes", "Asr iqamah at 5:13 PM"},
        {"no notice chosen", acceptedRecord({{"iqamah", asr15}}), std::nullopt, {}, {}},
        {"no iqamah", acceptedRecord({{"iqamahLead", 5}}), std::nullopt, {}, {}},
        {"notices switched off", acceptedRecord({{"iqamah", asr15}, {"iqamahLead", 5}, {"notify", false}}), std::nullopt, {}, {}},
        {"prayer muted", acceptedRecord({{"iqamah", asr15}, {"iqamahLead", 5}, {"alert", QJsonObject{{"asr", "none"}}},
                                 {"prayerEnabled", QJsonObject{{"asr", false}}}}), std::nullopt, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AppFixture f(asr - 30 * minute, c.members);
        f.host.advanceTo(asr + 2 * minute);
        f.app->settingsPanel.fill();
        // Saved at 17:00. In the first case the notice is still to come and must be armed again;
        // in the second it came at 16:53 and must not be given twice.
        f.app->settingsPanel.save(); // a recompute between the prayer and its iqamah
        f.host.advanceTo(asr + 40 * minute);
        std::vector<Seen> iqamah;
        for (const Seen &s : seen(f.host))
            if (s.title.contains("Iqamah"))
                iqamah.push_back(s);
        // An empty optional stands for no notice at all; the continue keeps the checks below from
        // reading it.
        if (!c.at) {
            EXPECT_TRUE(iqamah.empty());
            continue;
        }
        ASSERT_EQ(iqamah.size(), 1u);
        EXPECT_EQ(iqamah[0].at, *c.at);
        EXPECT_EQ(iqamah[0].title, c.title);
        EXPECT_EQ(iqamah[0].body, c.body);
    }
}

TEST(ReminderAlert, EachModeAtAPrayer)
{
    struct Case
    {
        const char *name;
        QJsonObject members;
        int notifications; // the notice and the prayer-time one
        QStringList plays;
        std::size_t tones;
        bool stopAction;
    };
    const auto mode = [](const char *m) { return QJsonObject{{"asr", m}}; };
    // A record without an alert behaves as with "adhan". The athan switch stands above the modes:
    // when it is off, neither recording nor chime sounds, but both notifications still come.
    const Case cases[] = {
        {"an older record", acceptedRecord({}), 2, {"audio/yahya.mp3"}, 0, true},
        {"adhan", acceptedRecord({{"alert", mode("adhan")}}), 2, {"audio/yahya.mp3"}, 0, true},
        {"chime", acceptedRecord({{"alert", mode("chime")}}), 2, {}, 1, false},
        {"notification only", acceptedRecord({{"alert", mode("notify")}}), 2, {}, 0, false},
        {"nothing", acceptedRecord({{"alert", mode("none")}, {"prayerEnabled", QJsonObject{{"asr", false}}}}), 0, {}, 0, false},
        {"an older record, adhan off", acceptedRecord({{"athan", false}}), 2, {}, 0, false},
        {"adhan, but adhan off for all", acceptedRecord({{"alert", mode("adhan")}, {"athan", false}}), 2, {}, 0, false},
        {"chime, but adhan off for all", acceptedRecord({{"alert", mode("chime")}, {"athan", false}}), 2, {}, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AppFixture f(asr - 10 * minute, c.members);
        f.host.advanceTo(asr + minute);
        // Counted by title, so only Asr's notice at 16:53 and its prayer notification can be
        // included.
        std::size_t asrNotifications = 0;
        for (const auto &n : f.host.notifications)
            asrNotifications += n.title.contains("Asr");
        EXPECT_EQ(asrNotifications, std::size_t(c.notifications));
        EXPECT_EQ(f.host.audio.plays, c.plays);
        EXPECT_EQ(f.host.toneCalls.size(), c.tones);
        // The silent case has no notifications, and front and back may not be called on an empty
        // list.
        if (c.notifications > 0) {
            EXPECT_EQ(f.host.notifications.back().at, asr);
            EXPECT_EQ(f.host.notifications.back().actions.size(), c.stopAction ? 1u : 0u);
            const auto &prayer = f.host.notifications.back();
            EXPECT_TRUE(prayer.options.kind == NotificationKind::Prayer);
            EXPECT_EQ(prayer.options.lasting, c.stopAction) << "it lasts as long as the adhan it can stop";
            const auto &notice = f.host.notifications.front();
            EXPECT_TRUE(notice.options.kind == NotificationKind::Notice);
            EXPECT_FALSE(notice.options.lasting) << "a notice expires as the desktop decides";
            EXPECT_FALSE(notice.withdrawnAt);
        }
        if (c.tones > 0) {
            EXPECT_EQ(f.host.toneCalls[0].size(), 3u) << "the three-note chime";
        }
    }
}

// The alert mode and the bell act on the same enabled state: None switches the prayer off,
// choosing Chime switches it on again, and the bell then mutes it without a change of mode.
TEST(ReminderAlert, SettingAModeAtOnceReArmsAndTheBellStillMutes)
{
    AppFixture f(asr - 10 * minute);
    f.app->settings.setAlert(Prayer::Asr, Settings::Alert::None);
    EXPECT_FALSE(f.app->settings.prayerEnabled(Prayer::Asr));
    // Has to enable Asr again; if it did not, the bell's toggle on the next line would switch the
    // prayer on and Asr would be announced.
    f.app->settings.setAlert(Prayer::Asr, Settings::Alert::Chime);
    f.app->dashboard.toggleBell("asr"); // muted by the card's bell
    f.host.advanceTo(asr + minute);
    EXPECT_TRUE(f.host.notifications.empty());
    f.app->dashboard.toggleBell("asr");
    f.host.advanceTo(maghrib - 10 * minute);
    f.app->settings.setAlert(Prayer::Maghrib, Settings::Alert::Chime);
    f.host.advanceTo(maghrib + minute);
    EXPECT_TRUE(f.host.audio.plays.isEmpty());
    // Only Maghrib's chime: Asr was muted when it came, and its bell was switched on again after
    // its time.
    EXPECT_EQ(f.host.toneCalls.size(), 1u);
}

TEST(ReminderAlert, FajrsOwnVoice)
{
    struct Case
    {
        const char *name;
        QJsonObject members;
        QString fajr, dhuhr; // what plays
    };
    // The order of choice for Fajr is its entry in reciterPer, then fajrReciter, then the general
    // reciter. An empty or unknown fajrReciter falls through to the last, and the other prayers do
    // not look at it.
    const Case cases[] = {
        {"the Fajr voice", acceptedRecord({{"fajrReciter", "awaab"}}), "audio/awaab.mp3", "audio/yahya.mp3"},
        {"Fajr's own voice wins", acceptedRecord({{"fajrReciter", "awaab"}, {"reciterPer", QJsonObject{{"fajr", "yusuf"}}}}),
         "audio/yusuf.mp3", "audio/yahya.mp3"},
        {"same as the others", acceptedRecord({{"fajrReciter", ""}, {"reciter", "mustafa"}}), "audio/mustafa.mp3",
         "audio/mustafa.mp3"},
        {"an unknown voice", acceptedRecord({{"fajrReciter", "nobody"}, {"reciter", "mustafa"}}), "audio/mustafa.mp3",
         "audio/mustafa.mp3"},
        {"the beep for Fajr", acceptedRecord({{"fajrReciter", "beep"}}), "", "audio/yahya.mp3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AppFixture f(at(chicago, 2025, 6, 21, 4, 0), c.members);
        f.host.advanceTo(at(chicago, 2025, 6, 21, 5, 5));
        // A copy taken before Dhuhr, so that what plays later cannot be mistaken for Fajr's voice.
        const QStringList fajr = f.host.audio.plays;
        if (f.app->player.playing())
            f.host.audioEnded();
        f.host.advanceTo(dhuhr + minute);
        // The beep plays no recording, so the list may be empty; value(0) then gives an empty
        // string, where indexing would be out of range.
        EXPECT_EQ(fajr.value(0), c.fajr);
        EXPECT_TRUE(f.host.audio.plays.contains(c.dhuhr));
        // Counted after Dhuhr, so a single tone also shows that the beep stayed with Fajr.
        EXPECT_EQ(f.host.toneCalls.size(), c.fajr.isEmpty() ? 1u : 0u);
    }
}

TEST(ReminderAlert, FadeInRisesFromSilenceToTheSetVolumeOverTenSeconds)
{
    AppFixture f(dhuhr - minute, acceptedRecord({{"fadeIn", true}, {"volume", 80}}));
    f.host.advanceTo(dhuhr);
    ASSERT_EQ(f.host.audio.plays, QStringList{"audio/yahya.mp3"});
    f.host.audio.volumeLog.clear();
    // The current volume is put in as the first sample after clearing, so the log begins with the
    // level at the adhan's start and then holds one entry per step.
    f.host.audio.volumeLog.push_back(f.host.audio.volume);
    // Two seconds longer than the fade, so a step after its end would show up as an extra entry.
    f.host.advance(AdhanPlayer::fadeInMs + 2000);
    const std::vector<double> &v = f.host.audio.volumeLog;
    // One entry per step, plus the starting level added above.
    ASSERT_EQ(v.size(), std::size_t(AdhanPlayer::fadeInMs / AdhanPlayer::fadeStepMs + 1));
    EXPECT_EQ(v.front(), 0.0) << "starts from silence";
    EXPECT_DOUBLE_EQ(v.back(), 0.8) << "ends at the set volume";
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
    // An even rise to 0.8 would stand at 0.4 in the middle, so a lower value means that the curve
    // climbs slowly at first.
    EXPECT_LT(v[v.size() / 2], 0.4) << "quiet for longer than loud";
    for (std::size_t i = 1; i < v.size(); ++i)
        EXPECT_LT(v[i - 1], v[i]) << i;

    // Without the setting, the set volume at once; the slider moved mid-fade takes over.
    AppFixture plain(dhuhr - minute, acceptedRecord({{"volume", 80}}));
    plain.host.advanceTo(dhuhr + AdhanPlayer::fadeInMs);
    EXPECT_EQ(plain.host.audio.volumeLog, std::vector<double>{0.8});

    AppFixture moved(dhuhr - minute, acceptedRecord({{"fadeIn", true}}));
    moved.host.advanceTo(dhuhr + 3000);
    // Moved three seconds into the fade. The full fade time then passes, so a step still pending
    // would overwrite the 0.5 and be noticed.
    moved.app->player.setVolume(50);
    moved.host.advance(AdhanPlayer::fadeInMs);
    EXPECT_DOUBLE_EQ(moved.host.audio.volume, 0.5);

    // A preview is not faded.
    AppFixture preview(dhuhr - 30 * minute, acceptedRecord({{"fadeIn", true}}));
    preview.app->player.playButton();
    // One entry at the default volume of 70, with no rise before it, although the record has
    // fadeIn on.
    EXPECT_EQ(preview.host.audio.volumeLog, std::vector<double>{0.7});
}

// Actions are armed for the next prayer only, notices also for the one after it, so that a lead
// longer than the gap between two prayers is not missed.
TEST(ReminderLeads, OnlyTheRemindersUpToThePrayerAfterTheNextAreArmed)
{
    // At noon: Dhuhr's notice and action, and Asr's notice; Maghrib's wait for Dhuhr's recompute.
    AppFixture f(at(chicago, 2025, 6, 21, 12, 0));
    EXPECT_EQ(f.app->reminders.armedTimers(), 3u);
    // Past the recompute 1500 ms after Dhuhr, when the window has moved on by one prayer.
    f.host.advanceTo(dhuhr + 2000);
    EXPECT_EQ(f.app->reminders.armedTimers(), 3u) << "Asr's action, Asr's and Maghrib's notices";
}

// The prayer's notification offers "Stop adhan" for as long as the adhan plays, and no longer:
// however the adhan ends, the notification is withdrawn with it.
TEST(Reminders, ThePrayersNotificationIsWithdrawnWhenItsAdhanEnds)
{
    struct Case
    {
        const char *how;
        std::function<void(AppFixture &)> end;
        qint64 after; // how long after the end the notification is gone
    };
    // Looks in the menu shown last, since the entry to stop the adhan has to be there while it
    // plays. FAIL returns only from this lambda, and for that the lambda must return void.
    const auto trayCommand = [](AppFixture &f, const QString &id) {
        for (const TrayCommand &c : f.host.trayMenus.back().menu.commands)
            if (c.id == id && c.invoke)
                return c.invoke();
        FAIL() << "no " << id.toStdString() << " in the tray menu";
    };
    // The breaking recording is the one case with a delay: the chime takes its place, and the
    // notification may stay until that is over, within 2500 ms.
    const Case cases[] = {
        {"the recording plays to its end", [](AppFixture &f) { f.host.audioEnded(); }, 0},
        {"Stop adhan in the notification", [](AppFixture &f) { f.host.notifications.back().actions[0].invoke(); }, 0},
        {"Stop adhan in the tray menu", [&](AppFixture &f) { trayCommand(f, "stopAdhan"); }, 0},
        {"muted for an hour (tray or status card)", [](AppFixture &f) { f.app->mute.muteForHour(); }, 0},
        {"the player's own button", [](AppFixture &f) { f.app->player.playButton(); }, 0},
        {"the recording breaks: the chime, then the end", [](AppFixture &f) { f.host.audioError(); }, 2500},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        // The dua is off so that the end of the recording is the end of the playback. Starting one
        // minute ahead is too late for the notice, so the only notification is the prayer's.
        AppFixture f(dhuhr - minute, {{"eula", true}, {"dua", false}});
        f.host.advanceTo(dhuhr + 3000);
        ASSERT_EQ(f.host.notifications.size(), 1u);
        ASSERT_TRUE(f.app->player.playing());
        const auto &n = f.host.notifications[0];
        ASSERT_TRUE(n.options.lasting);
        EXPECT_FALSE(n.withdrawnAt) << "withdrawn while the adhan plays";
        const qint64 ended = f.host.now();
        c.end(f);
        f.host.advance(c.after + 100);
        EXPECT_FALSE(f.app->player.playing());
        ASSERT_TRUE(f.host.notifications[0].withdrawnAt);
        // An upper bound and not an exact moment, because the chime may be over before its
        // allowance.
        EXPECT_LE(*f.host.notifications[0].withdrawnAt, ended + c.after);
        const QStringList events = f.host.eventNames();
        // Some of these endings reach the player by more than one way, yet the notification may be
        // withdrawn only once.
        EXPECT_EQ(events.count("withdraw:Noorvale — Dhuhr"), 1);
    }
}
