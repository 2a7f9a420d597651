// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/companion/numberinput.h"

#include <cmath>
#include <optional>

namespace noorvale {

namespace {

// Marks whose role the text alone settles: the Arabic decimal separator, and the Arabic
// thousands separator and spaces, which only ever group digits.
constexpr QChar surelyDecimal = u'D';
constexpr QChar surelyGroup = u'G';

bool isGroupSpace(QChar c)
{
    return c == u' ' || c == u'\u00A0' || c == u'\u202F' || c == u'\u2009' || c == u'\u2007';
}

// ASCII digits, '.', ',' and the two settled marks; nothing when another character is in it.
std::optional<QString> normalised(const QString &body)
{
    QString out;
    out.reserve(body.size());
    for (const QChar c : body) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            out += c;
        else if (u >= 0x0660 && u <= 0x0669) // Arabic-Indic
            out += QChar(u'0' + (u - 0x0660));
        else if (u >= 0x06F0 && u <= 0x06F9) // Extended Arabic-Indic (Urdu)
            out += QChar(u'0' + (u - 0x06F0));
        else if (u == u'.' || u == u',')
            out += c;
        else if (u == 0x066B)
            out += surelyDecimal;
        else if (u == 0x066C || isGroupSpace(c))
            out += surelyGroup;
        else
            return std::nullopt;
    }
    return out;
}

// The text read with `decimal` ('.' or ',') as the decimal separator and the other as a group
// separator: groups of three digits (the first may be shorter; in between, Indian pairs too),
// one decimal separator at most, digits only after it.
std::optional<double> readAs(const QString &marks, QChar decimal)
{
    QString digits;
    bool seenDecimal = false;
    int groupLength = -1; // digits since the last group separator; -1 before the first one
    int run = 0;          // digits since the start or the last separator
    for (const QChar c : marks) {
        if (c.isDigit()) {
            digits += c;
            ++run;
            continue;
        }
        const bool isDecimal = c == surelyDecimal || c == decimal;
        if (seenDecimal)
            return std::nullopt; // only digits after the decimal separator
        if (isDecimal) {
            if (groupLength >= 0 && run != 3)
                return std::nullopt;
            seenDecimal = true;
            digits += u'.';
        } else { // a group separator
            if (run == 0 || (groupLength < 0 ? run > 3 : (run != 2 && run != 3)))
                return std::nullopt;
            groupLength = run;
        }
        run = 0;
    }
    if (!seenDecimal && groupLength >= 0 && run != 3)
        return std::nullopt;
    if (digits.isEmpty() || digits == QLatin1String("."))
        return std::nullopt;
    bool ok = false;
    const double v = QLocale::c().toDouble(digits, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// The separator a convention writes decimals with; Arabic's own is read apart, and with Latin
// marks Arabic and Urdu writers use the point.
QChar decimalOf(const QLocale &locale)
{
    return locale.decimalPoint() == QLatin1String(",") ? u',' : u'.';
}

} // namespace

NumberInput parseNumber(const QString &text, const QList<QLocale> &conventions)
{
    QString body = text.trimmed();
    if (body.isEmpty())
        return {};
    bool negative = false;
    if (body.front() == u'-' || body.front() == u'\u2212' || body.front() == u'+') {
        negative = body.front() != u'+';
        body.remove(0, 1);
    }
    const std::optional<QString> marks = normalised(body);
    if (!marks || body.isEmpty() || isGroupSpace(body.front()))
        return {NumberInput::Kind::NotANumber};
    const std::optional<double> point = readAs(*marks, u'.');
    const std::optional<double> comma = readAs(*marks, u',');
    const double sign = negative ? -1 : 1;
    if (!point && !comma)
        return {NumberInput::Kind::NotANumber};
    if (!point || !comma || *point == *comma)
        return {NumberInput::Kind::Number, sign * (point ? *point : *comma)};

    const QList<QLocale> from = conventions.isEmpty() ? QList<QLocale>{QLocale::c()} : conventions;
    const QChar first = decimalOf(from.front());
    const double chosen = first == u'.' ? *point : *comma;
    const double other = first == u'.' ? *comma : *point;
    for (const QLocale &l : from)
        if (decimalOf(l) != first)
            return {NumberInput::Kind::Ambiguous, sign * chosen, sign * other};
    return {NumberInput::Kind::Number, sign * chosen};
}

} // namespace noorvale
