// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cityindex.h"

#include <memory>
#include <vector>

namespace noorvale {

// The cities of Debian's libgeonames (GeoNames data: some 24,000 places with population,
// region, country and time zone, built into the library), searched in memory. The list is read
// once, at the first search or nearest() (or load()), and then kept.
//
// Names are English whatever the system's language, like the online search's rows; the
// library's own catalogues of city names in Arabic, Urdu, French, Indonesian and Turkish make
// those spellings find the city too.
class GeonamesCitySource : public CitySource
{
public:
    // `localeDir` holds the library's name catalogues, <dir>/<language>/LC_MESSAGES/geonames.mo.
    explicit GeonamesCitySource(QString localeDir = QStringLiteral("/usr/share/locale"));
    ~GeonamesCitySource() override;

    std::vector<City> search(const QString &text, int limit) const override;
    std::optional<City> nearest(double lat, double lon) const override;
    std::optional<City> ofZone(const QString &tz) const override;

    // Reads the list now rather than at the first use (it takes a noticeable moment, once).
    void load() const;
    // Gives the memory back (a few MiB) until the next use, when the settings are closed.
    void release();
    std::size_t size() const;
    // The files the list and its other-language names are read from (the library holding the
    // list, the name catalogues): what a remembered answer depends on.
    QStringList sourceFiles() const;

    enum class Reader {
        Resource, // the list from the library's resource, through the library where it is not as expected
        Library,  // through the library's functions
    };
    // Every city of the library, in its order, names in English, nothing left out.
    static std::vector<City> readCities(Reader reader);

private:
    const CityIndex &index() const;

    QString m_localeDir;
    mutable std::unique_ptr<CityIndex> m_index;
};

} // namespace noorvale
