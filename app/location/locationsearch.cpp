// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/location/locationsearch.h"

#include "app/core/services.h"
#include "app/core/toast.h"
#include "app/schedule/clock.h"
#include "app/schedule/timefmt.h"
#include "app/settings/settings.h"

#include "app/location/cities/cityindex.h"
#include "app/location/cities/coordinateinput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace noorvale {

namespace {

// Turns typed text, coordinates or a network lookup into the stored location. input() lists
// built-in cities or a single coordinate row at once and, where online search is allowed, starts a
// debounce timer that leads through send() to showReply(), which appends the service's matches.
// m_rows and m_matches are filled in step, because choose() uses a row's index to find its
// location. Each input and each choice raises m_generation, and a search reply carrying an older
// number is dropped. detect() runs beside this, guarded by its own flag, and stores its result
// without a list.
const QString noResults = QStringLiteral("No results");
const QString offline = QStringLiteral("Search needs an internet connection");

// Nullopt means a failed request or a malformed body. A body of plain null still gives a value, so
// callers check the type themselves.
std::optional<QJsonValue> parse(const HttpReply &reply)
{
    if (!reply.ok)
        return std::nullopt;
    QJsonParseError error{};
    // Wrapped so that a bare value (null, a number) parses too.
    const QJsonDocument doc = QJsonDocument::fromJson("[" + reply.body + "]", &error);
    // An empty body wraps to the valid array [], and "1,2" wraps to two elements; the size check
    // refuses both.
    if (error.error != QJsonParseError::NoError || doc.array().size() != 1)
        return std::nullopt;
    return doc.array().at(0);
}

QString text(const QJsonValue &v) { return v.isString() ? LocationSearch::cleanText(v.toString()) : QString(); }

// Empty parts are dropped, so a place without a region reads "Name, Country" with no stray comma.
QString joined(const QStringList &parts)
{
    QStringList kept;
    for (const QString &p : parts)
        if (!p.isEmpty())
            kept << p;
    return kept.join(QStringLiteral(", "));
}

// A number, or a numeric string; NaN for anything else.
double number(const QJsonValue &v)
{
    if (v.isDouble())
        return v.toDouble();
    if (v.isString()) {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        if (ok)
            return d;
    }
    return std::nan("");
}

// NaN fails every comparison, so it is never a valid place.
bool validCoordinates(double lat, double lon) { return lat >= -90 && lat <= 90 && lon >= -180 && lon <= 180; }

Location locationRecord(const QString &name, double lat, double lon, const QString &tz)
{
    return Location{name, lat, lon, tz};
}

// Haversine distance on a sphere of radius 6371 km. One degree of latitude comes to about 111 km,
// so the 25 km of sameCityKm is a little under a quarter of a degree north to south.
double distanceKm(double lat1, double lon1, double lat2, double lon2)
{
    constexpr double rad = 3.14159265358979323846 / 180;
    const double a = std::pow(std::sin((lat2 - lat1) * rad / 2), 2)
        + std::cos(lat1 * rad) * std::cos(lat2 * rad) * std::pow(std::sin((lon2 - lon1) * rad / 2), 2);
    // Rounding can push the root slightly above 1, where asin would give NaN.
    return 2 * 6371.0 * std::asin(std::min(1.0, std::sqrt(a)));
}

} // namespace

LocationSearch::LocationSearch(Network &network, Timers &timers, Settings &settings, Clock &clock, Toast &toast,
                               QObject *parent)
    : QObject(parent)
    , m_network(network)
    , m_timers(timers)
    , m_settings(settings)
    , m_clock(clock)
    , m_toast(toast)
{
    // Passed on from the settings, so a change made elsewhere reaches the properties too. The zone
    // is part of the location, so a location change announces it even when the zone stays the
    // same.
    connect(&m_settings, &Settings::changed, this, [this](Settings::Member member) {
        if (Settings::touches(member, Settings::Member::SearchOnline))
            emit searchOnlineChanged();
        if (Settings::touches(member, Settings::Member::Location))
            emit zoneChanged();
    });
}

// The timer's callback uses this object, so it must not fire afterwards.
LocationSearch::~LocationSearch() { m_timers.clearTimer(m_debounce); }

QByteArray LocationSearch::encodeComponent(const QString &text)
{
    static const QByteArray keep = "-_.!~*'()";
    QByteArray out;
    for (const char c : text.toUtf8()) {
        // Where char is signed, the byte C3 of "ã" would be negative; the cast makes it 195, which
        // is written as %C3.
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || keep.contains(c))
            out += c;
        else
            out += '%' + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
    }
    return out;
}

QString LocationSearch::cleanText(const QString &text)
{
    // Spaces folded: a name is one line, and words split by a line break stay apart.
    QString out = services::cleanText(text).simplified();
    // The cut can fall just after a space, hence the second trim; the result may then be shorter
    // than the limit.
    if (out.size() > maxNameLength)
        out = out.left(maxNameLength).trimmed();
    return out;
}

QString LocationSearch::knownZone(const QString &name)
{
    if (timefmt::resolveZone(name))
        return name; // as given, not as Qt would canonicalize it
    return QStringLiteral("UTC");
}

QString LocationSearch::t(const QString &key) const
{
    return qtTrId(key.toUtf8().constData());
}

bool LocationSearch::searchOnline() const { return m_settings.searchOnline(); }

bool LocationSearch::asksOnline() const { return m_settings.searchOnline() && !m_settings.offline(); }

void LocationSearch::setSearchOnline(bool on)
{
    if (on != searchOnline())
        m_settings.setSearchOnline(on); // announced through Settings::changed
}

QString LocationSearch::zone() const { return m_settings.location().tz; }

QVariantList LocationSearch::zones() const
{
    // Built at the first call and kept for the life of the process. Ids without a slash, such as
    // EST, are left out, with UTC as the one exception.
    static const QStringList known = [] {
        QStringList ids;
        for (const QByteArray &id : QTimeZone::availableTimeZoneIds())
            if (id.contains('/') || id == "UTC")
                ids << QString::fromLatin1(id);
        ids.sort();
        return ids;
    }();
    // A copy, so that adding the current zone leaves the shared list as it was.
    QStringList ids = known;
    // An older name the system still resolves (Asia/Calcutta) is listed too, so it shows.
    if (const QString current = zone(); !current.isEmpty() && !ids.contains(current))
        ids.prepend(current);
    QVariantList out;
    out.reserve(ids.size());
    for (const QString &id : ids)
        out.append(QVariantMap{{"value", id}, {"text", id}});
    return out;
}

void LocationSearch::setZone(const QString &tz)
{
    const Location l = m_settings.location();
    if (tz == l.tz || !timefmt::resolveZone(tz))
        return;
    // Name and coordinates are carried over, so only the zone differs in the new record.
    setLocation(locationRecord(l.name, l.lat, l.lon, tz));
    m_toast.show(QStringLiteral("Time zone set to ") + tz);
}

void LocationSearch::input(const QString &fieldText)
{
    // Done before the early returns below, so text that became too short or turned into
    // coordinates does not send the earlier query.
    m_timers.clearTimer(m_debounce);
    m_debounce = 0;
    const quint64 generation = ++m_generation; // whatever was asked before is out of date now
    const QString query = fieldText.trimmed();
    m_hint.clear();
    if (query.size() < 2) {
        hide();
        return;
    }

    const CoordinateInput coordinates = parseCoordinates(query);
    if (coordinates.kind == CoordinateInput::Kind::Valid) {
        listCoordinates(coordinates.lat, coordinates.lon); // a place, not a name: nothing to ask online
        return;
    }
    // Numbers that make no valid pair may still be a name the service knows (a postcode): the
    // reason is shown, and the search goes on.
    if (coordinates.kind == CoordinateInput::Kind::Invalid) {
        // Set before showRows(), whose signal also announces the hint.
        m_hint = t(coordinateMessageKey(coordinates.error));
        // Only some reasons quote the part at fault.
        if (m_hint.contains(QLatin1String("%1")))
            m_hint = m_hint.arg(coordinates.detail);
    }

    m_rows.clear();
    m_matches.clear();
    m_builtIn = m_cities ? m_cities->search(query, builtInRows) : std::vector<City>();
    for (const City &c : m_builtIn) {
        m_matches.append(placeOf(c));
        m_rows.append(QVariantMap{{"name", c.name}, {"detail", joined({c.region, c.country})}});
    }
    // No reply will follow here, so the built-in rows are the final answer and an empty list can
    // be reported at once.
    if (!asksOnline()) {
        showRows(m_rows.isEmpty() ? noResults : QString());
        return;
    }
    // Each input restarts the wait, so several keys typed less than 300 ms apart lead to one
    // request, for the last text. Query and generation are captured by value and stay those of the
    // input that started the timer.
    m_debounce = m_timers.setTimeout(debounceMs, [this, query, generation] {
        m_debounce = 0;
        if (asksOnline()) // it may have been turned off meanwhile
            send(query, generation);
        else if (generation == m_generation)
            showRows(m_rows.isEmpty() ? noResults : QString());
    });
    // Said at once, under the built-in rows: a slow service would otherwise show nothing for up to
    // fifteen seconds.
    //% "Searching…"
    showRows(qtTrId("searching"));
}

// Offers one row for the typed point. The nearest city lends only its zone: the stored position is
// the one typed and the stored name is the coordinate text.
void LocationSearch::listCoordinates(double lat, double lon)
{
    const std::optional<City> near = m_cities ? m_cities->nearest(lat, lon) : std::nullopt;
    // Without a city to take the zone from, the current place's zone is the likeliest guess.
    City zoneFrom = near.value_or(City{});
    // Name and zone come from the same place, so the row can say whose zone is used.
    if (!near) {
        zoneFrom.name = m_settings.location().name;
        zoneFrom.tz = m_settings.location().tz;
    }
    const CoordinateRow row = coordinateRow(lat, lon, zoneFrom, 
                                            //% "Use %1"
                                            qtTrId("coordUse"),
                                            //% "time zone of %1"
                                            qtTrId("coordZoneOf"));
    m_builtIn.clear();
    m_rows = {QVariantMap{{"name", row.name}, {"detail", row.detail}}};
    m_matches = {locationRecord(coordinatesText(lat, lon), lat, lon, knownZone(zoneFrom.tz))};
    showRows(QString());
}

void LocationSearch::send(const QString &query, quint64 generation)
{
    // Encoding the query keeps a typed & or # from ending the name parameter early.
    const QByteArray url = services::geocodingBase().toUtf8() + "/v1/search?name=" + encodeComponent(query)
        + "&count=6&language=en&format=json";
    m_network.httpGet(QUrl::fromEncoded(url, QUrl::StrictMode), [this, generation](const HttpReply &reply) {
        // Compared when the reply arrives, since the field may have changed while the request was
        // under way.
        if (generation == m_generation)
            showReply(reply);
    });
}

void LocationSearch::showReply(const HttpReply &reply)
{
    // The built-in rows stand alone when the service cannot be reached.
    const QString failed = m_builtIn.empty() ? offline : QString();
    const std::optional<QJsonValue> value = parse(reply);
    if (!value || !value->isObject()) {
        showRows(failed);
        return;
    }
    const QJsonValue results = value->toObject().value("results");
    // A missing or null member counts as an answer without matches, and toArray() then gives an
    // empty array. Any other type, such as a string, is a failure.
    if (!results.isUndefined() && !results.isNull() && !results.isArray()) {
        showRows(failed);
        return;
    }
    QVariantList rows;
    QList<Location> matches;
    for (const QJsonValue &m : results.toArray()) {
        const QJsonObject o = m.toObject();
        const QString name = text(o.value("name"));
        // A missing coordinate or one that is not a JSON number becomes NaN, which
        // validCoordinates() rejects. Numeric strings are not accepted here, unlike in detect().
        const double lat = o.value("latitude").toDouble(std::nan(""));
        const double lon = o.value("longitude").toDouble(std::nan(""));
        if (!m.isObject() || !services::hasVisibleText(name) || !validCoordinates(lat, lon))
            continue; // an impossible match is left out, the others stay
        const QString folded = CityIndex::fold(name);
        // Name and distance must both agree: a "Paris" 3 km from the built-in one is a repeat,
        // while one 7,000 km away is listed as another city.
        const bool listed = std::any_of(m_builtIn.begin(), m_builtIn.end(), [&](const City &c) {
            return CityIndex::fold(c.name) == folded && distanceKm(c.lat, c.lon, lat, lon) < sameCityKm;
        });
        // m_rows still holds only the built-in rows during the loop. With five of them, at most
        // three online rows fit under maxRows.
        if (listed || m_rows.size() + rows.size() >= maxRows)
            continue;
        const QString admin1 = text(o.value("admin1"));
        const QString country = text(o.value("country"));
        const QString tz = text(o.value("timezone"));
        // The stored name takes the region, or the country if there is none, while the row's
        // detail shows both.
        matches.append(locationRecord(joined({name, admin1.isEmpty() ? country : admin1}), lat, lon, knownZone(tz)));
        rows.append(QVariantMap{{"name", name}, {"detail", joined({admin1, country})}});
    }
    // Both lists grow by the same number of entries, which keeps their indexes equal.
    m_rows += rows;
    m_matches += matches;
    showRows(m_rows.isEmpty() ? noResults : QString());
}

// One signal announces rows, message, hint and visibility together, so callers set the rows and
// the hint first.
void LocationSearch::showRows(const QString &message)
{
    m_message = message;
    m_shown = true;
    emit resultsChanged();
}

void LocationSearch::hide()
{
    if (!m_shown)
        return;
    m_shown = false;
    emit resultsChanged();
}

void LocationSearch::choose(int index)
{
    if (index < 0 || index >= m_matches.size())
        return;
    // A copy, because m_matches is cleared below and the name is still needed for the toast.
    const Location location = m_matches.at(index);
    m_settings.setLocation(location);
    m_shown = false;
    m_rows.clear();
    m_matches.clear();
    m_builtIn.clear();
    m_hint.clear();
    ++m_generation; // a reply still on its way no longer belongs to the field
    emit resultsChanged();
    emit fieldCleared();
    m_clock.compute();
    m_toast.show(QStringLiteral("Location set to ") + location.name);
}

QString LocationSearch::detectLabel() const
{
    //% "Detecting…"
    return m_detecting ? qtTrId("detecting") : QString();
}

void LocationSearch::setDetecting(bool detecting)
{
    if (m_detecting == detecting)
        return;
    m_detecting = detecting;
    emit detectingChanged();
}

void LocationSearch::detect()
{
    if (m_detecting)
        return; // one question at a time; the answer to it is on its way
    if (m_settings.offline()) {
        m_toast.show(QStringLiteral("Working offline: search a city or type coordinates"));
        return;
    }
    // Set before the request, so the callback finds the flag to clear however soon it runs.
    setDetecting(true);
    const QByteArray url = services::ipLocationBase().toUtf8() + "/json/";
    m_network.httpGet(QUrl::fromEncoded(url, QUrl::StrictMode), [this](const HttpReply &reply) {
        // Cleared first, so that each return below leaves detection ready to be used again.
        setDetecting(false);
        const std::optional<QJsonValue> value = parse(reply);
        if (!value) {
            m_toast.show(QStringLiteral("Couldn't detect location"));
            return;
        }
        // A value that is no object gives an empty one here, so both coordinates become NaN.
        const QJsonObject o = value->toObject();
        const double lat = number(o.value("latitude"));
        const double lon = number(o.value("longitude"));
        // No usable latitude (absent, 0, empty), an error object or null: nothing changes, silently.
        if (!value->isObject() || lat == 0 || !validCoordinates(lat, lon))
            return;
        const QString tz = text(o.value("timezone"));
        const QString name = joined({text(o.value("city")), text(o.value("region"))});
        // Without a zone in the reply the current one is kept; a zone that is given but cannot be
        // resolved becomes UTC.
        setLocation(locationRecord(name, lat, lon, knownZone(tz.isEmpty() ? m_settings.location().tz : tz)));
        m_toast.show(QStringLiteral("Location detected: ") + name);
    });
}

// Follows the same naming rule as showReply(), so built-in and online matches are stored in the
// same form.
Location LocationSearch::placeOf(const City &c)
{
    return locationRecord(joined({c.name, c.region.isEmpty() ? c.country : c.region}), c.lat, c.lon, knownZone(c.tz));
}

void LocationSearch::setLocation(const Location &location)
{
    // Stored first: compute() is not handed the place, so the settings must already hold it.
    m_settings.setLocation(location);
    m_clock.compute();
}

} // namespace noorvale
