// SPDX-License-Identifier: GPL-3.0-or-later
#include "places.h"

#include "app/schedule/timefmt.h"
#include "app/settings/prayers.h"
#include "app/settings/settings.h"
#include "citymemory.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>

namespace noorvale {

namespace {

// Fills in the place, zone and first day of a run from a city name or from the desktop program's
// settings record. resolvePlace picks the route: a typed city goes through the memory or
// chooseCity, and without one useStoredSettings reads the record. Both routes end in settleDate,
// because which day is today depends on the zone set here. Zone, method, madhab, adjustments and
// high latitude rule give way to options listed in `given`. Errors travel as one-line strings, and
// an empty one means success.
bool taken(CityMatch m)
{
    return m == CityMatch::Exact || m == CityMatch::Prefix || m == CityMatch::Words || m == CityMatch::Place;
}

// At most three, then how many more.
std::string names(const std::vector<City> &cities)
{
    std::string out;
    for (std::size_t i = 0; i < cities.size() && i < 3; ++i)
        out += (out.empty() ? "" : "; ") + cityLabel(cities[i]);
    // Five cities give three labels and then "2 more".
    if (cities.size() > 3)
        out += "; " + std::to_string(cities.size() - 3) + " more";
    return out;
}

// A value of another JSON type, such as the string "51.5", or one outside the inclusive range
// gives nothing. It is not converted or clamped, so the caller chooses the fallback.
std::optional<double> numberIn(const QJsonValue &v, double low, double high)
{
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    return d >= low && d <= high ? std::optional(d) : std::nullopt;
}

std::string fail(const std::string &message) { return "noorvale-times: " + message; }

// The desktop program's record, read as leniently as the program reads it.
std::string useStoredSettings(Options &o, const QString &file)
{
    const QFileInfo info(file);
    QFile f(file);
    if (!info.exists())
        return fail("no place given, and the Noorvale program has stored no settings yet (" + file.toStdString()
                    + "); give --city NAME or --lat and --lon");
    // The program's own limit: anything larger is not its record.
    if (!info.isFile() || info.size() > 4 * 1024 * 1024 || !f.open(QIODevice::ReadOnly))
        return fail("cannot read the Noorvale program's settings (" + file.toStdString()
                    + "); give --city NAME or --lat and --lon");
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
    // Valid JSON can also be an array at the top level, which has no settings to look up.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return fail("the Noorvale program's settings (" + file.toStdString()
                    + ") are not readable; give --city NAME or --lat and --lon");
    const QJsonObject s = doc.object();

    const Location d = Settings::defaultLocation();
    // A record without a location takes the whole default. One whose location is not an object
    // yields an empty object here, and the fields below then fall back one by one.
    const QJsonObject l = s.contains("location") ? s.value("location").toObject()
                                                 : QJsonObject{{"name", d.name}, {"lat", d.lat}, {"lon", d.lon}, {"tz", d.tz}};
    const QJsonValue name = l.value("name"), tz = l.value("tz");
    o.place.latitude = numberIn(l.value("lat"), -90, 90).value_or(d.lat);
    o.place.longitude = numberIn(l.value("lon"), -180, 180).value_or(d.lon);
    o.placeName = (name.isString() ? name.toString() : d.name).toStdString();
    if (!o.given.contains("--tz")) {
        const QString zone = tz.isString() ? tz.toString() : d.tz;
        // A zone name that does not resolve becomes UTC, so settleDate gets a usable zone.
        o.zone = timefmt::resolveZone(zone) ? zone.toStdString() : "UTC";
    }
    // A missing or unknown id leaves the method already in the options.
    if (!o.given.contains("--method") && isMethodId(s.value("method").toString()))
        o.method = s.value("method").toString().toStdString();
    if (!o.given.contains("--madhab") && isMadhab(s.value("madhab").toString()))
        o.madhab = s.value("madhab").toString().toStdString();
    if (!o.given.contains("--adjust")) {
        const QJsonObject a = s.value("adjust").toObject();
        for (const PrayerInfo &p : OBLIGATORY) {
            const auto m = numberIn(a.value(QLatin1String(p.key)), -maxAdjustmentMinutes, maxAdjustmentMinutes);
            // Zero is stored as absent, the same as no adjustment: 5 stays 5, while 0 or an
            // out-of-range number clears the field.
            o.adjust.*p.adjust = m && *m != 0 ? m : std::nullopt;
        }
    }
    o.hour24 = Settings::truthy(s.value("hour24"));
    if (!o.given.contains("--high-lat"))
        o.highLatitudeRule = highLatitudeRuleNamed(s.value("highLatRule").toString().toStdString());
    return {};
}

} // namespace

// Joins name, region and country, skipping empty parts and repeats: a city Singapore in the
// country Singapore is just "Singapore".
std::string cityLabel(const City &c)
{
    QStringList parts{c.name};
    for (const QString &p : {c.region, c.country})
        if (!p.isEmpty() && !parts.contains(p))
            parts << p;
    return parts.join(QStringLiteral(", ")).toStdString();
}

CityChoice chooseCity(const CitySource &cities, const QString &name)
{
    CityChoice choice;
    const std::vector<City> found = cities.search(name, 12);
    std::vector<City> best;
    for (const City &c : found) {
        if (!taken(c.match))
            continue;
        // The first accepted result sets the kind of match, and later ones of another kind are
        // dropped, so the order in which search returns them matters.
        if (best.empty() || c.match == best.front().match)
            best.push_back(c);
    }
    if (best.empty()) {
        for (const City &c : found)
            if (choice.closest.size() < 3)
                choice.closest.push_back(c);
        return choice;
    }
    // `best` is not empty here, so the iterator can be dereferenced. With equal populations the
    // earlier result wins.
    const auto most = std::max_element(best.begin(), best.end(),
                                       [](const City &a, const City &b) { return a.population < b.population; });
    // Copied before the erase, which invalidates the iterator.
    choice.city = *most;
    best.erase(most);
    choice.others = best;
    return choice;
}

QString storedSettingsFile()
{
    // The program's data folder: its name under the user's data home.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Noorvale/nv.json");
}

std::string resolvePlace(Options &o, const CitySource &cities, const QString &settingsFile, std::string &note,
                         const CityMemory *memory)
{
    if (o.city.empty()) {
        const std::string error = useStoredSettings(o, settingsFile);
        return error.empty() ? settleDate(o) : error;
    }

    const QString name = QString::fromStdString(o.city);
    const std::optional<CityChoice> recalled = memory ? memory->recall(name) : std::nullopt;
    const CityChoice choice = recalled ? *recalled : chooseCity(cities, name);
    // A lookup that found no city is handed over too, along with its closest names.
    if (memory && !recalled)
        memory->remember(name, choice);
    if (!choice.city) {
        if (choice.closest.empty())
            return fail("no built-in city is called \"" + o.city + "\"; give --lat and --lon instead");
        return fail("no built-in city is called \"" + o.city + "\"; closest: " + names(choice.closest));
    }
    const City &c = *choice.city;
    o.place.latitude = c.lat;
    o.place.longitude = c.lon;
    o.placeName = cityLabel(c);
    if (!o.given.contains("--tz"))
        o.zone = timefmt::resolveZone(c.tz) ? c.tz.toStdString() : "UTC";
    // The count includes the city taken: two others read as "names 3 places".
    if (!choice.others.empty())
        note = "noorvale-times: \"" + o.city + "\" names " + std::to_string(choice.others.size() + 1)
            + " places; using the most populous, " + o.placeName + " (also: " + names(choice.others) + ")";
    return settleDate(o);
}

} // namespace noorvale
