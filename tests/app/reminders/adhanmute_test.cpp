// SPDX-License-Identifier: GPL-3.0-or-later
#include "appfixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace noorvale;
using namespace noorvale::test;

namespace {
// Houston, ISNA (the defaults), June 2025.
const qint64 fajr22 = houston(22, 5, 4);
// The Fajr on either side of the evening prayers: a mute set in the afternoon runs to the one on
// the 22nd, one set after midnight to this one.
const qint64 fajr21 = houston(21, 5, 4);
const qint64 dhuhr = houston(21, 13, 24);
const qint64 asr = houston(21, 16, 58);
const qint64 maghrib = houston(21, 20, 25);
const qint64 isha = houston(21, 21, 43);

// The instants at which an adhan started.
std::vector<qint64> adhans(const FakeHost &h)
{
    // Any event whose name starts with "play:" counts, whatever recording it names, so the result
    // holds one instant per playback started, in the order the host logged them.
    std::vector<qint64> out;
    for (const auto &[when, what] : h.events)
        if (what.startsWith(QLatin1String("play:")))
            out.push_back(when);
    return out;
}

// The instants of the prayer-time notifications ("Noorvale — Asr"), which a mute never silences.
std::vector<qint64> prayerNotifications(const FakeHost &h)
{
    // The advance notices are told apart by the " in " of titles such as "Noorvale — Dhuhr in 5
    // minutes", so this works only while the app runs in English.
    std::vector<qint64> out;
    for (const auto &n : h.notifications)
        if (!n.title.contains(QLatin1String(" in ")))
            out.push_back(n.at);
    return out;
}
} // namespace

// Each case acts on an app that has already started, runs the clock past the last prayer of
// interest and compares two lists: the adhans that sounded and the prayer notifications that came.
TEST(AdhanMute, OnlyTheAdhanInsideTheMuteIsSilentAndEveryNotificationStillComes)
{
    struct Case
    {
        const char *name;
        qint64 start;
        std::function<void(AdhanMute &)> act;
        // One millisecond past the last prayer listed, so that its timer has run.
        qint64 until;
        std::vector<qint64> sounding, notified;
    };
    // The first case starts at 12:54:30, so its mute ends at 13:54:30: Dhuhr at 13:24 falls
    // inside, Asr at 16:58 outside. In the Fajr cases the mute ends at the prayer's own instant
    // and that adhan must sound, so the end does not belong to the mute.
    const Case cases[] = {
        {"for an hour: Dhuhr silent, Asr after the hour sounds", dhuhr - 30 * 60'000 + 30'000,
         [](AdhanMute &m) { m.muteForHour(); }, asr + 1, {asr}, {dhuhr, asr}},
        {"until tomorrow's Fajr: the evening silent, that Fajr sounds", asr - 60'000,
         [](AdhanMute &m) { m.muteUntilFajr(); }, fajr22 + 1, {fajr22}, {asr, maghrib, isha, fajr22}},
        {"after midnight, until Fajr is today's Fajr, which sounds", houston(21, 2, 0),
         [](AdhanMute &m) { m.muteUntilFajr(); }, dhuhr + 1, {fajr21, dhuhr}, {fajr21, dhuhr}},
        {"resumed at once: nothing silent", dhuhr - 30 * 60'000,
         [](AdhanMute &m) { m.muteForHour(); m.resume(); }, asr + 1, {dhuhr, asr}, {dhuhr, asr}},
        {"not muted", dhuhr - 30 * 60'000, [](AdhanMute &) {}, asr + 1, {dhuhr, asr}, {dhuhr, asr}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AppFixture f(c.start);
        c.act(f.app->mute);
        f.host.advanceTo(c.until);
        EXPECT_EQ(adhans(f.host), c.sounding);
        EXPECT_EQ(prayerNotifications(f.host), c.notified);
        EXPECT_FALSE(f.app->mute.muted());
    }
}

TEST(AdhanMute, TheStatusSaysUntilWhenAndTheMuteEndsByItself)
{
    AppFixture f(dhuhr - 30 * 60'000 + 30'000); // 12:54:30
    EXPECT_FALSE(f.app->mute.muted());
    EXPECT_EQ(f.app->mute.mutedUntil(), "");
    EXPECT_EQ(f.app->mute.muteFajrLabel(), "Mute the adhan until tomorrow's Fajr");

    // From 12:54:30 the mute runs to 13:54:30; the text shows only hours and minutes, while the
    // record keeps the exact millisecond.
    f.app->mute.muteForHour();
    EXPECT_TRUE(f.app->mute.muted());
    EXPECT_EQ(f.app->mute.mutedUntil(), "Adhan muted until 1:54 PM");
    EXPECT_EQ(f.stored().value("muteUntil").toDouble(), double(dhuhr + 30 * 60'000 + 30'000));

    int changes = 0;
    // Connected after muteForHour, so the count leaves out what that call itself signals. Dhuhr
    // lies on the way to the end, hence the check for at least one signal and not for exactly one.
    QObject::connect(&f.app->mute, &AdhanMute::changed, [&] { ++changes; });
    f.host.advanceTo(dhuhr + 30 * 60'000 + 29'999);
    EXPECT_TRUE(f.app->mute.muted());
    f.host.advance(1); // 13:54:30: no compute falls here, only the mute's own end
    EXPECT_FALSE(f.app->mute.muted());
    EXPECT_EQ(f.app->mute.mutedUntil(), "");
    EXPECT_GE(changes, 1);
}

TEST(AdhanMute, MutingStopsAnAdhanThatPlays)
{
    AppFixture f(dhuhr - 60'000);
    f.host.advanceTo(dhuhr + 10'000);
    ASSERT_TRUE(f.app->player.playing());
    f.app->mute.muteForHour();
    EXPECT_FALSE(f.app->player.playing());
    // Exactly one pause: muting must stop the playback without sending the host a second request.
    EXPECT_EQ(f.host.eventNames().filter("pause").size(), 1);
}

TEST(AdhanMute, TheFajrChoiceSaysTodayOrTomorrowAndFollowsTheLanguage)
{
    struct Case
    {
        qint64 start;
        const char *lang;
        const char *label;
    };
    // Fajr is at 5:04 on the 21st. At 2:00 it is still ahead and needs no "tomorrow"; at noon and
    // at 23:59 the next one belongs to the following date.
    const Case cases[] = {
        {houston(21, 2, 0), "en", "Mute the adhan until Fajr"},
        {houston(21, 12, 0), "en", "Mute the adhan until tomorrow's Fajr"},
        {houston(21, 23, 59), "en", "Mute the adhan until tomorrow's Fajr"},
        {houston(21, 2, 0), "ar", "كتم الأذان حتى الفجر"},
        {houston(21, 12, 0), "fr", "Couper l’adhan jusqu’au Fajr de demain"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.start);
        AppFixture f(c.start, {{"eula", true}, {"lang", c.lang}});
        EXPECT_EQ(f.app->mute.muteFajrLabel(), QString::fromUtf8(c.label));
    }
    // After midnight the same run's choice becomes "until Fajr" with the new day's compute.
    AppFixture f(houston(21, 23, 58));
    f.host.advanceTo(houston(22, 0, 1, 1));
    EXPECT_EQ(f.app->mute.muteFajrLabel(), "Mute the adhan until Fajr");
}

TEST(AdhanMute, AMuteSurvivesARestartAndAPastOneIsOver)
{
    AppFixture first(dhuhr - 30 * 60'000);
    first.app->mute.muteForHour();
    // Copied straight after muting at 12:54, so the mute must already be in the record. It ends at
    // 13:54: the program started at 13:14 is still inside it, the one started at 14:04 is not.
    const QJsonObject record = first.stored();

    AppFixture again(dhuhr - 10 * 60'000, record); // a new program on the same record
    EXPECT_TRUE(again.app->mute.muted());
    EXPECT_EQ(again.app->mute.mutedUntil(), "Adhan muted until 1:54 PM");
    again.host.advanceTo(asr + 1);
    EXPECT_EQ(adhans(again.host), std::vector<qint64>{asr});

    AppFixture later(dhuhr + 40 * 60'000, record); // started after the end
    EXPECT_FALSE(later.app->mute.muted());
    later.host.advanceTo(asr + 1);
    EXPECT_EQ(adhans(later.host), std::vector<qint64>{asr});
}

TEST(AdhanMute, StoredValuesItCannotUseDoNotMute)
{
    const qint64 start = dhuhr - 30 * 60'000;
    struct Case
    {
        const char *name;
        QJsonValue muteUntil;
        bool muted;
    };
    // Only a whole number in the future and within reach of a real mute counts. The end must be
    // later than now, so "now" itself is over. 1e300 does not fit a 64-bit integer, and converting
    // it unchecked would be undefined in C++.
    const Case cases[] = {
        {"an hour ahead", double(start + 3'600'000), true},
        {"past", double(start - 1), false},
        {"now", double(start), false},
        {"a number as text", QString::number(start + 3'600'000), false},
        {"not whole", double(start + 3'600'000) + 0.5, false},
        {"negative", -1.0, false},
        {"huge", 1e300, false},
        {"a flag", true, false},
        {"an object", QJsonObject{{"until", double(start + 3'600'000)}}, false},
        {"three days ahead, more than any mute", double(start + 3 * 86'400'000LL), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AppFixture f(start, {{"eula", true}, {"muteUntil", c.muteUntil}});
        EXPECT_EQ(f.app->mute.muted(), c.muted);
        // The one valid value ends half an hour after Dhuhr, so this single prayer tells a mute
        // that holds from a value that was ignored.
        f.host.advanceTo(dhuhr + 1);
        EXPECT_EQ(adhans(f.host).size(), c.muted ? 0u : 1u);
        EXPECT_EQ(prayerNotifications(f.host).size(), 1u);
    }
}
