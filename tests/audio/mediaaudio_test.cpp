// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/audio/adhanplayer.h"
#include "audiotest.h"
#include "dsp.h"
#include "host/mediaaudio.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaPlayer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using namespace noorvale;
using namespace noorvale::test;

namespace {

// Records what the player reports.
struct Observer
{
    int ended = 0;
    int errors = 0;
    std::vector<PlayOutcome> outcomes;

    // The handlers keep a pointer to this observer, so it must stay where it is while the audio
    // can still report.
    void attach(MediaAudio &audio)
    {
        audio.setHandlers([this] { ++ended; }, [this] { ++errors; });
    }
    // Every answer is appended, so the size of outcomes is the number of play requests answered so
    // far.
    std::function<void(const PlayOutcome &)> done()
    {
        return [this](const PlayOutcome &o) { outcomes.push_back(o); };
    }
};

// The player's state, for failure messages.
std::string describe(const QMediaPlayer &player, const Observer &seen)
{
    std::string text = "state " + std::to_string(player.playbackState()) + ", status " +
                       std::to_string(player.mediaStatus()) + ", position " + std::to_string(player.position()) +
                       ", ended " + std::to_string(seen.ended) + ", errors " + std::to_string(seen.errors);
    for (const PlayOutcome &o : seen.outcomes)
        text += ", outcome " + std::to_string(o.started) + " " + o.reason.toStdString();
    return text;
}

class MediaAudioTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The first test to get here starts the server. This must come before any MediaAudio is
        // built, because Qt Multimedia binds to the server that PULSE_SERVER names on first use.
        if (!pulseFailure().isEmpty())
            GTEST_SKIP() << "no audio stack on this machine: " << pulseFailure().toStdString();
        ASSERT_TRUE(QFile::exists(assetDir() + TEST_MP3)) << "the build did not generate the test MP3";
    }

    // The element's own player, to watch its state from outside.
    static QMediaPlayer *playerOf(MediaAudio &audio)
    {
        // Relies on MediaAudio having its QMediaPlayer as a QObject child; gives null otherwise.
        return audio.findChild<QMediaPlayer *>();
    }

    // Plays to the end and checks the whole path: started, a stream on the sink, ended once.
    static void playsToTheEnd(MediaAudio &audio, Observer &seen)
    {
        // The counts checked below are totals, so seen must be a fresh observer already attached
        // to audio, with the source set.
        audio.play(seen.done());
        EXPECT_TRUE(seen.outcomes.empty()) << "done must be called later, not inside play";
        ASSERT_TRUE(waitUntil([&] { return !seen.outcomes.empty(); }, 20000));
        EXPECT_TRUE(seen.outcomes.front().started) << seen.outcomes.front().reason.toStdString();
        // Asks the server itself, which shows that sound reaches the sink and not just that the
        // player claims to be playing.
        EXPECT_TRUE(waitUntil([] { return pulse().sinkInputsOfThisProcess() > 0; }, 20000))
            << "no playback stream appeared on the sink";
        ASSERT_TRUE(waitUntil([&] { return seen.ended > 0; }, 30000));
        // Leaves time for a second end or a late error to arrive before the counts are checked.
        spin(500);
        EXPECT_EQ(seen.ended, 1);
        EXPECT_EQ(seen.errors, 0);
        EXPECT_EQ(seen.outcomes.size(), 1u);
    }
};

// The test file already playing, for the controls that act on a playback under way.
class MediaAudioPlaying : public MediaAudioTest
{
protected:
    void SetUp() override
    {
        MediaAudioTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so without
        // this check the playback would be set up even with no server.
        if (IsSkipped() || HasFatalFailure())
            return;
        audio.emplace(assetDir());
        seen.attach(*audio);
        audio->setSource(TEST_MP3);
        audio->play(seen.done());
        player = playerOf(*audio);
        ASSERT_NE(player, nullptr);
        // The tests of this fixture begin with one outcome already recorded, the start made here.
        ASSERT_TRUE(waitUntil([&] { return !seen.outcomes.empty(); }, 20000));
        ASSERT_TRUE(seen.outcomes.front().started) << describe(*player, seen);
    }

    // The playback reaches its end once, without an error.
    void reachesTheEndOnce()
    {
        ASSERT_TRUE(waitUntil([&] { return seen.ended > 0; }, 30000)) << describe(*player, seen);
        spin(300);
        EXPECT_EQ(seen.ended, 1);
        EXPECT_EQ(seen.errors, 0);
    }

    // Filled in SetUp and not with the fixture, because the server must be up before the audio is
    // built.
    std::optional<MediaAudio> audio;
    Observer seen;
    QMediaPlayer *player = nullptr;
};

} // namespace

// --- playing to the end, from each kind of source --------------------------------------------

struct SourceCase
{
    const char *name;
    bool resourceRoot; // asset root ":/testassets/" (compiled in) instead of the build folder
    // Empty stands for the absolute path of the test MP3, which the test puts together from
    // assetDir().
    QString source;
    // Failure messages then show the name of the case instead of its raw bytes.
    friend void PrintTo(const SourceCase &c, std::ostream *os) { *os << c.name; }
};

// WithParamInterface adds the parameter without a second testing::Test base, which TestWithParam
// would bring in beside MediaAudioTest.
class MediaAudioSources : public MediaAudioTest, public testing::WithParamInterface<SourceCase>
{
};

TEST_P(MediaAudioSources, PlaysToTheEndOnce)
{
    const SourceCase &c = GetParam();
    MediaAudio audio(c.resourceRoot ? QStringLiteral(":/testassets/") : assetDir());
    Observer seen;
    seen.attach(audio);
    const QString source = c.source.isEmpty() ? assetDir() + TEST_MP3 : c.source;
    audio.setSource(source);
    // source() gives back the text as it was set, not the path it was resolved to.
    EXPECT_EQ(audio.source(), source);
    playsToTheEnd(audio, seen);
}

// The absolute file and the resource path run with the build folder as asset root, so they show
// that a full path is taken as it is. The two asset paths show that a relative one is looked up
// below the root, on disk and in the resources.
INSTANTIATE_TEST_SUITE_P(Kinds, MediaAudioSources,
                         testing::Values(SourceCase{"assetPathInFolder", false, TEST_MP3},
                                         SourceCase{"absoluteFilePath", false, QString()},
                                         SourceCase{"assetPathInResources", true, TEST_MP3},
                                         SourceCase{"resourcePath", false, QStringLiteral(":/testassets/") + TEST_MP3}),
                         ByName());

TEST_F(MediaAudioTest, PlaysAgainAfterTheEnd)
{
    MediaAudio audio(assetDir());
    Observer first;
    first.attach(audio);
    audio.setSource(TEST_MP3);
    playsToTheEnd(audio, first);
    Observer second;
    // Replaces the handlers of the first observer, whose count must then stay at 1 through the
    // second playback.
    second.attach(audio);
    playsToTheEnd(audio, second);
    EXPECT_EQ(first.ended, 1) << "the replaced handler fired again";
}

// --- sources that cannot be played ------------------------------------------------------------

struct BadSourceCase
{
    const char *name;
    QString source; // "%bad" = a file of random bytes named .mp3
    friend void PrintTo(const BadSourceCase &c, std::ostream *os) { *os << c.name; }
};

class MediaAudioBadSources : public MediaAudioTest, public testing::WithParamInterface<BadSourceCase>
{
};

TEST_P(MediaAudioBadSources, RaisesTheErrorOnceAndRefusesToStart)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString source = GetParam().source;
    if (source == QStringLiteral("%bad")) {
        source = dir.filePath(QStringLiteral("broken.mp3"));
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray noise(8000, '\0');
        // Gives the same bytes on every run: 13, 151, 38 and so on. The remainder is at most 250,
        // so no byte is 0xFF, the value an MP3 frame has to begin with, and a decoder finds no
        // frame to play.
        for (qsizetype i = 0; i < noise.size(); ++i)
            noise[i] = static_cast<char>((i * 7919 + 13) % 251);
        // The file is closed when f leaves this block, so its bytes are written out before the
        // player opens it.
        f.write(noise);
    }
    // The asset root is the temporary folder, which has no "audio" folder, so the relative path of
    // the missing asset leads nowhere.
    MediaAudio audio(dir.path() + QLatin1Char('/'));
    Observer seen;
    seen.attach(audio);
    audio.setSource(source);
    audio.play(seen.done());
    // Asked twice before the failure can be known: both requests must get their own answer,
    // although the error is raised once.
    audio.play(seen.done());
    ASSERT_TRUE(waitUntil([&] { return seen.outcomes.size() == 2 && seen.errors > 0; }, 20000));
    // A third request after the failure is known is refused the same way.
    audio.play(seen.done());
    ASSERT_TRUE(waitUntil([&] { return seen.outcomes.size() == 3; }, 20000));
    spin(500);
    // Three refused requests and a single failed load: the error event belongs to the load, not to
    // the request.
    EXPECT_EQ(seen.errors, 1);
    EXPECT_EQ(seen.ended, 0);
    ASSERT_EQ(seen.outcomes.size(), 3u);
    for (const PlayOutcome &o : seen.outcomes) {
        EXPECT_FALSE(o.started);
        EXPECT_TRUE(o.reason == QStringLiteral("ResourceError") || o.reason == QStringLiteral("FormatError"))
            << o.reason.toStdString();
    }
    // Setting the same source again is a new load: one more error.
    audio.setSource(source);
    ASSERT_TRUE(waitUntil([&] { return seen.errors == 2; }, 20000));
}

INSTANTIATE_TEST_SUITE_P(Kinds, MediaAudioBadSources,
                         testing::Values(BadSourceCase{"missingFile", QStringLiteral("/nonexistent/adhan.mp3")},
                                         BadSourceCase{"missingAsset", QStringLiteral("audio/dua.mp3")},
                                         BadSourceCase{"missingResource", QStringLiteral(":/testassets/audio/dua.mp3")},
                                         BadSourceCase{"undecodableFile", QStringLiteral("%bad")}),
                         ByName());

TEST_F(MediaAudioTest, AWavWhoseHeaderLiesIsOverWithinTheShortestPlayOrAnError)
{
    // Copies the number's bytes as they lie in memory, which is the little-endian order of WAV on
    // a little-endian machine.
    const auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char *>(&v), 4); };
    const auto le16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char *>(&v), 2); };
    // 16-bit mono at 44.1 kHz, with a data chunk that says `claimed` bytes over `actual` ones.
    const auto wav = [&](quint32 claimed, int actual) {
        // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk and 8
        // for the data chunk's header make 36, plus the data. Two bytes a sample at 44100 Hz are
        // 88200 bytes a second, so 882000 bytes last ten seconds, 882 last ten milliseconds and 8
        // hold four samples.
        return "RIFF" + le32(36 + claimed) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(44100) + le32(88200)
            + le16(2) + le16(16) + "data" + le32(claimed) + QByteArray(actual, '\x10');
    };
    struct Lie { const char *name; QByteArray bytes; };
    const Lie lies[] = {
        {"ten seconds promised, ten milliseconds given", wav(882000, 882)},
        {"a few samples promised, ten seconds given", wav(8, 882000)},
    };
    for (const Lie &lie : lies) {
        SCOPED_TRACE(lie.name);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("lying.wav"));
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lie.bytes);
        f.close();

        MediaAudio audio(dir.path() + QLatin1Char('/'));
        Observer seen;
        QElapsedTimer clock;
        qint64 endedAfter = -1;
        // Set by hand instead of through attach, because the end handler must also note the time.
        audio.setHandlers([&] { ++seen.ended; endedAfter = clock.elapsed(); }, [&] { ++seen.errors; });
        audio.setSource(source);
        // Started before play, so the measured time includes loading and is never shorter than the
        // playback.
        clock.start();
        audio.play(seen.done());
        ASSERT_TRUE(waitUntil([&] { return seen.ended > 0 || seen.errors > 0; }, 20000)) << describe(*playerOf(audio), seen);
        // Either the element says it is broken, or it ends so soon that the player treats it as broken.
        if (seen.errors == 0) {
            // With no error the wait can only have finished through the end handler, so endedAfter
            // has been set.
            EXPECT_LT(endedAfter, AdhanPlayer::shortestPlayMs) << describe(*playerOf(audio), seen);
        }
    }
}

TEST_F(MediaAudioTest, NoSourceIsRefused)
{
    MediaAudio audio(assetDir());
    Observer seen;
    seen.attach(audio);
    audio.play(seen.done());
    ASSERT_TRUE(waitUntil([&] { return !seen.outcomes.empty(); }, 20000));
    EXPECT_FALSE(seen.outcomes.front().started);
    EXPECT_FALSE(seen.outcomes.front().reason.isEmpty());
    // With no source nothing was loaded, so the refusal goes to the caller of play and raises no
    // error event.
    EXPECT_EQ(seen.errors, 0);
}

// --- handlers and newer sources ---------------------------------------------------------------

TEST_F(MediaAudioTest, EventsOfAnOlderSourceDoNotReachTheNewerOne)
{
    for (const QString &broken : {QStringLiteral(":/testassets/audio/dua.mp3"), QStringLiteral("/nonexistent/a.mp3")}) {
        SCOPED_TRACE(broken.toStdString());
        MediaAudio audio(assetDir());
        Observer seen;
        seen.attach(audio);
        audio.setSource(broken); // fails at once (a resource) or soon (a file)
        audio.setSource(TEST_MP3);
        // Expects no errors at all, so a late failure of the broken source that reached the new
        // handlers would fail here.
        playsToTheEnd(audio, seen);
    }
}

TEST_F(MediaAudioTest, PendingPlayIsAnsweredWhenTheSourceChanges)
{
    MediaAudio audio(assetDir());
    Observer seen;
    seen.attach(audio);
    audio.setSource(TEST_MP3);
    audio.play(seen.done());
    // Takes away the source of a play that is still unanswered. Its caller must still hear back,
    // once and with a refusal, or it would wait forever.
    audio.setSource(QString());
    ASSERT_TRUE(waitUntil([&] { return !seen.outcomes.empty(); }, 20000));
    spin(300);
    ASSERT_EQ(seen.outcomes.size(), 1u);
    EXPECT_FALSE(seen.outcomes.front().started);
    EXPECT_EQ(seen.ended, 0);
}

TEST_F(MediaAudioTest, HandlersMayBeReplacedFromInsideAHandler)
{
    MediaAudio audio(assetDir());
    int oldErrors = 0, newErrors = 0, newEnded = 0;
    std::vector<PlayOutcome> outcomes;
    // Inside this handler setHandlers replaces the very function that is running, and the lines
    // after it still use what it captured, so the running function has to survive its own
    // replacement.
    audio.setHandlers({}, [&] {
        ++oldErrors;
        // The error handler moves on to a good recording with handlers of its own.
        audio.setHandlers([&] { ++newEnded; }, [&] { ++newErrors; });
        audio.setSource(TEST_MP3);
        audio.play([&](const PlayOutcome &o) { outcomes.push_back(o); });
    });
    // No play is requested here: loading a missing file is enough to raise the error that starts
    // the chain.
    audio.setSource(QStringLiteral("audio/dua.mp3"));
    ASSERT_TRUE(waitUntil([&] { return newEnded > 0; }, 30000));
    spin(500);
    EXPECT_EQ(oldErrors, 1);
    EXPECT_EQ(newErrors, 0);
    EXPECT_EQ(newEnded, 1);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes.front().started);
}

// --- controls while playing -------------------------------------------------------------------

// Qt 6.4 with GStreamer reports the position in jumps (it may sit still for a second, then
// leap), so these tests act a fixed time after the start instead of at a reported position.

TEST_F(MediaAudioPlaying, VolumeAndMuteWhilePlayingDoNotStopIt)
{
    spin(400);
    // Goes through values outside 0 to 1 and one that is not a number, none of which may stop the
    // playback. The last one is valid, so the volume to expect afterwards is known.
    for (const double volume : {0.2, 0.0, 1.0, -3.0, 7.0, std::numeric_limits<double>::quiet_NaN(), 0.6})
        audio->setVolume(volume);
    audio->setMuted(true);
    audio->setMuted(false);
    EXPECT_EQ(player->playbackState(), QMediaPlayer::PlayingState) << describe(*player, seen);
    // The output holds its volume as a float, which cannot represent 0.6 exactly.
    EXPECT_NEAR(player->audioOutput()->volume(), 0.6, 1e-6);
    EXPECT_FALSE(player->audioOutput()->isMuted());
    // Still playing: it reaches its end.
    ASSERT_NO_FATAL_FAILURE(reachesTheEndOnce());
    // The recording lasts 2000 ms, so this shows that it ran to its end; 100 ms are left for
    // imprecise reporting.
    EXPECT_GE(player->position(), 1900);
}

TEST_F(MediaAudioPlaying, PauseKeepsThePositionAndRewindGoesBackToTheStart)
{
    spin(500);
    audio->pause();
    EXPECT_EQ(player->playbackState(), QMediaPlayer::PausedState) << describe(*player, seen);
    // Lets a position update already under way arrive before the value is taken.
    spin(100);
    const qint64 pausedAt = player->position();
    // If the position were still 0, the rewind below would prove nothing.
    EXPECT_GT(pausedAt, 0) << describe(*player, seen);
    spin(700);
    EXPECT_EQ(player->position(), pausedAt) << describe(*player, seen);
    EXPECT_EQ(seen.ended, 0);

    audio->rewind();
    // Seeking takes effect later, so the position is waited for and not read at once.
    EXPECT_TRUE(waitUntil([&] { return player->position() == 0; }, 20000)) << describe(*player, seen);
    EXPECT_EQ(player->playbackState(), QMediaPlayer::PausedState);

    // Resumes from the start and plays to the end.
    audio->play(seen.done());
    ASSERT_NO_FATAL_FAILURE(reachesTheEndOnce());
    // The start made in SetUp and the one made here.
    ASSERT_EQ(seen.outcomes.size(), 2u);
    EXPECT_TRUE(seen.outcomes[1].started);
}

// --- without any audio device -----------------------------------------------------------------

TEST(MediaAudioNoDevice, RefusesToStartWithAReason)
{
    // A fresh process: Qt Multimedia binds to the audio server once per process.
    QTemporaryDir dir(QStringLiteral("/tmp/nv-audio-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(NO_DEVICE_CHILD), QStringLiteral("1"));
    // Names a socket that does not exist. The runtime and home folders move to the same empty
    // directory, so the client library finds neither the desktop's own server nor the user's
    // settings.
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + dir.filePath(QStringLiteral("none")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    env.insert(QStringLiteral("HOME"), dir.path());
    child.setProcessEnvironment(env);
    // Runs this same test binary; its main sees the variable and calls runWithoutDevice() instead
    // of the tests.
    child.start(QCoreApplication::applicationFilePath(), {});
    // Well above the 20 seconds the child may spend waiting for its answer.
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray out = child.readAllStandardOutput();
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit) << "the child crashed: " << child.readAllStandardError().toStdString();
    EXPECT_EQ(child.exitCode(), 0);
    // A missing device is reported to the caller of play with a reason and does not count as an
    // error of the source.
    EXPECT_TRUE(out.contains("answered=1 started=0 reason=no audio output device errors=0")) << out.toStdString();
}
