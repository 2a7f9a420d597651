// SPDX-License-Identifier: GPL-3.0-or-later
#include "coordinateinput.h"

#include <QLocale>

#include <cmath>
#include <optional>
#include <vector>

namespace noorvale {

using namespace Qt::StringLiterals;

namespace {

struct Message
{
    CoordinateError error;
    const char *key;
    const char *english;
};

const Message messages[] = {
    {CoordinateError::Incomplete, "coordIncomplete", "Type the longitude too, after a comma: 21.4225, 39.8262"},
    {CoordinateError::TooManyNumbers, "coordTooMany", "Type two numbers, latitude then longitude: 21.4225, 39.8262"},
    {CoordinateError::NotANumber, "coordNotNumber", "“%1” is not a number"},
    {CoordinateError::LatitudeRange, "coordLatRange", "Latitude %1 is out of range (-90 to 90)"},
    {CoordinateError::LongitudeRange, "coordLonRange", "Longitude %1 is out of range (-180 to 180)"},
    {CoordinateError::Hemispheres, "coordHemispheres", "Give one latitude (N or S) and one longitude (E or W)"},
    {CoordinateError::SignAndHemisphere, "coordSignAndHemisphere", "Use either a minus sign or S/W, not both"},
    {CoordinateError::MinutesSeconds, "coordMinutes", "Minutes and seconds run from 0 to 59, after whole degrees"},
};

const Message *messageOf(CoordinateError error)
{
    for (const Message &m : messages)
        if (m.error == error)
            return &m;
    return nullptr;
}

enum class Tok { Number, BadNumber, Degree, Minute, Second, Separator, Hemisphere, Word, Symbol };

struct Token
{
    Tok kind;
    QString text;
    double value = 0;
    bool minus = false;    // an explicit minus sign
    bool integral = true;  // no decimal point
};

// The typed text with every decimal digit as an ASCII digit and the Arabic separators, the
// minus sign and the typographic marks as the plain ones the tokenizer knows.
QString plain(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (ch.category() == QChar::Number_DecimalDigit)
            out += QChar(u'0' + ch.digitValue());
        else if (c == u'\u066B' || c == u'\uFF0E') // Arabic decimal separator, full-width stop
            out += u'.';
        else if (c == u'\u060C' || c == u'\uFF0C' || c == u'\u061B') // Arabic comma, full-width comma, Arabic semicolon
            out += u',';
        else if (c == u'\u2212' || c == u'\uFF0D') // minus sign
            out += u'-';
        else if (c == u'\u00BA' || c == u'\u02DA') // ordinal indicator and ring, typed for a degree sign
            out += u'°';
        else if (c == u'\u2032' || c == u'\u2019' || c == u'\u00B4') // prime, right quote, acute
            out += u'\'';
        else if (c == u'\u2033' || c == u'\u201D') // double prime, right double quote
            out += u'"';
        else if (c == u'(' || c == u')' || c == u'[' || c == u']') // "(21.4225, 39.8262)" as copied
            out += u' ';
        else
            out += ch;
    }
    return out.replace(u"''"_s, u"\""_s);
}

std::vector<Token> tokenize(const QString &text)
{
    std::vector<Token> out;
    const qsizetype n = text.size();
    qsizetype i = 0;
    const auto isNumberChar = [&](qsizetype k) { return k < n && (text[k].isDigit() || text[k] == u'.'); };
    while (i < n) {
        const QChar c = text[i];
        if (c.isSpace()) {
            ++i;
        } else if (isNumberChar(i) || ((c == u'-' || c == u'+') && isNumberChar(i + 1))) {
            const qsizetype start = i;
            ++i;
            while (isNumberChar(i))
                ++i;
            // "1e5" is a number in scientific notation, not 1 east and 5: refused as a number. An E
            // between two coordinates is followed by a number with a letter of its own.
            if (i + 1 < n && (text[i] == u'e' || text[i] == u'E')) {
                qsizetype j = i + 1;
                if (j < n && (text[j] == u'-' || text[j] == u'+'))
                    ++j;
                if (j < n && text[j].isDigit()) {
                    while (isNumberChar(j))
                        ++j;
                    if (j >= n || !text[j].isLetter()) {
                        out.push_back({Tok::BadNumber, text.sliced(start, j - start)});
                        i = j;
                        continue;
                    }
                }
            }
            Token t{Tok::Number, text.sliced(start, i - start)};
            const QStringView digits = QStringView(t.text).sliced(t.text[0] == u'-' || t.text[0] == u'+' ? 1 : 0);
            t.minus = t.text[0] == u'-';
            t.integral = !digits.contains(u'.');
            bool ok = digits.count(u'.') <= 1 && digits != u".";
            if (ok)
                t.value = QLocale::c().toDouble(digits, &ok);
            if (!ok || !std::isfinite(t.value))
                t.kind = Tok::BadNumber;
            out.push_back(t);
        } else if (c.isLetter()) {
            const qsizetype start = i;
            while (i < n && text[i].isLetter())
                ++i;
            const QString word = text.sliced(start, i - start);
            const QString lower = word.toLower();
            if (word.size() == 1 && QStringLiteral("nsew").contains(lower))
                out.push_back({Tok::Hemisphere, lower});
            else if (lower == u"nan" || lower == u"inf" || lower == u"infinity")
                out.push_back({Tok::BadNumber, word});
            else
                out.push_back({Tok::Word, word});
        } else {
            Tok kind = Tok::Symbol;
            if (c == u'°')
                kind = Tok::Degree;
            else if (c == u'\'')
                kind = Tok::Minute;
            else if (c == u'"')
                kind = Tok::Second;
            else if (c == u',' || c == u';')
                kind = Tok::Separator;
            out.push_back({kind, QString(c)});
            ++i;
        }
    }
    return out;
}

// One coordinate as typed: degrees, perhaps minutes and seconds, perhaps a hemisphere letter.
struct Part
{
    std::optional<Token> degrees, minutes, seconds;
    bool degreeSign = false;
    QChar hemisphere; // n, s, e, w or null
    bool letterFirst = false;
};

CoordinateInput invalid(CoordinateError error, const QString &detail = {})
{
    CoordinateInput r;
    r.kind = CoordinateInput::Kind::Invalid;
    r.error = error;
    r.detail = detail;
    return r;
}

QString number(double v)
{
    QString s = QString::number(v, 'f', 6);
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    return s == u"-0" ? QStringLiteral("0") : s;
}

// Whether the tokens may be coordinates at all: a word makes them a name, whatever digits it
// holds, and a lone number (or one with a hemisphere letter) is not a place yet.
bool mayBeCoordinates(const std::vector<Token> &tokens)
{
    int numbers = 0;
    bool letters = false;
    for (const Token &t : tokens) {
        if (t.kind == Tok::Word)
            return false;
        numbers += t.kind == Tok::Number || t.kind == Tok::BadNumber;
        letters = letters || t.kind == Tok::Hemisphere || (t.kind == Tok::BadNumber && t.text[0].isLetter());
    }
    return numbers > 0 && !(letters && numbers < 2);
}

// The tokens grouped into coordinates, each its degrees with their minutes, seconds and
// hemisphere letter; or why they cannot be (a mark out of place, a letter with no number).
struct Grouping
{
    std::vector<Part> parts;
    std::optional<CoordinateInput> failure;
};

Grouping group(const std::vector<Token> &tokens, const QString &typed)
{
    Grouping g;
    const auto fail = [&g](CoordinateInput failure) {
        g.failure = std::move(failure);
        return g;
    };
    const auto misplaced = [&] { return fail(invalid(CoordinateError::NotANumber, typed.left(24))); };
    std::optional<Part> cur;
    const auto finish = [&] {
        if (cur && cur->degrees)
            g.parts.push_back(*cur);
        cur.reset();
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token &t = tokens[i];
        const Tok next = i + 1 < tokens.size() ? tokens[i + 1].kind : Tok::Symbol;
        switch (t.kind) {
        case Tok::BadNumber:
            return fail(invalid(CoordinateError::NotANumber, t.text.left(24)));
        case Tok::Symbol:
            return fail(invalid(CoordinateError::NotANumber, t.text));
        case Tok::Number:
            if (next == Tok::Minute) {
                if (!cur || !cur->degrees || cur->minutes)
                    return misplaced();
                cur->minutes = t;
                ++i; // the mark is read with its number
            } else if (next == Tok::Second) {
                if (!cur || !cur->minutes || cur->seconds)
                    return misplaced();
                cur->seconds = t;
                ++i;
            } else if (cur && !cur->degrees) { // after a leading letter
                cur->degrees = t;
            } else {
                finish();
                cur = Part{};
                cur->degrees = t;
            }
            break;
        case Tok::Degree:
            if (!cur || !cur->degrees || cur->degreeSign || cur->minutes)
                return misplaced();
            cur->degreeSign = true;
            break;
        case Tok::Minute:
        case Tok::Second:
            return misplaced();
        case Tok::Separator:
            finish();
            break;
        case Tok::Hemisphere:
            if (cur && cur->degrees && !cur->letterFirst) {
                cur->hemisphere = t.text[0];
                finish();
            } else if (cur && !cur->degrees) {
                return fail(invalid(CoordinateError::Hemispheres));
            } else {
                finish();
                cur = Part{};
                cur->hemisphere = t.text[0];
                cur->letterFirst = true;
            }
            break;
        case Tok::Word:
            return fail(CoordinateInput{}); // not coordinates
        }
    }
    finish();
    if (cur) // a letter with no number after it
        return fail(invalid(CoordinateError::Incomplete));
    return g;
}

// One coordinate in signed degrees: minutes and seconds added, negative for a minus sign or
// for S and W; or what is wrong with it.
struct Degrees
{
    double value = 0;
    std::optional<CoordinateInput> failure;
};

Degrees degreesOf(const Part &p)
{
    const auto fail = [](CoordinateInput failure) { return Degrees{0, std::move(failure)}; };
    double v = p.degrees->value;
    if (p.minutes) {
        if (!p.degrees->integral || p.minutes->value >= 60 || (p.seconds && !p.minutes->integral))
            return fail(invalid(CoordinateError::MinutesSeconds));
        v += p.minutes->value / 60;
    }
    if (p.seconds) {
        if (p.seconds->value >= 60)
            return fail(invalid(CoordinateError::MinutesSeconds));
        v += p.seconds->value / 3600;
    }
    if (p.minutes && p.minutes->minus)
        return fail(invalid(CoordinateError::NotANumber, p.minutes->text));
    if (p.seconds && p.seconds->minus)
        return fail(invalid(CoordinateError::NotANumber, p.seconds->text));
    if (!p.hemisphere.isNull() && p.degrees->minus)
        return fail(invalid(CoordinateError::SignAndHemisphere));
    if (p.degrees->minus)
        v = -v;
    if (p.hemisphere == u's' || p.hemisphere == u'w')
        v = -v;
    return {v, std::nullopt};
}

// The two coordinates as latitude and longitude: in the order typed, unless their letters say
// the longitude came first; each within its range.
CoordinateInput placed(QChar firstHemisphere, QChar secondHemisphere, double first, double second)
{
    const auto isLat = [](QChar h) { return h == u'n' || h == u's'; };
    const auto isLon = [](QChar h) { return h == u'e' || h == u'w'; };
    if ((isLat(firstHemisphere) && isLat(secondHemisphere)) || (isLon(firstHemisphere) && isLon(secondHemisphere)))
        return invalid(CoordinateError::Hemispheres);
    const bool lonFirst = isLon(firstHemisphere) || isLat(secondHemisphere);
    CoordinateInput r;
    r.lat = lonFirst ? second : first;
    r.lon = lonFirst ? first : second;
    if (!(std::abs(r.lat) <= 90))
        return invalid(CoordinateError::LatitudeRange, number(r.lat));
    if (!(std::abs(r.lon) <= 180))
        return invalid(CoordinateError::LongitudeRange, number(r.lon));
    r.kind = CoordinateInput::Kind::Valid;
    return r;
}


} // namespace

CoordinateInput parseCoordinates(const QString &text)
{
    const QString typed = text.trimmed();
    const std::vector<Token> tokens = tokenize(plain(typed));
    if (!mayBeCoordinates(tokens))
        return {};
    const Grouping grouping = group(tokens, typed);
    if (grouping.failure)
        return *grouping.failure;
    const std::vector<Part> &parts = grouping.parts;
    if (parts.size() < 2)
        return invalid(CoordinateError::Incomplete);
    if (parts.size() > 2)
        return invalid(CoordinateError::TooManyNumbers);
    double values[2];
    for (std::size_t k = 0; k < 2; ++k) {
        const Degrees d = degreesOf(parts[k]);
        if (d.failure)
            return *d.failure;
        values[k] = d.value;
    }
    return placed(parts[0].hemisphere, parts[1].hemisphere, values[0], values[1]);
}

QString coordinatesText(double lat, double lon)
{
    return number(lat) + u"°, "_s + number(lon) + u'°';
}

QString coordinateMessageKey(CoordinateError error)
{
    const Message *m = messageOf(error);
    return m ? QString::fromLatin1(m->key) : QString();
}

QString coordinateMessageTemplate(CoordinateError error)
{
    const Message *m = messageOf(error);
    return m ? QString::fromUtf8(m->english) : QString();
}

QString coordinateMessage(const CoordinateInput &input)
{
    const QString t = coordinateMessageTemplate(input.error);
    return t.contains(u"%1") ? t.arg(input.detail) : t;
}

CoordinateRow coordinateRow(double lat, double lon, const City &zoneFrom, const QString &useTemplate,
                            const QString &zoneTemplate)
{
    return {useTemplate.arg(coordinatesText(lat, lon)), zoneTemplate.arg(zoneFrom.name) + u" · "_s + zoneFrom.tz};
}

} // namespace noorvale
