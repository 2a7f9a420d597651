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

// The thousand places of the workloads (fixed seed), and the parameters they use.
std::vector<Coordinates> workloadPlaces()
{
    std::mt19937 rng(20250621);
    std::uniform_real_distribution<double> latitude(-60.0, 60.0), longitude(-180.0, 180.0);
    std::vector<Coordinates> places(1000);
    for (Coordinates &c : places) {
        c.latitude = latitude(rng);
        c.longitude = longitude(rng);
    }
    return places;
}

CalculationParameters workloadParams()
{
    CalculationParameters p = CalculationMethod::MuslimWorldLeague();
    p.madhab = Madhab::Shafi;
    p.adjustments = {};
    return p;
}

constexpr int workloadDays = 365; // 2025

void countPlaceDays(benchmark::State &state, std::size_t places)
{
    state.counters["place_days_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(places) * workloadDays,
        benchmark::Counter::kIsRate);
}

// A year of timetables for a thousand places: the engine's throughput.
void BM_Workload1000x365(benchmark::State &state)
{
    const std::vector<Coordinates> places = workloadPlaces();
    const CalculationParameters p = workloadParams();
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (const Coordinates &place : places) {
            PrayerTimesRun run(place, {2025, 1, 1}, p); // a year's timetable for the place
            for (int day = 0; day < workloadDays; ++day, run.advance())
                sum += checksum(run.today());
        }
        benchmark::DoNotOptimize(sum);
    }
    countPlaceDays(state, places.size());
}
BENCHMARK(BM_Workload1000x365)->Unit(benchmark::kMillisecond);

// The same places and days one date at a time, all places of a date at once: what a server
// answering many places, or many schedules computed at once, asks of the engine.
void BM_Workload1000x365DayMajor(benchmark::State &state)
{
    const std::vector<Coordinates> places = workloadPlaces();
    const CalculationParameters p = workloadParams();
    std::vector<PrayerTimes> day;
    for (auto _ : state) {
        std::int64_t sum = 0;
        DateComponents date{2025, 1, 1};
        for (int d = 0; d < workloadDays; ++d, date = nextDay(date)) {
            PrayerTimes::atPlaces(places, date, p, day);
            for (const PrayerTimes &t : day)
                sum += checksum(t);
        }
        benchmark::DoNotOptimize(sum);
    }
    countPlaceDays(state, places.size());
}
BENCHMARK(BM_Workload1000x365DayMajor)->Unit(benchmark::kMillisecond);

// One date at a time as above, but every place's day built on its own.
void BM_Workload1000x365DayMajorEachPlace(benchmark::State &state)
{
    const std::vector<Coordinates> places = workloadPlaces();
    const CalculationParameters p = workloadParams();
    for (auto _ : state) {
        std::int64_t sum = 0;
        DateComponents date{2025, 1, 1};
        for (int day = 0; day < workloadDays; ++day, date = nextDay(date))
            for (const Coordinates &place : places)
                sum += checksum(PrayerTimes(place, date, p));
        benchmark::DoNotOptimize(sum);
    }
    countPlaceDays(state, places.size());
}
BENCHMARK(BM_Workload1000x365DayMajorEachPlace)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
