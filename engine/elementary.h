// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>

// The engine's own elementary functions. They use nothing but IEEE additions, multiplications,
// divisions and square roots, always in the same order, so they give the same bits on every
// machine and compiler (with contraction off), in scalar code and in loops the compiler vectorizes:
// but for floor, trunc and sinCos beyond the reduction's reach, no branch, only selections between
// values already computed. The polynomials are minimax fits for relative error, by the Remez
// exchange in 60-digit arithmetic, rounded to doubles: sine's and cosine's tails of degree 5 in r²
// on r² ≤ (π/4)², the arc sine's of degree 12 in x² on x² ≤ 1/4. Measured against 64-bit long
// double, every result is within one unit in the last place.
namespace noorvale::elementary {

// Inlined wherever used, however large, so that a loop over them stays one loop the compiler can
// vectorize.
#define NOORVALE_INLINE [[gnu::always_inline]] inline

// A loop over many values compiled twice, for processors with AVX2 (four lanes to a vector) and
// for every other x86-64 (SSE2, two): the same operations in either, so the same bits.
#ifndef NOORVALE_WIDEST_VECTORS
#if defined(__x86_64__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define NOORVALE_WIDEST_VECTORS __attribute__((target_clones("avx2", "default")))
#endif
#endif
#endif
#ifndef NOORVALE_WIDEST_VECTORS
#define NOORVALE_WIDEST_VECTORS
#endif

// Every double of magnitude 2^52 or more is a whole number; below it, adding and taking away 2^52
// rounds a magnitude to the nearest whole number.
inline constexpr double wholeFrom = 4503599627370496.0;

// The bits of std::floor. The program is built for processors without a rounding instruction, where
// std::floor is a library call; below 2^52 a conversion to an integer and back gives the same value,
// with a step down that, for numbers of one sign, goes the same way every time.
NOORVALE_INLINE double floor(double x)
{
    if (!(std::fabs(x) < wholeFrom))
        return x; // whole already, an infinity or NaN
    double t = static_cast<double>(static_cast<std::int64_t>(x)); // toward zero
    if (t > x)
        t -= 1.0;
    return std::copysign(t, x); // floor(−0) is −0
}

// The bits of std::trunc.
NOORVALE_INLINE double trunc(double x)
{
    if (!(std::fabs(x) < wholeFrom))
        return x;
    return std::copysign(static_cast<double>(static_cast<std::int64_t>(x)), x);
}

// floor for loops over many values: with no branch, only selections, which vectors take (where the
// step down goes is as random as the fraction, which scalar code would branch on).
NOORVALE_INLINE double floorLanes(double x)
{
    const double a = std::fabs(x);
    const double nearest = std::copysign((a + wholeFrom) - wholeFrom, x);
    const double t = nearest > x ? nearest - 1.0 : nearest;
    return a < wholeFrom ? std::copysign(t, x) : x;
}

namespace detail {
inline constexpr double halfPiHi = 0x1.921fb54442d18p+0, halfPiLo = 0x1.1a62633145c07p-54;
inline constexpr double quarterPiHi = 0x1.921fb54442d18p-1;

// (asin √z − √z) / z^(3/2) on [0, 1/4]: relative error of asin below 2^−59.
NOORVALE_INLINE double asinTail(double z)
{
    return 0x1.5555555555577p-3
        + z * (0x1.333333332e101p-4
        + z * (0x1.6db6db72142e7p-5
        + z * (0x1.f1c71a94647f5p-6
        + z * (0x1.6e8bdeedd51b5p-6
        + z * (0x1.1c49ef8431561p-6
        + z * (0x1.ca1f9fc83f19ep-7
        + z * (0x1.7585002766415p-7
        + z * (0x1.613f55bea14d6p-7
        + z * (0x1.e5ce41bae6600p-9
        + z * (0x1.63a7a951c7b9bp-6
        + z * (-0x1.580c770faaf21p-6
        + z * 0x1.0b4b2e48c85fep-5)))))))))));
}

// What asin and acos share: for |x| ≤ 1/2, z = x²; above, z = (1 − |x|)/2 (exact) and s = √z in
// two parts, s ≈ hi + lo, hi with 26 bits; t = z·tail(z).
struct ArcParts
{
    double z, s, hi, lo, t;
    bool small;
};

NOORVALE_INLINE ArcParts arcParts(double x)
{
    ArcParts p;
    const double a = std::fabs(x);
    p.small = a <= 0.5;
    const double zLarge = 0.5 * (1.0 - a);
    p.z = p.small ? x * x : zLarge;
    p.s = std::sqrt(zLarge); // NaN beyond ±1, where the result is NaN too
    const double split = p.s * 134217729.0;  // 2^27 + 1
    p.hi = split - (split - p.s);
    const double twice = p.s + p.hi;
    const double lo = (zLarge - p.hi * p.hi) / twice; // hi² and z − hi² are exact
    p.lo = twice > 0 ? lo : 0.0;                      // s = 0 at ±1
    p.t = p.z * asinTail(p.z);
    return p;
}

// sin r and cos r for |r| ≤ π/4 (a little beyond is fine), r = hi + lo.
NOORVALE_INLINE double sinKernel(double hi, double lo, double z)
{
    const double tail = -0x1.5555555555548p-3
        + z * (0x1.111111110f7cdp-7
        + z * (-0x1.a01a019bfd83dp-13
        + z * (0x1.71de3567733e6p-19
        + z * (-0x1.ae5e5a43ef193p-26
        + z * 0x1.5d8fba84626c7p-33))));
    return hi + (hi * (z * tail) + (lo - 0.5 * z * lo)); // sin(hi + lo) ≈ sin hi + lo·cos hi
}

NOORVALE_INLINE double cosKernel(double hi, double lo, double z)
{
    const double tail = 0x1.555555555554bp-5
        + z * (-0x1.6c16c16c14f8ep-10
        + z * (0x1.a01a019c83f03p-16
        + z * (-0x1.27e4f7ea7e2e8p-22
        + z * (0x1.1ee9d783bd9f0p-29
        + z * -0x1.8fa47ffc90817p-37))));
    const double half = 0.5 * z;
    const double w = 1.0 - half;
    return w + ((((1.0 - w) - half) + z * z * tail) - hi * lo); // cos(hi + lo) ≈ cos hi − lo·sin hi
}
} // namespace detail

NOORVALE_INLINE double asin(double x)
{
    using namespace detail;
    const ArcParts p = arcParts(x);
    const double small = x + x * p.t;
    // π/2 − 2·asin s, with π/2 and 2s in two parts each
    const double far = 2.0 * p.s * p.t - (halfPiLo - 2.0 * p.lo);
    const double near = quarterPiHi - 2.0 * p.hi;
    const double large = std::copysign(quarterPiHi - (far - near), x);
    return p.small ? small : large;
}

NOORVALE_INLINE double acos(double x)
{
    using namespace detail;
    const ArcParts p = arcParts(x);
    const double small = halfPiHi - (x - (halfPiLo - x * p.t));
    const double positive = 2.0 * (p.hi + (p.lo + p.s * p.t));            // 2·asin s
    const double negative = 2.0 * halfPiHi - 2.0 * (p.s + (p.s * p.t - halfPiLo)); // π − 2·asin s
    return p.small ? small : x > 0 ? positive : negative;
}

struct SinCos
{
    double sin, cos;
};

// Beyond this the reduction below loses its exactness; sinCos hands such angles to the library.
inline constexpr double reducedUpTo = 1e5;

// sin x and cos x for |x| < reducedUpTo (or NaN, or ±∞: NaN), x in radians. The reduction takes
// x − k·π/2 with π/2 in three parts, the first two short enough that their products with k are
// exact, and keeps the reduced angle in two parts.
NOORVALE_INLINE SinCos sinCosReduced(double x)
{
    using namespace detail;
    constexpr double twoOverPi = 0x1.45f306dc9c883p-1;
    constexpr double p1 = 0x1.921fb54400000p+0, p2 = 0x1.0b4611a600000p-34, p3 = 0x1.3198a2e037073p-69;
    const double ka = std::fabs(x * twoOverPi);
    const double k = std::copysign((ka + wholeFrom) - wholeFrom, x); // nearest whole number
    const double a = x - k * p1;                                     // exact
    const double b = k * p2;                                         // exact
    const double hi = a - b;
    const double back = hi - a;
    const double lo = ((a - (hi - back)) - (b + back)) - k * p3; // the rounding of a − b, then p3
    const double z = hi * hi;
    const double s = sinKernel(hi, lo, z), c = cosKernel(hi, lo, z);
    // The quadrant, k mod 4, in floating point as well.
    const double quarter = k * 0.25;
    double whole = (std::fabs(quarter) + wholeFrom) - wholeFrom;
    whole = std::copysign(whole, quarter);
    whole = whole > quarter ? whole - 1.0 : whole;
    const double q = k - 4.0 * whole; // 0, 1, 2 or 3
    const bool odd = q == 1.0 || q == 3.0;
    const double sinQ = odd ? c : s, cosQ = odd ? s : c;
    const double sine = q >= 2.0 ? -sinQ : sinQ;
    return {x == 0 ? x : sine, q == 1.0 || q == 2.0 ? -cosQ : cosQ}; // sin(−0) is −0
}

// sinCosReduced for |x| < 0.78 (inside π/4), where the reduction takes no multiple of π/2: the
// same bits with the reduction left out.
NOORVALE_INLINE SinCos sinCosSmall(double x)
{
    const double z = x * x;
    const double s = detail::sinKernel(x, 0.0, z), c = detail::cosKernel(x, 0.0, z);
    return {x == 0 ? x : s, c};
}

NOORVALE_INLINE SinCos sinCos(double x)
{
    if (std::fabs(x) >= reducedUpTo)
        return {std::sin(x), std::cos(x)};
    return sinCosReduced(x);
}

NOORVALE_INLINE double sin(double x) { return sinCos(x).sin; }
NOORVALE_INLINE double cos(double x) { return sinCos(x).cos; }

} // namespace noorvale::elementary
