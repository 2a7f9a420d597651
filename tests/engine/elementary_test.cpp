// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/elementary.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>
#include <random>

namespace elementary = noorvale::elementary;

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// The distance from the reference in units of the last place of the double nearest to it.
double ulps(double got, long double reference)
{
    const double nearest = static_cast<double>(reference);
    const double ulp = std::nextafter(std::fabs(nearest), infinity) - std::fabs(nearest);
    return static_cast<double>(std::fabs(static_cast<long double>(got) - reference) / ulp);
}

struct Range
{
    double low, high;
};

// The largest error over random arguments in the range (fixed seed), against 64-bit long double.
template <class Own, class Reference>
double largestError(Range r, Own own, Reference reference)
{
    std::mt19937_64 rng(20270102);
    std::uniform_real_distribution<double> at(r.low, r.high);
    double largest = 0;
    for (int i = 0; i < 200000; ++i) {
        const double x = at(rng);
        largest = std::max(largest, ulps(own(x), reference(static_cast<long double>(x))));
    }
    return largest;
}

} // namespace

// The engine's floors stand in for the library's: the same bits everywhere, signed zeros, halves,
// the edge of whole numbers at 2^52, infinities and NaN included.
TEST(Elementary, FloorAndTruncGiveTheLibrarysBits)
{
    std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 1.0, -1.0, 1.5, -1.5, 2.5, -2.5, 0.49999999999999994,
                                  -0.49999999999999994, 1 - 0x1p-53, -(1 - 0x1p-53), 0x1p52 - 0.5, -(0x1p52 - 0.5),
                                  0x1p52, -0x1p52, 0x1p52 + 1, 0x1p53, 1e300, -1e300, 4.9e-324, -4.9e-324,
                                  infinity, -infinity};
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> wide(-1e6, 1e6), narrow(-3, 3);
    for (int i = 0; i < 20000; ++i) {
        values.push_back(wide(rng));
        values.push_back(narrow(rng));
    }
    for (const double v : values) {
        EXPECT_EQ(bits(elementary::floor(v)), bits(std::floor(v))) << v;
        EXPECT_EQ(bits(elementary::floorLanes(v)), bits(std::floor(v))) << v;
        EXPECT_EQ(bits(elementary::trunc(v)), bits(std::trunc(v))) << v;
    }
    EXPECT_TRUE(std::isnan(elementary::floor(notANumber)));
    EXPECT_TRUE(std::isnan(elementary::floorLanes(notANumber)));
    EXPECT_TRUE(std::isnan(elementary::trunc(notANumber)));
}

// Within one unit in the last place wherever the engine takes them (largest errors measured here:
// sine and cosine 0.85, arc sine 0.82, arc cosine 0.89).
TEST(Elementary, WithinOneUnitInTheLastPlace)
{
    const auto sine = [](double x) { return elementary::sin(x); };
    const auto cosine = [](double x) { return elementary::cos(x); };
    const auto sinl = [](long double x) { return std::sin(x); };
    const auto cosl = [](long double x) { return std::cos(x); };
    for (const Range r : {Range{-0.78, 0.78}, Range{-10, 10}, Range{-1e5, 1e5}, Range{1.5, 1.6}}) {
        EXPECT_LE(largestError(r, sine, sinl), 1.0) << r.low << ".." << r.high;
        EXPECT_LE(largestError(r, cosine, cosl), 1.0) << r.low << ".." << r.high;
    }
    const auto arcSine = [](double x) { return elementary::asin(x); };
    const auto arcCosine = [](double x) { return elementary::acos(x); };
    const auto asinl = [](long double x) { return std::asin(x); };
    const auto acosl = [](long double x) { return std::acos(x); };
    for (const Range r : {Range{-1, 1}, Range{-0.5, 0.5}, Range{0.99, 1}, Range{-1, -0.99}}) {
        EXPECT_LE(largestError(r, arcSine, asinl), 1.0) << r.low << ".." << r.high;
        EXPECT_LE(largestError(r, arcCosine, acosl), 1.0) << r.low << ".." << r.high;
    }
}

TEST(Elementary, EdgesOfTheDomains)
{
    EXPECT_EQ(elementary::asin(1.0), std::numbers::pi / 2);
    EXPECT_EQ(elementary::asin(-1.0), -std::numbers::pi / 2);
    EXPECT_EQ(elementary::acos(1.0), 0.0);
    EXPECT_EQ(elementary::acos(-1.0), std::numbers::pi);
    EXPECT_EQ(elementary::acos(0.0), std::numbers::pi / 2);
    EXPECT_EQ(bits(elementary::asin(-0.0)), bits(-0.0));
    for (const double outside : {std::nextafter(1.0, 2.0), -std::nextafter(1.0, 2.0), 2.0, infinity, notANumber}) {
        EXPECT_TRUE(std::isnan(elementary::asin(outside))) << outside;
        EXPECT_TRUE(std::isnan(elementary::acos(outside))) << outside;
    }
    EXPECT_EQ(bits(elementary::sin(-0.0)), bits(-0.0));
    EXPECT_EQ(elementary::cos(-0.0), 1.0);
    EXPECT_TRUE(std::isnan(elementary::sin(infinity)));
    EXPECT_TRUE(std::isnan(elementary::cos(notANumber)));
    // Beyond the reduction's reach the library answers.
    EXPECT_EQ(elementary::sin(1e6), std::sin(1e6));
    EXPECT_EQ(elementary::cos(-3e9), std::cos(-3e9));
}

// The hour angles take sin and cos of the declination without the reduction, which for such angles
// reduces by nothing: the same bits.
TEST(Elementary, SmallAnglesNeedNoReduction)
{
    std::mt19937_64 rng(11);
    std::uniform_real_distribution<double> at(-0.78, 0.78);
    for (int i = 0; i < 100000; ++i) {
        const double x = at(rng);
        const elementary::SinCos small = elementary::sinCosSmall(x), reduced = elementary::sinCosReduced(x);
        ASSERT_EQ(bits(small.sin), bits(reduced.sin)) << x;
        ASSERT_EQ(bits(small.cos), bits(reduced.cos)) << x;
    }
    for (const double x : {0.0, -0.0, 0.78, -0.78, 4.9e-324}) {
        EXPECT_EQ(bits(elementary::sinCosSmall(x).sin), bits(elementary::sinCosReduced(x).sin)) << x;
        EXPECT_EQ(bits(elementary::sinCosSmall(x).cos), bits(elementary::sinCosReduced(x).cos)) << x;
    }
}
