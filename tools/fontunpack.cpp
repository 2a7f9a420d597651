// SPDX-License-Identifier: GPL-3.0-or-later
// Unpacks a web font into the plain OpenType font the program embeds uncompressed, so that a
// start reads its fonts in place instead of decompressing each one every time it is opened.
//
//   noorvale-fontunpack IN.woff2 OUT.otf          the font as FreeType reads it, table for table
//   noorvale-fontunpack IN.woff OUT.otf FAMILY    under another family (see ui/fontrename.h)

#include "ui/fontrename.h"

#include <QFile>
#include <QSaveFile>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

[[noreturn]] void fail(const char *what, const char *path)
{
    std::fprintf(stderr, "noorvale-fontunpack: %s %s\n", what, path);
    std::exit(1);
}

// The font FreeType makes of a WOFF 2 file: its whole "file", tag 0, is the unpacked font.
std::optional<QByteArray> unpacked(const QByteArray &woff2)
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return std::nullopt;
    std::optional<QByteArray> font;
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte *>(woff2.constData()), FT_Long(woff2.size()), 0,
                           &face) == 0) {
        FT_ULong length = 0;
        if (FT_Load_Sfnt_Table(face, 0, 0, nullptr, &length) == 0 && length > 0) {
            QByteArray data(qsizetype(length), Qt::Uninitialized);
            if (FT_Load_Sfnt_Table(face, 0, 0, reinterpret_cast<FT_Byte *>(data.data()), &length) == 0)
                font = data;
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return font;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: noorvale-fontunpack IN.woff2 OUT.otf | IN.woff OUT.otf FAMILY\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly))
        fail("cannot read", argv[1]);
    const QByteArray data = in.readAll();
    const bool woff2 = data.startsWith("wOF2");
    if (woff2 == (argc == 4))
        fail(woff2 ? "keeps its family: a WOFF 2 font," : "needs a family: a WOFF font,", argv[1]);
    const std::optional<QByteArray> font =
        woff2 ? unpacked(data) : noorvale::woffWithFamily(data, QString::fromUtf8(argv[3]));
    if (!font || font->startsWith("wOF"))
        fail("is not a font that unpacks:", argv[1]);
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(*font) != font->size() || !out.commit())
        fail("cannot write", argv[2]);
    return 0;
}
