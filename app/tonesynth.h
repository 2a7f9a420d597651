#pragma once

#include "app/host.h"

#include <vector>

namespace noorvale {

// Mono float samples in [-1, 1] of the given tones mixed, from context time 0 to the last stop.
// Tones with non-finite numbers are skipped; the length is capped at MAX_TONE_SECONDS.
std::vector<float> synthesizeTones(const std::vector<Tone> &tones, int sampleRate);

// The gain of a tone's automation at time t (seconds), Web Audio semantics.
double gainAt(const std::vector<GainPoint> &points, double t);

// UI sounds are short; a longer request is bad input and must not exhaust memory.
inline constexpr double MAX_TONE_SECONDS = 60;

} // namespace noorvale
