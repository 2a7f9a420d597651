// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/i18n/translations.h"
#include "ui/fontrename.h"

#include <QFile>
#include <QFont>
#include <QRawFont>

#include <gtest/gtest.h>

using namespace noorvale;

namespace {
QByteArray resource(const QString &name)
{
    QFile f(QStringLiteral(":/assets/fonts/") + name);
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

TEST(Fonts, AnExtraSubsetLoadsUnderItsOwnFamily)
{
    const QByteArray woff = resource("amiri-latin-700-normal.woff");
    ASSERT_FALSE(woff.isEmpty());
    const std::optional<QByteArray> font = woffWithFamily(woff, "Amiri Latin");
    ASSERT_TRUE(font.has_value());
    const QRawFont raw(*font, 20);
    ASSERT_TRUE(raw.isValid());
    EXPECT_EQ(raw.familyName(), "Amiri Latin");
    EXPECT_TRUE(raw.supportsCharacter(QChar('A')));
    EXPECT_FALSE(raw.supportsCharacter(QChar(0x0627)));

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
                                   rawFamily("Plus Jakarta Sans Ext", QFont::Medium), rawFamily("Amiri", QFont::Bold)};
    EXPECT_EQ(fonts[0].familyName(), "Plus Jakarta Sans");
    EXPECT_EQ(fonts[1].familyName(), "Plus Jakarta Sans Ext");
    EXPECT_EQ(fonts[2].familyName(), "Amiri");
    const QRawFont symbols = rawFamily("DejaVu Sans", QFont::Normal);
    for (auto lang = I18N().constBegin(); lang != I18N().constEnd(); ++lang) {
        for (auto text = lang->constBegin(); text != lang->constEnd(); ++text) {
            for (const QChar c : text.value()) {
                if (c.isSpace() || c.category() == QChar::Other_Format)
                    continue;
                const bool symbol = c.category() == QChar::Symbol_Math || c.category() == QChar::Symbol_Other;
                const bool drawn = std::any_of(fonts.begin(), fonts.end(), [c](const QRawFont &f) {
                    return f.supportsCharacter(c);
                }) || (symbol && symbols.supportsCharacter(c));
                EXPECT_TRUE(drawn) << lang.key().toStdString() << "/" << text.key().toStdString() << ": U+"
                                   << QString::number(c.unicode(), 16).toUpper().toStdString();
            }
        }
    }
}
