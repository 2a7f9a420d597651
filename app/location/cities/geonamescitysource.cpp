// SPDX-License-Identifier: GPL-3.0-or-later
#include "geonamescitysource.h"

#include "mocatalog.h"

#include <QHash>

#include <dlfcn.h>
#include <geonames.h>
#include <libintl.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace noorvale {

namespace {

// The library's message domain: it looks up every name it returns there, in the process's
// message language.
constexpr char textDomain[] = "geonames";
// The languages of the interface besides English, whose spellings find a city.
constexpr const char *aliasLanguages[] = {"ar", "ur", "fr", "id", "tr"};

QString utf8(const char *s) { return s ? QString::fromUtf8(s) : QString(); }

// Other-language names by English name. The catalogues are keyed by GeoNames id, which the
// library does not hand out, so the English catalogue links an id to the name the library
// gives; two places that share an English name share their aliases too.
QString catalogue(const QString &localeDir, const char *language)
{
    return localeDir + u'/' + QLatin1StringView(language) + QStringLiteral("/LC_MESSAGES/geonames.mo");
}

QHash<QString, QStringList> aliasesByName(const QString &localeDir)
{
    const auto path = [&](const char *language) { return catalogue(localeDir, language); };
    const QHash<QByteArray, QString> english = readMoFile(path("en"));
    QHash<QString, QStringList> out;
    if (english.isEmpty())
        return out;
    for (const char *language : aliasLanguages) {
        const QHash<QByteArray, QString> names = readMoFile(path(language));
        for (auto it = names.constBegin(); it != names.constEnd(); ++it) {
            const auto en = english.constFind(it.key());
            if (en == english.constEnd() || it.value().isEmpty() || *en == it.value())
                continue;
            QStringList &list = out[*en];
            if (!list.contains(it.value()))
                list << it.value();
        }
    }
    return out;
}

} // namespace

GeonamesCitySource::GeonamesCitySource(QString localeDir) : m_localeDir(std::move(localeDir)) {}

GeonamesCitySource::~GeonamesCitySource() = default;

void GeonamesCitySource::load() const
{
    if (m_index)
        return;
    // Without catalogues for its domain the library gives its own names, which are English;
    // the other languages come from aliasesByName(), whatever the process's locale.
    bindtextdomain(textDomain, "/nonexistent");

    const QHash<QString, QStringList> aliases = aliasesByName(m_localeDir);
    auto index = std::make_unique<CityIndex>();
    const int count = geonames_get_n_cities();
    index->reserve(std::size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        GeonamesCity *c = geonames_get_city(i);
        if (!c)
            continue;
        City city;
        city.name = utf8(geonames_city_get_name(c));
        city.region = utf8(geonames_city_get_state(c));
        city.country = utf8(geonames_city_get_country(c));
        city.lat = geonames_city_get_latitude(c);
        city.lon = geonames_city_get_longitude(c);
        city.tz = utf8(geonames_city_get_timezone(c));
        city.population = geonames_city_get_population(c);
        geonames_city_free(c);
        if (city.name.isEmpty() || !std::isfinite(city.lat) || !std::isfinite(city.lon))
            continue;
        const QStringList other = aliases.value(city.name);
        index->add(city, other);
    }
    index->squeeze();
    m_index = std::move(index);
}

void GeonamesCitySource::release() { m_index.reset(); }

const CityIndex &GeonamesCitySource::index() const
{
    load();
    return *m_index;
}

std::size_t GeonamesCitySource::size() const { return index().size(); }

QStringList GeonamesCitySource::sourceFiles() const
{
    QStringList files;
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&geonames_get_n_cities), &info) && info.dli_fname)
        files << QString::fromLocal8Bit(info.dli_fname);
    files << catalogue(m_localeDir, "en");
    for (const char *language : aliasLanguages)
        files << catalogue(m_localeDir, language);
    return files;
}

std::vector<City> GeonamesCitySource::search(const QString &text, int limit) const
{
    return index().search(text, limit);
}

std::optional<City> GeonamesCitySource::nearest(double lat, double lon) const
{
    return index().nearest(lat, lon);
}

} // namespace noorvale
