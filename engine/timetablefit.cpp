// SPDX-License-Identifier: GPL-3.0-or-later
#include "timetablefit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace noorvale {

namespace {

constexpr std::int64_t SECOND = 1000;
constexpr std::int64_t MINUTE = 60 * SECOND;
constexpr std::int64_t DAY = 1440 * MINUTE;
constexpr std::int64_t NO_TIME = std::numeric_limits<std::int64_t>::min();
constexpr std::size_t PRAYER_COUNT = 6;

constexpr std::array<Instant PrayerTimes::*, PRAYER_COUNT> MEMBERS = {
    &PrayerTimes::fajr, &PrayerTimes::sunrise, &PrayerTimes::dhuhr,
    &PrayerTimes::asr,  &PrayerTimes::maghrib, &PrayerTimes::isha,
};
constexpr std::size_t FAJR = static_cast<std::size_t>(Prayer::Fajr);
constexpr std::size_t SUNRISE = static_cast<std::size_t>(Prayer::Sunrise);
constexpr std::size_t ISHA = static_cast<std::size_t>(Prayer::Isha);

std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// A difference of clock times as the nearest one, −12 h..12 h: a published 00:20 is the Isha
// 20 minutes after midnight, not one almost a day before.
std::int64_t wrapped(std::int64_t ms) { return ms - DAY * floorDiv(ms + DAY / 2, DAY); }

// One published time as instants: on the zone's clock that day, and on each other offset the
// zone keeps around those dates (the days of a timetable that misses a daylight-saving change).
struct Observation
{
    std::size_t day = 0; // into Prepared::days
    std::int64_t utcMs = 0;
    std::array<std::int64_t, 2> otherMs{};
    std::size_t others = 0;
};

struct Prepared
{
    std::vector<PublishedDay> days;                           // by date
    std::vector<std::pair<std::size_t, std::size_t>> runs;    // [first, end) of consecutive dates
    std::array<std::vector<Observation>, PRAYER_COUNT> times; // per prayer, by date
    std::vector<std::array<int, PRAYER_COUNT>> slot;          // per day: index into times[p], or −1
};

int offsetAt(const UtcOffset &offset, std::int64_t utcMs) { return offset ? offset(utcMs) : 0; }

// The instant a clock time of the zone stands for.
std::int64_t utcOf(const UtcOffset &offset, std::int64_t localMs)
{
    const int guess = offsetAt(offset, localMs);
    const std::int64_t utc = localMs - SECOND * guess;
    const int there = offsetAt(offset, utc);
    if (there != guess && offsetAt(offset, localMs - SECOND * there) == there)
        return localMs - SECOND * there;
    return utc;
}

Prepared prepare(const FitRequest &r)
{
    Prepared in;
    in.days = r.days;
    std::sort(in.days.begin(), in.days.end(),
              [](const PublishedDay &a, const PublishedDay &b) { return daysFromCivil(a.date) < daysFromCivil(b.date); });
    for (std::size_t i = 0; i < in.days.size(); ++i) {
        if (i == 0 || daysFromCivil(in.days[i].date) != daysFromCivil(in.days[i - 1].date) + 1)
            in.runs.emplace_back(i, i);
        in.runs.back().second = i + 1;
    }
    // The offsets the zone keeps within a month of each day.
    std::set<int> zoneOffsets;
    for (const PublishedDay &d : in.days) {
        const std::int64_t noon = startOfDayUtc(d.date).ms() + DAY / 2;
        for (const std::int64_t at : {noon - 31 * DAY, noon, noon + 31 * DAY})
            zoneOffsets.insert(offsetAt(r.utcOffset, at));
    }
    in.slot.assign(in.days.size(), {-1, -1, -1, -1, -1, -1});
    for (std::size_t i = 0; i < in.days.size(); ++i) {
        const std::int64_t midnight = startOfDayUtc(in.days[i].date).ms();
        for (std::size_t p = 0; p < PRAYER_COUNT; ++p) {
            if (!in.days[i].minutes[p])
                continue;
            const std::int64_t local = midnight + MINUTE * *in.days[i].minutes[p];
            Observation o{i, utcOf(r.utcOffset, local), {}, 0};
            const int own = static_cast<int>((local - o.utcMs) / SECOND);
            for (const int other : zoneOffsets)
                if (other != own && std::abs(other - own) <= 2 * 3600 && o.others < o.otherMs.size())
                    o.otherMs[o.others++] = local - SECOND * other;
            in.slot[i][p] = static_cast<int>(in.times[p].size());
            in.times[p].push_back(o);
        }
    }
    return in;
}

// The times of a record for every published time, unrounded and without user offsets; half a
// minute later under a rounding up, so that every record rounds to the nearest minute here.
using ExactTimes = std::array<std::vector<std::int64_t>, PRAYER_COUNT>;

void exactTimes(const Prepared &in, Coordinates place, CalculationParameters p, std::uint8_t prayers,
                ExactTimes &out)
{
    const std::int64_t shift = p.rounding == Rounding::Up ? 30 * SECOND : 0;
    p.rounding = Rounding::None;
    p.adjustments = {};
    for (std::size_t k = 0; k < PRAYER_COUNT; ++k)
        out[k].resize(in.times[k].size());
    for (const auto &[first, end] : in.runs) {
        PrayerTimesRun run(place, in.days[first].date, p);
        for (std::size_t d = first; d < end; ++d) {
            if (d > first)
                run.advance();
            for (std::size_t k = 0; k < PRAYER_COUNT; ++k) {
                const int slot = in.slot[d][k];
                if (slot < 0 || !(prayers & (1u << k)))
                    continue;
                const Instant t = run.today().*MEMBERS[k];
                out[k][static_cast<std::size_t>(slot)] = t.isValid() ? t.ms() + shift : NO_TIME;
            }
        }
    }
}

// A prayer's offset, in whole or half minutes (a caution, a rounding up: what timetables do),
// and how many of its published times it reproduces. A finer offset would only chase the few
// times that sit within seconds of a rounding (another program, a place a street away).
struct PrayerFit
{
    std::int64_t offsetMs = 0;
    int within = 0; // within a minute
    int exact = 0;  // to the minute
    // A time to the minute counts twice, one within a minute once: one day more within a minute
    // is not worth many fewer to the minute, nor the reverse.
    int score() const { return within + exact; }
};

bool betterFit(const PrayerFit &a, const PrayerFit &b)
{
    if (a.score() != b.score())
        return a.score() > b.score();
    const bool wholeA = a.offsetMs % MINUTE == 0, wholeB = b.offsetMs % MINUTE == 0;
    if (wholeA != wholeB)
        return wholeA;
    if (a.exact != b.exact)
        return a.exact > b.exact;
    return std::llabs(a.offsetMs) < std::llabs(b.offsetMs);
}

// The offset in [lo, hi] nearest none: whole minutes where the range holds one, else half minutes.
std::optional<std::int64_t> plainest(std::int64_t lo, std::int64_t hi)
{
    for (const std::int64_t step : {MINUTE, 30 * SECOND}) {
        const std::int64_t from = -floorDiv(-lo, step), to = floorDiv(hi, step);
        if (from <= to)
            return (from > 0 ? from : to < 0 ? to : 0) * step;
    }
    return std::nullopt;
}

struct Event
{
    std::int64_t at;
    int within;
    int exact;
};

// Each published time agrees with an offset c when the exact time plus c rounds to it: c in
// [D − 30 s, D + 30 s) for D = published − exact, and within a minute for c in [D − 90 s,
// D + 90 s). The offset agreed with by most times is found by sweeping those intervals: a vote
// of the days, so a typo or an irregular day cannot move it.
PrayerFit consensus(const std::vector<Observation> &obs, const std::vector<std::int64_t> &exact,
                    std::vector<Event> &events)
{
    events.clear();
    for (std::size_t i = 0; i < obs.size(); ++i) {
        if (exact[i] == NO_TIME)
            continue;
        const auto vote = [&](std::int64_t published) {
            const std::int64_t d = wrapped(published - exact[i]);
            events.push_back({d - 90 * SECOND, 1, 0});
            events.push_back({d + 90 * SECOND, -1, 0});
            events.push_back({d - 30 * SECOND, 0, 1});
            events.push_back({d + 30 * SECOND, 0, -1});
        };
        vote(obs[i].utcMs);
        for (std::size_t j = 0; j < obs[i].others; ++j)
            vote(obs[i].otherMs[j]);
    }
    PrayerFit best;
    if (events.empty())
        return best;
    std::sort(events.begin(), events.end(), [](const Event &a, const Event &b) { return a.at < b.at; });
    bool found = false;
    int within = 0, exactCount = 0;
    for (std::size_t i = 0; i < events.size();) {
        const std::int64_t from = events[i].at;
        for (; i < events.size() && events[i].at == from; ++i) {
            within += events[i].within;
            exactCount += events[i].exact;
        }
        if (i == events.size())
            break; // past the last interval nothing agrees
        const std::optional<std::int64_t> offset = plainest(from, events[i].at - 1);
        if (!offset)
            continue;
        const PrayerFit here{*offset, within, exactCount};
        if (!found || betterFit(here, best))
            best = here;
        found = true;
    }
    return best;
}

// Sunrise takes no offset of the user's: the program's settings have none for it.
PrayerFit atZero(const std::vector<Observation> &obs, const std::vector<std::int64_t> &exact)
{
    PrayerFit fit;
    for (std::size_t i = 0; i < obs.size(); ++i) {
        if (exact[i] == NO_TIME)
            continue;
        std::int64_t nearest = wrapped(obs[i].utcMs - exact[i]);
        for (std::size_t j = 0; j < obs[i].others; ++j) {
            const std::int64_t d = wrapped(obs[i].otherMs[j] - exact[i]);
            if (std::llabs(d) < std::llabs(nearest))
                nearest = d;
        }
        fit.within += nearest > -90 * SECOND && nearest <= 90 * SECOND;
        fit.exact += nearest > -30 * SECOND && nearest <= 30 * SECOND;
    }
    return fit;
}

using PrayerFits = std::array<PrayerFit, PRAYER_COUNT>;

struct Score
{
    int score = 0;
    int exact = 0;
    std::int64_t offsets = 0; // Σ|offset|, ms
};

Score scoreOf(const PrayerFits &fits)
{
    Score s;
    for (const PrayerFit &f : fits) {
        s.score += f.score();
        s.exact += f.exact;
        s.offsets += std::llabs(f.offsetMs);
    }
    return s;
}

bool better(const Score &a, const Score &b)
{
    if (a.score != b.score)
        return a.score > b.score;
    if (a.exact != b.exact)
        return a.exact > b.exact;
    return a.offsets < b.offsets;
}

// How much a score may fall short of the best and still count as reproducing the timetable as
// well: none where the best reproduces every time; otherwise the spread of chance in which
// times sit within seconds of a rounding, about the square root of what the best misses.
int chance(int missed) { return static_cast<int>(std::sqrt(static_cast<double>(std::max(missed, 0)))); }

class Search
{
public:
    Search(const FitRequest &request, const Prepared &in) : m_request(request), m_in(in) {}

    PrayerFit fitOf(std::size_t k)
    {
        return k == SUNRISE ? atZero(m_in.times[k], m_exact[k]) : consensus(m_in.times[k], m_exact[k], m_events);
    }

    PrayerFits fits(const CalculationParameters &p)
    {
        exactTimes(m_in, m_request.place, p, 0x3f, m_exact);
        PrayerFits f;
        for (std::size_t k = 0; k < PRAYER_COUNT; ++k)
            f[k] = fitOf(k);
        return f;
    }

    PrayerFit fit(const CalculationParameters &p, std::size_t k)
    {
        exactTimes(m_in, m_request.place, p, static_cast<std::uint8_t>(1u << k), m_exact);
        return fitOf(k);
    }

    std::size_t count(std::size_t k) const { return m_in.times[k].size(); }

private:
    const FitRequest &m_request;
    const Prepared &m_in;
    ExactTimes m_exact;
    std::vector<Event> m_events;
};

// What an angle (or an interval) of its own must gain over the preset's to be offered instead:
// more than chance gives a free angle.
int customMargin(const PrayerFit &preset, std::size_t count)
{
    return std::max(3, chance(static_cast<int>(2 * count) - preset.score()) + 2);
}

// Within half a degree of the preset's own angle a timetable's times tell the two apart by chance.
bool awayFrom(double angle, double presetAngle, bool presetUsesIt)
{
    return !presetUsesIt || std::fabs(angle - presetAngle) >= 0.5;
}

bool earns(const PrayerFit &custom, const PrayerFit &preset, std::size_t count)
{
    return custom.score() - preset.score() >= customMargin(preset, count);
}

// A timetable with an angle of its own reproduces by that angle alone, or with the half minute of
// a rounding up: an angle that needs minutes besides is a preset's with chance in its seconds.
bool byItself(const PrayerFit &f) { return std::llabs(f.offsetMs) <= 30 * SECOND; }

// 10.0°, 10.1° … 22.0°: every angle timetables are known to use, and more.
double gridAngle(int i) { return (100 + i) / 10.0; }
constexpr int GRID_ANGLES = 121;

struct Choice
{
    std::size_t method = 0;
    Madhab madhab = Madhab::Shafi;
    HighLatitudeRule rule = HighLatitudeRule::MiddleOfTheNight;
    OwnAngles own;
    PrayerFits fits{};
    Score score;
};

CalculationParameters recordOf(const FitRequest &r, const Choice &c)
{
    CalculationParameters p = withOwnAngles(r.methods[c.method], c.own);
    p.madhab = c.madhab;
    p.highLatitudeRule = c.rule;
    p.adjustments = {};
    return p;
}

// The preset's record under a rule, with an angle of its own for Fajr or Isha (or an Isha
// interval) where one reproduces the times and the preset's does not.
Choice customised(const FitRequest &r, Search &search, Choice c)
{
    const CalculationParameters base = recordOf(r, c);
    const std::size_t fajrs = search.count(FAJR), ishas = search.count(ISHA);
    const auto canGain = [](const PrayerFit &f, std::size_t count) {
        return static_cast<int>(2 * count) - f.score() >= customMargin(f, count);
    };
    if (fajrs > 0 && canGain(c.fits[FAJR], fajrs)) {
        std::optional<PrayerFit> best;
        double bestAngle = 0;
        for (int i = 0; i < GRID_ANGLES; ++i) {
            CalculationParameters p = base;
            p.fajrAngle = gridAngle(i);
            if (!awayFrom(p.fajrAngle, base.fajrAngle, true))
                continue;
            const PrayerFit f = search.fit(p, FAJR);
            if (byItself(f) && (!best || betterFit(f, *best))) {
                best = f;
                bestAngle = p.fajrAngle;
            }
        }
        if (best && earns(*best, c.fits[FAJR], fajrs)) {
            c.own.fajr = bestAngle;
            c.fits[FAJR] = *best;
        }
    }
    if (ishas > 0 && canGain(c.fits[ISHA], ishas)) {
        std::optional<PrayerFit> best;
        std::optional<double> bestAngle;
        for (int i = 0; i < GRID_ANGLES; ++i) {
            CalculationParameters p = base;
            p.ishaAngle = gridAngle(i);
            p.ishaInterval = 0;
            if (!awayFrom(p.ishaAngle, base.ishaAngle, !(base.ishaInterval > 0)))
                continue;
            const PrayerFit f = search.fit(p, ISHA);
            if (byItself(f) && (!best || betterFit(f, *best))) {
                best = f;
                bestAngle = p.ishaAngle;
            }
        }
        std::optional<double> interval;
        if (!(base.ishaInterval > 0)) {
            // Every interval gives the same times up to the offset: one stands for all.
            CalculationParameters p = base;
            p.ishaInterval = 90;
            PrayerFit f = search.fit(p, ISHA);
            // The interval in whole minutes, the rest (a rounding up) as the offset.
            const std::int64_t total = 90 * MINUTE + f.offsetMs;
            const std::int64_t whole = -floorDiv(-(total - 30 * SECOND), MINUTE);
            f.offsetMs = total - whole * MINUTE;
            if (whole > 0 && (!best || betterFit(f, *best))) {
                best = f;
                bestAngle.reset();
                interval = static_cast<double>(whole);
            }
        }
        if (best && earns(*best, c.fits[ISHA], ishas)) {
            c.own.isha = bestAngle;
            c.own.ishaInterval = interval;
            c.fits[ISHA] = *best;
        }
    }
    c.score = scoreOf(c.fits);
    return c;
}

std::vector<HighLatitudeRule> rulesToTry(Coordinates place)
{
    std::vector<HighLatitudeRule> rules = {recommendedHighLatitudeRule(place)};
    for (const HighLatitudeRule r :
         {HighLatitudeRule::MiddleOfTheNight, HighLatitudeRule::SeventhOfTheNight, HighLatitudeRule::TwilightAngle})
        if (r != rules.front())
            rules.push_back(r);
    return rules;
}

Choice choose(const FitRequest &r, Search &search)
{
    const std::vector<HighLatitudeRule> rules = rulesToTry(r.place);
    std::vector<Choice> presets;
    std::optional<Score> top;
    for (std::size_t m = 0; m < r.methods.size(); ++m) {
        for (const HighLatitudeRule rule : rules) {
            for (const Madhab madhab : {Madhab::Shafi, Madhab::Hanafi}) {
                Choice c{m, madhab, rule, {}, {}, {}};
                c.fits = search.fits(recordOf(r, c));
                c.score = scoreOf(c.fits);
                if (!top || better(c.score, *top))
                    top = c.score;
                presets.push_back(c);
            }
        }
    }
    // Of the presets that reproduce the times as well as the best, up to chance, the one with the
    // smallest adjustments: a timetable made with one and a street away, or by another program,
    // fits several a few times better or worse.
    int times = 0;
    for (std::size_t k = 0; k < PRAYER_COUNT; ++k)
        times += static_cast<int>(search.count(k));
    const int floor = top->score - chance(2 * times - top->score);
    std::optional<Choice> best;
    for (const Choice &c : presets) {
        if (c.score.score < floor)
            continue;
        if (!best || c.score.offsets < best->score.offsets
            || (c.score.offsets == best->score.offsets && better(c.score, best->score)))
            best = c;
    }
    // An angle of its own may want another rule for the night's share: the best rule first, then
    // the others where angles of their own could still do better.
    std::optional<Choice> chosen;
    std::vector<HighLatitudeRule> order = {best->rule};
    for (const HighLatitudeRule rule : rules)
        if (rule != best->rule)
            order.push_back(rule);
    for (const HighLatitudeRule rule : order) {
        Choice c = *best;
        c.rule = rule;
        if (rule != best->rule) {
            c.fits = search.fits(recordOf(r, c));
            const Score s = scoreOf(c.fits);
            // Angles of their own could at best reproduce every Fajr and Isha.
            const int ceiling = s.score - c.fits[FAJR].score() - c.fits[ISHA].score()
                + static_cast<int>(2 * (search.count(FAJR) + search.count(ISHA)));
            if (ceiling <= chosen->score.score)
                continue;
        }
        c = customised(r, search, c);
        if (!chosen || better(c.score, chosen->score))
            chosen = c;
    }
    return *chosen;
}

int minuteOfDay(std::int64_t minutes) { return static_cast<int>(minutes - 1440 * floorDiv(minutes, 1440)); }

void evaluate(const FitRequest &r, const Prepared &in, FitResult &out)
{
    out.residuals.resize(in.days.size());
    for (const auto &[first, end] : in.runs) {
        PrayerTimesRun run(r.place, in.days[first].date, out.parameters);
        for (std::size_t d = first; d < end; ++d) {
            if (d > first)
                run.advance();
            const PublishedDay &day = in.days[d];
            FitDay &fd = out.residuals[d];
            fd.date = day.date;
            const std::int64_t midnight = startOfDayUtc(day.date).ms();
            for (std::size_t k = 0; k < PRAYER_COUNT; ++k) {
                FitTime &t = fd.times[k];
                t.published = day.minutes[k];
                const Instant at = run.today().*MEMBERS[k];
                std::optional<std::int64_t> clock; // minutes from the day's midnight on the zone's clock
                if (at.isValid()) {
                    clock = floorDiv(at.ms() + SECOND * offsetAt(r.utcOffset, at.ms()) - midnight, MINUTE);
                    t.computed = minuteOfDay(*clock);
                }
                if (!t.published)
                    continue;
                ++out.published;
                if (clock)
                    t.residual = static_cast<int>(wrapped(MINUTE * (*t.published - *clock)) / MINUTE);
                const bool within = t.residual && std::abs(*t.residual) <= 1;
                out.within1Minute += within;
                out.exact += t.residual == 0;
                if (!within)
                    out.outliers.push_back({day.date, static_cast<Prayer>(k), *t.published, t.computed, false});
            }
        }
    }
}

// Days whose times are, but for a typo, all off by the same shift of the zone's clock, in runs.
void findClockShifts(const Prepared &in, FitResult &out)
{
    std::vector<std::optional<int>> shiftOf(in.days.size());
    for (std::size_t d = 0; d < in.days.size(); ++d) {
        std::set<int> shifts;
        for (std::size_t k = 0; k < PRAYER_COUNT; ++k) {
            const int slot = in.slot[d][k];
            if (slot < 0)
                continue;
            const Observation &o = in.times[k][static_cast<std::size_t>(slot)];
            for (std::size_t j = 0; j < o.others; ++j)
                shifts.insert(static_cast<int>((o.utcMs - o.otherMs[j]) / MINUTE));
        }
        for (const int s : shifts) {
            int timed = 0, shifted = 0;
            for (const FitTime &t : out.residuals[d].times) {
                if (!t.residual)
                    continue;
                ++timed;
                shifted += std::abs(*t.residual - s) <= 1;
            }
            if (shifted >= 2 && 2 * shifted > timed)
                shiftOf[d] = s;
        }
    }
    for (std::size_t d = 0; d < in.days.size(); ++d) {
        if (!shiftOf[d])
            continue;
        const bool continues = d > 0 && shiftOf[d - 1] == shiftOf[d]
            && daysFromCivil(in.days[d].date) == daysFromCivil(in.days[d - 1].date) + 1;
        if (continues)
            out.clockShifts.back().last = in.days[d].date;
        else
            out.clockShifts.push_back({in.days[d].date, in.days[d].date, *shiftOf[d]});
    }
    std::map<std::int64_t, int> shiftByDay;
    for (std::size_t d = 0; d < in.days.size(); ++d)
        if (shiftOf[d])
            shiftByDay[daysFromCivil(in.days[d].date)] = *shiftOf[d];
    for (FitOutlier &o : out.outliers) {
        const auto s = shiftByDay.find(daysFromCivil(o.date));
        if (s == shiftByDay.end() || !o.computed)
            continue;
        const int residual = static_cast<int>(wrapped(MINUTE * (o.published - *o.computed)) / MINUTE);
        o.inClockShift = std::abs(residual - s->second) <= 1;
    }
}

double minutes(std::int64_t ms) { return static_cast<double>(ms) / static_cast<double>(MINUTE); }

} // namespace

CalculationParameters withOwnAngles(CalculationParameters p, const OwnAngles &own)
{
    if (own.fajr)
        p.fajrAngle = *own.fajr;
    if (own.isha) {
        p.ishaAngle = *own.isha;
        p.ishaInterval = 0;
    }
    if (own.ishaInterval)
        p.ishaInterval = *own.ishaInterval;
    return p;
}

FitResult fitTimetable(const FitRequest &r)
{
    FitResult out;
    if (r.methods.empty())
        return out;
    const Prepared in = prepare(r);
    out.days = static_cast<int>(in.days.size());
    Search search(r, in);
    const Choice c = choose(r, search);

    out.method = c.method;
    out.madhab = c.madhab;
    out.highLatitudeRule = c.rule;
    out.own = c.own;
    PrayerAdjustments &a = out.adjustments;
    a.fajr = minutes(c.fits[FAJR].offsetMs);
    a.dhuhr = minutes(c.fits[static_cast<std::size_t>(Prayer::Dhuhr)].offsetMs);
    a.asr = minutes(c.fits[static_cast<std::size_t>(Prayer::Asr)].offsetMs);
    a.maghrib = minutes(c.fits[static_cast<std::size_t>(Prayer::Maghrib)].offsetMs);
    a.isha = minutes(c.fits[ISHA].offsetMs);
    out.parameters = recordOf(r, c);
    out.parameters.adjustments = a;

    evaluate(r, in, out);
    findClockShifts(in, out);
    return out;
}

} // namespace noorvale
