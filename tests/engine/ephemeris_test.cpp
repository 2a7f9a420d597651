// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/prayertimes.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

using namespace noorvale;

namespace {
std::atomic<long> allocations{0};
} // namespace

// Every allocation of this test program is counted, so a test can see that a stretch of engine
// work made none.
void *operator new(std::size_t size)
{
    ++allocations;
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

namespace {

// A year at places all over the globe, poles and polar circles included, with two methods
// whose rules differ (angles and the one-seventh bound; Hanafi with an Isha offset).
struct Table
{
    std::vector<Coordinates> places;
    std::vector<CalculationParameters> methods;
    std::vector<DateComponents> dates;
};

Table worldYear()
{
    Table t;
    std::mt19937 rng(20270102);
    std::uniform_real_distribution<double> latitude(-89.9, 89.9), longitude(-180.0, 180.0);
    for (int i = 0; i < 150; ++i)
        t.places.push_back({latitude(rng), longitude(rng)});
    for (const Coordinates c : {Coordinates{69.65, 18.96}, {-66.5, 0}, {0, 180}, {0, -180}, {64.99, -150}})
        t.places.push_back(c);
    t.methods.push_back(CalculationMethod::MuslimWorldLeague());
    CalculationParameters hanafi = CalculationMethod::NorthAmerica();
    hanafi.madhab = Madhab::Hanafi;
    hanafi.highLatitudeRule = HighLatitudeRule::SeventhOfTheNight;
    hanafi.adjustments.isha = 2.5;
    t.methods.push_back(hanafi);
    for (DateComponents d{2025, 1, 1}; d.year == 2025; d = nextDay(d))
        t.dates.push_back(d);
    return t;
}

struct Day
{
    Instant times[7];
    bool operator==(const Day &o) const
    {
        return std::equal(std::begin(times), std::end(times), std::begin(o.times),
                          [](Instant a, Instant b) { return a.sameAs(b); });
    }
};

Day dayOf(const PrayerTimes &t) { return {{t.fajr, t.sunrise, t.dhuhr, t.asr, t.sunset, t.maghrib, t.isha}}; }

// FNV-1a over every instant of the table in its own order, an invalid one as its own value.
std::uint64_t digest(const std::vector<Day> &days)
{
    std::uint64_t h = 14695981039346656037ull;
    for (const Day &d : days) {
        for (const Instant t : d.times) {
            const std::uint64_t v = t.isValid() ? std::uint64_t(t.ms()) : 0x8000000000000000ull;
            for (int b = 0; b < 64; b += 8) {
                h ^= (v >> b) & 0xff;
                h *= 1099511628211ull;
            }
        }
    }
    return h;
}

} // namespace

// The Sun's positions are kept per date and shared by every place and every neighbouring day
// asked for. Whatever the order of the questions, each day's times are those computed afresh:
// one date at a time (each position reused by every place), one place at a time as a timetable,
// and the dates in a shuffled order (hardly any position reused), all the same to the
// millisecond, and the same as the engine gave before it kept any position.
TEST(Ephemeris, KeptPositionsChangeNoTimeInAnyOrder)
{
    const Table t = worldYear();
    const std::size_t P = t.places.size(), D = t.dates.size(), M = t.methods.size();
    const auto at = [&](std::size_t m, std::size_t p, std::size_t d) { return (m * P + p) * D + d; };

    std::vector<Day> dayMajor(M * P * D), runs(M * P * D), shuffled(M * P * D);
    for (std::size_t m = 0; m < M; ++m)
        for (std::size_t d = 0; d < D; ++d)
            for (std::size_t p = 0; p < P; ++p)
                dayMajor[at(m, p, d)] = dayOf(PrayerTimes(t.places[p], t.dates[d], t.methods[m]));
    for (std::size_t m = 0; m < M; ++m) {
        for (std::size_t p = 0; p < P; ++p) {
            PrayerTimesRun run(t.places[p], t.dates.front(), t.methods[m]);
            for (std::size_t d = 0; d < D; ++d, run.advance())
                runs[at(m, p, d)] = dayOf(run.today());
        }
    }
    std::vector<std::size_t> order(M * P * D);
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    for (const std::size_t i : order) {
        const std::size_t d = i % D, p = i / D % P, m = i / D / P;
        shuffled[i] = dayOf(PrayerTimes(t.places[p], t.dates[d], t.methods[m]));
    }

    for (std::size_t i = 0; i < dayMajor.size(); ++i) {
        const std::size_t d = i % D, p = i / D % P;
        ASSERT_TRUE(dayMajor[i] == shuffled[i] && runs[i] == shuffled[i])
            << t.places[p].latitude << ", " << t.places[p].longitude << " on day " << d + 1 << ": Fajr "
            << test::utc(dayMajor[i].times[0]) << " / " << test::utc(runs[i].times[0]) << " / "
            << test::utc(shuffled[i].times[0]);
    }
    // Recorded from the engine before it kept positions (with Asr on every day that has a
    // sunrise and a sunset).
    EXPECT_EQ(digest(shuffled), 0x2b5a627140f298c2ull);
}

// A day computes with no allocation: the kept positions are a fixed table per thread.
TEST(Ephemeris, ADayAllocatesNothing)
{
    const CalculationParameters p = CalculationMethod::MoonsightingCommittee();
    const long before = allocations.load();
    std::int64_t sum = 0;
    DateComponents d{2025, 1, 1};
    for (int day = 0; day < 400; ++day, d = nextDay(d)) {
        for (const Coordinates c : {Coordinates{21.42, 39.83}, {69.65, 18.96}, {-33.87, 151.21}}) {
            const PrayerTimes t(c, d, p);
            sum += t.fajr.ms() + t.isha.ms();
        }
    }
    PrayerTimesRun run({51.5, -0.13}, {2025, 1, 1}, p);
    for (int day = 0; day < 400; ++day, run.advance())
        sum += run.today().asr.ms();
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_NE(sum, 0);
}
