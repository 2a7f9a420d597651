// SPDX-License-Identifier: GPL-3.0-or-later
#include "fontrename.h"

#include <QtEndian>

#include <algorithm>
#include <vector>

namespace noorvale {

namespace {

// Byte by byte: GCC 12 with the sanitizers cannot see the callers' size checks through
// constData() and takes every read for one past QByteArray's one-byte empty buffer.
quint16 u16(const QByteArray &b, qsizetype at)
{
    // Big-endian, as font files store their numbers. The uchar casts keep a byte of 0x80 or more
    // from being sign-extended, so 01 F4 gives 500. Callers must already have checked that both
    // bytes exist.
    return quint16(quint16(static_cast<uchar>(b.at(at))) << 8 | static_cast<uchar>(b.at(at + 1)));
}
quint32 u32(const QByteArray &b, qsizetype at) { return quint32(u16(b, at)) << 16 | u16(b, at + 2); }
void put32(QByteArray &b, quint32 v) { char c[4]; qToBigEndian(v, c); b.append(c, 4); }
void put16(QByteArray &b, quint16 v) { char c[2]; qToBigEndian(v, c); b.append(c, 2); }

// One table of the output font. The data is held decompressed and without padding, so its size is
// the length the directory needs.
struct Table
{
    quint32 tag;
    QByteArray data;
};

// Adds the table up as big-endian 32-bit words, wrapping modulo 2^32. A copy is zero-padded to
// whole words first: 5 bytes get 3 more, 8 bytes get none.
quint32 checksum(const QByteArray &data)
{
    QByteArray padded = data;
    padded.append(QByteArray((4 - padded.size() % 4) % 4, '\0'));
    quint32 sum = 0;
    for (qsizetype i = 0; i < padded.size(); i += 4)
        sum += u32(padded, i);
    return sum;
}

// The style of a weight class, as the name table spells it.
QString styleOfWeight(quint16 weight)
{
    static const char *const styles[] = {"Thin", "ExtraLight", "Light", "Regular", "Medium",
                                         "SemiBold", "Bold", "ExtraBold", "Black"};
    return QString::fromLatin1(styles[std::clamp((weight + 50) / 100, 1, 9) - 1]);
}

// The name table with every family-like name (family, full, PostScript, typographic family)
// replaced, and the style named by the weight: the subsets carry no typographic style, and their
// style ("Regular" for Medium and SemiBold alike) is the one name by which Qt tells the faces of
// a family apart. The other names are kept as they are.
std::optional<QByteArray> renamed(const QByteArray &name, const QString &family, const QString &style)
{
    if (name.size() < 6)
        return std::nullopt;
    const quint16 count = u16(name, 2);
    const quint16 storage = u16(name, 4);
    if (6 + 12 * qsizetype(count) > name.size() || storage > name.size())
        return std::nullopt;
    QByteArray records, strings;
    for (quint16 i = 0; i < count; ++i) {
        const qsizetype r = 6 + 12 * qsizetype(i);
        const quint16 platform = u16(name, r), encoding = u16(name, r + 2), language = u16(name, r + 4);
        const quint16 id = u16(name, r + 6), length = u16(name, r + 8), offset = u16(name, r + 10);
        if (storage + offset + length > name.size())
            return std::nullopt;
        QByteArray text = name.mid(storage + offset, length);
        if (id == 1 || id == 2 || id == 4 || id == 6 || id == 16) {
            const QString value = id == 2 ? style : id == 6 ? QString(family).remove(' ') : family;
            if (platform == 1) {
                text = value.toLatin1();
            } else {
                text.clear();
                for (const QChar c : value)
                    put16(text, c.unicode());
            }
        }
        put16(records, platform);
        put16(records, encoding);
        put16(records, language);
        put16(records, id);
        put16(records, quint16(text.size()));
        put16(records, quint16(strings.size()));
        strings += text;
    }
    QByteArray out;
    put16(out, 0);
    put16(out, count);
    put16(out, quint16(6 + records.size()));
    return out + records + strings;
}

} // namespace

std::optional<QByteArray> woffWithFamily(const QByteArray &woff, const QString &family)
{
    if (woff.size() < 44 || !woff.startsWith("wOFF"))
        return std::nullopt;
    const quint32 flavor = u32(woff, 4);
    const quint16 numTables = u16(woff, 12);
    if (44 + 20 * qsizetype(numTables) > woff.size())
        return std::nullopt;

    std::vector<Table> tables;
    for (quint16 i = 0; i < numTables; ++i) {
        const qsizetype e = 44 + 20 * qsizetype(i);
        const quint32 tag = u32(woff, e), offset = u32(woff, e + 4), compLength = u32(woff, e + 8),
                      origLength = u32(woff, e + 12);
        if (qsizetype(offset) + compLength > woff.size())
            return std::nullopt;
        QByteArray data = woff.mid(offset, compLength);
        if (compLength < origLength) {
            QByteArray sized;
            put32(sized, origLength); // qUncompress wants the size in front of the zlib stream
            data = qUncompress(sized + data);
            if (quint32(data.size()) != origLength)
                return std::nullopt;
        }
        tables.push_back({tag, data});
    }
    const auto os2 = std::find_if(tables.begin(), tables.end(), [](const Table &t) { return t.tag == 0x4f532f32; }); // 'OS/2'
    const auto name = std::find_if(tables.begin(), tables.end(), [](const Table &t) { return t.tag == 0x6e616d65; }); // 'name'
    if (os2 == tables.end() || os2->data.size() < 6 || name == tables.end())
        return std::nullopt;
    const std::optional<QByteArray> n = renamed(name->data, family, styleOfWeight(u16(os2->data, 4)));
    if (!n)
        return std::nullopt;
    name->data = *n;

    quint16 entrySelector = 0;
    while ((2u << entrySelector) <= numTables)
        ++entrySelector;
    const quint16 searchRange = quint16(16u << entrySelector);
    QByteArray out;
    put32(out, flavor);
    put16(out, numTables);
    put16(out, searchRange);
    put16(out, entrySelector);
    put16(out, quint16(numTables * 16 - searchRange));
    quint32 offset = 12 + 16 * quint32(numTables);
    QByteArray body;
    for (const Table &t : tables) {
        put32(out, t.tag);
        put32(out, checksum(t.data));
        put32(out, offset + quint32(body.size()));
        put32(out, quint32(t.data.size()));
        body += t.data;
        body.append(QByteArray((4 - body.size() % 4) % 4, '\0'));
    }
    return out + body;
}

} // namespace noorvale
