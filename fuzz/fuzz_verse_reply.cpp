// SPDX-License-Identifier: GPL-3.0-or-later
// Any reply of the verse service to a request for the first verse, then Copy.
#include "app/content/qurantext.h"
#include "fuzzapp.h"

#include <cstddef>
#include <cstdint>

using namespace noorvale;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::ensureApplication();
    static fuzz::App f(fuzz::accepted()); // started once: the reply is what varies
    const std::size_t asked = f.host.requests.size();
    // Verse 1, the one the seeds answer: a reply for another verse is refused early.
    f.host.randoms.push_back(0.5 / QuranText::VerseCount);
    f.app->verse.nextVerse();
    if (f.host.requests.size() != asked + 1)
        __builtin_trap(); // Next must have asked
    f.host.replyBody(asked, QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    f.app->verse.copyVerse();
    fuzz::settle(f);
    return 0;
}
