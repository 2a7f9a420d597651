// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/location/cities/mocatalog.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <utility>
#include <vector>

using namespace noorvale;

namespace {

// A catalogue as msgfmt writes it: header, the two tables of (length, offset), then the strings.
QByteArray moFile(const std::vector<std::pair<QByteArray, QByteArray>> &entries, bool bigEndian = false)
{
    const auto n = quint32(entries.size());
    // The header is seven 32-bit words, 28 bytes, and a table entry takes 8. With the four entries
    // below, the originals' table starts at 28, the translations' at 60 and the strings at 92.
    const quint32 originals = 28, translations = originals + 8 * n;
    QByteArray strings;
    std::vector<quint32> table;
    const quint32 stringsAt = translations + 8 * n;
    // The first pass lays down the originals and the second the translations, so the pairs collect
    // as the two tables back to back. A recorded length leaves out the closing NUL, which is
    // written all the same.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto &[original, translation] : entries) {
            const QByteArray &s = pass == 0 ? original : translation;
            table.push_back(quint32(s.size()));
            table.push_back(stringsAt + quint32(strings.size()));
            strings += s + '\0';
        }
    QByteArray out;
    const auto put = [&](quint32 v) {
        char b[4];
        if (bigEndian)
            qToBigEndian(v, b);
        else
            qToLittleEndian(v, b);
        out.append(b, 4);
    };
    for (quint32 v : {0x950412deu, 0u, n, originals, translations, 0u, 0u})
        put(v);
    for (quint32 v : table)
        put(v);
    return out + strings;
}

// The originals stand in ascending byte order, as the format wants. The plural needs its explicit
// length of 9, since a plain literal would end at the NUL between the two forms.
const std::vector<std::pair<QByteArray, QByteArray>> entries = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"}, // the header entry
    {"105343", "جدة"},
    {"2643743", "لندن"},
    {"plural", QByteArray("one\0other", 9)},
};

} // namespace

TEST(MoCatalog, ReadsBothByteOrders)
{
    for (bool big : {false, true}) {
        const QHash<QByteArray, QString> t = readMoCatalog(moFile(entries, big));
        EXPECT_EQ(t.size(), 3) << "the header is not a name";
        EXPECT_EQ(t.value("105343"), QString::fromUtf8("جدة"));
        EXPECT_EQ(t.value("2643743"), QString::fromUtf8("لندن"));
        EXPECT_EQ(t.value("plural"), "one");
    }
}

// A damaged file is nothing, never a crash and never half a table.
TEST(MoCatalog, DamagedFilesReadAsEmpty)
{
    const QByteArray good = moFile(entries);
    const QHash<QByteArray, QString> whole = readMoCatalog(good);
    // A cut of one byte loses just the final NUL and leaves each string's text whole, so the full
    // table is accepted as well as an empty one.
    for (qsizetype cut = 0; cut < good.size(); ++cut) {
        const QHash<QByteArray, QString> t = readMoCatalog(good.left(cut));
        EXPECT_TRUE(t.isEmpty() || t == whole) << "cut at " << cut;
    }
    EXPECT_TRUE(readMoCatalog(good.left(good.size() - 3)).isEmpty()) << "the last string cut short";

    QByteArray wrongMagic = good;
    // Changing the first byte makes the magic number match in neither byte order.
    wrongMagic[0] = 'x';
    EXPECT_TRUE(readMoCatalog(wrongMagic).isEmpty());

    QByteArray hugeCount = good;
    // The count is the third header word, at byte 8. Kept in 32 bits, 28 + 8 × 0x7fffffff wraps to
    // 20 and would look as if it fitted the file.
    qToLittleEndian<quint32>(0x7fffffff, hugeCount.data() + 8);
    EXPECT_TRUE(readMoCatalog(hugeCount).isEmpty());

    QByteArray tableOutside = good;
    // This is the originals' table offset. Adding the table's 32 bytes wraps to 16 in 32 bits, so
    // the bounds check has to be made in a wider type or by subtraction.
    qToLittleEndian<quint32>(0xfffffff0, tableOutside.data() + 12);
    EXPECT_TRUE(readMoCatalog(tableOutside).isEmpty());

    QByteArray stringOutside = good;
    qToLittleEndian<quint32>(0xfffffff0, stringOutside.data() + 28 + 8 + 4); // second original's offset
    EXPECT_TRUE(readMoCatalog(stringOutside).isEmpty());

    EXPECT_TRUE(readMoFile("/nonexistent/geonames.mo").isEmpty());
}

TEST(MoCatalog, ReadsTheLibrarysArabicNames)
{
    // This reads the catalogue installed on the system, so the test needs that file to be present.
    const QHash<QByteArray, QString> arabic = readMoFile("/usr/share/locale/ar/LC_MESSAGES/geonames.mo");
    EXPECT_GT(arabic.size(), 5000);
    EXPECT_EQ(arabic.value("105343"), QString::fromUtf8("جدة")); // GeoNames id of Jeddah
}
