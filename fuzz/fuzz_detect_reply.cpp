// SPDX-License-Identifier: GPL-3.0-or-later
// Any reply of the IP-location service to "detect from network".
#include "fuzzapp.h"

#include <cstddef>
#include <cstdint>

using namespace noorvale;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::ensureApplication();
    static fuzz::App f(fuzz::accepted()); // started once: the reply is what varies
    const std::size_t asked = f.host.requests.size();
    f.app->location.detect();
    if (f.host.requests.size() != asked + 1)
        __builtin_trap();
    f.host.replyBody(asked, QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    f.host.advance(1500);
    fuzz::settle(f);
    return 0;
}
