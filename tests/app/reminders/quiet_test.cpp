// SPDX-License-Identifier: GPL-3.0-or-later
#include "appfixture.h"

#include <gtest/gtest.h>

using namespace noorvale;
using namespace noorvale::test;

namespace {
// Both prayers are given as instants in Houston's zone, so the tests do not depend on the zone of
// the machine that runs them.
const qint64 asr = at(chicago, 2025, 6, 21, 16, 58);
const qint64 maghrib = at(chicago, 2025, 6, 21, 20, 25);
constexpr qint64 minute = 60'000;

} // namespace

// What sounds at Asr while the desktop asks for quiet or a microphone records, what the status
// card says, and that the desktop is asked only when its answer would change something.
TEST(QuietAdhan, AtThePrayersInstant)
{
    // One moment at Asr: the record and the desktop's state go in; the recordings, the chimes, the
    // questions put to the desktop in order, and the status text come out.
    struct Case
    {
        const char *name;
        QJsonObject members;
        bool dnd, microphone;
        QStringList plays;
        std::size_t tones;
        QStringList asked;
        const char *status;
    };
    const QStringList adhan{"audio/yahya.mp3"};
    const QStringList none;
    const QStringList dnd{"ask:dnd"}, mic{"ask:mic"}, both{"ask:dnd", "ask:mic"};
    const auto chimeAtAsr = QJsonObject{{"asr", "chime"}};
    // A question is expected only where its answer matters: not with the options unset or unknown,
    // not for a chime that would stay a chime, not while muted. With both options set and
    // do-not-disturb off, the microphone is asked next, and its answer gives a chime although
    // quietAlert says "none".
    const Case cases[] = {
        {"an older record, quiet on: not followed, not even asked", acceptedRecord({}), true, true, adhan, 0, none, ""},
        {"do-not-disturb followed, off", acceptedRecord({{"quietAlert", "chime"}}), false, false, adhan, 0, dnd, ""},
        {"do-not-disturb on: the chime", acceptedRecord({{"quietAlert", "chime"}}), true, false, none, 1, dnd,
         "Asr at 4:58 PM: chime only, do not disturb was on"},
        {"do-not-disturb on: silence", acceptedRecord({{"quietAlert", "none"}}), true, false, none, 0, dnd,
         "Asr at 4:58 PM: silent, do not disturb was on"},
        {"silence also takes a chime alert", acceptedRecord({{"quietAlert", "none"}, {"alert", chimeAtAsr}}), true, false,
         none, 0, dnd, "Asr at 4:58 PM: silent, do not disturb was on"},
        {"a chime alert stays a chime without asking", acceptedRecord({{"quietAlert", "chime"}, {"alert", chimeAtAsr}}), true,
         false, none, 1, none, ""},
        {"an unknown choice is not followed", acceptedRecord({{"quietAlert", "loud"}}), true, false, adhan, 0, none, ""},
        {"a microphone in use: the chime", acceptedRecord({{"micChime", true}}), false, true, none, 1, mic,
         "Asr at 4:58 PM: chime only, a microphone was in use"},
        {"no microphone in use", acceptedRecord({{"micChime", true}}), false, false, adhan, 0, mic, ""},
        {"both asked, do-not-disturb first", acceptedRecord({{"quietAlert", "none"}, {"micChime", true}}), false, true, none,
         1, both, "Asr at 4:58 PM: chime only, a microphone was in use"},
        {"muted for an hour: nothing to ask", acceptedRecord({{"quietAlert", "chime"}, {"muteUntil", double(asr + 3 * minute)}}),
         true, true, none, 0, none, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AppFixture f(asr - 10 * minute, c.members);
        // Set after the app has started and before the prayer, so the result depends on what the
        // desktop answers at Asr, not at startup.
        f.host.dnd = c.dnd;
        f.host.microphone = c.microphone;
        f.host.advanceTo(asr + minute);
        EXPECT_EQ(f.host.audio.plays, c.plays);
        EXPECT_EQ(f.host.toneCalls.size(), c.tones);
        QStringList asked;
        for (const auto &[when, what] : f.host.events)
            if (what.startsWith("ask:")) {
                asked << what;
                EXPECT_EQ(when, asr) << "asked at the prayer's instant";
            }
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(f.app->reminders.stQuiet(), c.status);
        // The notification goes to the notification centre all the same; a quiet one offers no
        // adhan to stop.
        ASSERT_FALSE(f.host.notifications.empty());
        // The start ten minutes ahead leaves room for the notice at 16:53, so the prayer's own
        // notification is the last one, not the first.
        const auto &prayer = f.host.notifications.back();
        EXPECT_EQ(prayer.title, "Noorvale — Asr");
        EXPECT_EQ(prayer.at, asr);
        EXPECT_EQ(prayer.actions.size(), c.plays.isEmpty() ? 0u : 1u);
    }
}

// The status text is a memory of the last prayer, not of the desktop's present state: it stays
// after Asr and is cleared when Maghrib sounds normally.
TEST(QuietAdhan, TheReasonLastsUntilTheNextPrayerSounds)
{
    AppFixture f(asr - 10 * minute, acceptedRecord({{"quietAlert", "chime"}}));
    f.host.dnd = true;
    f.host.advanceTo(asr + minute);
    EXPECT_FALSE(f.app->reminders.stQuiet().isEmpty());
    f.host.dnd = false;
    f.host.advanceTo(maghrib + minute);
    // The list covers the whole run, so a single entry also proves that Asr played no recording.
    EXPECT_EQ(f.host.audio.plays, QStringList{"audio/yahya.mp3"}) << "Maghrib's adhan, do-not-disturb over";
    EXPECT_EQ(f.app->reminders.stQuiet(), "");
}
