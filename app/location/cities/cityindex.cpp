// SPDX-License-Identifier: GPL-3.0-or-later
#include "cityindex.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace noorvale {

namespace {

double rad(double deg) { return deg * std::numbers::pi / 180; }

// Letters that no Unicode decomposition takes to a base letter, as people type them without
// the accent; and the Arabic-script letters that are written one for the other (Urdu and
// Persian forms, teh marbuta typed as heh, alef maksura as yeh).
QStringView plainLetter(char16_t c)
{
    switch (c) {
    case u'ł': return u"l";
    case u'ø': return u"o";
    case u'đ': case u'ð': return u"d";
    case u'ħ': return u"h";
    case u'ı': return u"i";
    case u'ß': return u"ss";
    case u'æ': return u"ae";
    case u'œ': return u"oe";
    case u'þ': return u"th";
    case u'\u0629': case u'\u06C1': case u'\u06C3': case u'\u06BE': case u'\u06D5': return u"\u0647"; // → heh
    case u'\u0649': case u'\u06CC': case u'\u06D2': return u"\u064A";                                 // → yeh
    case u'\u06A9': return u"\u0643";                                                                  // keheh → kaf
    case u'\u0671': return u"\u0627";                                                                  // alef wasla → alef
    default: return {};
    }
}

bool isApostrophe(char16_t c)
{
    return c == u'\'' || c == u'`' || c == u'\u00B4' || c == u'\u2018' || c == u'\u2019' || c == u'\u02BB'
        || c == u'\u02BC' || c == u'\u02BF' || c == u'\u02BE';
}

// A word of `folded` (words split by one space) that starts with `token`; an Arabic word may
// also match without its article, as "مدينه" finds "المدينه".
bool startsAWord(QStringView folded, QStringView token)
{
    qsizetype start = 0;
    while (start <= folded.size()) {
        qsizetype end = folded.indexOf(u' ', start);
        if (end < 0)
            end = folded.size();
        const QStringView word = folded.sliced(start, end - start);
        if (word.startsWith(token))
            return true;
        if (word.size() > 2 && word.startsWith(u"\u0627\u0644") && word.sliced(2).startsWith(token))
            return true;
        start = end + 1;
    }
    return false;
}

bool everyTokenStartsAWord(const QStringList &tokens, QStringView folded)
{
    return std::all_of(tokens.begin(), tokens.end(), [&](const QString &t) { return startsAWord(folded, t); });
}

// Fewest edits (insertion, deletion, substitution, swap of neighbours) that turn `query` into
// some start of `text`; anything above `most` reads as most + 1.
int editsToAStart(QStringView query, QStringView text, int most)
{
    constexpr int width = 33;
    const qsizetype m = query.size();
    if (m >= width)
        return most + 1;
    std::array<int, width> before{}, prev{}, row{};
    for (qsizetype j = 0; j <= m; ++j)
        prev[j] = int(j);
    int best = prev[m];
    const qsizetype rows = std::min<qsizetype>(text.size(), m + most);
    for (qsizetype i = 1; i <= rows; ++i) {
        row[0] = int(i);
        for (qsizetype j = 1; j <= m; ++j) {
            const int cost = text[i - 1] == query[j - 1] ? 0 : 1;
            int d = std::min({prev[j] + 1, row[j - 1] + 1, prev[j - 1] + cost});
            if (i > 1 && j > 1 && text[i - 1] == query[j - 2] && text[i - 2] == query[j - 1])
                d = std::min(d, before[j - 2] + 1);
            row[j] = d;
        }
        best = std::min(best, row[m]);
        before = prev;
        prev = row;
    }
    return std::min(best, most + 1);
}

// Letters hashed into a 64-bit set: a search skips every city whose words do not begin with the
// first letters of the words typed, without looking at its strings.
quint64 initialBit(QChar c) { return quint64(1) << (c.unicode() % 64); }

quint64 initialsOf(QStringView folded)
{
    quint64 bits = 0;
    for (qsizetype i = 0; i < folded.size(); ++i) {
        if (i > 0 && folded[i - 1] != u' ')
            continue;
        bits |= initialBit(folded[i]);
        if (folded.sliced(i).startsWith(u"\u0627\u0644") && i + 2 < folded.size())
            bits |= initialBit(folded[i + 2]);
    }
    return bits;
}

// How one of a city's names meets the search text (its tokens: the words of the text), with the
// region and country it lies in to complete the words.
CityMatch nameMatch(QStringView name, QStringView place, const QString &query, const QStringList &tokens)
{
    if (name == query)
        return CityMatch::Exact;
    if (name.startsWith(query))
        return CityMatch::Prefix;
    if (everyTokenStartsAWord(tokens, name))
        return CityMatch::Words;
    if (tokens.size() > 1) {
        bool inName = false;
        const bool covered = std::all_of(tokens.begin(), tokens.end(), [&](const QString &t) {
            const bool n = startsAWord(name, t);
            inName = inName || n;
            return n || startsAWord(place, t);
        });
        if (covered && inName)
            return CityMatch::Place;
    }
    return CityMatch::None;
}

// The fewest edits that take the text to the start of one of the name's words; more than `most`
// when none is that close. The first letter is seldom the slip, and checking it skips most words.
int fewestEditsFromAWord(const QString &query, QStringView name, int most)
{
    int fewest = most + 1;
    for (qsizetype start = 0; start >= 0;) {
        if (name[start] == query[0])
            fewest = std::min(fewest, editsToAStart(query, name.sliced(start), most));
        start = name.indexOf(u' ', start);
        if (start >= 0)
            ++start;
    }
    return fewest;
}

} // namespace

struct CityIndex::Hit
{
    CityMatch match;
    int edits;
    quint32 population;
    std::size_t index;
};

QString CityIndex::fold(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    bool gap = false;
    for (const QChar ch : decomposed) {
        const char16_t c = ch.unicode();
        if (ch.isMark() || c == u'\u0640' /* tatweel */ || isApostrophe(c))
            continue;
        if (!ch.isLetterOrNumber()) {
            gap = !out.isEmpty();
            continue;
        }
        if (gap) {
            out += u' ';
            gap = false;
        }
        const QChar lower = ch.toCaseFolded();
        const QStringView plain = plainLetter(lower.unicode());
        if (plain.isEmpty())
            out += lower;
        else
            out += plain;
    }
    return out;
}

CityIndex::Span CityIndex::store(QStringView s)
{
    const Span span{quint32(m_text.size()), quint32(s.size())};
    m_text += s;
    return span;
}

quint32 CityIndex::label(const QString &s)
{
    const auto it = m_labelIndex.constFind(s);
    if (it != m_labelIndex.constEnd())
        return *it;
    const auto at = quint32(m_labels.size());
    m_labels << s;
    m_labelIndex.insert(s, at);
    return at;
}

void CityIndex::add(const City &city, const QStringList &aliases)
{
    Entry e{};
    e.name = store(city.name);
    e.firstName = quint32(m_names.size());
    QStringList folded; // never empty strings: a name of only punctuation finds nothing
    for (const QString &spelling : QStringList{city.name} + aliases) {
        const QString f = fold(spelling);
        if (!f.isEmpty() && !folded.contains(f))
            folded << f;
    }
    for (const QString &f : folded)
        m_names.push_back(store(f));
    e.nameCount = quint32(folded.size());
    e.region = label(city.region);
    e.country = label(city.country);
    e.tz = label(city.tz);
    const QString place = fold(city.region + u' ' + city.country);
    e.place = label(place);
    e.lat = city.lat;
    e.lon = city.lon;
    e.population = city.population;
    e.initials = initialsOf(place);
    for (const QString &f : folded)
        e.initials |= initialsOf(f);
    m_entries.push_back(e);
}

void CityIndex::squeeze()
{
    m_labelIndex = {};
    m_text.squeeze();
    m_names.shrink_to_fit();
    m_entries.shrink_to_fit();
}

City CityIndex::cityOf(const Entry &e) const
{
    return City{str(e.name).toString(), m_labels[e.region], m_labels[e.country], e.lat, e.lon, m_labels[e.tz],
                e.population, CityMatch::None};
}

std::vector<City> CityIndex::search(const QString &text, int limit) const
{
    const QString query = fold(text);
    if (limit <= 0 || query.isEmpty())
        return {};
    std::vector<Hit> hits = matches(query);
    // Nothing at all: allow a slip of the finger, once the text is long enough to mean something.
    if (hits.empty() && query.size() >= 4)
        hits = nearMisses(query);
    return best(std::move(hits), limit);
}

std::vector<CityIndex::Hit> CityIndex::matches(const QString &query) const
{
    const QStringList tokens = query.split(u' ');
    quint64 wanted = 0;
    for (const QString &t : tokens)
        wanted |= initialBit(t[0]);
    std::vector<Hit> hits;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const Entry &e = m_entries[i];
        if ((e.initials & wanted) != wanted)
            continue;
        const QStringView place = m_labels[e.place];
        CityMatch found = CityMatch::None;
        for (quint32 k = 0; k < e.nameCount; ++k) {
            const CityMatch m = nameMatch(str(m_names[e.firstName + k]), place, query, tokens);
            if (m != CityMatch::None && (found == CityMatch::None || m < found))
                found = m;
        }
        if (found == CityMatch::None && everyTokenStartsAWord(tokens, place))
            found = CityMatch::Region;
        if (found != CityMatch::None)
            hits.push_back({found, 0, e.population, i});
    }
    return hits;
}

std::vector<CityIndex::Hit> CityIndex::nearMisses(const QString &query) const
{
    const int most = query.size() >= 8 ? 2 : 1;
    const quint64 first = initialBit(query[0]);
    std::vector<Hit> hits;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (!(m_entries[i].initials & first))
            continue;
        const Entry &e = m_entries[i];
        int fewest = most + 1;
        for (quint32 k = 0; k < e.nameCount; ++k)
            fewest = std::min(fewest, fewestEditsFromAWord(query, str(m_names[e.firstName + k]), most));
        if (fewest <= most)
            hits.push_back({CityMatch::Fuzzy, fewest, e.population, i});
    }
    return hits;
}

std::vector<City> CityIndex::best(std::vector<Hit> hits, int limit) const
{
    const auto better = [](const Hit &a, const Hit &b) {
        if (a.match != b.match)
            return a.match < b.match;
        if (a.edits != b.edits)
            return a.edits < b.edits;
        if (a.population != b.population)
            return a.population > b.population;
        return a.index < b.index;
    };
    const std::size_t count = std::min(hits.size(), std::size_t(limit));
    std::partial_sort(hits.begin(), hits.begin() + qsizetype(count), hits.end(), better);
    std::vector<City> out;
    out.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        out.push_back(cityOf(m_entries[hits[k].index]));
        out.back().match = hits[k].match;
    }
    return out;
}

std::optional<City> CityIndex::nearest(double lat, double lon) const
{
    if (!std::isfinite(lat) || !std::isfinite(lon) || std::abs(lat) > 90 || std::abs(lon) > 180)
        return std::nullopt;
    const double la = rad(lat);
    const double lo = rad(lon);
    const double cosLa = std::cos(la);
    double best = std::numeric_limits<double>::infinity();
    const Entry *found = nullptr;
    for (const Entry &e : m_entries) {
        // haversine without the arc: it grows with the distance, which is all we compare
        const double a = std::sin((rad(e.lat) - la) / 2);
        const double b = std::sin((rad(e.lon) - lo) / 2);
        const double h = a * a + cosLa * std::cos(rad(e.lat)) * b * b;
        if (h < best) {
            best = h;
            found = &e;
        }
    }
    if (!found)
        return std::nullopt;
    return cityOf(*found);
}

} // namespace noorvale
