// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/prayertimes.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

using namespace noorvale;

namespace {

constexpr Coordinates houston{29.7604, -95.3698};

CalculationParameters houstonParams()
{
    // The preset comes first and the rule for this latitude then replaces its own. Callers do this
    // before their loops, so it is not timed.
    CalculationParameters p = CalculationMethod::NorthAmerica();
    p.highLatitudeRule = recommendedHighLatitudeRule(houston);
    return p;
}

// Every instant of the day folded into one number, so no computation can be dropped.
std::int64_t checksum(const PrayerTimes &t)
{
    // Instants of 2025 are about 1.75e12 ms, so a day adds about 1.2e13 and the 365000 place-days
    // below about 4.5e18, under the 9.2e18 an int64 holds. Three times as many places would
    // overflow.
    return t.fajr.ms() + t.sunrise.ms() + t.dhuhr.ms() + t.asr.ms() + t.sunset.ms() + t.maghrib.ms() + t.isha.ms();
}

void BM_OneDay(benchmark::State &state)
{
    const CalculationParameters p = houstonParams();
    const DateComponents date{2025, 6, 21};
    for (auto _ : state) {
        const PrayerTimes t(houston, date, p);
        benchmark::DoNotOptimize(checksum(t));
    }
}
BENCHMARK(BM_OneDay);

// A month's timetable, as the monthly calendar and noorvale-times compute it.
void BM_Month(benchmark::State &state)
{
    const CalculationParameters p = houstonParams();
    for (auto _ : state) {
        std::int64_t sum = 0;
        // A new run in each pass starts again at 1 March. The day is read before advance(), so day
        // 1 is the start date itself; the last advance() moves past the 31st and is not read.
        PrayerTimesRun run(houston, {2025, 3, 1}, p);
        for (int day = 1; day <= daysInMonth(2025, 3); ++day, run.advance())
            sum += checksum(run.today());
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Month);

// A year of timetables for a thousand places: the engine's throughput.
void BM_Workload1000x365(benchmark::State &state)
{
    // A fixed seed and places drawn before the timed loop give every run the same work.
    std::mt19937 rng(20250621);
    std::uniform_real_distribution<double> latitude(-60.0, 60.0), longitude(-180.0, 180.0);
    std::vector<Coordinates> places(1000);
    for (Coordinates &c : places) {
        c.latitude = latitude(rng);
        c.longitude = longitude(rng);
    }
    // 365 here, as 2025 is no leap year. The year appears again in the run's start date, and the
    // two must change together.
    const int days = isLeapYear(2025) ? 366 : 365;

    CalculationParameters p = CalculationMethod::MuslimWorldLeague();
    // Set explicitly, so the workload does not depend on the preset's own madhab and adjustments.
    p.madhab = Madhab::Shafi;
    p.adjustments = {};

    for (auto _ : state) {
        std::int64_t sum = 0;
        for (const Coordinates &place : places) {
            PrayerTimesRun run(place, {2025, 1, 1}, p); // a year's timetable for the place
            for (int day = 0; day < days; ++day, run.advance())
                sum += checksum(run.today());
        }
        benchmark::DoNotOptimize(sum);
    }
    // kIsRate divides the total by the elapsed time: 10 passes are 3650000 place-days, which in 2
    // seconds gives 1825000 per second.
    state.counters["place_days_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(places.size()) * days,
        benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Workload1000x365)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
