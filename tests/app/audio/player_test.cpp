// SPDX-License-Identifier: GPL-3.0-or-later
#include "appfixture.h"

#include <gtest/gtest.h>

using namespace noorvale;
using namespace noorvale::test;

namespace {
// Runs the adhan player inside the whole application on a fake host. A test starts a playback,
// moves the clock with host.advance() and reports the end of a recording itself with audioEnded(),
// then compares the player's state with what the host recorded: sources played, volume, tones, and
// the stored record. How long a recording ran before its end was reported decides whether it
// counts as finished or broken, so the order of advance() and audioEnded() matters.
struct PlayerFixture : AppFixture
{
    // The given record replaces the default one instead of being merged with it, so a test with
    // its own settings has to repeat "eula".
    explicit PlayerFixture(QJsonObject stored = {{"eula", true}})
        : AppFixture(at("America/Chicago", 2025, 6, 21, 12, 0), stored)
    {}
    AdhanPlayer &player() { return app->player; }
};
} // namespace

TEST(Player, AnAdhanThatEndsWithoutTheDuaStops)
{
    PlayerFixture f({{"eula", true}, {"dua", false}});
    f.player().playAthan("mustafa", true);
    EXPECT_TRUE(f.player().playing());
    EXPECT_EQ(f.player().nowPlaying(), "Adhan — Voice 2");
    EXPECT_EQ(f.host.audio.source, "audio/mustafa.mp3");
    // The record holds no volume, so the default of 70 reaches the element as 0.7.
    EXPECT_DOUBLE_EQ(f.host.audio.volume, 0.7);
    f.host.advance(7200);
    // The counter shows whole seconds, cut and not rounded: 7200 ms is 0:07.
    EXPECT_EQ(f.player().elapsed(), "0:07");
    f.host.audioEnded();
    EXPECT_FALSE(f.player().playing());
    EXPECT_EQ(f.player().elapsed(), "0:00");
    EXPECT_EQ(f.host.audio.plays, QStringList{"audio/mustafa.mp3"});
}

TEST(Player, TheDuaPhaseAndAMissingDuaStopQuietly)
{
    // No "dua" member is stored, and the dua is still attempted below: it is on by default.
    PlayerFixture f;
    f.player().playAthan("yahya", true);
    // Long enough for the end to count as a finished adhan; an end right after the start would
    // take the failure path with its chime.
    f.host.advance(65'000);
    f.host.audio.missing = QStringList{"audio/dua.mp3"};
    f.host.audioEnded();
    EXPECT_EQ(f.host.audio.plays, QStringList({"audio/yahya.mp3", "audio/dua.mp3"}));
    EXPECT_FALSE(f.player().playing());
    EXPECT_TRUE(f.host.toneCalls.empty()) << "no chime";
    EXPECT_FALSE(f.app->toast.shown()) << "no toast";

    // A dua that plays runs on with the same counter and ends the playback when it ends.
    f.host.audio.missing.clear();
    f.player().playAthan("yahya", true);
    f.host.advance(2000);
    f.host.audioEnded();
    EXPECT_TRUE(f.player().playing());
    f.host.advance(1500);
    // 2000 ms of adhan and 1500 ms of dua make 3500 ms, so 0:03. A counter restarted for the dua
    // would show 0:01.
    EXPECT_EQ(f.player().elapsed(), "0:03");
    f.host.audioEnded();
    EXPECT_FALSE(f.player().playing());

    // A preview is never followed by the dua.
    f.player().playButton();
    f.host.advance(60'000);
    f.host.audioEnded();
    // Had a dua been started, it would be the last entry instead of the preview itself.
    EXPECT_EQ(f.host.audio.plays.last(), "audio/yahya.mp3");
    EXPECT_FALSE(f.player().playing());
}

TEST(Player, ARefusedStartToastsChimesAndStopsAfter2500ms)
{
    PlayerFixture f;
    f.host.audio.refused = QStringList{"audio/yahya.mp3"};
    f.host.audio.refuseReason = "NotAllowedError";
    f.player().playAthan("yahya", true);
    EXPECT_EQ(f.app->toast.text(), "Couldn't play Adhan — Voice 1 (NotAllowedError) — playing a chime instead");
    EXPECT_EQ(f.host.toneCalls.size(), 1u);
    // The two steps pin the limit exactly: still playing at 2499 ms, stopped at 2500 ms.
    f.host.advance(2499);
    EXPECT_TRUE(f.player().playing());
    f.host.advance(1);
    EXPECT_FALSE(f.player().playing());

    // With no reason from the host, the toast has to fill the brackets with its own words.
    f.host.audio.refuseReason.clear();
    f.player().playAthan("yahya", false);
    EXPECT_EQ(f.app->toast.text(), "Couldn't play Adhan — Voice 1 (unknown error) — playing a chime instead");
}

TEST(Player, AMissingRecordingGivesOneToastAndOneChime)
{
    PlayerFixture f;
    f.host.audio.missing = QStringList{"audio/awaab.mp3"};
    f.player().playAthan("awaab", true);
    EXPECT_EQ(f.app->toast.text(), "Adhan — Voice 4 audio unavailable — playing a notification chime instead");
    EXPECT_EQ(f.host.toneCalls.size(), 1u);
    f.host.advance(2500);
    EXPECT_FALSE(f.player().playing());
}

TEST(Player, TheBeepChimesForAMomentAndNeverTouchesTheElement)
{
    // The dua is switched on explicitly, so its absence at the end comes from the beep and not
    // from the setting.
    PlayerFixture f({{"eula", true}, {"dua", true}});
    f.player().playAthan("beep", true);
    EXPECT_EQ(f.player().nowPlaying(), "Beep");
    EXPECT_TRUE(f.player().playing());
    EXPECT_EQ(f.host.toneCalls.size(), 1u);
    EXPECT_TRUE(f.host.audio.plays.isEmpty());
    EXPECT_EQ(f.host.audio.source, "");
    f.host.advance(1799);
    EXPECT_TRUE(f.player().playing());
    f.host.advance(1);
    EXPECT_FALSE(f.player().playing());
    EXPECT_TRUE(f.host.audio.plays.isEmpty()) << "no dua after the beep";
}

TEST(Player, AnUnknownVoicePlaysVoiceOne)
{
    PlayerFixture f;
    f.player().playAthan("../../etc/passwd", true);
    EXPECT_EQ(f.player().nowPlaying(), "Adhan — Voice 1");
    // The voice's id shows up in the source path, so the fallback has to replace the id itself and
    // not just the title shown.
    EXPECT_EQ(f.host.audio.source, "audio/yahya.mp3");
}

TEST(Player, VolumeZeroIsSilentButThePlayerStillRuns)
{
    PlayerFixture f({{"eula", true}, {"volume", 0}});
    f.player().playAthan("beep", false);
    // The chime has to be skipped, not played at volume 0: chimeTones(0) still ends each tone at a
    // gain of 0.0001.
    EXPECT_TRUE(f.host.toneCalls.empty()) << "no chime at all";
    EXPECT_TRUE(f.player().playing());
    f.player().playAthan("yusuf", false);
    EXPECT_EQ(f.host.audio.volume, 0);
}

TEST(Player, AHandEditedVolumeBeyondTheRangeCountsAsMissing)
{
    // An out-of-range number is dropped for the default of 70, not clamped to 100. Zero, in
    // contrast, is a valid setting.
    PlayerFixture f({{"eula", true}, {"volume", 500}});
    f.player().playAthan("yahya", false);
    EXPECT_DOUBLE_EQ(f.host.audio.volume, 0.7);
    f.player().chime();
    // gain[1] is the peak of the first tone's attack, a quarter of the volume: 0.7 * 0.25 = 0.175.
    EXPECT_DOUBLE_EQ(f.host.toneCalls.back()[0].gain[1].value, 0.7 * 0.25);
    EXPECT_EQ(f.player().volume(), 70);
    // Whoever calls the chime with such a number still cannot overdrive the output.
    EXPECT_DOUBLE_EQ(chimeTones(500)[0].gain[1].value, 0.25);
}

TEST(Player, TheSliderAppliesAtOnceAndSavesEveryStep)
{
    PlayerFixture f;
    f.player().playAthan("yahya", false);
    // Counted from here, so that writes made during the start or by playAthan() do not matter.
    const int writes = f.host.writes;
    for (int v : {60, 45, 30}) {
        f.player().setVolume(v);
        EXPECT_DOUBLE_EQ(f.host.audio.volume, v / 100.0);
        EXPECT_EQ(f.stored().value("volume"), v);
    }
    // One write for each of the three steps: none is merged with the next or delayed.
    EXPECT_EQ(f.host.writes, writes + 3);
    EXPECT_TRUE(f.player().playing());
    f.player().chime();
    EXPECT_DOUBLE_EQ(f.host.toneCalls.back()[0].gain[1].value, 0.3 * 0.25);
}

TEST(Player, ThePlayButtonStopsAndShowsZero)
{
    PlayerFixture f;
    f.player().playButton(); // a preview of the default voice
    EXPECT_EQ(f.host.audio.plays, QStringList{"audio/yahya.mp3"});
    f.host.advance(4000);
    EXPECT_EQ(f.player().elapsed(), "0:04");
    f.player().playButton();
    EXPECT_FALSE(f.player().playing());
    EXPECT_EQ(f.player().elapsed(), "0:00");
    EXPECT_TRUE(f.host.audio.paused);
    // The rewind is the last thing done to the element, so a later play begins at the start.
    EXPECT_EQ(f.host.events.back().second, "rewind");
    // Time goes on after the stop to catch a counter that was left running.
    f.host.advance(5000);
    EXPECT_EQ(f.player().elapsed(), "0:00") << "the counter stopped";
}

TEST(Player, AChipChangesTheVoiceButPlaysNothing)
{
    PlayerFixture f;
    f.player().selectReciter("yusuf");
    EXPECT_EQ(f.player().nowPlaying(), "Adhan — Voice 3");
    EXPECT_EQ(f.stored().value("reciter"), "yusuf");
    EXPECT_TRUE(f.host.audio.plays.isEmpty());
    int active = 0;
    // The right chip adds 1 and a wrong one 100, so the sum is 1 only when "yusuf" alone is
    // active; with a second active chip it would be 101.
    for (const QVariant &c : f.player().reciters())
        active += c.toMap().value("active").toBool() ? (c.toMap().value("id") == "yusuf" ? 1 : 100) : 0;
    EXPECT_EQ(active, 1);
}

TEST(Player, AUserRecordingReplacesTheBuiltInOneUntilReset)
{
    PlayerFixture f;
    f.player().useOwnRecording("mustafa", QUrl::fromLocalFile("/home/me/adhan.ogg"));
    EXPECT_EQ(f.app->toast.text(), "Adhan — Voice 2 now plays your recording");
    f.player().playAthan("mustafa", false);
    // The stored copy is named after the voice and keeps the extension of the chosen file.
    EXPECT_EQ(f.host.audio.source, "/data/recordings/mustafa.ogg");
    f.player().resetRecording("mustafa");
    f.player().playAthan("mustafa", false);
    EXPECT_EQ(f.host.audio.source, "audio/mustafa.mp3");
    f.player().useOwnRecording("mustafa", QUrl::fromLocalFile("/home/me/virus.exe"));
    EXPECT_EQ(f.app->toast.text(), "Couldn't use that file — choose an MP3, OGG, WAV or FLAC recording");
    f.player().useOwnRecording("beep", QUrl::fromLocalFile("/home/me/adhan.ogg"));
    // The beep has no recording to replace, so nothing may be imported for it.
    EXPECT_FALSE(f.host.userRecordings.count("beep"));
    // A usable file that cannot be stored: the reason, not a word about the file's kind.
    f.host.importError = "No space left on device";
    f.player().useOwnRecording("mustafa", QUrl::fromLocalFile("/home/me/adhan.ogg"));
    EXPECT_EQ(f.app->toast.text(), "Couldn't store the recording (No space left on device) — Adhan — Voice 2 keeps what it played");
}

TEST(Player, ARecordingThatEndsWithinASecondTakesTheBrokenRecordingPath)
{
    PlayerFixture f;
    f.player().playAthan("yusuf", true);
    f.host.advance(400);
    f.host.audioEnded(); // what a lying WAV header does: the end at once, and no error
    EXPECT_EQ(f.app->toast.text(), "Adhan — Voice 3 audio unavailable — playing a notification chime instead");
    EXPECT_EQ(f.host.toneCalls.size(), 1u);
    EXPECT_EQ(f.host.audio.plays, QStringList{"audio/yusuf.mp3"}) << "no dua after a broken adhan";
    EXPECT_TRUE(f.player().playing());
    f.host.advance(AdhanPlayer::failureResetMs);
    EXPECT_FALSE(f.player().playing());

    // A second later it is an adhan that ended: no chime, and the dua follows.
    f.player().playAthan("yusuf", true);
    // Exactly shortestPlayMs already counts as a full adhan: the limit itself belongs to the good
    // side.
    f.host.advance(AdhanPlayer::shortestPlayMs);
    f.host.audioEnded();
    // Still the one chime from the broken playback above.
    EXPECT_EQ(f.host.toneCalls.size(), 1u);
    EXPECT_EQ(f.host.audio.plays.last(), "audio/dua.mp3");
}
