// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/schedule/ics.h"

#include "app/settings/prayers.h"

#include <charconv>
#include <cstdio>

namespace noorvale {

namespace {

// Turns a list of days with their prayer times into the text of one iCalendar calendar. formatIcs
// walks days and prayers, and each event is built from small text helpers whose results pass
// through icsLine, which folds the line and ends it. Values holding free text go through icsText
// first, so the folding counts the escaping backslashes too. No state is kept between calls; the
// current time comes in as an argument.
std::string sprint(const char *format, auto... values)
{
    char buf[64];
    const int n = std::snprintf(buf, sizeof buf, format, values...);
    return std::string(buf, static_cast<std::size_t>(n));
}

std::string dateText(const DateComponents &d) { return sprint("%04d-%02d-%02d", d.year, d.month, d.day); }

// Shortest text that reads back as the same number, so a place prints as it was typed.
std::string number(double v)
{
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    // A double's shortest form needs at most 24 characters, so it fits the buffer, and to_chars
    // writes no terminator, hence the explicit end.
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

std::string placeText(const IcsInput &o) { return number(o.place.latitude) + ", " + number(o.place.longitude); }

std::string methodText(const IcsInput &o)
{
    return std::string(methodChoice(o.method).label) + " \u00b7 " + std::string(madhabChoice(o.madhab).timetableName);
}

// RFC 5545: at most 75 octets a line, continuation lines start with a space, and a UTF-8
// sequence is never split.
std::string icsLine(const std::string &content)
{
    std::string out;
    std::size_t start = 0, limit = 75;
    while (content.size() - start > limit) {
        // content[cut] exists because more than limit bytes remain. Stepping back over
        // continuation bytes (10xxxxxx) puts the cut before a whole character.
        std::size_t cut = start + limit;
        while (cut > start && (static_cast<unsigned char>(content[cut]) & 0xC0) == 0x80)
            --cut;
        out += content.substr(start, cut - start) + "\r\n ";
        start = cut;
        // The leading space counts towards the 75 octets: 160 ASCII bytes become pieces of 75, 74
        // and 11.
        limit = 74;
    }
    return out + content.substr(start) + "\r\n";
}

std::string icsText(const std::string &text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\\' || c == ';' || c == ',')
            out += '\\';
        out += c;
    }
    return out;
}

std::string icsUtc(qint64 ms)
{
    const UtcFields f = utcFields(Instant::fromMs(ms));
    return sprint("%04d%02d%02dT%02d%02d%02dZ", f.date.year, f.date.month, f.date.day, f.hour, f.minute, f.second);
}

} // namespace

std::string formatIcs(const IcsInput &o, qint64 nowMs)
{
    // iCalendar years have four digits; an instant pushed off years 1..9999 cannot be written.
    const Instant first = startOfDayUtc({1, 1, 1});
    const Instant end = startOfDayUtc({9999, 12, 31}).plusMs(86400000);

    const std::string stamp = icsUtc(nowMs);
    // The UID built from this holds date, prayer and place but not method or madhab, so exporting
    // the same day with another method names the same events.
    const std::string place = number(o.place.latitude) + "_" + number(o.place.longitude);
    std::string out = icsLine("BEGIN:VCALENDAR") + icsLine("VERSION:2.0")
        + icsLine("PRODID:-//Noorvale//noorvale-times//EN") + icsLine("CALSCALE:GREGORIAN")
        + icsLine("METHOD:PUBLISH") + icsLine("X-WR-CALNAME:" + icsText("Prayer times " + placeText(o)));
    for (const IcsDay &day : o.days) {
        const std::string date = dateText(day.date);
        for (const PrayerInfo &e : OBLIGATORY) {
            const Instant t = day.times.*e.time;
            // Written as a negation so that an instant failing either comparison is skipped; end
            // itself is already outside the range.
            if (!(t >= first && t < end))
                continue;
            out += icsLine("BEGIN:VEVENT");
            out += icsLine("UID:" + date + "-" + e.key + "-" + place + "@noorvale");
            out += icsLine("DTSTAMP:" + stamp);
            out += icsLine("DTSTART:" + icsUtc(t.ms()));
            out += icsLine("DURATION:PT15M");
            out += icsLine(std::string("SUMMARY:") + e.english);
            out += icsLine("DESCRIPTION:"
                           + icsText(std::string(e.english) + " at " + placeText(o) + " \u00b7 " + methodText(o)));
            out += icsLine("END:VEVENT");
        }
    }
    return out + icsLine("END:VCALENDAR");
}

} // namespace noorvale
