// SPDX-License-Identifier: GPL-3.0-or-later
#include "citymemory.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <cmath>
#include <utility>

namespace noorvale {

namespace {

// entries() treats a file with another number as empty, so raising this drops old records when
// their layout changes.
constexpr int format = 1;
constexpr qsizetype kept = 8; // names

// JSON numbers are doubles, which hold every 32-bit population exactly. Keys and value types must
// stay in step with cityFrom().
QJsonObject toJson(const City &c)
{
    return {{"name", c.name},   {"region", c.region}, {"country", c.country},         {"lat", c.lat},
            {"lon", c.lon},     {"tz", c.tz},         {"population", double(c.population)}, {"match", int(c.match)}};
}

// Checks everything read from disk before it becomes a City; one missing key, wrong type or number
// out of range gives nullopt.
std::optional<City> cityFrom(const QJsonValue &v)
{
    const QJsonObject o = v.toObject();
    const QJsonValue lat = o.value("lat"), lon = o.value("lon"), population = o.value("population"),
                     match = o.value("match");
    for (const char *key : {"name", "region", "country", "tz"})
        if (!o.value(QLatin1StringView(key)).isString())
            return std::nullopt;
    // The negated comparisons would reject NaN too. The population limit is the largest quint32,
    // so the cast below cannot overflow, and toInt(-1) turns a fraction such as 1.5 into -1
    // instead of cutting it to 1.
    if (!lat.isDouble() || !lon.isDouble() || !population.isDouble() || !match.isDouble()
        || !(std::fabs(lat.toDouble()) <= 90) || !(std::fabs(lon.toDouble()) <= 180)
        || !(population.toDouble() >= 0 && population.toDouble() <= 4294967295.0)
        || match.toInt(-1) < int(CityMatch::None) || match.toInt(-1) > int(CityMatch::Fuzzy))
        return std::nullopt;
    return City{o.value("name").toString(),
                o.value("region").toString(),
                o.value("country").toString(),
                lat.toDouble(),
                lon.toDouble(),
                o.value("tz").toString(),
                quint32(population.toDouble()),
                CityMatch(match.toInt())};
}

} // namespace

CityMemory::CityMemory(QString file, QStringList sources) : m_file(std::move(file)), m_sources(std::move(sources)) {}

// Identifies the state of the sources by path, size and modification time; a missing one gives
// [source, -1, 0]. Canonical paths follow symbolic links, so a link turned to another file changes
// the stamp as well.
QJsonArray CityMemory::stamp() const
{
    QJsonArray out;
    for (const QString &source : m_sources) {
        const QFileInfo info(source);
        // A file that is not there counts too: its coming back changes the answer.
        out.append(QJsonArray{info.canonicalFilePath().isEmpty() ? source : info.canonicalFilePath(),
                              info.exists() ? double(info.size()) : -1.0,
                              info.exists() ? double(info.lastModified().toMSecsSinceEpoch()) : 0.0});
    }
    return out;
}

QJsonArray CityMemory::entries() const
{
    QFile f(m_file);
    // A few cities: anything larger is not this file.
    if (!f.open(QIODevice::ReadOnly) || f.size() > 256 * 1024)
        return {};
    // Text that is not valid JSON yields an empty object, whose format reads as 0, so it ends in
    // the same empty answer as an outdated stamp.
    const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    if (o.value("format").toInt() != format || o.value("stamp") != stamp())
        return {};
    return o.value("names").toArray();
}

// The name must match exactly, case included. A damaged entry ends the search with nullopt, so a
// choice is returned whole or not at all.
std::optional<CityChoice> CityMemory::recall(const QString &name) const
{
    for (const QJsonValue &entry : entries()) {
        const QJsonObject e = entry.toObject();
        if (e.value("name").toString() != name)
            continue;
        CityChoice choice;
        choice.city = cityFrom(e.value("city"));
        if (!choice.city || !e.value("others").isArray())
            return std::nullopt;
        for (const QJsonValue &v : e.value("others").toArray()) {
            const std::optional<City> other = cityFrom(v);
            if (!other)
                return std::nullopt;
            choice.others.push_back(*other);
        }
        return choice;
    }
    return std::nullopt;
}

// Rewrites the whole file: the new entry, then the older ones that entries() still accepts. After
// a source has changed there are none, so the names start afresh.
void CityMemory::remember(const QString &name, const CityChoice &choice) const
{
    if (!choice.city || m_file.isEmpty())
        return;
    QJsonArray others;
    for (const City &c : choice.others)
        others.append(toJson(c));
    // The latest first; a bar with a module per city finds each of them.
    QJsonArray names{QJsonObject{{"name", name}, {"city", toJson(*choice.city)}, {"others", others}}};
    // Skipping the same name moves a repeated city to the front without a duplicate. With eight
    // kept, the new entry leaves room for seven older ones and the oldest falls out.
    for (const QJsonValue &entry : entries())
        if (names.size() < kept && entry.toObject().value("name").toString() != name)
            names.append(entry);
    const QJsonObject o{{"format", format}, {"stamp", stamp()}, {"names", names}};
    if (!QDir().mkpath(QFileInfo(m_file).absolutePath()))
        return;
    QSaveFile f(m_file); // a status bar and a terminal at the same moment: one whole file wins
    // Without commit() QSaveFile discards what was written, so a failed write leaves the previous
    // file as it was.
    if (f.open(QIODevice::WriteOnly) && f.write(QJsonDocument(o).toJson(QJsonDocument::Compact)) >= 0)
        f.commit();
}

// Empty when the system names no cache directory; remember() then writes nothing.
QString cityMemoryFile()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/Noorvale/last-city.json");
}

// The link points to the running executable; the result is empty if it cannot be resolved.
QString programFile() { return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(); }

} // namespace noorvale
