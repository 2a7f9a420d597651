// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/prayertimes.h"

#include <cstdint>
#include <vector>

// A table of days all over the globe, poles and polar circles included, under every preset, both Asr
// rules and every polar-circle resolution, with the high-latitude rules and the roundings taken in
// turn from one latitude to the next; and a digest of every instant in it.
namespace noorvale::test {

struct WorldTable
{
    std::vector<double> latitudes, longitudes;
    std::vector<DateComponents> dates;
};

// Every 10° of latitude at four longitudes, every 47th day of 2024-2026.
inline WorldTable reducedWorldTable()
{
    WorldTable t;
    for (int lat = -90; lat <= 90; lat += 10)
        t.latitudes.push_back(lat);
    for (int k = 0; k < 4; ++k)
        t.longitudes.push_back(-172.5 + 90.0 * k);
    for (DateComponents d{2024, 1, 1}; d.year <= 2026; d = addDays(d, 47))
        t.dates.push_back(d);
    return t;
}

// Every degree of latitude at every 30° of longitude, every day of 2024-2027.
inline WorldTable fullWorldTable()
{
    WorldTable t;
    for (int lat = -90; lat <= 90; ++lat)
        t.latitudes.push_back(lat);
    for (int k = 0; k < 12; ++k)
        t.longitudes.push_back(-180.0 + 30.0 * k);
    for (DateComponents d{2024, 1, 1}; d.year <= 2027; d = nextDay(d))
        t.dates.push_back(d);
    return t;
}

constexpr int presetCount = 13, madhabCount = 2, resolutionCount = 3;

inline CalculationParameters preset(int i)
{
    using namespace CalculationMethod;
    CalculationParameters (*const all[presetCount])() = {MuslimWorldLeague, Egyptian, Karachi,   UmmAlQura, Dubai,
                                                         MoonsightingCommittee, NorthAmerica, Kuwait, Qatar,
                                                         Singapore, Tehran, Turkey, Other};
    return all[i]();
}

// The parameters of one latitude's row.
inline CalculationParameters rowParameters(int presetIndex, int madhab, int resolution, int latitudeIndex)
{
    CalculationParameters p = preset(presetIndex);
    p.madhab = static_cast<Madhab>(madhab);
    p.polarCircleResolution = static_cast<PolarCircleResolution>(resolution);
    p.highLatitudeRule = static_cast<HighLatitudeRule>(latitudeIndex % 3);
    p.rounding = static_cast<Rounding>(latitudeIndex / 3 % 3);
    return p;
}

// FNV-1a over the bytes of each value.
inline void fold(std::uint64_t &h, std::uint64_t v)
{
    for (int b = 0; b < 64; b += 8) {
        h ^= (v >> b) & 0xff;
        h *= 1099511628211ull;
    }
}

inline constexpr std::uint64_t fnvOffset = 14695981039346656037ull;

// Every instant of the day (an invalid one as a value no instant has) and both night-portion flags.
inline void fold(std::uint64_t &h, const PrayerTimes &t)
{
    for (const Instant i : {t.fajr, t.sunrise, t.dhuhr, t.asr, t.sunset, t.maghrib, t.isha})
        fold(h, i.isValid() ? std::uint64_t(i.ms()) : 0x8000000000000000ull);
    fold(h, std::uint64_t(t.fajrByNightPortion) * 2 + std::uint64_t(t.ishaByNightPortion));
}

// The digest of one latitude's row: its dates in order, each date's longitudes in order, each day
// computed on its own. look(date, parameters, places, days) sees every date's days.
template <class Look>
std::uint64_t rowDigest(const WorldTable &t, int presetIndex, int madhab, int resolution, int latitudeIndex,
                        Look look)
{
    const CalculationParameters p = rowParameters(presetIndex, madhab, resolution, latitudeIndex);
    std::vector<Coordinates> places;
    for (const double longitude : t.longitudes)
        places.push_back({t.latitudes[latitudeIndex], longitude});
    std::vector<PrayerTimes> days;
    std::uint64_t h = fnvOffset;
    for (const DateComponents &d : t.dates) {
        days.clear();
        for (const Coordinates c : places) {
            days.emplace_back(c, d, p);
            fold(h, days.back());
        }
        look(d, p, places, days);
    }
    return h;
}

// The digest of a preset, Asr rule and resolution: its rows' digests in order of latitude.
inline std::uint64_t digestOfRows(const std::vector<std::uint64_t> &rows)
{
    std::uint64_t h = fnvOffset;
    for (const std::uint64_t r : rows)
        fold(h, r);
    return h;
}

} // namespace noorvale::test
