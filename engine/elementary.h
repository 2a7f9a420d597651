// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>

// The engine's own elementary functions: the same bits on every x86-64 machine, in scalar code and
// in loops the compiler vectorizes.
namespace noorvale::elementary {

// Every double of magnitude 2^52 or more is a whole number.
inline constexpr double wholeFrom = 4503599627370496.0;

// The bits of std::floor. The program is built for processors without a rounding instruction, where
// std::floor is a library call; below 2^52 a conversion to an integer and back gives the same value.
inline double floor(double x)
{
    if (!(std::fabs(x) < wholeFrom))
        return x; // whole already, an infinity or NaN
    double t = static_cast<double>(static_cast<std::int64_t>(x)); // toward zero
    if (t > x)
        t -= 1.0;
    return std::copysign(t, x); // floor(−0) is −0
}

// The bits of std::trunc.
inline double trunc(double x)
{
    if (!(std::fabs(x) < wholeFrom))
        return x;
    return std::copysign(static_cast<double>(static_cast<std::int64_t>(x)), x);
}

} // namespace noorvale::elementary
