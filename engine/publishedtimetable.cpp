// SPDX-License-Identifier: GPL-3.0-or-later
#include "publishedtimetable.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace noorvale {

namespace {

constexpr std::string_view NBSP = "\xC2\xA0"; // spreadsheets pad cells with it

// Returns a view into the caller's text, valid only as long as that text is. The no-break space is
// two bytes in UTF-8, so it needs its own step, and the loop repeats because the kinds of blank
// may be mixed.
std::string_view trimmed(std::string_view s)
{
    for (;;) {
        if (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
            s.remove_prefix(1);
        else if (s.starts_with(NBSP))
            s.remove_prefix(NBSP.size());
        else
            break;
    }
    for (;;) {
        if (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
            s.remove_suffix(1);
        else if (s.ends_with(NBSP))
            s.remove_suffix(NBSP.size());
        else
            break;
    }
    return s;
}

// Changes only A to Z and ignores the locale, so the bytes of other UTF-8 characters pass through
// untouched.
std::string lowered(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

// An empty text is not a number, and neither is one with a sign or a blank.
bool digits(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Expects text that digits() has accepted and does not look for overflow; its callers pass four
// digits at most.
int number(std::string_view s)
{
    int v = 0;
    for (const char c : s)
        v = v * 10 + (c - '0');
    return v;
}

// One line's cells at the separator; a cell in double quotes may hold the separator and "" for a
// quote. Nothing when a quote is left open.
std::optional<std::vector<std::string>> cells(std::string_view line, char separator)
{
    // Here i is the read position, and npos in it means that the last cell has been taken.
    std::vector<std::string> out;
    std::size_t i = 0;
    for (;;) {
        std::string cell;
        // Blanks before an opening quote are skipped so the quote is recognised. A tab is left
        // alone when it is the separator, or empty cells would vanish and shift the columns.
        while (i < line.size() && (line[i] == ' ' || (line[i] == '\t' && separator != '\t')))
            ++i;
        if (i < line.size() && line[i] == '"') {
            for (++i;; ++i) {
                // The line ends inside the quotes. Lines are split before this function sees them,
                // so a quoted cell cannot run on to the next one.
                if (i == line.size())
                    return std::nullopt;
                if (line[i] == '"') {
                    // A doubled quote stands for one quote character and the cell goes on; a
                    // single one closes it.
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        cell += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                cell += line[i];
            }
            // Only blanks may stand between the closing quote and the next separator. Without a
            // further separator end is npos, and substr stops at the end of the line.
            const std::size_t end = line.find(separator, i);
            if (!trimmed(line.substr(i, end - i)).empty())
                return std::nullopt; // text after the closing quote
            i = end;
        } else {
            const std::size_t end = line.find(separator, i);
            cell = std::string(line.substr(i, end - i));
            i = end;
        }
        out.emplace_back(trimmed(cell));
        // Checked after the cell is stored, so a line that ends in a separator still yields a
        // last, empty cell: "a," has two.
        if (i == std::string_view::npos)
            return out;
        ++i; // past the separator
    }
}

// A cell as a message shows it: on one line, and short.
std::string quoted(std::string_view text)
{
    // Shows at most 40 bytes of the cell and marks a longer one with an ellipsis.
    std::string out = "\"";
    std::size_t shown = 0;
    for (const char c : text) {
        if (++shown > 40) {
            out += "\u2026";
            break;
        }
        // As a signed char a byte of a UTF-8 character would be negative and pass for a control
        // character below 0x20.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", u);
            out += buf;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Takes exactly YYYY-MM-DD. The length is tested first, which keeps the fixed positions in range,
// and the calendar last, so 2023-02-30 has the right form but is refused.
std::optional<DateComponents> isoDate(std::string_view s)
{
    if (s.size() != 10 || s[4] != '-' || s[7] != '-' || !digits(s.substr(0, 4)) || !digits(s.substr(5, 2))
        || !digits(s.substr(8, 2)))
        return std::nullopt;
    const DateComponents d{number(s.substr(0, 4)), number(s.substr(5, 2)), number(s.substr(8, 2))};
    return isValidDate(d) ? std::optional(d) : std::nullopt;
}

// The column names a header may use, the usual spellings of printed timetables included.
const std::map<std::string, Prayer, std::less<>> &columnNames()
{
    // The keys are lower case because header names are lowered before the lookup. Several
    // spellings lead to one prayer, so a header with both zuhr and dhuhr names the same column
    // twice.
    static const std::map<std::string, Prayer, std::less<>> names = {
        {"fajr", Prayer::Fajr},       {"sunrise", Prayer::Sunrise}, {"shuruq", Prayer::Sunrise},
        {"shurooq", Prayer::Sunrise}, {"dhuhr", Prayer::Dhuhr},     {"zuhr", Prayer::Dhuhr},
        {"duhr", Prayer::Dhuhr},      {"asr", Prayer::Asr},         {"maghrib", Prayer::Maghrib},
        {"isha", Prayer::Isha},
    };
    return names;
}

// "fajr_iqamah", "Fajr Iqamah", "isha-jamaat": the congregation time of the prayer named first.
std::optional<Prayer> iqamahColumn(const std::string &name)
{
    // Expects a lowered name. From "fajr_iqamah" the suffix "_iqamah" is cut and "fajr" is looked
    // up; a name that is nothing but the suffix is passed over.
    for (const std::string_view word : {"iqamah", "iqama", "jamaat", "jamat", "jamaah"})
        for (const char joint : {'_', ' ', '-'}) {
            const std::string suffix = std::string(1, joint).append(word);
            if (name.size() <= suffix.size() || !name.ends_with(suffix))
                continue;
            const auto prayer = columnNames().find(name.substr(0, name.size() - suffix.size()));
            // Sunrise has no congregation, so a heading such as "sunrise iqamah" is no iqamah
            // column.
            if (prayer != columnNames().end() && prayer->second != Prayer::Sunrise)
                return prayer->second;
        }
    return std::nullopt;
}

// In the order of the Prayer enum, as are the arrays of columns and minutes: the number of a
// prayer is its index in all of them. None has no place here.
constexpr std::array<const char *, 6> KEYS = {"fajr", "sunrise", "dhuhr", "asr", "maghrib", "isha"};

// An empty cell or a lone hyphen or dash means that no time is given, which is not an error.
bool leftOut(std::string_view cell) { return cell.empty() || cell == "-" || cell == "\u2014" || cell == "\u2013"; }

std::string failure(std::size_t line, const std::string &message)
{
    return "line " + std::to_string(line) + ": " + message;
}

} // namespace

namespace {

// Asked only of cells that parseClockTime has accepted. Without a day half such a cell ends in a
// digit, so a final m can only come from AM or PM.
bool hasDayHalf(std::string_view text)
{
    const std::string s = lowered(trimmed(text));
    return s.ends_with('m') || s.ends_with("m.");
}

// A timetable printed on a 12-hour clock without AM or PM ("3:45" for Asr): Fajr and sunrise
// in the morning, the others in the afternoon, Dhuhr from 10 o'clock on in the morning still,
// an Isha at 12 after midnight.
int onTwelveHourClock(Prayer p, int minutes)
{
    // Expects a time before 13:00, which the caller has checked for the whole table. A Fajr of
    // 12:30 is minute 750 and becomes 30, half past midnight.
    const int hour = minutes / 60;
    switch (p) {
    case Prayer::Fajr:
    case Prayer::Sunrise: return hour == 12 ? minutes - 720 : minutes;
    // 1:15 becomes 13:15, while 11:50 and 12:20 stay as they are.
    case Prayer::Dhuhr: return hour >= 1 && hour <= 9 ? minutes + 720 : minutes;
    case Prayer::Asr:
    case Prayer::Maghrib: return hour >= 1 && hour <= 11 ? minutes + 720 : minutes;
    // 9:00 is minute 540 and becomes 1260, which is 21:00; 12:10 becomes minute 10, just after
    // midnight.
    case Prayer::Isha: return hour == 12 ? minutes - 720 : hour >= 1 ? minutes + 720 : minutes;
    case Prayer::None: break;
    }
    return minutes;
}

} // namespace

std::string isoDateText(const DateComponents &d)
{
    char buf[24];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

std::string clockText(int minutes)
{
    // The second step brings a negative remainder back into the day: -30 gives 1410, shown as
    // 23:30. A time past midnight wraps as well, so 1500 shows as 01:00.
    const int m = ((minutes % 1440) + 1440) % 1440;
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d:%02d", m / 60, m % 60);
    return buf;
}

// Gives minutes after midnight, 0 to 1439, or nothing for text that is no time.
std::optional<int> parseClockTime(std::string_view text)
{
    std::string s = lowered(trimmed(text));
    std::optional<bool> pm;
    for (const auto &[suffix, isPm] : {std::pair{"a.m.", false}, {"p.m.", true}, {"a.m", false}, {"p.m", true},
                                       {"am", false}, {"pm", true}}) {
        if (std::string_view(s).ends_with(suffix)) {
            pm = isPm;
            // Trimmed again after the cut, so "5:07 pm" and "5:07pm" read the same.
            s = std::string(trimmed(std::string_view(s).substr(0, s.size() - std::string_view(suffix).size())));
            break;
        }
    }
    // One or two characters before the colon and exactly two after it: 5:07 passes, 5:7 and
    // 5:07:00 do not.
    const std::size_t colon = s.find(':');
    if (colon == std::string::npos || colon == 0 || colon > 2 || s.size() != colon + 3)
        return std::nullopt;
    const std::string_view hh = std::string_view(s).substr(0, colon), mm = std::string_view(s).substr(colon + 1);
    if (!digits(hh) || !digits(mm))
        return std::nullopt;
    int hour = number(hh);
    const int minute = number(mm);
    if (minute > 59)
        return std::nullopt;
    if (pm) {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        // The remainder turns 12 into 0 before the half day is added: 12:05 am is minute 5, 12:05
        // pm is 725 and 5:07 pm is 1027.
        hour = hour % 12 + (*pm ? 12 : 0);
    } else if (hour > 23) {
        return std::nullopt;
    }
    return hour * 60 + minute;
}

// Takes the first line that is not blank as the header and every later one as a row. The first
// mistake ends the reading with a message in error, and the rows read before it stay in the
// result.
PublishedTimetable readPublishedTimetable(std::string_view text)
{
    PublishedTimetable out;
    // A byte order mark would otherwise become part of the first column's name, and a leading
    // "date" would not be found.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);

    std::size_t lineNumber = 0;
    // Empty until the header has been read, which is how the loop tells the header from the rows.
    std::optional<char> separator;
    std::size_t dateColumn = 0;
    std::array<std::optional<std::size_t>, 6> columns{};
    std::array<std::optional<std::size_t>, 6> iqamahColumns{};
    // The last line's date and whether a line of iqamah times may follow it.
    std::optional<DateComponents> lastDate;
    bool iqamahLineMayFollow = false;
    std::map<std::int64_t, std::size_t> seen; // day → the line that gave it
    bool dayHalves = false;                   // some time says AM or PM
    // Judged over the whole table, iqamah times included. If Asr reads 3:45 and nothing reaches
    // 13:00, all times are taken as 12-hour ones after the last line; a single 15:45 or one AM or
    // PM leaves them all as read.
    int latest = 0;                           // the latest time on a 24-hour reading

    while (!text.empty()) {
        // Lines may end in CR, LF or both; the pair is removed as one ending, so it does not count
        // as an extra line.
        std::size_t end = text.find_first_of("\r\n");
        std::string_view line = text.substr(0, end);
        if (end == std::string_view::npos)
            text = {};
        else
            text.remove_prefix(end + (text.substr(end).starts_with("\r\n") ? 2 : 1));
        // Counted before blank lines are skipped, so the numbers in messages match the lines of
        // the text.
        ++lineNumber;
        if (trimmed(line).empty())
            continue;

        if (!separator) {
            // A tab wins over a comma, and a comma over a semicolon. The choice made from the
            // header holds for all rows.
            separator = line.find('\t') != std::string_view::npos ? '\t'
                : line.find(',') != std::string_view::npos       ? ','
                : line.find(';') != std::string_view::npos       ? ';'
                                                                 : ',';
            const auto names = cells(line, *separator);
            std::optional<std::size_t> date;
            if (names) {
                for (std::size_t i = 0; i < names->size(); ++i) {
                    const std::string name = lowered((*names)[i]);
                    const auto prayer = columnNames().find(name);
                    const std::optional<Prayer> iqamah = iqamahColumn(name);
                    std::optional<std::size_t> *column = name == "date" ? &date
                        : prayer != columnNames().end()              ? &columns[static_cast<std::size_t>(prayer->second)]
                        : iqamah ? &iqamahColumns[static_cast<std::size_t>(*iqamah)]
                                 : nullptr;
                    // Columns with other names, a weekday for instance, are ignored.
                    if (!column)
                        continue;
                    if (*column) {
                        out.error = failure(lineNumber, "the column " + quoted((*names)[i]) + " is named twice");
                        return out;
                    }
                    *column = i;
                }
            }
            if (!date) {
                out.error = failure(lineNumber, "no header: the first line must name the columns date, fajr, dhuhr, "
                                                "asr, maghrib and isha (sunrise optional), in any order");
                return out;
            }
            // Only the prayer columns are required; iqamah columns may be missing altogether.
            for (std::size_t p = 0; p < columns.size(); ++p) {
                if (!columns[p] && static_cast<Prayer>(p) != Prayer::Sunrise) {
                    out.error = failure(lineNumber, std::string("the header has no ") + KEYS[p]
                                            + " column: it must name date, fajr, dhuhr, asr, maghrib and isha "
                                              "(sunrise optional)");
                    return out;
                }
            }
            dateColumn = *date;
            continue;
        }

        const auto row = cells(line, *separator);
        if (!row) {
            out.error = failure(lineNumber, "a quote (\") is not closed, or text follows it in the same cell");
            return out;
        }
        // A row shorter than the header reads as if its missing cells were empty.
        const auto cell = [&](std::size_t i) {
            return i < row->size() ? std::string_view((*row)[i]) : std::string_view();
        };
        // The times of the columns into day; false when one is no time (out.error says which).
        const auto read = [&](const std::array<std::optional<std::size_t>, 6> &from, const char *kind,
                              PublishedDay &day, bool &anyTime) {
            for (std::size_t p = 0; p < from.size(); ++p) {
                if (!from[p] || leftOut(cell(*from[p])))
                    continue;
                const std::optional<int> minutes = parseClockTime(cell(*from[p]));
                if (!minutes) {
                    out.error = failure(lineNumber, quoted(cell(*from[p])) + " in the " + KEYS[p] + kind
                                            + " column is no time: give HH:MM (24-hour) or h:mm AM/PM");
                    return false;
                }
                day.minutes[p] = minutes;
                anyTime = true;
                dayHalves |= hasDayHalf(cell(*from[p]));
                latest = std::max(latest, *minutes);
            }
            return true;
        };
        PublishedDay day, iqamah;
        bool anyTime = false, anyIqamah = false;
        if (!read(columns, "", day, anyTime) || !read(iqamahColumns, " iqamah", iqamah, anyIqamah))
            return out;
        const std::string_view dateCell = cell(dateColumn);
        if (dateCell.empty()) {
            // A line without a date belongs to the date above it only if that row gave prayer
            // times and no iqamah of its own. Blank rows in between do not matter.
            if (anyTime && iqamahLineMayFollow && !anyIqamah) {
                // The date's second line: its iqamah times, under the prayers' columns.
                day.date = *lastDate;
                // The sunrise column may be filled in on this line too, but it is no congregation
                // time.
                day[Prayer::Sunrise].reset();
                out.iqamah.push_back(day);
                // One such line for each date; a second one is reported as times without a date.
                iqamahLineMayFollow = false;
                continue;
            }
            if (anyTime || anyIqamah) {
                out.error = failure(lineNumber, "times without a date: give the date as YYYY-MM-DD");
                return out;
            }
            continue; // a blank row of a spreadsheet's copy
        }
        const std::optional<DateComponents> date = isoDate(dateCell);
        if (!date) {
            out.error = failure(lineNumber, quoted(dateCell) + " is no date: give YYYY-MM-DD");
            return out;
        }
        day.date = *date;
        // emplace leaves an existing entry alone, so on a repeat the message can name the line
        // that gave the date first. A date without any times is remembered too.
        const auto [at, fresh] = seen.emplace(daysFromCivil(*date), lineNumber);
        if (!fresh) {
            out.error = failure(lineNumber,
                                isoDateText(*date) + " is given twice (also on line " + std::to_string(at->second) + ")");
            return out;
        }
        lastDate = *date;
        iqamahLineMayFollow = anyTime && !anyIqamah;
        if (anyIqamah) {
            iqamah.date = *date;
            out.iqamah.push_back(iqamah);
        }
        // A row with iqamah times only has been stored above but adds no day of prayer times.
        if (!anyTime)
            continue;
        // Tested before the day is added, so a table of exactly the limit is accepted.
        if (out.days.size() == maxPublishedDays) {
            out.error = failure(lineNumber, "more than " + std::to_string(maxPublishedDays)
                                                + " days: give at most ten years at a time");
            return out;
        }
        out.days.push_back(day);
    }
    // Still empty only when the text held nothing but blank lines, so there is no line number to
    // give.
    if (!separator)
        out.error = "no header: the text is empty; its first line must name the columns date, fajr, dhuhr, asr, "
                    "maghrib and isha (sunrise optional)";
    // Nothing after 12:59 and no AM or PM: not a 24-hour clock, whose Maghrib is always later.
    if (!dayHalves && latest < 13 * 60)
        for (std::vector<PublishedDay> *list : {&out.days, &out.iqamah})
            for (PublishedDay &day : *list)
                for (std::size_t p = 0; p < day.minutes.size(); ++p)
                    if (day.minutes[p])
                        day.minutes[p] = onTwelveHourClock(static_cast<Prayer>(p), *day.minutes[p]);
    return out;
}

} // namespace noorvale
