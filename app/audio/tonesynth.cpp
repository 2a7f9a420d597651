// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/audio/tonesynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace noorvale {

namespace {

// Envelope points apply in time order; points at the same moment keep their given order.
std::vector<GainPoint> ordered(const std::vector<GainPoint> &points)
{
    std::vector<GainPoint> out;
    out.reserve(points.size());
    for (const GainPoint &p : points) {
        // A NaN time would break the ordering that the sort and the search depend on, and an
        // infinite one would turn the ramp arithmetic into NaN.
        if (std::isfinite(p.value) && std::isfinite(p.atSeconds))
            out.push_back(p);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const GainPoint &a, const GainPoint &b) { return a.atSeconds < b.atSeconds; });
    return out;
}

// Value at t of the sorted, finite automation.
double valueAt(const std::vector<GainPoint> &points, double t)
{
    if (points.empty())
        return 0;
    // Ahead of the first point, a Set already gives its value; a ramp has nothing to start from
    // and gives 0.
    if (t < points.front().atSeconds)
        return points.front().kind == GainPoint::Kind::Set ? points.front().value : 0;
    // The last point at or before t, and the one after it (if any).
    const auto next = std::upper_bound(points.begin(), points.end(), t,
                                       [](double time, const GainPoint &p) { return time < p.atSeconds; });
    // t is not before the first point, so next is never begin and a previous point exists. Of
    // several points at one moment, the last counts.
    const GainPoint &prev = *(next - 1);
    if (next == points.end())
        return prev.value;
    // Never 0: prev lies at or before t and next strictly after it.
    const double span = next->atSeconds - prev.atSeconds;
    const double x = (t - prev.atSeconds) / span;
    switch (next->kind) {
    case GainPoint::Kind::Set:
        return prev.value;
    case GainPoint::Kind::Linear:
        return prev.value + (next->value - prev.value) * x;
    case GainPoint::Kind::Exponential:
        // The ratio below needs both ends above zero. Otherwise the earlier value holds until the
        // next point's moment.
        if (prev.value <= 0 || next->value <= 0)
            return prev.value;
        // Equal times give equal ratios: halfway from 0.25 to 0.0001 the gain is 0.005.
        return prev.value * std::pow(next->value / prev.value, x);
    }
    return prev.value;
}

} // namespace

double gainAt(const std::vector<GainPoint> &points, double t)
{
    // NaN compares false with everything and would come out as the last point's value.
    if (std::isnan(t))
        return 0;
    return valueAt(ordered(points), t);
}

std::vector<float> synthesizeTones(const std::vector<Tone> &tones, int sampleRate)
{
    // With the cap on seconds, this limits a mix to 60 million samples.
    if (sampleRate <= 0 || sampleRate > 1'000'000)
        return {};
    const auto usable = [](const Tone &tone) {
        return std::isfinite(tone.frequencyHz) && std::isfinite(tone.startSeconds) &&
               std::isfinite(tone.stopSeconds) && tone.stopSeconds > tone.startSeconds && tone.stopSeconds > 0;
    };
    double end = 0;
    for (const Tone &tone : tones) {
        if (usable(tone))
            end = std::max(end, tone.stopSeconds);
    }
    end = std::min(end, MAX_TONE_SECONDS);
    // The chime's last stop at 1.31 s gives 62,880 samples at 48,000 Hz.
    const auto length = static_cast<std::size_t>(std::lround(end * sampleRate));
    // Summed in double and limited at the end, so overlapping tones are not clipped one by one.
    std::vector<double> mix(length, 0.0);

    for (const Tone &tone : tones) {
        if (!usable(tone))
            continue;
        const std::vector<GainPoint> points = ordered(tone.gain);
        // The first sample at or after the start: 0.00001 s at 48,000 Hz is position 0.48, so
        // sample 1. A negative start begins at sample 0, and the limit to length keeps the cast in
        // range for a start beyond the cap.
        const double first = std::max(0.0, std::ceil(tone.startSeconds * sampleRate));
        const auto begin = static_cast<std::size_t>(std::min(first, static_cast<double>(length)));
        // The oscillator starts at phase 0 at its start time and advances by a fixed step.
        const double step = 2 * std::numbers::pi * tone.frequencyHz / sampleRate;
        // Accounts for the time between the true start and the first sample, 0.52 of a step in
        // that example; a tone with a negative start enters mid-wave.
        double phase = std::fmod(step * (static_cast<double>(begin) - tone.startSeconds * sampleRate),
                                 2 * std::numbers::pi);
        // A huge frequency can overflow the product, and fmod of infinity is NaN.
        if (!std::isfinite(phase))
            phase = 0;
        for (std::size_t n = begin; n < length; ++n) {
            const double t = static_cast<double>(n) / sampleRate;
            if (t >= tone.stopSeconds)
                break;
            mix[n] += valueAt(points, t) * std::sin(phase);
            // Wrapping keeps the phase small, so the sine stays accurate over a long tone.
            phase = std::fmod(phase + step, 2 * std::numbers::pi);
        }
    }

    std::vector<float> out(length);
    // clamp lets NaN through, so it is turned into silence first.
    std::transform(mix.begin(), mix.end(), out.begin(),
                   [](double v) { return std::isnan(v) ? 0.0f : static_cast<float>(std::clamp(v, -1.0, 1.0)); });
    return out;
}

} // namespace noorvale
