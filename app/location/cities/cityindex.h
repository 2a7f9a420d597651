// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "citysource.h"

#include <QHash>
#include <QStringList>

#include <cstddef>
#include <vector>

namespace noorvale {

// The searchable list behind every city source: cities kept in memory with their names folded
// once, so a search is a scan of plain strings and takes a few milliseconds for the whole list.
// Compact, as it may stay loaded all day: every name in one buffer, each region, country and
// zone name once.
class CityIndex : public CitySource
{
public:
    // `aliases` are other spellings that find the city too (its names in other languages).
    void add(const City &city, const QStringList &aliases = {});
    void reserve(std::size_t count) { m_entries.reserve(count); }
    // Gives back what the adding needed and the searching does not.
    void squeeze();
    std::size_t size() const { return m_entries.size(); }

    std::vector<City> search(const QString &text, int limit) const override;
    std::optional<City> nearest(double lat, double lon) const override;

    // Search form of a text: lower case, no accents or other marks, apostrophes dropped, any
    // other run of punctuation or space one space; Arabic-script letter variants (hamza forms,
    // teh marbuta, alef maksura, the Urdu kaf, yeh and heh, tatweel) merged.
    static QString fold(const QString &text);

private:
    struct Span // a string in m_text
    {
        quint32 at = 0;
        quint32 size = 0;
    };
    struct Entry
    {
        Span name;                   // as shown
        quint32 firstName, nameCount; // folded name, then aliases: m_names[firstName...]
        quint32 region, country, tz; // in m_labels
        quint32 place;               // folded region and country, in m_labels
        double lat, lon;             // degrees
        quint32 population;
        quint64 initials;            // a hashed set of the first letters of every word above
    };
    struct Hit; // a city the text met, and how well
    // Every city the text meets by a name (whole, its start, the start of each word) or by its
    // region and country.
    std::vector<Hit> matches(const QString &query) const;
    // For a text that meets no city: the cities a slip or two of the finger away.
    std::vector<Hit> nearMisses(const QString &query) const;
    // The `limit` best, best first.
    std::vector<City> best(std::vector<Hit> hits, int limit) const;

    QStringView str(Span s) const { return QStringView(m_text).sliced(s.at, s.size); }
    Span store(QStringView s);
    quint32 label(const QString &s);
    City cityOf(const Entry &e) const;

    std::vector<Entry> m_entries;
    std::vector<Span> m_names;
    QString m_text;
    QStringList m_labels;
    QHash<QString, quint32> m_labelIndex; // only while adding
};

} // namespace noorvale
