// SPDX-License-Identifier: GPL-3.0-or-later
// Time of one search as the user types (2 to 8 letters, common and rare starts, other scripts,
// a slip), by the library's own query and by the index we search; the one-off cost of reading
// the list; nearest().

#include "app/location/cities/geonamescitysource.h"

#include <benchmark/benchmark.h>

#include <geonames.h>
#include <malloc.h>

#include <random>

using namespace noorvale;

namespace {

// Built on the first call and shared by indexSearch and nearest. Both call it inside their timed
// loops, so whatever load() costs on each call counts in their figures.
const GeonamesCitySource &source()
{
    static const GeonamesCitySource s;
    s.load();
    return s;
}

// The array belongs to the caller and is freed on each pass, or memory would grow with the
// iteration count; g_free accepts null.
void libraryQuery(benchmark::State &state, const char *text)
{
    guint found = 0;
    for (auto _ : state) {
        gint *indices = geonames_query_cities_sync(text, GEONAMES_QUERY_DEFAULT, &found, nullptr, nullptr);
        benchmark::DoNotOptimize(indices);
        g_free(indices);
    }
    state.counters["found"] = found;
}

// The text is decoded once, before the loop, so only the search and the release of its rows are
// timed.
void indexSearch(benchmark::State &state, const char *text)
{
    const QString query = QString::fromUtf8(text);
    std::size_t found = 0;
    for (auto _ : state) {
        const std::vector<City> rows = source().search(query, 8);
        found = rows.size();
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["rows"] = double(found);
}

// Registers fn under its own name and the given one: TYPED(indexSearch, rare_2_Qy, "Qy") is
// reported as indexSearch/rare_2_Qy and calls indexSearch(state, "Qy").
#define TYPED(fn, name, text) BENCHMARK_CAPTURE(fn, name, text)->Unit(benchmark::kMillisecond)
// One list for both functions, so their results pair up text by text. The last entry has no
// semicolon, as the line using the macro supplies it.
#define TEXTS(fn)                                                                                                      \
    TYPED(fn, common_2_Sa, "Sa");                                                                                      \
    TYPED(fn, common_3_San, "San");                                                                                    \
    TYPED(fn, common_4_Sant, "Sant");                                                                                  \
    TYPED(fn, common_5_Santi, "Santi");                                                                                \
    TYPED(fn, common_6_Santia, "Santia");                                                                              \
    TYPED(fn, common_8_Santiago, "Santiago");                                                                          \
    TYPED(fn, rare_2_Qy, "Qy");                                                                                        \
    TYPED(fn, rare_4_Ouag, "Ouag");                                                                                    \
    TYPED(fn, rare_8_Ouagadou, "Ouagadou");                                                                            \
    TYPED(fn, two_words_London_Ontario, "London Ontario");                                                             \
    TYPED(fn, arabic_Makkah, "مكة");                                                                                   \
    TYPED(fn, slip_Londn, "Londn");                                                                                    \
    TYPED(fn, nothing_Qwertyuiop, "Qwertyuiop")

TEXTS(libraryQuery);
TEXTS(indexSearch);

// Reading the library's list and the name catalogues, and folding every name: once per run of
// the program, at the first search. Reported with the heap the list keeps.
void firstLoad(benchmark::State &state)
{
    std::size_t heap = 0;
    for (auto _ : state) {
        // Read before s exists and again while it is still alive, so the difference is what the
        // loaded list holds; temporaries that load() has already freed drop out.
        const std::size_t before = mallinfo2().uordblks;
        GeonamesCitySource s;
        s.load();
        heap = mallinfo2().uordblks - before;
        benchmark::DoNotOptimize(s.size());
    }
    // Bytes to MiB, from the last pass: 5242880 bytes are shown as 5.
    state.counters["heap_MiB"] = double(heap) / (1 << 20);
}
// A fixed five passes, as each one reads everything again; otherwise the library would choose the
// count by elapsed time.
BENCHMARK(firstLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

// The fixed seed repeats the same sequence of points in every run, while each pass asks for a new
// one, so the time is an average over many places.
void nearest(benchmark::State &state)
{
    std::mt19937 random(42);
    std::uniform_real_distribution<double> lat(-60, 70), lon(-180, 180);
    for (auto _ : state)
        benchmark::DoNotOptimize(source().nearest(lat(random), lon(random)));
}
BENCHMARK(nearest)->Unit(benchmark::kMicrosecond);

} // namespace

// Defines main, so it has to stand outside the anonymous namespace.
BENCHMARK_MAIN();
