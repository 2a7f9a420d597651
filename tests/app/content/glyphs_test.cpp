// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/content/content.h"
#include "app/content/qurantext.h"

#include <QFile>
#include <QGuiApplication>
#include <QRawFont>
#include <QSet>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace noorvale;

// Every character of the built-in Quran text and of the content tables has a glyph in the fonts
// the program embeds (the same files, read from the font packages), symbols aside, which come
// from the system's DejaVu Sans as for the interface texts.
namespace {

// Gathers the distinct code points of the texts into sets and asks the font files whether they
// have a glyph for each. The tests fill the sets with collect, load the files with font and hand
// both to expectDrawn, which reports each undrawn character by itself. The font lookups need the
// QGuiApplication that main creates before running the tests.
QRawFont font(const char *file)
{
    QFile f(QStringLiteral(NOORVALE_FONTSOURCE_DIR "/") + QLatin1String(file));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file;
    QRawFont raw(f.readAll(), 20);
    EXPECT_TRUE(raw.isValid()) << file;
    return raw;
}

void collect(QSet<char32_t> &chars, const QString &text)
{
    // toUcs4 joins surrogate pairs, so a character above U+FFFF is looked up whole and not as two
    // halves that no font has.
    for (const char32_t c : text.toUcs4())
        chars.insert(c);
}

void expectDrawn(const QSet<char32_t> &chars, const QList<QRawFont> &fonts, const char *what)
{
    QFont dejavu("DejaVu Sans");
    dejavu.setPixelSize(20);
    const QRawFont symbols = QRawFont::fromFont(dejavu);
    for (const char32_t c : chars) {
        const QString s = QString::fromUcs4(&c, 1);
        const QChar::Category cat = QChar::category(c);
        // Spaces and format characters, such as direction marks, leave no ink, so a font without
        // them loses nothing.
        if (QChar::isSpace(c) || cat == QChar::Other_Format)
            continue;
        // Just these two categories may fall back on the system font: "+" (Symbol_Math) may, a
        // letter or a currency sign may not.
        const bool symbol = cat == QChar::Symbol_Math || cat == QChar::Symbol_Other;
        const bool drawn = std::any_of(fonts.begin(), fonts.end(), [&](const QRawFont &f) { return f.supportsCharacter(c); })
                           || (symbol && symbols.supportsCharacter(c));
        EXPECT_TRUE(drawn) << what << ": U+" << QString::number(c, 16).toUpper().toStdString();
    }
}

} // namespace

TEST(Glyphs, TheArabicOfTheQuranAndOfEverySupplicationIsInAmiri)
{
    QSet<char32_t> chars;
    for (int n = 1; n <= QuranText::VerseCount; ++n)
        collect(chars, QuranText::verse(n).value_or(QuranVerse{}).ar);
    for (const Dhikr &d : DHIKR())
        collect(chars, d.ar);
    for (const DuaCategory &c : DUAS())
        for (const DuaItem &i : c.items)
            collect(chars, i.ar);
    for (const NameOfAllah &n : NAMES99())
        collect(chars, n.ar);
    // With an empty set expectDrawn would loop over nothing and pass, so the texts must first have
    // yielded a plausible number of characters.
    EXPECT_GT(chars.size(), 60);
    // The Arabic subset and, for the odd thin space inside a word, its Latin companion.
    expectDrawn(chars, {font("amiri/files/amiri-arabic-700-normal.woff2"), font("amiri/files/amiri-latin-700-normal.woff")},
                "Arabic");
}

TEST(Glyphs, TranslationsAndTransliterationsInTheInterfaceFonts)
{
    QSet<char32_t> latin, urdu;
    for (int n = 1; n <= QuranText::VerseCount; ++n) {
        const QuranVerse v = QuranText::verse(n).value_or(QuranVerse{});
        collect(latin, v.tr);
        collect(latin, v.surah);
        for (const char *lang : {"en", "fr", "id", "tr"})
            collect(latin, QuranText::translation(n, lang).value_or(QuranTranslation{}).text);
        collect(urdu, QuranText::translation(n, "ur").value_or(QuranTranslation{}).text);
    }
    for (const DuaCategory &c : DUAS())
        for (const DuaItem &i : c.items)
            for (const QString &s : {i.tr, i.en, i.src, i.when})
                collect(latin, s);
    // A character passes if one of the three has it; Amiri covers Arabic script, which the Urdu
    // set needs.
    const QList<QRawFont> interface = {font("plus-jakarta-sans/files/plus-jakarta-sans-latin-500-normal.woff2"),
                                       font("plus-jakarta-sans/files/plus-jakarta-sans-latin-ext-500-normal.woff"),
                                       font("amiri/files/amiri-arabic-700-normal.woff2")};
    expectDrawn(latin, interface, "translation");
    expectDrawn(urdu, interface, "Urdu");
}

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while constructing the application, so this must come first. It
    // lets the test run without a display, and the 1 overrides a value already set.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
