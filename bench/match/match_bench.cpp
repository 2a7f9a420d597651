// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting a published month against the anchor, the month's own timetable, in one run. The
// timetables are the engine's, printed as a mosque prints them (local HH:MM).
#include "app/schedule/timefmt.h"
#include "cli/match.h"
#include "cli/timetable.h"

#include <QDateTime>
#include <QTimeZone>

#include <benchmark/benchmark.h>

using namespace noorvale;

namespace {

// London, March 2027: the clock goes forward on the 28th.
Options london(int days = 31)
{
    Options o;
    o.place = {51.5074, -0.1278};
    o.zone = "Europe/London";
    o.date = {2027, 3, 1};
    o.days = days;
    o.method = "mwl";
    o.adjust = {.fajr = 2, .maghrib = 3};
    return o;
}

// The timetable's CSV, on the clock of `clockZone` (another zone than the place's: a timetable
// that misses the clock change).
std::string published(const Options &o, const char *clockZone = nullptr)
{
    const QTimeZone zone = timefmt::zone(QString::fromUtf8(clockZone ? clockZone : o.zone.c_str()));
    std::string csv = "date,fajr,sunrise,dhuhr,asr,maghrib,isha\n";
    for (const DayTimes &day : timetable(o)) {
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", day.date.year, day.date.month, day.date.day);
        csv += date;
        for (const Instant t : {day.times.fajr, day.times.sunrise, day.times.dhuhr, day.times.asr, day.times.maghrib,
                                day.times.isha})
            csv.append(",").append(QDateTime::fromMSecsSinceEpoch(t.ms(), zone).toString("HH:mm").toStdString());
        csv += "\n";
    }
    return csv;
}

// The anchor: the month's timetable as noorvale-times computes it.
void BM_MonthTimetable(benchmark::State &state)
{
    const Options o = london();
    for (auto _ : state)
        benchmark::DoNotOptimize(timetable(o).back().times.isha.ms());
}
BENCHMARK(BM_MonthTimetable)->Unit(benchmark::kMicrosecond);

// --match's whole work on a month: reading the text, the fit, the JSON.
void match(benchmark::State &state, const Options &made, const char *clockZone = nullptr)
{
    const std::string text = published(made, clockZone);
    Options o = london();
    o.format = OutputFormat::Json;
    for (auto _ : state) {
        const PublishedTimetable t = readPublishedTimetable(text);
        const FitResult fit = fitPublished(o, t.days);
        benchmark::DoNotOptimize(formatMatchJson(o, fit).size());
    }
}

void BM_MatchMonth(benchmark::State &state) { match(state, london()); }
BENCHMARK(BM_MatchMonth)->Unit(benchmark::kMillisecond);

// No method's Fajr angle fits: every angle of its own is tried.
void BM_MatchMonthOwnFajrAngle(benchmark::State &state)
{
    Options o = london();
    o.own.fajr = 16.5;
    o.adjust.fajr.reset();
    match(state, o);
}
BENCHMARK(BM_MatchMonthOwnFajrAngle)->Unit(benchmark::kMillisecond);

// A timetable that stays on winter time after the 28th.
void BM_MatchMonthMissedClockChange(benchmark::State &state) { match(state, london(), "UTC"); }
BENCHMARK(BM_MatchMonthMissedClockChange)->Unit(benchmark::kMillisecond);

// A year's timetable, for scale.
void BM_MatchYear(benchmark::State &state)
{
    Options o = london(365);
    o.date = {2027, 1, 1};
    match(state, o);
}
BENCHMARK(BM_MatchYear)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
