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

// The list as the library builds it into itself: a resource it registers when it is loaded, one
// record a city. Its own functions decompress it into memory the first time and keep that copy
// (2.4 MB) for the life of the process; read here, the copy goes as soon as the list is made.
constexpr char listResource[] = "/com/lomiri/geonames/cities.compiled";
// GeoNames id, name, region code, region, country code, country, time zone, population,
// latitude, longitude.
constexpr char listType[] = "a(sssssssudd)";

// False (and nothing read) unless the resource is there and reads as that list.
bool readResource(std::vector<City> &out)
{
    GBytes *bytes = g_resources_lookup_data(listResource, G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
    if (!bytes)
        return false;
    GVariant *list = g_variant_ref_sink(g_variant_new_from_bytes(G_VARIANT_TYPE(listType), bytes, FALSE));
    g_bytes_unref(bytes);
    bool ok = g_variant_is_normal_form(list) && g_variant_n_children(list) > 0;
    const gsize count = ok ? g_variant_n_children(list) : 0;
    out.reserve(count);
    for (gsize i = 0; ok && i < count; ++i) {
        const char *id, *name, *regionCode, *region, *countryCode, *country, *tz;
        guint32 population = 0;
        City city;
        g_variant_get_child(list, i, "(&s&s&s&s&s&s&sudd)", &id, &name, &regionCode, &region, &countryCode,
                            &country, &tz, &population, &city.lat, &city.lon);
        // A list laid out otherwise would not read as places on the Earth.
        ok = std::abs(city.lat) <= 90 && std::abs(city.lon) <= 180;
        city.name = utf8(name);
        city.region = utf8(region);
        city.country = utf8(country);
        city.tz = utf8(tz);
        city.population = population;
        out.push_back(std::move(city));
    }
    g_variant_unref(list);
    return ok;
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
    std::vector<City> cities = readCities(Reader::Resource);
    auto index = std::make_unique<CityIndex>();
    index->reserve(cities.size());
    for (const City &city : cities) {
        if (city.name.isEmpty() || !std::isfinite(city.lat) || !std::isfinite(city.lon))
            continue;
        index->add(city, aliases.value(city.name));
    }
    index->squeeze();
    m_index = std::move(index);
}

std::vector<City> GeonamesCitySource::readCities(Reader reader)
{
    std::vector<City> cities;
    if (reader == Reader::Resource && readResource(cities))
        return cities;
    cities.clear();
    const int count = geonames_get_n_cities();
    cities.reserve(std::size_t(std::max(count, 0)));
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
        cities.push_back(std::move(city));
    }
    return cities;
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

std::optional<City> GeonamesCitySource::ofZone(const QString &tz) const { return index().ofZone(tz); }

} // namespace noorvale
