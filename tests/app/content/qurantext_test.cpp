// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/content/qurantext.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QResource>

#include <gtest/gtest.h>

using namespace noorvale;

// Everything here is checked against the npm package's own files, read directly.
namespace {

// Reads the package's JSON files and compares what QuranText returns with them. The edition
// function flattens a whole file into lists in reading order, so that verse n of the book sits at
// index n - 1, and the tests walk those lists beside QuranText's own numbering. Single verses, the
// fallback between languages, the credit line and the embedded resource are checked separately.
QJsonDocument readPackage(const QString &name)
{
    QFile f(QStringLiteral(NOORVALE_QURAN_JSON_DIR "/") + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return QJsonDocument::fromJson(f.readAll());
}

// Every verse of one package file in reading order: its `field`, and each surah's name.
struct Edition
{
    // Runs on across surahs: 2:255 comes after the 7 verses of surah 1, so it is verse 262, at
    // index 261.
    QStringList texts;
    QStringList surahNames;
    // By surah number minus one: ayahCounts[0] is 7.
    QList<int> ayahCounts;
};

Edition edition(const QString &name, const char *field)
{
    Edition e;
    for (const QJsonValue &s : readPackage(name).array()) {
        e.surahNames.append(s["transliteration"].toString());
        const QJsonArray verses = s["verses"].toArray();
        e.ayahCounts.append(int(verses.size()));
        // A verse without the field still adds an empty string, so the verses after it keep their
        // index.
        for (const QJsonValue &v : verses)
            e.texts.append(v[QLatin1String(field)].toString());
    }
    return e;
}

} // namespace

TEST(QuranText, CountsAndNumbering)
{
    const Edition arabic = edition("quran.json", "text");
    // These stop the test on failure because the loops below index into the lists by surah.
    ASSERT_EQ(arabic.ayahCounts.size(), 114);
    ASSERT_EQ(arabic.texts.size(), 6236);
    int n = 0;
    for (int s = 1; s <= QuranText::SurahCount; ++s) {
        EXPECT_EQ(QuranText::ayahCount(s), arabic.ayahCounts[s - 1]) << s;
        EXPECT_EQ(QuranText::surahName(s), arabic.surahNames[s - 1]) << s;
        for (int a = 1; a <= arabic.ayahCounts[s - 1]; ++a) {
            // Never reset between surahs, so it gives the expected number independently of
            // QuranText: it is 7 after surah 1, and 2:1 must be 8. Both directions of the
            // conversion are held to it.
            ++n;
            ASSERT_EQ(QuranText::verseNumber(s, a), n) << s << ":" << a;
            ASSERT_EQ(QuranText::surahAyah(n), std::make_pair(s, a)) << n;
        }
    }
    EXPECT_EQ(n, QuranText::VerseCount);

    struct Case
    {
        int surahNo, ayah, n;
    };
    // First and last verses of surahs, then places that do not exist, which give 0. 1:8 must not
    // run on into 2:1, although that is verse 8.
    for (const Case &c : {Case{1, 1, 1}, Case{1, 7, 7}, Case{2, 1, 8}, Case{2, 255, 262}, Case{2, 286, 293},
                          Case{114, 6, 6236}, Case{1, 8, 0}, Case{0, 1, 0}, Case{115, 1, 0}, Case{2, 0, 0},
                          Case{-1, -1, 0}})
        EXPECT_EQ(QuranText::verseNumber(c.surahNo, c.ayah), c.n) << c.surahNo << ":" << c.ayah;
    // 6237 is one past the last verse. Numbers outside the range give an empty optional, even
    // where a translation would otherwise fall back to English.
    for (int bad : {0, -1, 6237, 1 << 30}) {
        EXPECT_FALSE(QuranText::surahAyah(bad)) << bad;
        EXPECT_FALSE(QuranText::verse(bad)) << bad;
        EXPECT_FALSE(QuranText::translation(bad, "en")) << bad;
    }
    EXPECT_EQ(QuranText::ayahCount(0), 0);
    EXPECT_EQ(QuranText::ayahCount(115), 0);
    EXPECT_TRUE(QuranText::surahName(0).isEmpty());
}

TEST(QuranText, TheThroneVerseAsTheVerseOfTheMoment)
{
    const std::optional<QuranVerse> v = QuranText::verse(262);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->n, 262);
    EXPECT_EQ(v->surahNo, 2);
    EXPECT_EQ(v->ayah, 255);
    EXPECT_EQ(v->surah, "Al-Baqarah");
    // The file is named by the number in the whole book, but its "number" member counts within the
    // surah, hence 262 and 255.
    const QJsonObject verse = readPackage("verses/262.json").object();
    ASSERT_EQ(verse["number"].toInt(), 255);
    EXPECT_EQ(v->ar.toStdString(), verse["text"].toString().toStdString()); // byte for byte
    EXPECT_EQ(v->en.toStdString(), verse["translations"]["en"].toString().toStdString());
    EXPECT_EQ(v->tr.toStdString(), verse["transliteration"].toString().toStdString());
}

TEST(QuranText, EveryVerseInEveryBuiltInEditionMatchesThePackage)
{
    const Edition ar = edition("quran.json", "text");
    const Edition en = edition("quran_en.json", "translation");
    const Edition tr = edition("quran_transliteration.json", "transliteration");
    int differing = 0;
    for (int n = 1; n <= QuranText::VerseCount; ++n) {
        const std::optional<QuranVerse> v = QuranText::verse(n);
        ASSERT_TRUE(v) << n;
        // Adds at most 1 per verse, however many of its three texts differ, so a wrong edition
        // gives one failure with a count instead of thousands of messages.
        differing += v->ar != ar.texts[n - 1] || v->en != en.texts[n - 1] || v->tr != tr.texts[n - 1];
    }
    EXPECT_EQ(differing, 0);

    struct Lang
    {
        const char *lang, *file;
    };
    for (const Lang &l : {Lang{"fr", "quran_fr.json"}, Lang{"id", "quran_id.json"}, Lang{"tr", "quran_tr.json"},
                          Lang{"ur", "quran_ur.json"}}) {
        const Edition e = edition(l.file, "translation");
        int wrong = 0;
        for (int n = 1; n <= QuranText::VerseCount; ++n) {
            const std::optional<QuranTranslation> t = QuranText::translation(n, l.lang);
            // The test for an empty result comes first, since the other two dereference it.
            // Comparing lang also catches a silent fallback to English.
            wrong += !t || t->lang != l.lang || t->text != e.texts[n - 1];
        }
        EXPECT_EQ(wrong, 0) << l.lang;
    }
}

TEST(QuranText, TranslationInTheInterfaceLanguageElseEnglish)
{
    // The order counts too, as lists are compared element by element.
    EXPECT_EQ(QuranText::translationLanguages(), QStringList({"en", "fr", "id", "tr", "ur"}));
    const QJsonObject throne = readPackage("verses/262.json").object()["translations"].toObject();
    struct Case
    {
        const char *asked, *used, *translator;
    };
    // The last three have no translation of their own and get the English one; lang then names the
    // language used, not the one asked for.
    for (const Case &c : {Case{"en", "en", "Saheeh International"}, Case{"fr", "fr", "Muhammad Hamidullah"},
                          Case{"id", "id", "Indonesian Ministry of Religious Affairs"},
                          Case{"tr", "tr", "Turkish Directorate of Religious Affairs (Diyanet)"},
                          Case{"ur", "ur", "Abul A'la Maududi"}, Case{"ar", "en", "Saheeh International"},
                          Case{"", "en", "Saheeh International"}, Case{"xx", "en", "Saheeh International"}}) {
        SCOPED_TRACE(c.asked);
        const std::optional<QuranTranslation> t = QuranText::translation(262, c.asked);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->lang, c.used);
        EXPECT_EQ(t->text, throne[c.used].toString());
        EXPECT_EQ(t->translator, c.translator);
        // Asked without a verse, the translator must follow the same fallback, or the credit would
        // not fit the text shown.
        EXPECT_EQ(QuranText::translator(c.asked), c.translator);
    }
    EXPECT_EQ(QuranText::transliterationSource(), "Tanzil.net");
}

TEST(QuranText, CreditNamesTheInstalledPackage)
{
    QFile f(QStringLiteral(NOORVALE_QURAN_JSON_DIR "/../package.json"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject package = QJsonDocument::fromJson(f.readAll()).object();
    // The credit spells the licence as fixed text, so a package under another licence has to fail
    // here.
    EXPECT_EQ(package["license"].toString(), "CC-BY-4.0");
    // The version is read from the installed package, so updating the package without the credit
    // fails.
    EXPECT_EQ(QuranText::packageCredit(), "quran-json " + package["version"].toString() + " (CC BY 4.0)");
}

TEST(QuranText, ThePackedTextStaysInPlaceInTheExecutable)
{
    // Stored uncompressed, it is read where it lies instead of being inflated whole on first use.
    const QResource res(QStringLiteral(":/quran/quran.bin"));
    ASSERT_TRUE(res.isValid());
    EXPECT_EQ(res.compressionAlgorithm(), QResource::NoCompression);
    // Being uncompressed, the resource adds its full size to the executable; the limit is 4 MiB,
    // or 4,194,304 bytes.
    EXPECT_LT(res.size(), 4 * 1024 * 1024);
}
