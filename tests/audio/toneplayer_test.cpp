// SPDX-License-Identifier: GPL-3.0-or-later
#include "audiotest.h"
#include "dsp.h"
#include "host/toneplayer.h"

#include <gtest/gtest.h>

#include <limits>

using namespace noorvale;
using namespace noorvale::test;

namespace {

constexpr int RATE = 48000;
constexpr double WINDOW = 0.02;

// Times (s) where the amplitude of hz in the recording rises through threshold.
std::vector<double> onsets(const std::vector<float> &x, double hz, double threshold)
{
    std::vector<double> at;
    bool above = false;
    const double end = static_cast<double>(x.size()) / RATE;
    for (double t = WINDOW / 2; t + WINDOW / 2 < end; t += 0.005) {
        const bool now = amplitudeAround(x, RATE, hz, t, WINDOW) > threshold;
        if (now && !above)
            at.push_back(t);
        above = now;
    }
    return at;
}

class TonePlayerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!pulseFailure().isEmpty())
            GTEST_SKIP() << "no audio stack on this machine: " << pulseFailure().toStdString();
    }

    // Plays through the null sink while recording its monitor; the recording.
    std::vector<float> record(const std::function<void()> &play)
    {
        MonitorRecorder recorder(RATE);
        if (!recorder.start()) {
            ADD_FAILURE() << "could not record the null sink's monitor";
            return {};
        }
        play();
        EXPECT_TRUE(waitUntil([] { return pulse().sinkInputsOfThisProcess() > 0; }, 20000))
            << "no playback stream appeared on the sink";
        // The stream is closed once everything has sounded.
        EXPECT_TRUE(waitUntil([] { return pulse().sinkInputsOfThisProcess() == 0; }, 30000))
            << "the playback stream stayed open";
        spin(300);
        return recorder.stop();
    }
};

} // namespace

TEST_F(TonePlayerTest, ChimeSoundsOnTheSinkWithItsThreeTonesAndItsTail)
{
    TonePlayer player;
    const std::vector<float> x = record([&] { player.play(chimeTones(100)); });
    ASSERT_GT(x.size(), static_cast<std::size_t>(RATE));

    const double hz[] = {659.25, 783.99, 987.77};
    std::vector<double> first;
    for (const double f : hz) {
        const std::vector<double> at = onsets(x, f, 0.1);
        ASSERT_EQ(at.size(), 1u) << f << " Hz: the tone should rise once";
        first.push_back(at.front());
    }
    EXPECT_NEAR(first[1] - first[0], 0.18, 0.03);
    EXPECT_NEAR(first[2] - first[1], 0.18, 0.03);
    // Near the peak (0.25) after its attack, and still sounding half a second on: the tail was
    // not cut when the stream went idle.
    EXPECT_NEAR(amplitudeAround(x, RATE, hz[0], first[0] + 0.03, 0.01), 0.25, 0.05);
    EXPECT_GT(amplitudeAround(x, RATE, hz[2], first[2] + 0.5, WINDOW), 0.002);
}

TEST_F(TonePlayerTest, TapIsHeardWhole)
{
    TonePlayer player;
    const std::vector<float> x = record([&] { player.play(tapTones()); });
    const std::vector<double> at = onsets(x, 880, 0.05);
    ASSERT_EQ(at.size(), 1u);
    double loudest = 0;
    for (double t = at.front() - 0.02; t < at.front() + 0.04; t += 0.001)
        loudest = std::max(loudest, amplitudeAround(x, RATE, 880, t, 0.005));
    EXPECT_NEAR(loudest, 0.16, 0.04);
}

TEST_F(TonePlayerTest, ASoundWhileAChimeSoundsIsMixedIn)
{
    TonePlayer player;
    const std::vector<float> x = record([&] {
        player.play(chimeTones(100));
        spin(400);
        player.play(tapTones());
    });
    const std::vector<double> chime = onsets(x, 659.25, 0.1);
    const std::vector<double> tap = onsets(x, 880, 0.05);
    ASSERT_EQ(chime.size(), 1u);
    ASSERT_EQ(tap.size(), 1u) << "the tap was not heard";
    // Mixed in: the tap sounds during the chime, not queued behind it ...
    EXPECT_GT(tap.front(), chime.front() - 0.05);
    EXPECT_LT(tap.front(), chime.front() + 1.31);
    // ... and the chime was not cut short for it: its last tone rises and fades as usual.
    const std::vector<double> last = onsets(x, 987.77, 0.1);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_NEAR(last.front() - chime.front(), 0.36, 0.03);
    EXPECT_GT(amplitudeAround(x, RATE, 987.77, last.front() + 0.5, WINDOW), 0.002);
}

TEST_F(TonePlayerTest, BadTonesAreIgnoredAndTheOutputStillWorks)
{
    TonePlayer player;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    player.play({});
    player.play({{nan, 0, 1, {}}, {440, 2, 1, {}}});
    spin(200);
    EXPECT_EQ(pulse().sinkInputsOfThisProcess(), 0) << "nothing to play opened a stream";
    const std::vector<float> x = record([&] { player.play(tapTones()); });
    EXPECT_EQ(onsets(x, 880, 0.05).size(), 1u);
}
