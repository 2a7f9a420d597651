// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <vector>

namespace noorvale::test {

// Amplitude of the sine at frequency hz in samples [begin, end): a Hann-windowed Goertzel
// filter, exact for a steady sine and blind to tones a few window widths away.
inline double amplitudeAt(const std::vector<float> &x, int rate, double hz, std::size_t begin, std::size_t end)
{
    end = std::min(end, x.size());
    if (begin >= end)
        return 0;
    const double n = static_cast<double>(end - begin);
    const double coeff = 2 * std::cos(2 * std::numbers::pi * hz / rate);
    double s1 = 0, s2 = 0, windowSum = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i - begin) / n);
        windowSum += w;
        const double s = w * x[i] + coeff * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
    return 2 * std::sqrt(std::max(power, 0.0)) / windowSum;
}

// Names the cases of a parameterized test after their "name" field.
struct ByName
{
    template <class Param>
    std::string operator()(const testing::TestParamInfo<Param> &info) const
    {
        return info.param.name;
    }
};

inline std::size_t sampleAt(double seconds, int rate)
{
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * rate));
}

// Amplitude of hz in a window of windowSeconds centred on atSeconds.
inline double amplitudeAround(const std::vector<float> &x, int rate, double hz, double atSeconds,
                              double windowSeconds)
{
    return amplitudeAt(x, rate, hz, sampleAt(atSeconds - windowSeconds / 2, rate),
                       sampleAt(atSeconds + windowSeconds / 2, rate));
}

// The two sounds of the program, built as the program builds them.
inline std::vector<Tone> chimeTones(double volumePercent)
{
    const double peak = volumePercent / 100 * 0.25;
    std::vector<Tone> tones;
    const double frequencies[] = {659.25, 783.99, 987.77};
    for (int i = 0; i < 3; ++i) {
        const double start = 0.18 * i;
        tones.push_back({frequencies[i], start, start + 0.95,
                         {{GainPoint::Kind::Set, 0, start},
                          {GainPoint::Kind::Linear, peak, start + 0.04},
                          {GainPoint::Kind::Exponential, 0.0001, start + 0.9}}});
    }
    return tones;
}

inline std::vector<Tone> tapTones()
{
    return {{880, 0, 0.1, {{GainPoint::Kind::Set, 0.16, 0}, {GainPoint::Kind::Exponential, 0.0001, 0.09}}}};
}

} // namespace noorvale::test
