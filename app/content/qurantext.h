// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace noorvale {

// One verse of the built-in text, with the members of a cached verse of the moment.
struct QuranVerse
{
    int n = 0;       // 1..6236, counted through the whole Quran
    QString ar;      // Uthmani script
    QString en;      // English translation
    QString tr;      // Latin transliteration
    QString surah;   // the surah's name in Latin letters ("Al-Baqarah")
    int surahNo = 0; // 1..114
    int ayah = 0;    // 1.. within the surah
};

// A verse's translation for one interface language.
struct QuranTranslation
{
    QString lang;       // the language of `text`: the one asked for where built in, else "en"
    QString text;
    QString translator; // whom the credit line names
};

// The whole Quran from the quran-json package, packed at build time into one resource that
// stays in the executable: nothing is read before the first call, and each call inflates only
// the surahs it needs (the program shows one verse every few minutes, so nothing is cached).
// Every text is the package's, byte for byte. All functions answer "none" (0, empty, nullopt)
// for a number out of range or if the packed resource is unusable.
class QuranText
{
public:
    static constexpr int SurahCount = 114;
    static constexpr int VerseCount = 6236;

    static int ayahCount(int surahNo);
    static int verseNumber(int surahNo, int ayah);
    // {surahNo, ayah} of verse n.
    static std::optional<std::pair<int, int>> surahAyah(int n);
    static QString surahName(int surahNo);

    static std::optional<QuranVerse> verse(int n);
    static std::optional<QuranTranslation> translation(int n, const QString &lang);

    // Single texts, for supplications taken from the Quran.
    static QString arabic(int surahNo, int ayah);
    static QString english(int surahNo, int ayah);

    // Languages with a built-in translation ("en" first), and the credits.
    static QStringList translationLanguages();
    static QString translator(const QString &lang); // of the language a lookup for `lang` uses
    static QString transliterationSource();
    static QString packageCredit(); // "quran-json 3.1.2 (CC BY 4.0)"
};

} // namespace noorvale
