// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats.h"

#include "app/schedule/ics.h"
#include "app/schedule/timefmt.h"
#include "app/settings/prayers.h"

#include <QDateTime>
#include <QTimeZone>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace noorvale {

namespace {

constexpr const char *DASH = "\u2014";

std::string sprint(const char *format, auto... values)
{
    char buf[64];
    const int n = std::snprintf(buf, sizeof buf, format, values...);
    return std::string(buf, static_cast<std::size_t>(n));
}

std::string dateText(const DateComponents &d) { return sprint("%04d-%02d-%02d", d.year, d.month, d.day); }

// An instant's date: four-digit years as usual; past 9999 (the last day east of the date line
// reaches into 10000) the expanded form of ISO 8601 (six digits and a sign),
// "+010000-01-01", never a bare five-digit year that RFC 3339 readers take for garbage.
std::string instantDateText(const DateComponents &d)
{
    return d.year > 9999 ? sprint("+%06d-%02d-%02d", d.year, d.month, d.day) : dateText(d);
}

std::string hijriText(const DayTimes &day) { return day.hijri ? hijri::isoText(*day.hijri).toStdString() : ""; }

// Shortest text that reads back as the same number, so a place prints as it was typed.
std::string number(double v)
{
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

std::string placeText(const Options &o)
{
    const std::string coordinates = number(o.place.latitude) + ", " + number(o.place.longitude);
    return o.placeName.empty() ? coordinates : o.placeName + " (" + coordinates + ")";
}

// "ISNA (North America) · Shafi": how the times were reckoned.
std::string methodText(const Options &o)
{
    return std::string(methodChoice(o.method).label) + " \u00b7 " + std::string(madhabChoice(o.madhab).timetableName);
}

// The JSON and CSV columns: the six times of the day and sunset, which Maghrib follows.
struct Column
{
    const char *name;
    Instant PrayerTimes::*member;
};
constexpr std::array<Column, PRAYERS.size() + 1> COLUMNS = [] {
    std::array<Column, PRAYERS.size() + 1> columns{};
    std::size_t i = 0;
    for (const PrayerInfo &p : PRAYERS) {
        if (p.prayer == Prayer::Maghrib)
            columns[i++] = {"sunset", &PrayerTimes::sunset};
        columns[i++] = {p.key, p.time};
    }
    return columns;
}();

// Wall-clock fields of an instant in a zone, with the offset that applied then.
struct LocalTime
{
    UtcFields fields;
    int offsetSeconds = 0;
};

LocalTime localTime(Instant t, const QTimeZone &zone)
{
    const int offset = timefmt::utcOffset(zone, t.ms());
    return {utcFields(t.plusMs(1000LL * offset)), offset};
}

// Built by appending: GCC 12 warns wrongly (-Wrestrict) on "literal" + std::string.
std::string jsonString(const std::string &text) { return std::string(1, '"').append(text).append(1, '"'); }

std::string utcIso(Instant t)
{
    const UtcFields f = utcFields(t);
    return instantDateText(f.date) + sprint("T%02d:%02d:%02d.%03dZ", f.hour, f.minute, f.second, f.millisecond);
}

// 2025-06-21T05:04:00-05:00; milliseconds only when there are any, offset seconds only when the
// zone had them (local mean time before standard zones), so the text never misstates the instant.
std::string localIso(Instant t, const QTimeZone &zone)
{
    const LocalTime l = localTime(t, zone);
    const UtcFields &f = l.fields;
    std::string s = instantDateText(f.date) + sprint("T%02d:%02d:%02d", f.hour, f.minute, f.second);
    if (f.millisecond != 0)
        s += sprint(".%03d", f.millisecond);
    const int off = std::abs(l.offsetSeconds);
    s += sprint("%c%02d:%02d", l.offsetSeconds < 0 ? '-' : '+', off / 3600, off / 60 % 60);
    if (off % 60 != 0)
        s += sprint(":%02d", off % 60);
    return s;
}

std::string hourMinute(Instant t, const QTimeZone &zone)
{
    const UtcFields f = localTime(t, zone).fields;
    return sprint("%02d:%02d", f.hour, f.minute);
}

const char *weekday(const DateComponents &d)
{
    static constexpr std::array<const char *, 7> names = {"Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"};
    const std::int64_t days = daysFromCivil(d); // 1970-01-01 was a Thursday
    return names[static_cast<std::size_t>(((days % 7) + 7) % 7)];
}

// Pads to a width in characters, not bytes: the dash is three bytes.
std::string padded(const std::string &cell, std::size_t width)
{
    std::size_t chars = 0;
    for (const char c : cell)
        chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return cell + std::string(width > chars ? width - chars : 0, ' ');
}

} // namespace

std::string formatText(const Options &o, const std::vector<DayTimes> &days)
{
    const QTimeZone zone = timefmt::zone(QString::fromStdString(o.zone));
    std::string out = "Prayer times at " + placeText(o) + " \u00b7 " + methodText(o) + " \u00b7 " + o.zone + "\n";

    std::string header = padded("Date", 12) + padded("Day", 5) + padded("Hijri", 12);
    for (const PrayerInfo &p : PRAYERS)
        header += padded(p.english, 9);
    out += header.substr(0, header.find_last_not_of(' ') + 1) + "\n";

    for (const DayTimes &day : days) {
        const std::string hijri = hijriText(day);
        std::string row = padded(dateText(day.date), 12) + padded(weekday(day.date), 5)
            + padded(hijri.empty() ? DASH : hijri, 12);
        for (const PrayerInfo &p : PRAYERS) {
            const Instant t = day.times.*p.time;
            row += padded(t.isValid() ? hourMinute(t, zone) : DASH, 9);
        }
        out += row.substr(0, row.find_last_not_of(' ') + 1) + "\n";
    }
    return out;
}

// A control character or quote in a place name must not break the line.
static std::string jsonText(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            out.append(1, '\\').append(1, c);
        else if (u < 0x20)
            out += sprint("\\u%04x", u);
        else
            out += c;
    }
    return out + "\"";
}

std::string formatJson(const Options &o, const std::vector<DayTimes> &days)
{
    // Where the place has a name (--city), each line says which place it is.
    std::string place;
    if (!o.placeName.empty())
        place = ",\"place\":{\"name\":" + jsonText(o.placeName) + ",\"lat\":" + number(o.place.latitude)
            + ",\"lon\":" + number(o.place.longitude) + ",\"tz\":" + jsonText(o.zone) + "}";
    std::string out;
    for (const DayTimes &day : days) {
        const std::string hijri = hijriText(day);
        out.append("{\"date\":").append(jsonString(dateText(day.date))).append(place);
        out.append(",\"hijri\":").append(hijri.empty() ? "null" : jsonString(hijri));
        for (const Column &c : COLUMNS) {
            const Instant t = day.times.*c.member;
            out.append(",\"").append(c.name).append("\":").append(t.isValid() ? jsonString(utcIso(t)) : "null");
        }
        out.append("}\n");
    }
    return out;
}

std::string formatCsv(const Options &o, const std::vector<DayTimes> &days)
{
    const QTimeZone zone = timefmt::zone(QString::fromStdString(o.zone));
    std::string out = "date,hijri";
    for (const Column &c : COLUMNS)
        out.append(",").append(c.name);
    out.append("\n");
    for (const DayTimes &day : days) {
        out.append(dateText(day.date)).append(",").append(hijriText(day));
        for (const Column &c : COLUMNS) {
            const Instant t = day.times.*c.member;
            out.append(",").append(t.isValid() ? localIso(t, zone) : std::string());
        }
        out.append("\n");
    }
    return out;
}

std::string formatIcs(const Options &o, const std::vector<DayTimes> &days, qint64 nowMs)
{
    IcsInput in{o.place, o.method, o.madhab, {}};
    in.days.reserve(days.size());
    for (const DayTimes &day : days)
        in.days.push_back({day.date, day.times});
    return formatIcs(in, nowMs);
}

std::string formatTimetable(const Options &o, const std::vector<DayTimes> &days, qint64 nowMs)
{
    switch (o.format) {
    case OutputFormat::Text: return formatText(o, days);
    case OutputFormat::Json: return formatJson(o, days);
    case OutputFormat::Csv: return formatCsv(o, days);
    case OutputFormat::Ics: return formatIcs(o, days, nowMs);
    case OutputFormat::Waybar:
    case OutputFormat::I3blocks: break; // the next prayer, not a timetable (nextprayer.h)
    }
    return {};
}

} // namespace noorvale
