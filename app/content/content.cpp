// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/content/content.h"

#include "app/content/qurantext.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace noorvale {

namespace {

QJsonArray readTable(const char *file, const char *key)
{
    QFile f(QStringLiteral(":/content/") + QLatin1String(file));
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning("content: %s is missing", file);
        return {};
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
    // Valid JSON without an array under the key lands here as well, and the bracketed text then
    // reports no error.
    if (!doc.isObject() || !doc.object().value(QLatin1String(key)).isArray()) {
        qWarning("content: %s is unreadable (%s)", file, qPrintable(error.errorString()));
        return {};
    }
    return doc.object().value(QLatin1String(key)).toArray();
}

QString str(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toString();
}

QStringList strings(const QJsonValue &v)
{
    QStringList out;
    // An entry that is not a string becomes an empty one instead of being skipped, so the later
    // cells keep their columns.
    for (const QJsonValue &s : v.toArray())
        out.append(s.toString());
    return out;
}

// The words of `text` from word `from` (counted from 0, split at single spaces) to the end.
QString wordsFrom(const QString &text, int from)
{
    // split() keeps empty parts, so joining restores the text exactly, double spaces included. For
    // "a b c", 1 gives "b c" and 3 gives nothing, which fillFromQuran() takes as a failure.
    const QStringList words = text.split(QLatin1Char(' '));
    if (text.isEmpty() || from < 0 || from >= words.size())
        return {};
    return words.mid(from).join(QLatin1Char(' '));
}

// A supplication that is (the end of) one or more verses: the Arabic and the English come from
// the built-in text, the Arabic byte for byte. The package's English drops each verse's final
// punctuation and may open the supplication inside a quotation, so the opening quotation mark is
// left out and a full stop ends each verse.
void fillFromQuran(DuaItem &item, const QJsonArray &verses)
{
    // The parts are gathered apart and written to the item only after the loop, so a verse that
    // fails leaves the item with the texts from its own file.
    QStringList ar, en;
    int surahNo = 0, first = 0, last = 0;
    for (const QJsonValue &v : verses) {
        const QJsonObject o = v.toObject();
        const int s = o.value(QLatin1String("surah")).toInt(), a = o.value(QLatin1String("ayah")).toInt();
        // Arabic and English have separate offsets because the same passage can start at a
        // different word in each. Without an offset the whole verse is taken.
        QString arabic = wordsFrom(QuranText::arabic(s, a), o.value(QLatin1String("fromWord")).toInt(0));
        QString english = wordsFrom(QuranText::english(s, a), o.value(QLatin1String("enFromWord")).toInt(0));
        // The verses must follow one another within a surah, since quranRef can only express a
        // run: after 43:13 comes 43:14, while 43:15 or 44:14 ends the attempt. surahNo is 0 until
        // the first verse is accepted, which exempts that verse.
        if (arabic.isEmpty() || english.isEmpty() || (surahNo && (s != surahNo || a != last + 1))) {
            qWarning("content: supplication from %d:%d not found in the built-in text", s, a);
            return;
        }
        if (english.startsWith(QLatin1Char('"')) && english.count(QLatin1Char('"')) == 1)
            english.remove(0, 1);
        if (!english.endsWith(QLatin1Char('.')) && !english.endsWith(QLatin1Char('?'))
            && !english.endsWith(QLatin1Char('!')))
            english += QLatin1Char('.');
        ar.append(arabic);
        en.append(english);
        if (!surahNo) {
            surahNo = s;
            first = a;
        }
        last = a;
    }
    if (ar.isEmpty())
        return;
    item.ar = ar.join(QLatin1Char(' '));
    item.en = en.join(QLatin1Char(' '));
    item.quranRef = QStringLiteral("%1:%2").arg(surahNo).arg(first);
    if (last != first)
        item.quranRef += QStringLiteral("–%1").arg(last);
}

QList<DuaCategory> loadDuas()
{
    QList<DuaCategory> out;
    for (const QJsonValue &v : readTable("duas.json", "DUAS")) {
        const QJsonObject o = v.toObject();
        // The values fill the struct by position, so reordering fields of the same type would
        // misplace texts without a compile error. The other tables here depend on their field
        // order too.
        DuaCategory c{str(o, "cat"), str(o, "icon"), str(o, "title"), str(o, "kw"), {}};
        for (const QJsonValue &i : o.value(QLatin1String("items")).toArray()) {
            const QJsonObject io = i.toObject();
            DuaItem item{str(io, "when"), str(io, "ar"), str(io, "tr"), str(io, "en"), str(io, "src"), {}};
            if (io.contains(QLatin1String("quran")))
                fillFromQuran(item, io.value(QLatin1String("quran")).toArray());
            c.items.append(item);
        }
        out.append(c);
    }
    return out;
}

} // namespace

const QList<Dhikr> &DHIKR()
{
    // The static is filled on the first call, once even with several threads, and the reference
    // stays valid until the program ends. An empty table after a failed read is kept as well;
    // nothing reads the file again.
    static const QList<Dhikr> table = [] {
        QList<Dhikr> out;
        for (const QJsonValue &v : readTable("dhikr.json", "DHIKR")) {
            const QJsonObject o = v.toObject();
            out.append({str(o, "id"), str(o, "ar"), str(o, "tr"), str(o, "en")});
        }
        return out;
    }();
    return table;
}

const QList<DuaCategory> &DUAS()
{
    static const QList<DuaCategory> table = loadDuas();
    return table;
}

const QList<NameOfAllah> &NAMES99()
{
    static const QList<NameOfAllah> table = [] {
        QList<NameOfAllah> out;
        for (const QJsonValue &v : readTable("names99.json", "NAMES99")) {
            const QJsonObject o = v.toObject();
            out.append({str(o, "ar"), str(o, "tr"), str(o, "en")});
        }
        return out;
    }();
    return table;
}

const QList<PrayerSection> &PRAYER_SECTIONS()
{
    static const QList<PrayerSection> table = [] {
        QList<PrayerSection> out;
        for (const QJsonValue &v : readTable("prayers.json", "PRAYER_SECTIONS")) {
            const QJsonObject o = v.toObject();
            PrayerSection s{str(o, "id"), str(o, "icon"), str(o, "title"), strings(o.value(QLatin1String("cols"))), {}};
            for (const QJsonValue &r : o.value(QLatin1String("rows")).toArray())
                s.rows.append(strings(r));
            out.append(s);
        }
        return out;
    }();
    return table;
}

const QList<VoluntaryPrayer> &OTHER_VOLUNTARY()
{
    static const QList<VoluntaryPrayer> table = [] {
        QList<VoluntaryPrayer> out;
        // This shares its file with PRAYER_SECTIONS() but parses it separately, under another key,
        // so one table can be empty while the other is filled.
        for (const QJsonValue &v : readTable("prayers.json", "OTHER_VOLUNTARY")) {
            const QJsonObject o = v.toObject();
            out.append({str(o, "name"), str(o, "description")});
        }
        return out;
    }();
    return table;
}

const QList<Guide> &GUIDES()
{
    static const QList<Guide> table = [] {
        QList<Guide> out;
        for (const QJsonValue &v : readTable("guides.json", "GUIDES")) {
            const QJsonObject o = v.toObject();
            Guide g{str(o, "id"), str(o, "icon"), str(o, "title"), {}};
            for (const QJsonValue &s : o.value(QLatin1String("steps")).toArray())
                g.steps.append({str(s.toObject(), "title"), str(s.toObject(), "text")});
            out.append(g);
        }
        return out;
    }();
    return table;
}

QString duaChipLabel(const QString &title)
{
    // The slash is cut first: "A (b / c)" becomes "A (b" and then "A". A title with neither mark
    // comes back whole.
    QString label = title.section(QStringLiteral(" / "), 0, 0);
    const qsizetype paren = label.indexOf(QStringLiteral(" ("));
    return paren < 0 ? label : label.left(paren);
}

QList<int> searchDuas(const QString &text)
{
    const QString q = text.trimmed().toLower();
    QList<int> out;
    for (int i = 0; i < DUAS().size(); ++i) {
        const DuaCategory &c = DUAS()[i];
        // The text is matched as one run of characters, also inside a word: "ear" finds "fear",
        // while two words must stand together in the same order. kw is not lowered here, so an
        // upper-case letter in it would not match.
        if (q.isEmpty() || c.kw.contains(q) || c.title.toLower().contains(q))
            out.append(i);
    }
    return out;
}

} // namespace noorvale
