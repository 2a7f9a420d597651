// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

namespace noorvale {

struct Reciter
{
    const char *id;   // also the recording's file name: "audio/" + id + ".mp3"
    const char *name; // what the user sees
    bool beep;        // no recording: always the synthesized chime
};

// In the order of the chips and of every voice select; the first row is the fallback.
extern const std::array<Reciter, 5> RECITERS;

// The row for an id, or the first row (Voice 1) for an unknown one.
const Reciter &reciterFor(const QString &id);
// Whether a row of the table has this id.
bool isReciterId(const QString &id);

} // namespace noorvale
