#pragma once

#include "citysource.h"

#include <QSet>
#include <QStringList>

#include <cstddef>
#include <vector>

namespace noorvale {

// The searchable list behind every city source: cities kept in memory with their names folded
// once, so a search is a scan of plain strings and takes well under a frame.
class CityIndex : public CitySource
{
public:
    // `aliases` are other spellings that find the city too (its names in other languages).
    void add(City city, const QStringList &aliases = {});
    void reserve(std::size_t count) { m_entries.reserve(count); }
    std::size_t size() const { return m_entries.size(); }

    std::vector<City> search(const QString &text, int limit) const override;
    std::optional<City> nearest(double lat, double lon) const override;

    // Search form of a text: lower case, no accents or other marks, apostrophes dropped, any
    // other run of punctuation or space one space; Arabic-script letter variants (hamza forms,
    // teh marbuta, alef maksura, the Urdu kaf, yeh and heh, tatweel) merged.
    static QString fold(const QString &text);

private:
    struct Entry
    {
        City city;
        QStringList names; // folded: the name, then its aliases
        QString place;     // folded region and country
        quint64 initials;  // initialBit() of the first letter of every word above
        double latRad;
        double lonRad;
        double cosLat;
    };
    QString shared(const QString &s);

    std::vector<Entry> m_entries;
    QSet<QString> m_strings; // one copy of each region, country and zone name
};

} // namespace noorvale
