/*
 * Turns typed text or a network lookup into the Location held in the settings. Typing runs through
 * input, a timer, send and showReply, which fills two lists in step: the rows on display and the
 * locations behind them, so that choose can go from a row number to a place. A generation counter
 * ties each search reply to the input that caused it; both input and choose advance it. Detection
 * is a separate path with its own busy flag. On both paths the settings are written before the
 * clock recomputes.
 */
#include "location.h"

#include "clock.h"
#include "services.h"
#include "settings.h"
#include "translations.h"
#include "timefmt.h"
#include "toast.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace noorvale {

namespace {

const QString noResults = QStringLiteral("No results");
// Also shown for a reply that arrives but cannot be read, not only for a failed request.
const QString offline = QStringLiteral("Search needs an internet connection");

// Gives nothing for a failed request, broken JSON or a body that is not exactly one value: an
// empty body becomes "[]" with size 0, and "1,2" becomes "[1,2]" with size 2. A body of null does
// give a value, so callers still have to check for an object.
std::optional<QJsonValue> parse(const HttpReply &reply)
{
    if (!reply.ok)
        return std::nullopt;
    QJsonParseError error{};
    // Wrapped so that a bare value (null, a number) parses too.
    const QJsonDocument doc = QJsonDocument::fromJson("[" + reply.body + "]", &error);
    if (error.error != QJsonParseError::NoError || doc.array().size() != 1)
        return std::nullopt;
    return doc.array().at(0);
}

// A missing or non-string field reads as empty, so callers need only test for emptiness.
QString text(const QJsonValue &v) { return v.isString() ? LocationSearch::cleanText(v.toString()) : QString(); }

// Empty parts are dropped before joining, so {"Paris", ""} gives "Paris" without a trailing comma.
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

} // namespace

LocationSearch::LocationSearch(Network &network, Timers &timers, Settings &settings, Clock &clock, Toast &toast,
                               QObject *parent)
    : QObject(parent)
    , m_network(network)
    , m_timers(timers)
    , m_settings(settings)
    , m_clock(clock)
    , m_toast(toast)
{}

// The timer's callback captures this, so it must not fire after the object is gone.
LocationSearch::~LocationSearch() { m_timers.clearTimer(m_debounce); }

QByteArray LocationSearch::encodeComponent(const QString &text)
{
    static const QByteArray keep = "-_.!~*'()";
    QByteArray out;
    for (const char c : text.toUtf8()) {
        // Bytes of ã (C3 A3) would be negative in a signed char and give wrong hex digits. The
        // padding below matters for bytes under 0x10: a tab becomes %09.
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
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const QChar::Category cat = c.category();
        if (cat == QChar::Other_Format)
            continue; // direction overrides and other invisible marks
        // Line breaks and other controls become spaces (then folded), so words stay apart.
        const bool control = cat == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
        out += control ? QChar(' ') : c;
    }
    out = out.simplified();
    // The cut can fall just after a space, hence the second trim.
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

void LocationSearch::input(const QString &fieldText)
{
    m_timers.clearTimer(m_debounce);
    m_debounce = 0;
    // Advanced before the length check, so emptying the field also discards a reply still on its
    // way.
    const quint64 generation = ++m_generation; // whatever was asked before is out of date now
    const QString query = fieldText.trimmed();
    if (query.size() < 2) {
        hide();
        return;
    }
    m_debounce = m_timers.setTimeout(debounceMs, [this, query, generation] {
        m_debounce = 0;
        send(query, generation);
    });
    // Said at once: a slow service would otherwise show nothing for up to fifteen seconds.
    showMessage(searchingText(m_settings.lang()));
}

void LocationSearch::send(const QString &query, quint64 generation)
{
    // Escaping keeps the text inside its parameter: an & typed by the user arrives as %26 and
    // cannot start another one.
    const QByteArray url = services::geocodingBase().toUtf8() + "/v1/search?name=" + encodeComponent(query)
        + "&count=6&language=en&format=json";
    m_network.httpGet(QUrl::fromEncoded(url, QUrl::StrictMode), [this, generation](const HttpReply &reply) {
        // If the query of generation 5 is answered before that of generation 4, the late reply for
        // 4 is dropped here.
        if (generation == m_generation)
            showReply(reply);
    });
}

void LocationSearch::showReply(const HttpReply &reply)
{
    const std::optional<QJsonValue> value = parse(reply);
    if (!value || !value->isObject()) {
        showMessage(offline);
        return;
    }
    const QJsonValue results = value->toObject().value("results");
    // An absent or null list means nothing was found and ends in "No results"; any other non-array
    // counts as a failure.
    if (!results.isUndefined() && !results.isNull() && !results.isArray()) {
        showMessage(offline);
        return;
    }
    QVariantList rows;
    QList<Location> matches;
    for (const QJsonValue &m : results.toArray()) {
        const QJsonObject o = m.toObject();
        const QString name = text(o.value("name"));
        // A missing or non-numeric coordinate becomes NaN, which the range check rejects. Numeric
        // strings are not accepted here, unlike in detect.
        const double lat = o.value("latitude").toDouble(std::nan(""));
        const double lon = o.value("longitude").toDouble(std::nan(""));
        if (!m.isObject() || name.isEmpty() || !validCoordinates(lat, lon)) {
            showMessage(offline); // a malformed match spoils the reply
            return;
        }
        const QString admin1 = text(o.value("admin1"));
        const QString country = text(o.value("country"));
        const QString tz = text(o.value("timezone"));
        // The stored name takes the country only when there is no admin1, while the row's detail
        // shows both. Each pass appends to both lists, which keeps their indexes equal.
        matches.append(locationRecord(joined({name, admin1.isEmpty() ? country : admin1}), lat, lon, knownZone(tz)));
        rows.append(QVariantMap{{"name", name}, {"detail", joined({admin1, country})}});
    }
    if (rows.isEmpty()) {
        showMessage(noResults);
        return;
    }
    m_rows = rows;
    m_matches = matches;
    m_message.clear();
    m_shown = true;
    emit resultsChanged();
}

void LocationSearch::showMessage(const QString &message)
{
    // Rows and matches go together, so choose finds nothing to pick behind a message.
    m_rows.clear();
    m_matches.clear();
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
    // A copy, because the list is cleared below while the name is still needed for the toast.
    const Location location = m_matches.at(index);
    m_settings.setLocation(location);
    m_shown = false;
    m_rows.clear();
    m_matches.clear();
    ++m_generation; // a reply still on its way no longer belongs to the field
    emit resultsChanged();
    emit fieldCleared();
    m_clock.compute();
    m_toast.show(QStringLiteral("Location set to ") + location.name);
}

QString LocationSearch::detectLabel() const { return m_detecting ? detectingText(m_settings.lang()) : QString(); }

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
    setDetecting(true);
    const QByteArray url = services::ipLocationBase().toUtf8() + "/json/";
    m_network.httpGet(QUrl::fromEncoded(url, QUrl::StrictMode), [this](const HttpReply &reply) {
        // Comes before every return, so a failed or unusable reply also allows the next detection.
        setDetecting(false);
        const std::optional<QJsonValue> value = parse(reply);
        if (!value) {
            m_toast.show(QStringLiteral("Couldn't detect location"));
            return;
        }
        const QJsonObject o = value->toObject();
        const double lat = number(o.value("latitude"));
        const double lon = number(o.value("longitude"));
        // No usable latitude (absent, 0, empty), an error object or null: nothing changes, silently.
        if (!value->isObject() || lat == 0 || !validCoordinates(lat, lon))
            return;
        const QString tz = text(o.value("timezone"));
        const QString name = joined({text(o.value("city")), text(o.value("region"))});
        // A reply without a zone keeps the current location's zone; either one falls back to UTC
        // if it does not resolve.
        setLocation(locationRecord(name, lat, lon, knownZone(tz.isEmpty() ? m_settings.location().tz : tz)));
        m_toast.show(QStringLiteral("Location detected: ") + name);
    });
}

// Used by detection; choose takes the same two steps itself, closing the list between them.
void LocationSearch::setLocation(const Location &location)
{
    m_settings.setLocation(location);
    m_clock.compute();
}

} // namespace noorvale
