// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/services.h"

#include <QList>

namespace noorvale::services {

namespace {
// A variable that is set but empty counts as unset and gives the build default. The environment is
// read on each call; nothing is kept.
QString base(const char *envName, const char *buildDefault)
{
    const QString env = qEnvironmentVariable(envName);
    QString b = env.isEmpty() ? QString::fromUtf8(buildDefault) : env;
    while (b.endsWith('/'))
        b.chop(1);
    return b;
}
} // namespace

QString verseBase() { return base("NOORVALE_VERSE_API", NOORVALE_VERSE_API_DEFAULT); }
QString geocodingBase() { return base("NOORVALE_GEOCODING_API", NOORVALE_GEOCODING_API_DEFAULT); }
QString ipLocationBase() { return base("NOORVALE_IPLOCATION_API", NOORVALE_IPLOCATION_API_DEFAULT); }

QString cleanText(const QString &text)
{
    QString out;
    // Enough for the whole result: a code point is dropped, copied or replaced by one space, so
    // the text never grows.
    out.reserve(text.size());
    // By whole code point: some format characters (the tags) lie beyond the first plane.
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category cat = QChar::category(c);
        // The joiners belong to this same category, so without the exemption they would be dropped
        // too.
        if (cat == QChar::Other_Format && c != 0x200C && c != 0x200D)
            continue;
        // One space for each, with no merging: a carriage return and line feed become two spaces.
        const bool control = cat == QChar::Other_Control || cat == QChar::Separator_Line || cat == QChar::Separator_Paragraph;
        if (control)
            out += QLatin1Char(' ');
        else
            out += QString::fromUcs4(&c, 1);
    }
    return out;
}

bool hasVisibleText(const QString &text)
{
    for (const char32_t c : text.toUcs4()) {
        // Letters and a pattern that draw nothing: the Hangul fillers and the blank braille cell.
        if (c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0 || c == 0x2800)
            continue;
        // The fillers had to be skipped first: Unicode counts them as letters, and the blank
        // braille cell as a symbol, so the cases below would accept them.
        switch (QChar::category(c)) {
        case QChar::Letter_Uppercase: case QChar::Letter_Lowercase: case QChar::Letter_Titlecase:
        case QChar::Letter_Modifier: case QChar::Letter_Other:
        case QChar::Number_DecimalDigit: case QChar::Number_Letter: case QChar::Number_Other:
        case QChar::Punctuation_Connector: case QChar::Punctuation_Dash: case QChar::Punctuation_Open:
        case QChar::Punctuation_Close: case QChar::Punctuation_InitialQuote: case QChar::Punctuation_FinalQuote:
        case QChar::Punctuation_Other:
        case QChar::Symbol_Math: case QChar::Symbol_Currency: case QChar::Symbol_Modifier: case QChar::Symbol_Other:
            return true;
        // Marks, separators and controls decide nothing and the search goes on: a lone combining
        // accent ends in false.
        default:
            break;
        }
    }
    return false;
}

} // namespace noorvale::services
