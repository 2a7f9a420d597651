// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/audio/tonesynth.h"
#include "audio/dsp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace noorvale;
using namespace noorvale::test;
using Kind = GainPoint::Kind;

namespace {

constexpr int RATE = 48000;
constexpr double CHIME_HZ[] = {659.25, 783.99, 987.77};
constexpr double CHIME_START[] = {0, 0.18, 0.36};

double peakIn(const std::vector<float> &x, double from, double to, int rate = RATE)
{
    double peak = 0;
    for (std::size_t i = sampleAt(from, rate); i < std::min(sampleAt(to, rate), x.size()); ++i)
        peak = std::max(peak, static_cast<double>(std::abs(x[i])));
    return peak;
}

// Frequency from the zero crossings in [from, to), each crossing placed by linear
// interpolation between the two samples around it.
double crossingFrequency(const std::vector<float> &x, double from, double to, int rate = RATE)
{
    double first = -1, last = -1;
    int crossings = 0;
    for (std::size_t i = sampleAt(from, rate) + 1; i < std::min(sampleAt(to, rate), x.size()); ++i) {
        const double a = x[i - 1], b = x[i];
        if ((a < 0 && b >= 0) || (a >= 0 && b < 0)) {
            const double at = (static_cast<double>(i) - 1 + a / (a - b)) / rate;
            if (crossings == 0)
                first = at;
            last = at;
            ++crossings;
        }
    }
    return crossings < 2 ? 0 : (crossings - 1) / (2 * (last - first));
}

// The frequency near guessHz where the windowed amplitude peaks.
double dominantFrequency(const std::vector<float> &x, double from, double to, double guessHz, int rate = RATE)
{
    const std::size_t begin = sampleAt(from, rate), end = sampleAt(to, rate);
    double best = guessHz - 20;
    for (double f = guessHz - 20; f <= guessHz + 20; f += 0.25) {
        if (amplitudeAt(x, rate, f, begin, end) > amplitudeAt(x, rate, best, begin, end))
            best = f;
    }
    double lo = best - 0.25, hi = best + 0.25;
    while (hi - lo > 1e-3) {
        const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (amplitudeAt(x, rate, m1, begin, end) < amplitudeAt(x, rate, m2, begin, end))
            lo = m1;
        else
            hi = m2;
    }
    return (lo + hi) / 2;
}

} // namespace

// --- the length of what is synthesized -----------------------------------------------------

struct LengthCase
{
    const char *name;
    std::vector<Tone> tones;
    int rate;
    double seconds;
    friend void PrintTo(const LengthCase &c, std::ostream *os) { *os << c.name; }
};

class SynthLength : public testing::TestWithParam<LengthCase>
{
};

TEST_P(SynthLength, RunsFromZeroToTheLastStop)
{
    const LengthCase &c = GetParam();
    const std::vector<float> samples = synthesizeTones(c.tones, c.rate);
    EXPECT_NEAR(static_cast<double>(samples.size()), c.seconds * c.rate, 1.0);
    // Something sounds near the end too: the buffer is not padded with silence.
    EXPECT_GT(peakIn(samples, c.seconds - 0.05, c.seconds, c.rate), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Sounds, SynthLength,
                         testing::Values(LengthCase{"chime48k", chimeTones(100), 48000, 1.31},
                                         LengthCase{"chime44k", chimeTones(100), 44100, 1.31},
                                         LengthCase{"tap48k", tapTones(), 48000, 0.1},
                                         LengthCase{"tap44k", tapTones(), 44100, 0.1},
                                         LengthCase{"lateTone",
                                                    {{500, 0.25, 0.5, {{Kind::Set, 0.3, 0.25}}}},
                                                    48000,
                                                    0.5}),
                         ByName());

// --- the chime -------------------------------------------------------------------------------

TEST(Chime, EachToneHasItsFrequency)
{
    const std::vector<float> x = synthesizeTones(chimeTones(100), RATE);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(CHIME_HZ[i]);
        // The first 0.17 s of each tone, where it is the loudest and the one before it fades.
        const double from = CHIME_START[i] + 0.005, to = CHIME_START[i] + 0.175;
        EXPECT_NEAR(dominantFrequency(x, from, to, CHIME_HZ[i]), CHIME_HZ[i], 0.5);
    }
    // Where only one tone sounds, its zero crossings agree: the first tone before the second
    // starts, the last after the second has stopped.
    EXPECT_NEAR(crossingFrequency(x, 0.0, 0.175), CHIME_HZ[0], 0.5);
    EXPECT_NEAR(crossingFrequency(x, 1.135, 1.305), CHIME_HZ[2], 0.5);
}

TEST(Chime, TonesStartInTurn)
{
    const std::vector<float> x = synthesizeTones(chimeTones(100), RATE);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(CHIME_HZ[i]);
        // Silent (gain 0, not started) until its start, then rising.
        EXPECT_LT(amplitudeAround(x, RATE, CHIME_HZ[i], CHIME_START[i] - 0.012, 0.02), 0.002);
        EXPECT_GT(amplitudeAround(x, RATE, CHIME_HZ[i], CHIME_START[i] + 0.04, 0.02), 0.2);
    }
}

class ChimeVolume : public testing::TestWithParam<double>
{
};

TEST_P(ChimeVolume, EnvelopePeaksAtFortyMillisecondsAndFades)
{
    const double volume = GetParam();
    const double peak = volume / 100 * 0.25;
    const std::vector<float> x = synthesizeTones(chimeTones(volume), RATE);

    // The first tone sounds alone for 0.18 s: its sample peaks show the envelope directly.
    double loudest = 0, loudestAt = 0;
    for (double t = 0; t < 0.175; t += 0.0025) {
        const double p = peakIn(x, t, t + 0.0025);
        if (p > loudest) {
            loudest = p;
            loudestAt = t;
        }
    }
    EXPECT_NEAR(loudest, peak, peak * 0.01);
    EXPECT_NEAR(loudestAt, 0.04, 0.0035);
    EXPECT_NEAR(peakIn(x, 0.0196, 0.0204), peak / 2, peak * 0.02); // linear attack

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(CHIME_HZ[i]);
        const double s = CHIME_START[i];
        EXPECT_NEAR(amplitudeAround(x, RATE, CHIME_HZ[i], s + 0.04, 0.01), peak, peak * 0.08);
        // Exponential decay: halfway from +0.04 s to +0.9 s is the geometric mean.
        EXPECT_NEAR(amplitudeAround(x, RATE, CHIME_HZ[i], s + 0.47, 0.06), std::sqrt(peak * 0.0001),
                    std::sqrt(peak * 0.0001) * 0.05);
        EXPECT_LT(amplitudeAround(x, RATE, CHIME_HZ[i], s + 0.9, 0.02), 0.00015);
    }
    // The very end of the chime is near silence.
    EXPECT_LT(peakIn(x, 1.27, 1.31), 0.00015);
}

INSTANTIATE_TEST_SUITE_P(Volumes, ChimeVolume, testing::Values(100.0, 70.0, 25.0));

TEST(Chime, VolumeZeroIsSilent)
{
    // Peak 0: the exponential ramp from 0 holds 0 until its point, where the gain becomes
    // 0.0001 (-80 dB) for the last 0.05 s of each tone.
    const std::vector<float> x = synthesizeTones(chimeTones(0), RATE);
    ASSERT_EQ(x.size(), sampleAt(1.31, RATE));
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        const bool lastFiftyMs = std::any_of(std::begin(CHIME_START), std::end(CHIME_START),
                                             [t](double s) { return t >= s + 0.9 - 1e-9 && t < s + 0.95; });
        if (!lastFiftyMs)
            ASSERT_EQ(x[i], 0.0f) << "at " << t << " s";
        else
            ASSERT_LE(std::abs(x[i]), 0.0001f) << "at " << t << " s";
    }
}

TEST(Chime, IsPhaseContinuous)
{
    // A sine of amplitude a at f never moves more than 2*pi*f*a/rate between samples; a jump
    // (a restarted phase) would.
    const std::vector<float> x = synthesizeTones(chimeTones(100), RATE);
    double largestStep = 0;
    for (std::size_t i = 1; i < x.size(); ++i)
        largestStep = std::max(largestStep, static_cast<double>(std::abs(x[i] - x[i - 1])));
    const double bound = 2 * std::numbers::pi * (659.25 + 783.99 + 987.77) * 0.25 / RATE;
    EXPECT_GT(largestStep, 0.0);
    EXPECT_LE(largestStep, bound);
}

// --- the tap ---------------------------------------------------------------------------------

TEST(Tap, StartsAtItsPeakAndDecays)
{
    const std::vector<float> x = synthesizeTones(tapTones(), RATE);
    // The peak of every half period in the first 20 ms, fitted as ln(peak) = a + b*t: the
    // envelope starts at 0.16 and falls exponentially to 0.0001 at 0.09 s.
    const double halfPeriod = 0.5 / 880;
    double n = 0, st = 0, sy = 0, stt = 0, sty = 0;
    for (double from = 0; from + halfPeriod <= 0.02; from += halfPeriod) {
        double peak = 0, at = 0;
        for (std::size_t i = sampleAt(from, RATE); i < sampleAt(from + halfPeriod, RATE); ++i) {
            if (std::abs(x[i]) > peak) {
                peak = std::abs(x[i]);
                at = static_cast<double>(i) / RATE;
            }
        }
        n += 1;
        st += at;
        sy += std::log(peak);
        stt += at * at;
        sty += at * std::log(peak);
    }
    const double b = (n * sty - st * sy) / (n * stt - st * st);
    const double a = (sy - b * st) / n;
    EXPECT_NEAR(std::exp(a), 0.16, 0.16 * 0.01);
    EXPECT_NEAR(b, std::log(0.0001 / 0.16) / 0.09, 0.02 * std::abs(std::log(0.0001 / 0.16) / 0.09));
    EXPECT_LE(peakIn(x, 0, 0.1), 0.16);
    EXPECT_NEAR(dominantFrequency(x, 0, 0.1, 880), 880, 0.5);
    EXPECT_NEAR(crossingFrequency(x, 0, 0.1), 880, 0.5);
    EXPECT_LT(peakIn(x, 0.09, 0.1), 0.00011);
}

// --- mixing and bad input --------------------------------------------------------------------

TEST(Mix, SumsTonesAndClamps)
{
    const Tone a{440, 0, 0.2, {{Kind::Set, 0.3, 0}}};
    const Tone b{1000, 0.1, 0.2, {{Kind::Set, 0.2, 0}}};
    const std::vector<float> x = synthesizeTones({a, b}, RATE);
    EXPECT_NEAR(amplitudeAround(x, RATE, 440, 0.05, 0.08), 0.3, 0.003);
    EXPECT_LT(amplitudeAround(x, RATE, 1000, 0.05, 0.08), 0.003);
    EXPECT_NEAR(amplitudeAround(x, RATE, 440, 0.15, 0.08), 0.3, 0.003);
    EXPECT_NEAR(amplitudeAround(x, RATE, 1000, 0.15, 0.08), 0.2, 0.003);

    // Four in-phase tones of gain 0.5 would reach 2: the mix stays in [-1, 1] and is flat-topped.
    const Tone loud{100, 0, 0.1, {{Kind::Set, 0.5, 0}}};
    const std::vector<float> y = synthesizeTones({loud, loud, loud, loud}, RATE);
    EXPECT_EQ(*std::max_element(y.begin(), y.end()), 1.0f);
    EXPECT_EQ(*std::min_element(y.begin(), y.end()), -1.0f);
    EXPECT_GT(std::count(y.begin(), y.end(), 1.0f), 100);
}

TEST(Mix, BadInputGivesSilenceOrAShortBufferNeverACrash)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Tone good{440, 0, 0.1, {{Kind::Set, 0.5, 0}}};

    EXPECT_TRUE(synthesizeTones({}, RATE).empty());
    EXPECT_TRUE(synthesizeTones({good}, 0).empty());
    EXPECT_TRUE(synthesizeTones({good}, -48000).empty());

    // Unusable tones are skipped; the usable one still sounds and sets the length.
    const std::vector<Tone> mixed{good,
                                  {nan, 0, 1, {{Kind::Set, 1, 0}}},
                                  {440, 0, inf, {{Kind::Set, 1, 0}}},
                                  {440, nan, 1, {{Kind::Set, 1, 0}}},
                                  {440, 0.5, 0.2, {{Kind::Set, 1, 0}}}, // stops before it starts
                                  {440, 0, 0.05, {{Kind::Set, nan, 0}, {Kind::Linear, inf, 0.01}}}};
    const std::vector<float> x = synthesizeTones(mixed, RATE);
    EXPECT_NEAR(static_cast<double>(x.size()), 0.1 * RATE, 1.0);
    EXPECT_NEAR(amplitudeAround(x, RATE, 440, 0.05, 0.08), 0.5, 0.005);

    // A tone starting before the chime starts is cut at 0, a very long one at the cap.
    const std::vector<float> early = synthesizeTones({{440, -5, 0.1, {{Kind::Set, 0.5, -5}}}}, RATE);
    EXPECT_NEAR(static_cast<double>(early.size()), 0.1 * RATE, 1.0);
    EXPECT_NEAR(amplitudeAround(early, RATE, 440, 0.05, 0.08), 0.5, 0.005);
    const std::vector<float> huge = synthesizeTones({{440, 0, 1e12, {{Kind::Set, 0.5, 0}}}}, 8000);
    EXPECT_EQ(huge.size(), static_cast<std::size_t>(MAX_TONE_SECONDS * 8000));

    // Enormous gains and frequencies still give finite samples in [-1, 1].
    const std::vector<float> wild =
        synthesizeTones({{1e300, 0, 0.01, {{Kind::Set, 1e308, 0}}}, {-3e5, 0, 0.01, {{Kind::Set, -1e308, 0}}}}, RATE);
    ASSERT_FALSE(wild.empty());
    EXPECT_TRUE(std::all_of(wild.begin(), wild.end(), [](float v) { return std::isfinite(v) && v >= -1 && v <= 1; }));
}

// --- gain automation -------------------------------------------------------------------------

TEST(GainAutomation, FollowsTheEnvelopeRules)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char *name;
        std::vector<GainPoint> points;
        double t;
        double expected;
    };
    const std::vector<Case> cases = {
        {"noPoints", {}, 0.5, 0},
        {"beforeFirstSet", {{Kind::Set, 0.7, 1}}, 0.5, 0.7},
        {"beforeFirstLinear", {{Kind::Linear, 0.7, 1}}, 0.5, 0},
        {"beforeFirstExponential", {{Kind::Exponential, 0.7, 1}}, 0.5, 0},
        {"atSet", {{Kind::Set, 0.7, 1}}, 1, 0.7},
        {"linearMidpoint", {{Kind::Set, 0.2, 1}, {Kind::Linear, 0.6, 3}}, 2, 0.4},
        {"linearQuarter", {{Kind::Set, 0, 0}, {Kind::Linear, 1, 1}}, 0.25, 0.25},
        {"linearFromEarlierRamp", {{Kind::Set, 0, 0}, {Kind::Linear, 1, 1}, {Kind::Linear, 0, 3}}, 2, 0.5},
        {"exponentialMidpointIsGeometricMean", {{Kind::Set, 0.01, 0}, {Kind::Exponential, 1, 2}}, 1, 0.1},
        {"exponentialQuarter", {{Kind::Set, 1, 0}, {Kind::Exponential, 1e-4, 1}}, 0.25, 0.1},
        {"exponentialFromZeroHolds", {{Kind::Set, 0, 0}, {Kind::Exponential, 1, 1}}, 0.99, 0},
        {"exponentialFromZeroArrives", {{Kind::Set, 0, 0}, {Kind::Exponential, 1, 1}}, 1, 1},
        {"exponentialToZeroHolds", {{Kind::Set, 0.5, 0}, {Kind::Exponential, 0, 1}}, 0.5, 0.5},
        {"exponentialToZeroArrives", {{Kind::Set, 0.5, 0}, {Kind::Exponential, 0, 1}}, 1, 0},
        {"exponentialFromNegativeHolds", {{Kind::Set, -0.5, 0}, {Kind::Exponential, 1, 1}}, 0.5, -0.5},
        {"setHoldsUntilItsTime", {{Kind::Set, 0.2, 0}, {Kind::Set, 0.8, 1}}, 0.999, 0.2},
        {"afterLastPointHolds", {{Kind::Set, 0, 0}, {Kind::Linear, 0.9, 1}}, 7, 0.9},
        {"unorderedPointsAreOrdered", {{Kind::Linear, 1, 1}, {Kind::Set, 0, 0}}, 0.5, 0.5},
        {"sameTimeLastWins", {{Kind::Set, 0.3, 1}, {Kind::Set, 0.6, 1}}, 1, 0.6},
        {"nonFinitePointsIgnored",
         {{Kind::Set, 0, 0}, {Kind::Linear, nan, 0.5}, {Kind::Linear, 1, 1}},
         0.5,
         0.5},
        {"nanTime", {{Kind::Set, 0.5, 0}}, nan, 0},
        {"chimeAttackPeak", chimeTones(100)[1].gain, 0.18 + 0.04, 0.25},
        {"chimeDecayMidpoint", chimeTones(100)[1].gain, 0.18 + 0.47, 0.005},
        {"chimeDecayEnd", chimeTones(100)[1].gain, 0.18 + 0.9, 0.0001},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(gainAt(c.points, c.t), c.expected, 1e-12);
    }
}
