// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include "app/schedule/timefmt.h"
#include "app/settings/prayers.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>

namespace noorvale {

namespace {

// Turns the command line into Options, or into a single line saying what is wrong. parseArguments
// looks each name up in the OPTIONS table, whose row checks and stores the value; once all are
// read it checks which options go together and then settles the first date. When the place is
// still pending, the date has to wait, and settleDate must run after the zone is known.
// calculationParameters turns the finished options into the engine's parameters. Messages and
// usage text draw their lists of names from the same tables that the parser checks against.
std::optional<double> finiteNumber(std::string_view text)
{
    // from_chars takes no leading plus, so one is removed. In "+-2" it stays, and the text is
    // refused.
    if (text.starts_with('+') && !text.substr(1).starts_with('-'))
        text.remove_prefix(1); // "isha=+2" reads naturally
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The number must use up the whole text, so "2x" fails. from_chars also reads "inf" and "nan",
    // which would slip past later range checks or spoil the arithmetic.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<int> wholeNumber(std::string_view text)
{
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // "7.5" stops at the point and is refused, as are a leading plus and a number too large for
    // int.
    if (ec != std::errc() || text.empty() || end != text.data() + text.size())
        return std::nullopt;
    return v;
}

// Strictly YYYY-MM-DD, a date of years 1..9999 that exists.
std::optional<DateComponents> isoDate(std::string_view text)
{
    // With the length and both dashes fixed, the fields can be cut at known places; "2025-6-1"
    // already fails here.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto field = [&](std::size_t at, std::size_t length) -> std::optional<int> {
        const std::string_view digits = text.substr(at, length);
        // wholeNumber would accept a minus sign, so without this check "2025--1-01" would give
        // month -1.
        if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        return wholeNumber(digits);
    };
    const auto y = field(0, 4), m = field(5, 2), d = field(8, 2);
    if (!y || !m || !d)
        return std::nullopt;
    const DateComponents date{*y, *m, *d};
    return isValidDate(date) ? std::optional(date) : std::nullopt;
}

bool parseAdjust(std::string_view text, ParamsInput::Adjust &out)
{
    // Filled apart from `out`, so a list that fails halfway changes nothing.
    ParamsInput::Adjust a;
    std::set<std::string_view> keys;
    for (;;) {
        const std::size_t comma = text.find(',');
        // Without a comma this takes the rest of the text. A trailing comma, as in "fajr=2,",
        // leaves an empty item, which has no equals sign and is refused.
        const std::string_view item = text.substr(0, comma);
        const std::size_t eq = item.find('=');
        if (eq == std::string_view::npos)
            return false;
        const std::string_view key = item.substr(0, eq);
        const std::optional<double> minutes = finiteNumber(item.substr(eq + 1));
        // insert reports a key already seen, so "fajr=2,fajr=3" is refused instead of the last
        // value winning.
        if (!minutes || std::fabs(*minutes) > maxAdjustmentMinutes || !keys.insert(key).second)
            return false;
        const PrayerInfo *prayer = prayerInfo(key);
        // The table of prayers also holds a time that is not an obligatory prayer; its key is
        // known but takes no adjustment.
        if (!prayer || !isObligatory(prayer->prayer))
            return false;
        // The row points at the field for its prayer; prayers not named in the list stay unset.
        a.*prayer->adjust = minutes;
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    out = a;
    return true;
}

// Leaves `out` untouched when no name matches, so a caller may pass a field of Options directly.
template<typename T>
bool pick(std::string_view text, std::initializer_list<std::pair<std::string_view, T>> choices, T &out)
{
    for (const auto &[name, value] : choices) {
        if (name == text) {
            out = value;
            return true;
        }
    }
    return false;
}

// "a, b or c": the names of a table's rows, as a message or the usage lists them.
template<typename Row, std::size_t N>
std::string listed(const std::array<Row, N> &rows, auto name, std::string_view last)
{
    std::string out;
    // `last` stands before the final name: with " or " three rows give "a, b or c", with ", " a
    // plain list.
    for (std::size_t i = 0; i < N; ++i)
        out.append(i == 0 ? "" : i + 1 == N ? last : ", ").append(name(rows[i]));
    return out;
}

std::string methodIds(std::string_view last)
{
    return listed(METHODS, [](const MethodChoice &m) { return m.id; }, last);
}

std::string madhabIds() { return listed(MADHABS, [](const MadhabChoice &m) { return m.id; }, " or "); }

std::string highLatitudeIds(std::string_view last)
{
    return listed(HIGH_LATITUDE_RULES, [](const HighLatitudeChoice &c) { return c.id; }, last);
}

std::string adjustKeys() { return listed(OBLIGATORY, [](const PrayerInfo &p) { return p.key; }, ", "); }

bool customAngle(std::string_view text, std::optional<double> &out)
{
    const auto n = finiteNumber(text);
    // The range is tested before the assignment, so a refused value is not stored. The comma makes
    // the expression true whatever was assigned; the options below use the same form.
    return n && *n > 0 && *n <= 30 && (out = *n, true);
}

// One option that takes a value. The parser needs nothing else to know it, so a new option is a
// new row, plus its checks against other options in parseArguments and its text in usage.
struct OptionRule
{
    std::string_view name;
    std::string accepted; // completes "NAME must be …"
    // Stores the value and returns true, or returns false and leaves the options as they were; the
    // caller words the error from `accepted`.
    bool (*apply)(Options &o, std::string_view value);
};

// Keep --lat and --lon as the first two rows: parseArguments takes them by position as the
// required pair. The size is written out, so it has to change with the number of rows. The order
// is also the one in which an unknown option's message lists the names.
const std::array<OptionRule, 16> OPTIONS = {{
    {"--lat", "a latitude in degrees from -90 to 90",
     [](Options &o, std::string_view v) {
         const auto n = finiteNumber(v);
         return n && *n >= -90 && *n <= 90 && (o.place.latitude = *n, true);
     }},
    {"--lon", "a longitude in degrees from -180 to 180",
     [](Options &o, std::string_view v) {
         const auto n = finiteNumber(v);
         return n && *n >= -180 && *n <= 180 && (o.place.longitude = *n, true);
     }},
    {"--date", "a date YYYY-MM-DD from 0001-01-01 to 9999-12-31 that exists",
     [](Options &o, std::string_view v) {
         const auto d = isoDate(v);
         return d && (o.date = *d, true);
     }},
    {"--days", "a whole number from 1 to 3660",
     [](Options &o, std::string_view v) {
         const auto n = wholeNumber(v);
         return n && *n >= 1 && *n <= 3660 && (o.days = *n, true);
     }},
    {"--method", "one of " + methodIds(", "),
     [](Options &o, std::string_view v) {
         // Only ids from the table are stored, so later lookups by this id find their row.
         const bool known =
             std::any_of(METHODS.begin(), METHODS.end(), [&](const MethodChoice &m) { return m.id == v; });
         return known && (o.method = v, true);
     }},
    {"--madhab", madhabIds(),
     [](Options &o, std::string_view v) {
         const bool known =
             std::any_of(MADHABS.begin(), MADHABS.end(), [&](const MadhabChoice &m) { return m.id == v; });
         return known && (o.madhab = v, true);
     }},
    {"--adjust", "a list like fajr=2,isha=-1.5 of the keys " + adjustKeys()
                     + ", each at most once, with minutes from -1440 to 1440",
     [](Options &o, std::string_view v) { return parseAdjust(v, o.adjust); }},
    {"--high-lat", highLatitudeIds(" or "),
     [](Options &o, std::string_view v) {
         const HighLatitudeChoice *choice = highLatitudeChoice(v);
         // For the automatic choice the rule is empty, so calculationParameters leaves the rule
         // that params() picked.
         return choice && (o.highLatitudeRule = choice->rule, true);
     }},
    {"--polar", "unresolved, aqrab-yaum or aqrab-balad",
     [](Options &o, std::string_view v) {
         // pick needs a plain value to write to, while the option itself is optional so that "not
         // given" can be told from "unresolved".
         PolarCircleResolution r{};
         return pick<PolarCircleResolution>(v,
                                            {{"unresolved", PolarCircleResolution::Unresolved},
                                             {"aqrab-yaum", PolarCircleResolution::AqrabYaum},
                                             {"aqrab-balad", PolarCircleResolution::AqrabBalad}},
                                            r)
             && (o.polar = r, true);
     }},
    {"--tz", "an IANA time zone such as Europe/London or UTC",
     [](Options &o, std::string_view v) {
         const QString name = QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size()));
         // The name is stored only once it resolves to a zone, so later code can look it up again
         // without checking.
         return timefmt::resolveZone(name) && (o.zone = v, true);
     }},
    {"--format", "text, json, csv, ics, waybar or i3blocks",
     [](Options &o, std::string_view v) {
         return pick<OutputFormat>(v,
                                   {{"text", OutputFormat::Text},
                                    {"json", OutputFormat::Json},
                                    {"csv", OutputFormat::Csv},
                                    {"ics", OutputFormat::Ics},
                                    {"waybar", OutputFormat::Waybar},
                                    {"i3blocks", OutputFormat::I3blocks}},
                                   o.format);
     }},
    {"--city", "the name of a city, such as Jakarta or \"London, Ontario\"",
     [](Options &o, std::string_view v) {
         // Trimming comes before the test, so a name of spaces alone is refused. The limit of 200
         // counts UTF-16 units, not bytes.
         const QString name = QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size())).trimmed();
         return !name.isEmpty() && name.size() <= 200 && (o.city = name.toStdString(), true);
     }},
    {"--match", "a timetable file (CSV or tab-separated), or - for standard input",
     [](Options &o, std::string_view v) { return !v.empty() && (o.match = v, true); }},
    {"--fajr-angle", "degrees below the horizon, more than 0 and at most 30",
     [](Options &o, std::string_view v) { return customAngle(v, o.own.fajr); }},
    {"--isha-angle", "degrees below the horizon, more than 0 and at most 30",
     [](Options &o, std::string_view v) { return customAngle(v, o.own.isha); }},
    {"--isha-interval", "minutes after sunset, more than 0 and at most 300",
     [](Options &o, std::string_view v) {
         const auto n = finiteNumber(v);
         return n && *n > 0 && *n <= 300 && (o.own.ishaInterval = *n, true);
     }},
}};

} // namespace

// The argument as typed, but on one line whatever it holds.
std::string shown(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // The quote and the backslash are escaped too, because messages put the text in quotes and
        // an escape must not be confused with typed text. A line break becomes \x0a; UTF-8 bytes
        // pass unchanged.
        if (u < 0x20 || u == 0x7f || c == '"' || c == '\\') {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", u);
            out += buf;
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

// An option's line of the usage: the text after the column of names, wrapped before 80 characters.
std::string usageLine(std::string_view names, std::string_view text)
{
    // The column must match the indentation of the handwritten lines in usage().
    constexpr std::size_t column = 21, width = 80;
    std::string out = "  " + std::string(names);
    // resize pads a short name but would cut a long one: after the two leading spaces, at most 18
    // characters leave a gap before the text.
    out.resize(column, ' ');
    std::size_t length = column;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        // The 1 is the space before the word. A line holding no word yet is never wrapped, so a
        // word too long for the width gets its own line and leaves no blank one.
        if (length > column && length + 1 + word.size() > width) {
            out.append("\n").append(column, ' ');
            length = column;
        } else if (length > column) {
            out += ' ';
            ++length;
        }
        out += word;
        length += word.size();
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    }
    return out + "\n";
}

std::string failure(std::string_view message) { return "noorvale-times: " + std::string(message); }

std::string dateText(const DateComponents &d)
{
    // A date of years 1 to 9999 takes ten characters and the terminating zero.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

} // namespace

// Stops at the first error, so one message is reported at a time and the options are then only
// partly filled; use them only when the error is empty.
ParseResult parseArguments(const std::vector<std::string_view> &args, std::int64_t nowMs)
{
    ParseResult r;
    Options &o = r.options;
    o.nowMs = nowMs;
    // The names seen so far. The checks below need them because a default value looks the same as
    // one that was typed.
    std::set<std::string_view> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view name = args[i];
        // Help ends the parsing at once: what follows is not looked at and no combination is
        // checked, but an error in an earlier argument is still reported first.
        if (name == "--help") {
            o.help = true;
            return r;
        }
        // The one option besides --help without a value, so it is handled before the table, where
        // each row takes one.
        if (name == "--next") {
            if (!given.insert(name).second) {
                r.error = failure("--next is given twice; give each option once");
                return r;
            }
            o.next = true;
            continue;
        }
        const auto option =
            std::find_if(OPTIONS.begin(), OPTIONS.end(), [&](const OptionRule &s) { return s.name == name; });
        if (option == OPTIONS.end()) {
            std::string names;
            for (const OptionRule &s : OPTIONS)
                names += std::string(s.name) + ", ";
            r.error = failure("unknown option \"" + shown(name) + "\" (accepted: " + names + "--next, --help)");
            return r;
        }
        if (i + 1 == args.size()) {
            r.error = failure(std::string(name) + " needs a value: " + std::string(option->accepted));
            return r;
        }
        if (!given.insert(name).second) {
            r.error = failure(std::string(name) + " is given twice; give each option once");
            return r;
        }
        // The next argument is taken as the value whatever it looks like, which lets "--lon -0.12"
        // work.
        const std::string_view value = args[++i];
        if (!option->apply(o, value)) {
            r.error = failure(std::string(name) + " must be " + std::string(option->accepted) + " (got \"" + shown(value)
                              + "\")");
            return r;
        }
    }
    for (const std::string_view n : given)
        o.given.emplace(n);
    // A status bar asks for the next prayer, whatever else is said.
    if (o.format == OutputFormat::Waybar || o.format == OutputFormat::I3blocks)
        o.next = true;
    // This must come after waybar and i3blocks have set `next`, so that they get the same checks
    // as a typed --next.
    if (o.next) {
        for (const char *fixed : {"--date", "--days"}) {
            if (given.contains(fixed)) {
                r.error = failure(std::string(fixed) + " does not go with --next, which looks ahead from now");
                return r;
            }
        }
        if (o.format == OutputFormat::Csv || o.format == OutputFormat::Ics) {
            r.error = failure("--format with --next must be text, json, waybar or i3blocks");
            return r;
        }
    }
    // An angle and an interval are two ways to fix the same time, and neither has a reason to win.
    if (given.contains("--isha-angle") && given.contains("--isha-interval")) {
        r.error = failure("--isha-angle and --isha-interval both set Isha; give one of them");
        return r;
    }
    if (!o.match.empty()) {
        if (o.next) {
            r.error = failure("--match does not go with --next or --format waybar|i3blocks");
            return r;
        }
        // What the fit finds is not given, nor a run of days the file already holds.
        for (const char *found : {"--date", "--days", "--method", "--madhab", "--adjust", "--high-lat", "--polar",
                                  "--fajr-angle", "--isha-angle", "--isha-interval"}) {
            if (given.contains(found)) {
                r.error = failure(std::string(found) + " does not go with --match, which finds the settings");
                return r;
            }
        }
        if (o.format != OutputFormat::Text && o.format != OutputFormat::Json) {
            r.error = failure("--format with --match must be text or json");
            return r;
        }
        // The times in the file are local, so silently reading them in the default UTC would fit
        // the wrong settings. Without --lat and --lon this is skipped, and the check below asks
        // for them first.
        if (o.city.empty() && !given.contains("--tz") && (given.contains("--lat") || given.contains("--lon"))) {
            r.error = failure("--tz is required with --match and --lat/--lon: the time zone of the timetable's "
                              "clock, such as Europe/London");
            return r;
        }
    }
    if (!o.city.empty() && (given.contains("--lat") || given.contains("--lon"))) {
        r.error = failure("--city and --lat/--lon both give the place; give one of them");
        return r;
    }
    const bool latOrLon = given.contains("--lat") || given.contains("--lon");
    // --next may go without a place. A single coordinate is not enough, though: with --next and
    // only --lat, the loop asks for --lon.
    if (o.city.empty() && (!o.next || latOrLon)) {
        for (const OptionRule &required : {OPTIONS[0], OPTIONS[1]}) {
            if (!given.contains(required.name)) {
                r.error = failure(std::string(required.name) + " is required (or --city NAME): "
                                  + std::string(required.accepted));
                return r;
            }
        }
    }
    // Today depends on the zone, which a pending place has yet to supply.
    if (!o.placePending())
        r.error = settleDate(o);
    return r;
}

std::string settleDate(Options &o)
{
    // A typed date is kept. Otherwise today is taken from the stored nowMs, not from the clock
    // again, so the whole run agrees on one moment.
    if (!o.given.contains("--date")) {
        const QTimeZone zone = timefmt::zone(QString::fromStdString(o.zone));
        const QDate today = QDateTime::fromMSecsSinceEpoch(o.nowMs, zone).date();
        o.date = {today.year(), today.month(), today.day()};
    }
    const DateComponents last{9999, 12, 31};
    // The first day counts as one of the days, hence the -1: from 9999-12-30 two days end on the
    // 31st and pass, three do not. Computing in day numbers avoids building a date past the
    // supported range.
    if (daysFromCivil(o.date) + o.days - 1 > daysFromCivil(last))
        return failure("--days must end the run by " + dateText(last) + ", the last supported date (got \""
                       + std::to_string(o.days) + "\" from " + dateText(o.date) + ")");
    return {};
}

std::string usage()
{
    std::string methods = methodIds(", ");
    // The insertion point is the length of the first id, so the words land right after it. This
    // relies on the default method being the table's first row.
    methods.insert(METHODS.front().id.size(), " (default)");
    std::string rules = highLatitudeIds(", ");
    // The same holds for the rules, whose first row is the automatic one.
    rules.insert(HIGH_LATITUDE_RULES.front().id.size(), " (default: by latitude)");
    // Spaces and line breaks inside the raw strings are printed as they stand. Lines with names
    // from the tables go through usageLine, so they wrap by themselves when a table grows.
    return R"(Usage: noorvale-times (--lat LAT --lon LON | --city NAME) [options]
       noorvale-times --next [place] [--format text|json|waybar|i3blocks]
       noorvale-times --match FILE (--lat LAT --lon LON --tz ZONE | --city NAME)
                      [--format text|json]

Prayer times for a place, one day or many, as a table, JSON lines, CSV or iCalendar;
or the next prayer in one line, for a status bar; or the settings that reproduce a
mosque's published timetable.

  --lat LAT          latitude in degrees, -90..90 (north positive)
  --lon LON          longitude in degrees, -180..180 (east positive)
  --city NAME        a built-in city instead of --lat and --lon (works offline);
                     the most populous of several matches is taken, and said
  --next             the next prayer, its time and the time left; without a
                     place, the place and method of the Noorvale program
  --date YYYY-MM-DD  first day (default: today in --tz)
  --days N           number of days, 1..3660 (default 1)
)" + usageLine("--method ID", methods)
        + usageLine("--madhab M",
                    std::string(MADHABS[0].id) + " (default) or " + std::string(MADHABS[1].id) + " (later Asr)")
        + R"(  --adjust LIST      minutes added per prayer, e.g. fajr=2,isha=-1.5
                     (keys )" + adjustKeys() + R"()
)" + usageLine("--high-lat RULE", rules)
        + R"(  --polar RULE       where the Sun does not rise or set: unresolved (default),
                     aqrab-yaum (nearest day), aqrab-balad (nearest latitude)
  --fajr-angle DEG   Fajr at this depression of the Sun instead of the method's
  --isha-angle DEG   Isha at this depression of the Sun instead of the method's
  --isha-interval MIN
                     Isha this many minutes after sunset instead
  --match FILE       the settings that reproduce a timetable: a CSV or
                     tab-separated file (- for standard input) whose first line
                     names the columns date, fajr, sunrise (optional), dhuhr, asr,
                     maghrib, isha; dates YYYY-MM-DD, times HH:MM or h:mm AM/PM
  --tz ZONE          IANA time zone for local times and today (default UTC,
                     or the zone of --city or of the program's place)
  --format F         text (default), json, csv, ics; waybar or i3blocks
                     (the next prayer for that status bar, implies --next)
  --help             this text

Exit status: 0 on success, 2 for a bad argument, an unknown city or a timetable
that cannot be read (one line on stderr).
)";
}

CalculationParameters calculationParameters(const Options &o)
{
    ParamsInput input;
    input.method = o.method;
    input.madhab = o.madhab;
    input.adjust = o.adjust;
    input.latitude = o.place.latitude;
    input.longitude = o.place.longitude;
    // The order matters: params() gives the method's values for this madhab and place, and the
    // user's own angles or interval then replace the parts they name.
    CalculationParameters p = withOwnAngles(params(input), o.own);
    // Applied only when given, after the rest, so an explicit rule wins and an absent one leaves
    // the rule already chosen for the place.
    if (o.highLatitudeRule)
        p.highLatitudeRule = *o.highLatitudeRule;
    if (o.polar)
        p.polarCircleResolution = *o.polar;
    return p;
}

} // namespace noorvale
