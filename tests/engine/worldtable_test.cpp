// SPDX-License-Identifier: GPL-3.0-or-later
#include "testutil.h"
#include "worldtable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

using namespace noorvale;
using namespace noorvale::test;

namespace {

// Computes prayer days for a table of places and dates under each combination of preset, Asr rule
// and polar-circle resolution, and compares one 64-bit digest per combination with a recorded
// constant. Workers take rows, one combination at one latitude, from an atomic counter and store
// each row's digest in its own slot, so the order in which rows finish has no effect. While a row
// is computed, a callback also asks for the same days at several places at once and compares them
// with the days computed singly. The row digests are folded and checked after the workers have
// been joined.
struct Recorded
{
    // A run compares just one of the two: reduced for the default table, full for the large one.
    std::uint64_t reduced, full;
};

// The digests of the engine before it had elementary functions of its own (when the library's sine,
// cosine, arc sine and arc cosine gave every altitude), by preset (in preset()'s order), Asr rule
// (Shafi, Hanafi) and polar-circle resolution (AqrabBalad, AqrabYaum, Unresolved).
constexpr Recorded recorded[presetCount][madhabCount][resolutionCount] = {
    // MuslimWorldLeague
    {{{0xa8515eefb0e7c8baull, 0x28e441859340690dull},
      {0xcfc7faea1daed64aull, 0x0b14e72b7a3e78feull},
      {0x66e587eb85b96b8dull, 0x10fef3e9be4ae59cull}},
     {{0xf4a40409528f2d3aull, 0x20a4b296798ca9c6ull},
      {0x78352437e4cb2ad9ull, 0x0aa19aeb32e0cde6ull},
      {0x11ca93e5a2f23074ull, 0x404bc05c8fc4da45ull}}},
    // Egyptian
    {{{0xba0c1cc42fa138c9ull, 0x01495260f10e2c95ull},
      {0x3e0f2cc4fb0b0bf4ull, 0x43ea47a43136beb4ull},
      {0x5cea7f48c1327bbcull, 0x60165e5f285dafd5ull}},
     {{0x9e39ae4492aa797eull, 0xe1c72aab92d94cccull},
      {0xbb79e3e17f09afd4ull, 0xcff9096eb6ef6a0dull},
      {0x2c9c93d3107ac9f1ull, 0x863410c97285364bull}}},
    // Karachi
    {{{0x5577dbf1359092e6ull, 0x99b949fa13fb1b7dull},
      {0x67bb1b70fa58c1f6ull, 0xfac90d8a01d2f1f3ull},
      {0xea91ef92121b87bdull, 0x89403b5e6ed97205ull}},
     {{0x9cbd7b6c4f75097bull, 0x120ca9d0420fbb7dull},
      {0x0d52705075cf1b53ull, 0xd3bdd81cf6ff798bull},
      {0xefd21ef80a5b860eull, 0xe624ab1200f8567dull}}},
    // UmmAlQura
    {{{0x07827e5c5798aef0ull, 0xc6566863c10787e9ull},
      {0x2652e525e2b05925ull, 0xada42709fb558e38ull},
      {0xedc5f21b11d98b1aull, 0xecd47ac1a5fdd75bull}},
     {{0xc86427e3a93c1c4eull, 0x77b0922062f0d850ull},
      {0x806159654def2653ull, 0x5f3ed7cca50358c7ull},
      {0x9779a3fefba78405ull, 0x98f237e99237d7e9ull}}},
    // Dubai
    {{{0xda8b420701736a3aull, 0x2a6b6d59b90ae7dfull},
      {0xe7f37f06de6863acull, 0xc79c8b36e886aefcull},
      {0x308bb3a987f09e7aull, 0x4123b305062b5196ull}},
     {{0x7b2bf8c940342fafull, 0xc378d6e9f5b109edull},
      {0xeb8e2b677aa30733ull, 0x824c09eed790f2d6ull},
      {0xeff83ff944f8b9e0ull, 0x1281344ae0c89dfcull}}},
    // MoonsightingCommittee
    {{{0x73fa47d02b42ef20ull, 0x13c9bded3e31b794ull},
      {0x0c2afdd972aa1ac4ull, 0x3a5fac788dbaf614ull},
      {0xfc433c4461e80e70ull, 0xfd8080de57c6a210ull}},
     {{0x72b904761256e6a7ull, 0x9afb11467c6dd0d7ull},
      {0x9774816face815beull, 0xd4e6ccbdb9d68013ull},
      {0x112f3105aec2294aull, 0x66de9309c537c079ull}}},
    // NorthAmerica
    {{{0x9bb11f0d46052b49ull, 0xbb54e2d3c34fcc75ull},
      {0x3257e9c6f475b78bull, 0x81e3f5d3f86b3e7full},
      {0xd72d86563a916a9bull, 0xe563fa4d5b9519b2ull}},
     {{0x82764b446ca2612aull, 0x2b70311e12d11249ull},
      {0x70d95abb88c5e5beull, 0x778bc9740e956a06ull},
      {0xa098e8f69d03f715ull, 0xc01795b9fa4e8ce8ull}}},
    // Kuwait
    {{{0x74bef911dab418e6ull, 0xd61f1f6a95f874a3ull},
      {0x3ac5c7d1e3effc5eull, 0x75aa047d28047727ull},
      {0x0671ea9b93a28f0bull, 0x58e3f20175ac3d31ull}},
     {{0xd853c81c7a11ec64ull, 0x8fb6ff72704b1dedull},
      {0xb0337a943b7fa478ull, 0x57252d405480a30dull},
      {0x0489de560219428aull, 0x5b29959cfd60bda4ull}}},
    // Qatar
    {{{0x76c0795dd69ac4e0ull, 0xef57e9d2bd0dcd79ull},
      {0xc1c023a537fe8413ull, 0x458ab7c20ddfe608ull},
      {0x51af9c7e93f8223cull, 0x043c01d9c3d2887bull}},
     {{0xbe1fc71614d8b651ull, 0x4cf554be78d231ecull},
      {0xf441a9af29b343e7ull, 0x72f7480717710348ull},
      {0x7da8181de0daa4a7ull, 0x39a470421a677e18ull}}},
    // Singapore
    {{{0xb8c5360106b158d7ull, 0x3035331983043efeull},
      {0x4040c8c5c9fa6f69ull, 0x818a924b4c8bf818ull},
      {0xca452398dda63ba4ull, 0x16a614485387bd25ull}},
     {{0x65a60a82fa032a23ull, 0xb0084ad12b4e2d84ull},
      {0x057fa5be641ffb65ull, 0xe776906044e164a0ull},
      {0x6cb4c98251d92ec4ull, 0x8da104009a2dd705ull}}},
    // Tehran
    {{{0x01338239978c294dull, 0x9999b055c4c3896dull},
      {0x0242a9dbaa086873ull, 0x65bc441b64e1dc73ull},
      {0xc0d64744135f97b1ull, 0xae1e06cd3771255aull}},
     {{0xb5babf1248676858ull, 0xe6caef81cc040a05ull},
      {0xee37d380e6688a87ull, 0x8d8e22469a05ec1full},
      {0x29f9ec66a143773eull, 0x058e7f538cea567dull}}},
    // Turkey
    {{{0xa9e12dcaee80e662ull, 0xd0ff7d39ff76cdd2ull},
      {0xb775c25e5a9a2fffull, 0xbed9656d698e4279ull},
      {0xf0e44541a8dc62efull, 0x29721f0130eb86d3ull}},
     {{0x20ee1e28c42d32a3ull, 0x73cc6f8f2e99cdb0ull},
      {0x736dd48c65db2a58ull, 0xc794e91821121e45ull},
      {0xf9620049239676e0ull, 0x0825eaf761f8438dull}}},
    // Other
    {{{0x29a8e233a9049d9eull, 0xbf0ac49cdcf8f9e8ull},
      {0x39e0153bb8a058b1ull, 0x70174a4a382c6457ull},
      {0xc9d76c3e2c41b308ull, 0x85d11b3d9d3e4fe2ull}},
     {{0x1bb029b1d1df11a9ull, 0x93c7e413a72dd0ffull},
      {0xbb6c846af1af5b48ull, 0x0b9971192b5e4779ull},
      {0xefe9b7d7b8d47f5eull, 0x9834809e094eeb2eull}}},
};

// The flags count as well as the instants: two days with the same seven times still differ if one
// took Fajr or Isha from a portion of the night and the other did not.
bool sameDay(const PrayerTimes &a, const PrayerTimes &b)
{
    return a.fajr.sameAs(b.fajr) && a.sunrise.sameAs(b.sunrise) && a.dhuhr.sameAs(b.dhuhr) && a.asr.sameAs(b.asr)
        && a.sunset.sameAs(b.sunset) && a.maghrib.sameAs(b.maghrib) && a.isha.sameAs(b.isha)
        && a.fajrByNightPortion == b.fajrByNightPortion && a.ishaByNightPortion == b.ishaByNightPortion;
}

} // namespace

// Every instant of a table of days all over the globe is the one the engine gave before, to the
// millisecond, under every preset, both Asr rules and every polar-circle resolution; and one date's
// places at once (atPlaces) give each place's own day, to the bit. The default table has 142 272
// days (about four seconds on one core here, with the suite running beside it); NOORVALE_WORLD_TABLE=full
// takes every degree of latitude at every 30° of longitude on every day of 2024-2027, 247 516 776
// days, on up to four cores (50 minutes of one core here: 12.5 minutes on four).
TEST(WorldTable, EveryInstantAsBefore)
{
    // getenv gives null when the variable is not set, so the pointer is tested before a string is
    // made of it. A value other than exactly "full" leaves the default table.
    const char *size = std::getenv("NOORVALE_WORLD_TABLE");
    const bool full = size && std::string(size) == "full";
    const WorldTable table = full ? fullWorldTable() : reducedWorldTable();
    const int rowsEach = static_cast<int>(table.latitudes.size());
    // 13 presets x 2 Asr rules x 3 resolutions = 78 digests.
    constexpr int combinations = presetCount * madhabCount * resolutionCount;

    // One slot per row: 78 x 19 = 1482 for the default table, 78 x 181 = 14118 for the full one.
    // The vector has its final size before a thread starts and each slot is written by the one
    // thread that drew its number, so the writes need no lock.
    std::vector<std::uint64_t> rows(std::size_t(combinations) * rowsEach);
    std::atomic<int> next{0};
    std::atomic<long> batchDays{0}, batchDiffering{0};
    std::mutex firstMutex;
    std::string firstDiffering;
    const auto work = [&] {
        // Local to each run of work, so threads do not share the buffer; outside the loop, so it
        // can be used again from date to date.
        std::vector<PrayerTimes> atOnce;
        // The atomic increment gives each row number to one thread only. A thread stops when it
        // draws a number past the last row, so the counter ends above the number of rows.
        for (int k; (k = next++) < combinations * rowsEach;) {
            // Rows are numbered with latitude running fastest, then resolution, then Asr rule,
            // then preset. With 19 latitudes, k = 100 is row 5 of combination 5: resolution 5 % 3
            // = 2, madhab 5 / 3 % 2 = 1, preset 5 / 3 / 2 = 0. The checking loop further down
            // splits the combination in the same way, and the two must stay alike.
            const int row = k % rowsEach, combination = k / rowsEach;
            const int resolution = combination % resolutionCount, madhab = combination / resolutionCount % madhabCount;
            const int presetIndex = combination / resolutionCount / madhabCount;
            const auto look = [&](const DateComponents &d, const CalculationParameters &p,
                                  const std::vector<Coordinates> &places, const std::vector<PrayerTimes> &days) {
                // The comparison goes by index: atOnce must hold one day per place, in the order
                // of places, as days does.
                PrayerTimes::atPlaces(places, d, p, atOnce);
                for (std::size_t i = 0; i < places.size(); ++i) {
                    ++batchDays;
                    // The count goes up only for a day that differs, because && stops before it
                    // otherwise. The old value is 0 for one thread alone, so the message is
                    // written once. With several threads it is the first difference met, not
                    // necessarily the one with the lowest row number.
                    if (!sameDay(atOnce[i], days[i]) && batchDiffering++ == 0) {
                        const std::lock_guard lock(firstMutex);
                        // Of the times only Fajr is shown: two equal times in the message mean
                        // that another instant or a flag differs.
                        firstDiffering = std::string(p.method.view()) + " at " + std::to_string(places[i].latitude)
                            + ", " + std::to_string(places[i].longitude) + " on " + std::to_string(d.year) + "-"
                            + std::to_string(d.month) + "-" + std::to_string(d.day) + ": Fajr " + utc(days[i].fajr)
                            + " alone, " + utc(atOnce[i].fajr) + " at once";
                    }
                }
            };
            // The row number serves as the latitude index, which also picks the high-latitude rule
            // and the rounding: row 5 takes rule 5 % 3 = 2 and rounding 5 / 3 % 3 = 1. Adding or
            // reordering latitudes therefore changes the digests in more than one way.
            rows[std::size_t(k)] = rowDigest(table, presetIndex, madhab, resolution, row, look);
        }
    };
    // hardware_concurrency may return 0 when the number is not known; the clamp turns that into
    // one thread.
    const unsigned threads = full ? std::clamp(std::thread::hardware_concurrency(), 1u, 4u) : 1u;
    std::vector<std::thread> pool;
    // Starts at 1 because this thread works too: with one thread the pool stays empty and the call
    // below does all the rows.
    for (unsigned i = 1; i < threads; ++i)
        pool.emplace_back(work);
    work();
    // Must come before rows, the counters and the message are read without a lock. A thread still
    // joinable when the pool is destroyed would end the program.
    for (std::thread &t : pool)
        t.join();

    int differing = 0;
    for (int c = 0; c < combinations; ++c) {
        const int resolution = c % resolutionCount, madhab = c / resolutionCount % madhabCount;
        const int presetIndex = c / resolutionCount / madhabCount;
        // The rows of combination c lie side by side, from c * rowsEach up to but not including (c
        // + 1) * rowsEach, in order of latitude. The digest depends on that order.
        const std::vector<std::uint64_t> own(rows.begin() + std::ptrdiff_t(c) * rowsEach,
                                             rows.begin() + std::ptrdiff_t(c + 1) * rowsEach);
        const Recorded &r = recorded[presetIndex][madhab][resolution];
        const std::uint64_t digest = digestOfRows(own);
        if (digest != (full ? r.full : r.reduced)) {
            ++differing;
            // A failure that does not end the test, so one run lists each combination that
            // differs, with its new digest in hexadecimal as the table above writes it.
            ADD_FAILURE() << preset(presetIndex).method.view() << ", madhab " << madhab << ", resolution "
                          << resolution << ": digest " << std::hex << digest;
        }
    }
    // Default table: 78 combinations x 19 latitudes x 4 longitudes x 24 dates = 142272.
    const long days = long(combinations) * rowsEach * long(table.longitudes.size()) * long(table.dates.size());
    std::printf("%ld days (%ld instants): %d of %d digests differ; %ld of %ld days at once differ\n", days, days * 7,
                differing, combinations, batchDiffering.load(), batchDays.load());
    EXPECT_EQ(batchDiffering.load(), 0) << firstDiffering;
    // Without this, a callback that ran too seldom or not at all would also give zero differing
    // days.
    EXPECT_EQ(batchDays.load(), days);
}
