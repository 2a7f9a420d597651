// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/translationfiles.h"
#include "ui/fontrename.h"

#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QResource>
#include <QTextLayout>

#include <gtest/gtest.h>

using namespace noorvale;

namespace {
// Checks that the embedded fonts carry the expected family names, that each weight is drawn with
// its own face, and that the translated texts find their glyphs. Fonts are reached in two ways:
// readAll hands a file's bytes straight to QRawFont, while rawFamily and the text layout go
// through Qt's font matching, which can substitute another family without an error. That is why
// tests compare the name of the face they got. readAll returns an empty array if the file cannot
// be opened, which callers catch by asserting on the bytes or on the font's validity.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
QRawFont rawFamily(const QString &family, int weight)
{
    QFont f(family);
    f.setPixelSize(20);
    f.setWeight(QFont::Weight(weight));
    return QRawFont::fromFont(f);
}
} // namespace

TEST(Fonts, EachSubsetIsEmbeddedUncompressedUnderItsFamily)
{
    const QRawFont arabic(readAll(":/assets/fonts/amiri-arabic-700-normal.otf"), 20);
    const QRawFont latin(readAll(":/assets/fonts/amiri-latin-700-normal.otf"), 20);
    ASSERT_TRUE(arabic.isValid());
    ASSERT_TRUE(latin.isValid());
    EXPECT_EQ(arabic.familyName(), "Amiri");
    EXPECT_EQ(latin.familyName(), "Amiri Latin");
    EXPECT_TRUE(latin.supportsCharacter(QChar('A')));
    // U+0627 is the Arabic alef; its absence here and presence in the other file show that the two
    // subsets were not swapped or merged.
    EXPECT_FALSE(latin.supportsCharacter(QChar(0x0627)));
    EXPECT_TRUE(arabic.supportsCharacter(QChar(0x0627)));

    // Read in place at every start: a compressed font would be inflated first.
    QDirIterator it(QStringLiteral(":/assets/fonts"));
    int fonts = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        EXPECT_EQ(QResource(path).compressionAlgorithm(), QResource::NoCompression) << path.toStdString();
        ++fonts;
    }
    // Keeps the loop from passing on an empty directory; adding or removing a font means changing
    // this number.
    EXPECT_EQ(fonts, 18);
}

// Turkish letters in a Medium text come from the Medium face of the Latin extension, and so on:
// the faces of one family are told apart by their style names.
TEST(Fonts, EveryWeightOfASubsetIsDrawnWithItsOwnFace)
{
    for (const int weight : {QFont::Medium, QFont::DemiBold, QFont::Bold, QFont::ExtraBold}) {
        QFont font(QGuiApplication::font());
        font.setWeight(QFont::Weight(weight));
        QTextLayout layout(QString::fromUtf8("değişik"), font);
        // glyphRuns has nothing to return until a line has been laid out.
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList families;
        for (const QGlyphRun &run : layout.glyphRuns()) {
            const QByteArray os2 = run.rawFont().fontTable("OS/2");
            ASSERT_GE(os2.size(), 6);
            // Bytes 4 and 5 of the OS/2 table hold the weight class, high byte first: 0x01 0xF4 is
            // 256 + 244 = 500, Medium.
            EXPECT_EQ(uchar(os2[4]) << 8 | uchar(os2[5]), weight) << run.rawFont().familyName().toStdString();
            families << run.rawFont().familyName();
        }
        families.sort();
        // Exact equality also rules out a third, substituted family; the list is sorted so that
        // the order of the runs does not matter.
        EXPECT_EQ(families, QStringList({"Plus Jakarta Sans", "Plus Jakarta Sans Ext"})) << weight;
    }
}

TEST(Fonts, AnExtraSubsetUnpacksUnderItsOwnFamily)
{
    const QByteArray woff = readAll(QString::fromUtf8(NOORVALE_SOURCE_DIR "/node_modules/@fontsource/amiri/files/amiri-latin-700-normal.woff"));
    // Stops here if the npm package is not installed in the source tree.
    ASSERT_FALSE(woff.isEmpty());
    const std::optional<QByteArray> font = woffWithFamily(woff, "Amiri Latin");
    ASSERT_TRUE(font.has_value());
    const QRawFont raw(*font, 20);
    ASSERT_TRUE(raw.isValid());
    EXPECT_EQ(raw.familyName(), "Amiri Latin");
    EXPECT_TRUE(raw.supportsCharacter(QChar('A')));
    EXPECT_FALSE(raw.supportsCharacter(QChar(0x0627)));

    // Empty input, a bare signature, plain text and two truncated files must each give no value
    // rather than a broken font.
    for (const QByteArray &bad : {QByteArray(), QByteArray("wOFF"), QByteArray("not a font at all, not at all"),
                                  woff.left(100), woff.left(woff.size() / 2)})
        EXPECT_FALSE(woffWithFamily(bad, "X").has_value()) << bad.size();
}

TEST(Fonts, EveryTranslatedTextHasItsGlyphsInTheEmbeddedFonts)
{
    // What each language's interface text is drawn with: the interface family and its Latin
    // extension, and Amiri for Arabic script; arrows and other symbols come from the system's
    // DejaVu Sans (installed with the program).
    const QList<QRawFont> fonts = {rawFamily("Plus Jakarta Sans", QFont::Medium),
                                   rawFamily("Plus Jakarta Sans Ext", QFont::Medium), rawFamily("Amiri", QFont::Bold),
                                   rawFamily("Vazirmatn", QFont::Medium), rawFamily("Noto Sans Bengali", QFont::Medium)};
    // Without these checks a substituted font could supply the glyphs and hide a missing family.
    EXPECT_EQ(fonts[0].familyName(), "Plus Jakarta Sans");
    EXPECT_EQ(fonts[1].familyName(), "Plus Jakarta Sans Ext");
    EXPECT_EQ(fonts[2].familyName(), "Amiri");
    EXPECT_EQ(fonts[3].familyName(), "Vazirmatn");
    EXPECT_EQ(fonts[4].familyName(), "Noto Sans Bengali");
    const QRawFont symbols = rawFamily("DejaVu Sans", QFont::Normal);
    for (const QString &lang : noorvale::testing::tsLanguages()) {
        const auto messages = noorvale::testing::tsMessages(lang);
        for (auto text = messages.constBegin(); text != messages.constEnd(); ++text) {
            // Joins the forms of a message so that each plural form is checked, not just the
            // first.
            for (const QChar c : text->forms.join(QString())) {
                // Spaces and format characters, such as the marks that set text direction, need no
                // glyph.
                if (c.isSpace() || c.category() == QChar::Other_Format)
                    continue;
                // Only symbols may fall back to DejaVu Sans: an arrow such as U+2192 passes
                // through it, but a letter found only there still fails.
                const bool symbol = c.category() == QChar::Symbol_Math || c.category() == QChar::Symbol_Other;
                const bool drawn = std::any_of(fonts.begin(), fonts.end(), [c](const QRawFont &f) {
                    return f.supportsCharacter(c);
                }) || (symbol && symbols.supportsCharacter(c));
                EXPECT_TRUE(drawn) << lang.toStdString() << "/" << text.key().toStdString() << ": U+"
                                   << QString::number(c.unicode(), 16).toUpper().toStdString();
            }
        }
    }
}
