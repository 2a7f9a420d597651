// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "publishedtimetable.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace noorvale {

// Fewer days leave the method's angles undecided.
inline constexpr std::size_t minFitDays = 7;

// Angles or an Isha interval of one's own in place of the method's.
struct OwnAngles
{
    std::optional<double> fajr;         // degrees
    std::optional<double> isha;         // degrees
    std::optional<double> ishaInterval; // minutes after sunset
    bool any() const { return fajr || isha || ishaInterval; }
};

// The record with them: an Isha angle replaces the method's interval, an interval its angle.
CalculationParameters withOwnAngles(CalculationParameters p, const OwnAngles &own);

// The offset of the place's clock from UTC at an instant (ms since the epoch), in seconds.
using UtcOffset = std::function<int(std::int64_t utcMs)>;

struct FitRequest
{
    Coordinates place;
    std::vector<PublishedDay> days; // any order; each date once
    UtcOffset utcOffset;
    // The presets to choose from, most preferred first (of equally good fits the first is taken).
    // Their madhab, high-latitude rule and user adjustments are the fit's to set.
    std::vector<CalculationParameters> methods;
};

// One published time against the fitted parameters' time.
struct FitTime
{
    std::optional<int> published; // local clock minutes after midnight
    std::optional<int> computed;  // the same clock, 0..1439; none where the event does not happen
    std::optional<int> residual;  // published − computed in minutes, −720..719; none unless both exist
};

struct FitDay
{
    DateComponents date;
    std::array<FitTime, 6> times; // by Prayer
};

// A run of days whose times are all off by the same whole shift of the zone's clock: a timetable
// that follows daylight saving time late, early or not at all.
struct ClockShift
{
    DateComponents first, last;
    int minutes = 0; // published − computed: −60 when the timetable is an hour behind the clock
};

struct FitOutlier
{
    DateComponents date;
    Prayer prayer = Prayer::None;
    int published = 0;           // local clock minutes
    std::optional<int> computed; // none where the event does not happen
    bool inClockShift = false;   // explained by one of the clock shifts
};

struct FitResult
{
    std::size_t method = 0; // index into FitRequest::methods
    Madhab madhab = Madhab::Shafi;
    HighLatitudeRule highLatitudeRule = HighLatitudeRule::MiddleOfTheNight;
    OwnAngles own; // where no preset's angle (or Isha interval) reproduces the times and another does
    PrayerAdjustments adjustments;    // the user's minutes on top of the preset's; sunrise stays 0
    CalculationParameters parameters; // all of the above in one record, ready for PrayerTimes

    int days = 0;      // dates with at least one time
    int published = 0; // times given
    int within1Minute = 0;
    int exact = 0;
    std::vector<FitDay> residuals;     // by date
    std::vector<FitOutlier> outliers;  // every time not within a minute, by date
    std::vector<ClockShift> clockShifts;
};

// The parameters that reproduce a published timetable best: the most times within a minute and
// to the minute (these counted twice). Each prayer's offset is a vote of the days (a typo or a
// day's irregularity does not move it), in whole minutes, or half minutes where the timetable
// rounds up. Of the presets that do as well as the best, up to what chance in the roundings
// decides, the one with the smallest adjustments is taken; an angle of its own for Fajr or Isha
// (or an Isha interval) only where it reproduces clearly more times by itself. A timetable kept on
// the other side of a daylight-saving change still gives the right offsets, and those days show
// as a clock shift. The result's times are the engine's, with the result's parameters.
FitResult fitTimetable(const FitRequest &request);

} // namespace noorvale
