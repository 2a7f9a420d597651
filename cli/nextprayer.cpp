// SPDX-License-Identifier: GPL-3.0-or-later
#include "nextprayer.h"

#include "app/schedule/timefmt.h"
#include "app/settings/prayers.h"
#include "timetable.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>


namespace noorvale {

namespace {

// Finds the coming prayer and prints it as a line of text, as JSON or in a status bar's own form.
// nextPrayer computes three days around the given moment and keeps the earliest time after it;
// formatNext then words that result, or its absence, for the chosen format. Give both the same
// nowMs, since the time left is counted from it. Comparisons use milliseconds since the epoch, and
// the zone matters only for choosing the days and showing the clock.
constexpr qint64 minuteMs = 60'000;

QString clockText(const Options &o, qint64 atMs)
{
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(atMs, timefmt::zone(QString::fromStdString(o.zone)));
    return t.toString(o.hour24 ? QStringLiteral("HH:mm") : QStringLiteral("h:mm AP"));
}

std::string placeLine(const Options &o)
{
    if (!o.placeName.empty())
        return o.placeName;
    // Ten significant digits without trailing zeros: 51.5074 prints as just that.
    return QString::number(o.place.latitude, 'g', 10).toStdString() + ", "
        + QString::number(o.place.longitude, 'g', 10).toStdString();
}

std::string json(const QJsonObject &object)
{
    // The compact form escapes line breaks inside strings, so the object stays on one line even
    // with a two-line tooltip.
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString() + "\n";
}

} // namespace

std::optional<NextPrayer> nextPrayer(const Options &options, qint64 nowMs)
{
    const QTimeZone zone = timefmt::zone(QString::fromStdString(options.zone));
    // Today is the date at the place, which may differ from the date where the computer is.
    const QDate today = QDateTime::fromMSecsSinceEpoch(nowMs, zone).date();
    Options run = options;
    // Just after midnight yesterday's Isha may still be ahead: at 00:30 on 10 June the run covers
    // 9 to 11 June, so an Isha of the 9th at 00:50 is found.
    run.date = addDays(DateComponents{today.year(), today.month(), today.day()}, -1);
    run.days = 3;
    std::optional<NextPrayer> next;
    for (const DayTimes &day : timetable(run)) {
        for (const PrayerInfo &p : OBLIGATORY) {
            const Instant t = day.times.*p.time;
            // A prayer whose time is exactly now has begun and no longer counts. Times that do not
            // exist that day are skipped.
            if (t.isValid() && t.ms() > nowMs && (!next || t.ms() < next->atMs))
                next = NextPrayer{p.prayer, t.ms()};
        }
    }
    return next;
}

std::string timeLeftText(qint64 leftMs)
{
    // Rounds up after raising a negative value to zero: 61,000 ms gives 120,999 / 60,000 = 2
    // minutes, and 60,000 ms gives 1.
    const qint64 minutes = (std::max<qint64>(leftMs, 0) + minuteMs - 1) / minuteMs;
    const qint64 h = minutes / 60, m = minutes % 60;
    if (h == 0)
        return std::to_string(m) + " min";
    std::string text = std::to_string(h).append(" h");
    if (m)
        text.append(" ").append(std::to_string(m)).append(" min");
    return text;
}

std::string formatNext(const Options &o, const std::optional<NextPrayer> &next, qint64 nowMs)
{
    const std::string place = placeLine(o);
    if (!next) {
        // Where the Sun neither rises nor sets the five times may not exist for days.
        const std::string none = std::string("No prayer time in the next day at ").append(place);
        switch (o.format) {
        case OutputFormat::Waybar:
            return json({{"text", QString::fromUtf8("\u2014")}, {"tooltip", QString::fromStdString(none)}, {"class", "none"}});
        // Dashes for the long and short text, then an empty line for the colour.
        case OutputFormat::I3blocks: return "\u2014\n\u2014\n\n";
        case OutputFormat::Json:
            return json({{"prayer", QJsonValue::Null}, {"place", QString::fromStdString(place)}});
        default: return none + "\n";
        }
    }
    // The pointer can be followed because nextPrayer takes its prayer from a row of OBLIGATORY.
    const PrayerInfo &prayer = *prayerInfo(next->prayer);
    const std::string at = clockText(o, next->atMs).toStdString();
    const std::string left = timeLeftText(next->atMs - nowMs);
    const std::string shortText = std::string(prayer.english) + " " + at;
    const std::string line = shortText + " (in " + left + ")";
    switch (o.format) {
    case OutputFormat::Waybar:
        return json({{"text", QString::fromStdString(shortText)},
                     {"tooltip", QString::fromStdString(shortText + " \u00b7 in " + left + "\n" + place)},
                     {"class", QString::fromLatin1(prayer.key)}});
    case OutputFormat::I3blocks:
        // full_text, short_text, colour: gold, and red in the last quarter of an hour.
        return line + "\n" + shortText + "\n" + (next->atMs - nowMs <= 15 * minuteMs ? "#F87171" : "#FBBF24") + "\n";
    // The minutes are rounded up as in timeLeftText; no clamp is needed while the time lies after
    // nowMs.
    case OutputFormat::Json: {
        const QTimeZone zone = timefmt::zone(QString::fromStdString(o.zone));
        return json({{"prayer", QString::fromLatin1(prayer.key)},
                     {"name", QString::fromLatin1(prayer.english)},
                     {"time", QDateTime::fromMSecsSinceEpoch(next->atMs, zone).toString(Qt::ISODate)},
                     {"left_minutes", (next->atMs - nowMs + minuteMs - 1) / minuteMs},
                     {"place",
                      QJsonObject{{"name", QString::fromStdString(place)},
                                  {"lat", o.place.latitude},
                                  {"lon", o.place.longitude},
                                  {"tz", QString::fromStdString(o.zone)}}}});
    }
    default: return line + "\n";
    }
}

} // namespace noorvale
