// SPDX-License-Identifier: GPL-3.0-or-later
#include "mocatalog.h"

#include <QFile>

#include <cstring>

namespace noorvale {

namespace {

constexpr quint32 magic = 0x950412de;

quint32 swapped(quint32 v)
{
    return (v >> 24) | ((v >> 8) & 0xff00) | ((v << 8) & 0xff0000) | (v << 24);
}

} // namespace

QHash<QByteArray, QString> readMoCatalog(const QByteArray &data)
{
    const auto size = quint64(data.size());
    bool swap = false;
    // A word of the file at `offset`, or false when it lies outside.
    const auto word = [&](quint64 offset, quint32 &out) {
        if (offset + 4 > size)
            return false;
        std::memcpy(&out, data.constData() + offset, 4);
        if (swap)
            out = swapped(out);
        return true;
    };
    // A string that the table entry at `entry` points to (length, offset), within the file.
    const auto text = [&](quint64 entry, QByteArrayView &out) {
        quint32 length = 0, offset = 0;
        if (!word(entry, length) || !word(entry + 4, offset) || quint64(offset) + length > size)
            return false;
        out = QByteArrayView(data.constData() + offset, length);
        return true;
    };

    quint32 head = 0;
    if (!word(0, head))
        return {};
    if (head != magic) {
        if (swapped(head) != magic)
            return {};
        swap = true;
    }
    quint32 count = 0, originals = 0, translations = 0;
    if (!word(8, count) || !word(12, originals) || !word(16, translations))
        return {};
    // every entry takes eight bytes of each table: a count beyond the file is a damaged file
    if (quint64(count) * 8 > size)
        return {};

    QHash<QByteArray, QString> out;
    out.reserve(qsizetype(count));
    for (quint32 i = 0; i < count; ++i) {
        QByteArrayView original, translation;
        if (!text(quint64(originals) + 8ull * i, original) || !text(quint64(translations) + 8ull * i, translation))
            return {};
        if (original.isEmpty()) // the catalogue's own header
            continue;
        // plural forms follow the first one after a NUL; a place name has none
        const auto first = [](QByteArrayView v) {
            const qsizetype nul = v.indexOf('\0');
            return nul < 0 ? v : v.first(nul);
        };
        out.insert(first(original).toByteArray(), QString::fromUtf8(first(translation)));
    }
    return out;
}

QHash<QByteArray, QString> readMoFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readMoCatalog(file.readAll());
}

} // namespace noorvale
