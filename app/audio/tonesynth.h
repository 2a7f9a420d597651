// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/host.h"

#include <vector>

namespace noorvale {

// Mono float samples in [-1, 1] of the given tones mixed, from the start of the chime to the last stop.
// Tones with non-finite numbers are skipped; the length is capped at MAX_TONE_SECONDS.
std::vector<float> synthesizeTones(const std::vector<Tone> &tones, int sampleRate);

// The gain of a tone's envelope at time t (seconds): each ramp runs from the previous point's
// moment and value to its own; after the last point the value holds.
double gainAt(const std::vector<GainPoint> &points, double t);

// UI sounds are short; a longer request is bad input and must not exhaust memory.
inline constexpr double MAX_TONE_SECONDS = 60;

} // namespace noorvale
