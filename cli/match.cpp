// SPDX-License-Identifier: GPL-3.0-or-later
#include "match.h"

#include "app/schedule/timefmt.h"
#include "app/settings/prayers.h"

#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <cstdio>

namespace noorvale {

namespace {

// Finds the calculation settings that reproduce a published timetable and prints them for people
// or as JSON. runMatch leads: it reads the text, parses it, asks for at least minFitDays days, has
// fitPublished run the fit, and passes the result to one of the two formatters. The result names
// its method by an index into METHODS, so the presets must be handed over in that table's order.
// Failures come back as one line of text, where an empty string means success.
std::string number(double v)
{
    // The shortest text of a double takes at most 24 characters, so the buffer has room. to_chars
    // writes no terminating zero, hence the string is built from both ends.
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// Built by appending: GCC 12 warns wrongly (-Wrestrict) on "literal" + std::string.
std::string signedNumber(double v) { return std::string(v > 0 ? "+" : "").append(number(v)); }

// Adds the quotes but escapes nothing: a path goes through shown() first, and the other callers
// pass ids, dates and clock times.
std::string quoted(const std::string &s) { return std::string(1, '"').append(s).append(1, '"'); }

// The high-latitude rule as --high-lat takes it: auto where it is the one the place gets anyway.
const HighLatitudeChoice &ruleChoice(const Options &o, HighLatitudeRule rule)
{
    // The fit names a concrete rule, even where the user would get it without asking. Returning
    // the first row here makes the printed command say so, and formatMatchText tells this row by
    // its empty rule.
    if (rule == recommendedHighLatitudeRule(o.place))
        return HIGH_LATITUDE_RULES.front();
    // The automatic row's rule is an empty optional, which equals no concrete rule, so this loop
    // cannot pick it by mistake.
    for (const HighLatitudeChoice &c : HIGH_LATITUDE_RULES)
        if (c.rule == rule)
            return c;
    return HIGH_LATITUDE_RULES.front();
}

const char *ruleName(HighLatitudeRule rule)
{
    // There is no default case, so a compiler can warn when a new rule has no name here.
    switch (rule) {
    case HighLatitudeRule::MiddleOfTheNight: return "the middle of the night";
    case HighLatitudeRule::SeventhOfTheNight: return "the seventh of the night";
    case HighLatitudeRule::TwilightAngle: return "the twilight angle";
    }
    return "";
}

// "--method mwl --madhab shafi …": the options that give the fitted times.
std::string settingsArguments(const Options &o, const FitResult &f)
{
    // The method index counts in METHODS order, the order in which fitPublished listed the
    // presets.
    std::string args = "--method " + std::string(METHODS[f.method].id);
    // An angle or interval is written only when the fit departs from the method; otherwise the
    // method's own value applies.
    if (f.own.fajr)
        args += " --fajr-angle " + number(*f.own.fajr);
    if (f.own.isha)
        args += " --isha-angle " + number(*f.own.isha);
    if (f.own.ishaInterval)
        args += " --isha-interval " + number(*f.own.ishaInterval);
    args += " --madhab " + std::string(toString(f.madhab)) + " --high-lat "
        + std::string(ruleChoice(o, f.highLatitudeRule).id) + " --adjust ";
    // Each obligatory prayer is written, zeros too, in the key=minutes form that parseAdjust
    // reads, with a comma before all but the first.
    for (std::size_t i = 0; i < OBLIGATORY.size(); ++i)
        args.append(i ? "," : "").append(OBLIGATORY[i].key).append("=").append(number(adjustmentOf(f.adjustments, OBLIGATORY[i].prayer)));
    return args;
}

std::string shiftText(int minutes)
{
    // The sign picks the wording and the size is printed without it: 60 gives "an hour ahead of",
    // -30 gives "30 minutes behind". The caller's sentence goes on with "the zone's clock".
    const int size = std::abs(minutes);
    return (size == 60 ? std::string("an hour") : std::to_string(size) + " minutes")
        + (minutes < 0 ? " behind" : " ahead of");
}

} // namespace

std::string readTimetableText(const std::string &path, std::string &text)
{
    // Use the text only when the returned string is empty: a failure on standard input can leave
    // the part read so far in it.
    text.clear();
    const std::string name = quoted(shown(path));
    // Standard input has no size to ask for beforehand, so the limit is checked after each block.
    // Exactly 1 MiB passes, and reading stops at most one buffer beyond it.
    if (path == "-") {
        char buf[65536];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, stdin)) > 0;) {
            text.append(buf, n);
            if (text.size() > maxTimetableBytes)
                return "the timetable on standard input is larger than 1 MiB";
        }
        // fread returns 0 both at the end and on an error; only ferror tells them apart.
        return std::ferror(stdin) ? "cannot read the timetable from standard input" : "";
    }
    const QString file = QString::fromStdString(path);
    const QFileInfo info(file);
    if (!info.exists())
        return "cannot read the timetable " + name + ": no such file";
    // A directory has no text to read, and a named pipe could block and has no meaningful size for
    // the next check.
    if (!info.isFile())
        return "the timetable " + name + " is not a regular file";
    if (info.size() > static_cast<qint64>(maxTimetableBytes))
        return "the timetable " + name + " is larger than 1 MiB";
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return "cannot read the timetable " + name + ": " + f.errorString().toStdString();
    // Asks for one byte more than allowed, so a file that grew after the size check is still
    // refused instead of being cut short.
    const QByteArray bytes = f.read(static_cast<qint64>(maxTimetableBytes) + 1);
    if (bytes.size() > static_cast<qsizetype>(maxTimetableBytes))
        return "the timetable " + name + " is larger than 1 MiB";
    text = bytes.toStdString();
    return {};
}

FitResult fitPublished(const Options &o, const std::vector<PublishedDay> &days)
{
    FitRequest request;
    request.place = o.place;
    request.days = days;
    const QTimeZone zone = timefmt::zone(QString::fromStdString(o.zone));
    // The zone is captured by value, so the function stays usable wherever the request is copied.
    // The offset is asked for each instant because it changes with daylight saving time.
    request.utcOffset = [zone](std::int64_t ms) { return timefmt::utcOffset(zone, ms); };
    // Keep one preset per row, in table order: the formatters look the result up as
    // METHODS[f.method].
    for (const MethodChoice &m : METHODS)
        request.methods.push_back(m.preset());
    return fitTimetable(request);
}

std::string formatMatchText(const Options &o, const FitResult &f)
{
    const MethodChoice &method = METHODS[f.method];
    const HighLatitudeChoice &rule = ruleChoice(o, f.highLatitudeRule);
    const std::string place = number(o.place.latitude) + ", " + number(o.place.longitude);
    std::string out = "Timetable of " + std::to_string(f.days) + " days (" + std::to_string(f.published)
        + " times) at " + (o.placeName.empty() ? place : o.placeName + " (" + place + ")") + ", " + o.zone + "\n";

    // Collects what differs from the method as a suffix, such as ", Fajr at 18.5°"; it stays empty
    // when the method fits as it is.
    std::string own;
    if (f.own.fajr)
        own += ", Fajr at " + number(*f.own.fajr) + "\u00b0";
    if (f.own.isha)
        own += ", Isha at " + number(*f.own.isha) + "\u00b0";
    if (f.own.ishaInterval)
        own += ", Isha " + number(*f.own.ishaInterval) + " minutes after sunset";
    out += "Method:         " + std::string(method.label) + " (" + std::string(method.id) + ")" + own + "\n";
    out += "Asr:            " + std::string(madhabChoice(toString(f.madhab)).label) + " (" + toString(f.madhab)
        + ")\n";
    // Where the rule is the automatic one, the line still names the rule that this place gets.
    out += "High latitude:  " + std::string(rule.rule ? "" : "automatic, here ") + ruleName(f.highLatitudeRule)
        + " (" + std::string(rule.id) + ")\n";
    std::string adjust;
    for (const PrayerInfo &p : OBLIGATORY)
        adjust.append(adjust.empty() ? "" : ", ").append(p.english).append(" ").append(signedNumber(adjustmentOf(f.adjustments, p.prayer)));
    out += "Adjustments:    " + adjust + " minutes\n";
    out += "Agreement:      " + std::to_string(f.within1Minute) + " of " + std::to_string(f.published)
        + " times within a minute, " + std::to_string(f.exact) + " to the minute\n";
    // The command gives coordinates even when the place has a name, so running it needs no city
    // search.
    out += "The same times: noorvale-times --lat " + number(o.place.latitude) + " --lon " + number(o.place.longitude)
        + " --tz " + o.zone + " " + settingsArguments(o, f) + "\n";

    for (const ClockShift &s : f.clockShifts) {
        const std::string days = s.first == s.last ? isoDateText(s.first) : isoDateText(s.first) + " to " + isoDateText(s.last);
        out += days + ": the times are " + shiftText(s.minutes) + " the zone's clock: the timetable follows "
            + "daylight saving time late, early or not at all\n";
    }
    std::string rows;
    std::size_t listed = 0;
    for (const FitOutlier &x : f.outliers) {
        // The clock shift lines above already account for these, so they are neither listed nor
        // counted; the count therefore cannot be the size of f.outliers.
        if (x.inClockShift)
            continue;
        ++listed;
        std::string name = englishName(x.prayer).toStdString();
        // Pads the name to nine characters so that the clock times line up.
        name.resize(9, ' ');
        rows += "  " + isoDateText(x.date) + "  " + name + clockText(x.published) + "  "
            + (x.computed ? clockText(*x.computed) : std::string("\u2014")) + "\n";
    }
    // With clock shifts present, some times do disagree by more than a minute, so only the weaker
    // sentence is true then.
    if (listed == 0)
        out += f.clockShifts.empty() ? "No outliers: every time agrees within a minute.\n"
                                     : "No other outliers.\n";
    else
        out += std::to_string(listed) + (listed == 1 ? " outlier" : " outliers")
            + " (not within a minute), published and computed:\n" + rows;
    return out;
}

std::string formatMatchJson(const Options &o, const FitResult &f)
{
    std::string out = "{\"method\":" + quoted(std::string(METHODS[f.method].id));
    // These three keys are left out when unset, not written as null.
    if (f.own.fajr)
        out += ",\"fajrAngle\":" + number(*f.own.fajr);
    if (f.own.isha)
        out += ",\"ishaAngle\":" + number(*f.own.isha);
    if (f.own.ishaInterval)
        out += ",\"ishaInterval\":" + number(*f.own.ishaInterval);
    out += ",\"madhab\":" + quoted(toString(f.madhab));
    out += ",\"highLat\":" + quoted(std::string(ruleChoice(o, f.highLatitudeRule).id));
    out += ",\"adjust\":{";
    for (std::size_t i = 0; i < OBLIGATORY.size(); ++i)
        out += (i ? ",\"" : "\"") + std::string(OBLIGATORY[i].key) + "\":"
            + number(adjustmentOf(f.adjustments, OBLIGATORY[i].prayer));
    out += "},\"days\":" + std::to_string(f.days) + ",\"within1min\":" + std::to_string(f.within1Minute);
    out += ",\"outliers\":[";
    // Unlike the text form, this lists the outliers inside clock shifts too; a reader can match
    // their dates against clockShifts.
    for (std::size_t i = 0; i < f.outliers.size(); ++i) {
        const FitOutlier &x = f.outliers[i];
        out += (i ? ",{" : "{") + std::string("\"date\":") + quoted(isoDateText(x.date)) + ",\"prayer\":"
            + quoted(prayerKey(x.prayer).toStdString()) + ",\"published\":" + quoted(clockText(x.published))
            + ",\"computed\":" + (x.computed ? quoted(clockText(*x.computed)) : std::string("null")) + "}";
    }
    out += "]";
    if (!f.clockShifts.empty()) {
        out += ",\"clockShifts\":[";
        for (std::size_t i = 0; i < f.clockShifts.size(); ++i) {
            const ClockShift &s = f.clockShifts[i];
            out += (i ? ",{" : "{") + std::string("\"from\":") + quoted(isoDateText(s.first))
                + ",\"to\":" + quoted(isoDateText(s.last)) + ",\"minutes\":" + std::to_string(s.minutes) + "}";
        }
        out += "]";
    }
    return out + "}\n";
}

std::string runMatch(const Options &o, std::string &error)
{
    std::string text;
    error = readTimetableText(o.match, text);
    const std::string source = o.match == "-" ? "standard input" : quoted(shown(o.match));
    if (!error.empty()) {
        error = "noorvale-times: " + error;
        return {};
    }
    const PublishedTimetable timetable = readPublishedTimetable(text);
    if (!timetable.error.empty()) {
        error = "noorvale-times: " + source + ", " + timetable.error;
        return {};
    }
    if (timetable.days.size() < minFitDays) {
        error = "noorvale-times: " + source + " has times for " + std::to_string(timetable.days.size())
            + (timetable.days.size() == 1 ? " day" : " days") + "; the settings need at least "
            + std::to_string(minFitDays);
        return {};
    }
    const FitResult fit = fitPublished(o, timetable.days);
    // parseArguments lets only text and json through with --match, so what is not JSON here is
    // text.
    return o.format == OutputFormat::Json ? formatMatchJson(o, fit) : formatMatchText(o, fit);
}

} // namespace noorvale
