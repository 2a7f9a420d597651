// SPDX-License-Identifier: GPL-3.0-or-later
// Packs the Quran text of the quran-json npm package into one compact file that the program
// embeds uncompressed and reads one surah at a time (see app/qurantext.cpp for the layout).
//
//   noorvale-quranpack EDITIONS.json PACKAGE_DIST_DIR OUT.bin
//
// Every text is copied byte for byte. The package is checked on the way: 114 surahs in order,
// each verse numbered 1.. in order, 6236 verses in all, the same Arabic text in every file,
// no empty text and no line feed (the chunks are line-separated). Any doubt fails the build.

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kSurahs = 114;
constexpr int kVerses = 6236;
constexpr int kCodeBytes = 16;

[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "noorvale-quranpack: %s\n", qPrintable(message));
    std::exit(1);
}

QJsonDocument readJson(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(path));
    QJsonParseError error{};
    QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
    if (doc.isNull())
        fail(QStringLiteral("%1: %2").arg(path, error.errorString()));
    return doc;
}

struct Stream
{
    QByteArray code;
    QList<QList<QByteArray>> surahs; // [surah - 1][ayah - 1] → UTF-8 text
};

// One file of the package: 114 surah objects, each with `verses` [{id, text, <field>}].
// Returns the texts of `field`, and (through `arabic`) the Arabic `text` of each verse.
Stream readEdition(const QString &path, const QString &field, const QByteArray &code, QList<QList<QByteArray>> *arabic,
                   QStringList *names)
{
    const QJsonArray surahs = readJson(path).array();
    if (surahs.size() != kSurahs)
        fail(QStringLiteral("%1: %2 surahs, expected %3").arg(path).arg(surahs.size()).arg(kSurahs));
    Stream s{code, {}};
    int total = 0;
    for (int i = 0; i < kSurahs; ++i) {
        const QJsonObject surah = surahs[i].toObject();
        if (surah.value("id").toInt() != i + 1)
            fail(QStringLiteral("%1: surah %2 out of order").arg(path).arg(i + 1));
        const QJsonArray verses = surah.value("verses").toArray();
        if (verses.isEmpty() || verses.size() != surah.value("total_verses").toInt())
            fail(QStringLiteral("%1: surah %2 has %3 verses, says %4")
                     .arg(path)
                     .arg(i + 1)
                     .arg(verses.size())
                     .arg(surah.value("total_verses").toInt()));
        if (names)
            names->append(surah.value("transliteration").toString());
        QList<QByteArray> texts, arabicTexts;
        for (int a = 0; a < verses.size(); ++a) {
            const QJsonObject verse = verses[a].toObject();
            if (verse.value("id").toInt() != a + 1)
                fail(QStringLiteral("%1: %2:%3 out of order").arg(path).arg(i + 1).arg(a + 1));
            const QByteArray text = verse.value(field).toString().toUtf8();
            if (text.isEmpty() || text.contains('\n') || text.contains('\r'))
                fail(QStringLiteral("%1: %2:%3 has no usable `%4`").arg(path).arg(i + 1).arg(a + 1).arg(field));
            texts.append(text);
            arabicTexts.append(verse.value("text").toString().toUtf8());
        }
        total += int(verses.size());
        s.surahs.append(texts);
        if (arabic->size() <= i)
            arabic->append(arabicTexts);
        else if ((*arabic)[i] != arabicTexts)
            fail(QStringLiteral("%1: the Arabic text of surah %2 differs from the other files").arg(path).arg(i + 1));
    }
    if (total != kVerses)
        fail(QStringLiteral("%1: %2 verses, expected %3").arg(path).arg(total).arg(kVerses));
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4)
        fail(QStringLiteral("usage: noorvale-quranpack EDITIONS.json PACKAGE_DIST_DIR OUT.bin"));
    const QJsonObject editions = readJson(QString::fromLocal8Bit(argv[1])).object();
    const QString dist = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/');

    QList<QList<QByteArray>> arabic;
    QStringList names;
    QList<Stream> streams;
    const QJsonObject ar = editions.value("arabic").toObject();
    streams.append(readEdition(dist + ar.value("file").toString(), ar.value("field").toString(), "ar", &arabic, &names));
    const QJsonObject tl = editions.value("transliteration").toObject();
    streams.append(
        readEdition(dist + tl.value("file").toString(), tl.value("field").toString(), "translit", &arabic, nullptr));
    for (const QJsonValue &v : editions.value("translations").toArray()) {
        const QJsonObject t = v.toObject();
        const QByteArray lang = t.value("lang").toString().toLatin1();
        if (lang.isEmpty() || lang.size() >= kCodeBytes || lang == "ar" || lang == "translit")
            fail(QStringLiteral("bad translation language \"%1\"").arg(QString::fromLatin1(lang)));
        streams.append(readEdition(dist + t.value("file").toString(), "translation", lang, &arabic, nullptr));
    }

    // Header, names, chunk table, then the chunks (each surah of each stream compressed alone).
    const QByteArray namesBlob = names.join(QLatin1Char('\n')).toUtf8();
    const quint32 headerSize = 4 + 4 + 4 + 2 * kSurahs + 4 + 4 + kCodeBytes * quint32(streams.size())
                               + 8 * kSurahs * quint32(streams.size());
    QList<QByteArray> chunks;
    for (const Stream &s : streams)
        for (const QList<QByteArray> &surah : s.surahs)
            chunks.append(qCompress(surah.join('\n'), 9));

    QByteArray out;
    QDataStream ds(&out, QIODevice::WriteOnly);
    ds.setByteOrder(QDataStream::LittleEndian);
    ds.writeRawData("NVQ1", 4);
    ds << quint32(kSurahs) << quint32(streams.size());
    for (int i = 0; i < kSurahs; ++i)
        ds << quint16(streams.front().surahs[i].size());
    quint32 offset = headerSize;
    ds << offset << quint32(namesBlob.size());
    offset += quint32(namesBlob.size());
    for (const Stream &s : streams) {
        QByteArray code = s.code;
        code.resize(kCodeBytes, '\0');
        ds.writeRawData(code.constData(), kCodeBytes);
    }
    for (const QByteArray &c : chunks) {
        ds << offset << quint32(c.size());
        offset += quint32(c.size());
    }
    if (quint32(out.size()) != headerSize)
        fail(QStringLiteral("internal error: header is %1 bytes, expected %2").arg(out.size()).arg(headerSize));
    out += namesBlob;
    for (const QByteArray &c : chunks)
        out += c;

    QSaveFile f(QString::fromLocal8Bit(argv[3]));
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size() || !f.commit())
        fail(QStringLiteral("cannot write %1").arg(QString::fromLocal8Bit(argv[3])));
    std::printf("noorvale-quranpack: %d streams, %d verses, %lld bytes\n", int(streams.size()), kVerses,
                static_cast<long long>(out.size()));
    return 0;
}
