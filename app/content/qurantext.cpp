// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/content/qurantext.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QResource>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>

namespace noorvale {

namespace {

// The packed file (written by tools/quranpack.cpp), all integers little-endian:
//   "NVQ1", u32 surahs (114), u32 streams,
//   u16 ayah count per surah,
//   u32 offset and u32 size of the surah names (UTF-8, one per line),
//   per stream a 16-byte zero-padded code ("ar", "translit", then the translation languages),
//   per stream and surah u32 offset and u32 size of its chunk,
//   the names, the chunks.
// A chunk is one surah of one stream, its verses one per line, compressed with qCompress.
constexpr int kCodeBytes = 16;

// ok is set last, after all checks, and each early return leaves it false with some fields perhaps
// filled, so it has to be tested before ayahs, before or names are used. data and chunkTable point
// into the resource and copy nothing.
struct Pack
{
    bool ok = false;
    const uchar *data = nullptr;
    qint64 size = 0;
    std::array<int, QuranText::SurahCount> ayahs{};
    std::array<int, QuranText::SurahCount + 1> before{}; // verses before each surah; last = 6236
    QStringList names;
    QList<QByteArray> codes;
    const uchar *chunkTable = nullptr;

    QStringList langs; // translation languages, "en" first
    QHash<QString, QString> translators;
    QString translitSource;
    QString credit;
};

quint32 u32(const uchar *p) { return qFromLittleEndian<quint32>(p); }

Pack load()
{
    Pack p;
    const QResource res(QStringLiteral(":/quran/quran.bin"));
    // The offsets in the file count uncompressed bytes; data() on a compressed resource would hand
    // out the compressed ones.
    if (!res.isValid() || res.compressionAlgorithm() != QResource::NoCompression) {
        qWarning("QuranText: the packed text is missing from the resources");
        return p;
    }
    const uchar *d = res.data();
    const qint64 size = res.size();
    constexpr int S = QuranText::SurahCount;
    qint64 at = 12 + 2 * S + 8;
    // The size comes first so that the reads after it stay inside the data. at is 12 + 228 + 8 =
    // 248, where the stream codes begin.
    if (size < at || memcmp(d, "NVQ1", 4) != 0 || u32(d + 4) != quint32(S)) {
        qWarning("QuranText: the packed text has an unknown layout");
        return p;
    }
    const quint32 streams = u32(d + 8);
    // Each stream takes 16 + 912 = 928 bytes, so three give 248 + 2784 = 3032. The 64-bit product
    // cannot overflow even for a nonsensical count, which the next line refuses; from there on the
    // limit of 64 keeps the 32-bit arithmetic in range.
    const qint64 headerSize = at + qint64(streams) * (kCodeBytes + 8 * S);
    if (streams < 3 || streams > 64 || size < headerSize) {
        qWarning("QuranText: the packed text has an unknown layout");
        return p;
    }
    for (int i = 0; i < S; ++i) {
        p.ayahs[i] = qFromLittleEndian<quint16>(d + 12 + 2 * i);
        // A running sum: counts of 7 and 286 give 0, 7, 293, so the first verse of surah 2 is
        // number 8.
        p.before[i + 1] = p.before[i] + p.ayahs[i];
        if (p.ayahs[i] == 0)
            return p;
    }
    const quint32 namesAt = u32(d + 12 + 2 * S), namesSize = u32(d + 16 + 2 * S);
    if (p.before[S] != QuranText::VerseCount || qint64(namesAt) + namesSize > size)
        return p;
    p.names = QString::fromUtf8(reinterpret_cast<const char *>(d + namesAt), namesSize).split(QLatin1Char('\n'));
    if (p.names.size() != S)
        return p;
    for (quint32 s = 0; s < streams; ++s) {
        const char *code = reinterpret_cast<const char *>(d + at + s * kCodeBytes);
        // A code of the full 16 bytes has no closing zero, so the length is bounded.
        p.codes.append(QByteArray(code, qstrnlen(code, kCodeBytes)));
    }
    p.chunkTable = d + at + streams * kCodeBytes;
    // Every chunk is checked here once, with the sum in 64 bits, so that text() can use the table
    // without testing bounds.
    for (quint32 i = 0; i < streams * S; ++i)
        if (qint64(u32(p.chunkTable + 8 * i)) + u32(p.chunkTable + 8 * i + 4) > size)
            return p;
    if (!p.codes.contains("ar") || !p.codes.contains("translit") || !p.codes.contains("en"))
        return p;

    // Credits, from the same list the packing tool read.
    QFile f(QStringLiteral(":/content/quran-editions.json"));
    // Without this list the verses still load: English is then the only language offered and the
    // credits have no names.
    const QJsonObject editions =
        f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
    p.langs.append(QStringLiteral("en"));
    for (const QJsonValue &v : editions.value(QLatin1String("translations")).toArray()) {
        const QJsonObject t = v.toObject();
        const QString lang = t.value(QLatin1String("lang")).toString();
        if (!p.codes.contains(lang.toLatin1()))
            continue;
        if (!p.langs.contains(lang))
            p.langs.append(lang);
        p.translators.insert(lang, t.value(QLatin1String("translator")).toString());
    }
    p.translitSource = editions.value(QLatin1String("transliteration")).toObject().value(QLatin1String("source")).toString();
    p.credit = QStringLiteral("%1 %2 (%3)").arg(editions.value(QLatin1String("package")).toString(),
                                                editions.value(QLatin1String("version")).toString(),
                                                editions.value(QLatin1String("license")).toString());
    p.data = d;
    p.size = size;
    p.ok = true;
    return p;
}

const Pack &pack()
{
    static const Pack p = load();
    return p;
}

bool valid(int surahNo, int ayah)
{
    return pack().ok && surahNo >= 1 && surahNo <= QuranText::SurahCount && ayah >= 1
           && ayah <= pack().ayahs[surahNo - 1];
}

// The text of one verse in one stream; empty when anything does not fit.
QString text(const QByteArray &code, int surahNo, int ayah)
{
    const Pack &p = pack();
    if (!valid(surahNo, ayah))
        return {};
    const qsizetype stream = p.codes.indexOf(code);
    if (stream < 0)
        return {};
    // Entries run stream by stream, 8 bytes each: stream 1, surah 2 is entry 114 + 1 = 115, at
    // byte 920.
    const uchar *entry = p.chunkTable + 8 * (stream * QuranText::SurahCount + surahNo - 1);
    // The whole surah is unpacked at each call and not kept. Damaged data gives an empty array,
    // which ends as an empty text below.
    const QByteArray chunk = qUncompress(p.data + u32(entry), u32(entry + 4));
    qsizetype start = 0;
    for (int line = 1; line < ayah; ++line) {
        start = chunk.indexOf('\n', start);
        if (start < 0)
            return {};
        ++start;
    }
    // The last verse may end with the chunk instead of a newline.
    const qsizetype end = chunk.indexOf('\n', start);
    return QString::fromUtf8(chunk.constData() + start, (end < 0 ? chunk.size() : end) - start);
}

} // namespace

int QuranText::ayahCount(int surahNo)
{
    return pack().ok && surahNo >= 1 && surahNo <= SurahCount ? pack().ayahs[surahNo - 1] : 0;
}

int QuranText::verseNumber(int surahNo, int ayah)
{
    // 0 stands for no such verse and cannot be mistaken for one, as numbers start at 1. 2:255
    // gives 7 + 255 = 262.
    return valid(surahNo, ayah) ? pack().before[surahNo - 1] + ayah : 0;
}

std::optional<std::pair<int, int>> QuranText::surahAyah(int n)
{
    const Pack &p = pack();
    if (!p.ok || n < 1 || n > VerseCount)
        return std::nullopt;
    // The first surah whose verses end at or after n.
    const auto it = std::lower_bound(p.before.begin() + 1, p.before.end(), n);
    // The search skips before[0], so the index found is the surah number. For 7 it stops at
    // before[1] = 7, giving 1:7; for 8 at before[2] = 293, giving 2:1.
    const int surahNo = int(it - p.before.begin());
    return std::make_pair(surahNo, n - p.before[surahNo - 1]);
}

QString QuranText::surahName(int surahNo)
{
    return pack().ok && surahNo >= 1 && surahNo <= SurahCount ? pack().names[surahNo - 1] : QString();
}

std::optional<QuranVerse> QuranText::verse(int n)
{
    const auto at = surahAyah(n);
    if (!at)
        return std::nullopt;
    QuranVerse v;
    v.n = n;
    v.surahNo = at->first;
    v.ayah = at->second;
    v.surah = surahName(v.surahNo);
    v.ar = text("ar", v.surahNo, v.ayah);
    v.en = text("en", v.surahNo, v.ayah);
    v.tr = text("translit", v.surahNo, v.ayah);
    if (v.ar.isEmpty() || v.en.isEmpty() || v.tr.isEmpty())
        return std::nullopt;
    return v;
}

std::optional<QuranTranslation> QuranText::translation(int n, const QString &lang)
{
    const auto at = surahAyah(n);
    if (!at)
        return std::nullopt;
    QuranTranslation t;
    // The result names the language it holds, so a caller can tell the English fallback from what
    // it asked for.
    t.lang = pack().langs.contains(lang) ? lang : QStringLiteral("en");
    t.text = text(t.lang.toLatin1(), at->first, at->second);
    t.translator = pack().translators.value(t.lang);
    if (t.text.isEmpty())
        return std::nullopt;
    return t;
}

QString QuranText::arabic(int surahNo, int ayah)
{
    return text("ar", surahNo, ayah);
}

QString QuranText::english(int surahNo, int ayah)
{
    return text("en", surahNo, ayah);
}

QStringList QuranText::translationLanguages()
{
    // Empty after a failed load, since langs is filled only once the layout checks have passed.
    return pack().langs;
}

QString QuranText::translator(const QString &lang)
{
    const Pack &p = pack();
    // Falls back to English as translation() does, so that name and text agree.
    return p.translators.value(p.langs.contains(lang) ? lang : QStringLiteral("en"));
}

QString QuranText::transliterationSource()
{
    return pack().translitSource;
}

QString QuranText::packageCredit()
{
    return pack().credit;
}

} // namespace noorvale
