// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/i18n/i18n.h"
#include "support/translationfiles.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <ostream>

// Lets failures show the texts themselves.
void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace noorvale;
using namespace noorvale::testing;

namespace {

const QStringList CODES = {"en", "ar", "ur", "fr", "id", "tr"};
const QStringList TRANSLATED = {"ar", "ur", "fr", "id", "tr"};

// The ids of the English file, the reference: every text the program names.
QStringList referenceKeys()
{
    QStringList keys = tsMessages("en").keys();
    keys.removeAll("languageName");
    return keys;
}

// A language's texts as its translator wrote them (for a numerus text, its first form).
QHash<QString, QString> record(const QString &lang)
{
    QHash<QString, QString> out;
    const QMap<QString, TsMessage> messages = tsMessages(lang);
    for (auto it = messages.constBegin(); it != messages.constEnd(); ++it)
        out.insert(it.key(), it->text());
    return out;
}

bool isRtl(const QString &lang)
{
    return lang == QLatin1String("ar") || lang == QLatin1String("ur");
}

bool hasArabicScript(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() >= 0x0600 && c.unicode() <= 0x06FF)
            return true;
    return false;
}

} // namespace

TEST(Languages, SelectorOrderAndNativeNames)
{
    // English, the source, first; the others by their own names.
    const struct
    {
        const char *code, *name;
    } expected[] = {{"en", "English"},  {"id", "Bahasa Indonesia"}, {"fr", "Français"},
                    {"tr", "Türkçe"},   {"ur", "اردو"},             {"ar", "العربية"}};
    const I18n i18n;
    const QVariantList languages = i18n.languages();
    ASSERT_EQ(languages.size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < languages.size(); ++i) {
        const QVariantMap l = languages[i].toMap();
        EXPECT_EQ(l.value("code").toString(), QString::fromUtf8(expected[i].code)) << "position " << i;
        EXPECT_EQ(l.value("name").toString(), QString::fromUtf8(expected[i].name)) << "position " << i;
    }
}

TEST(Languages, EveryFileIsBuiltIn)
{
    QStringList files = tsLanguages(), built = I18n::codes();
    files.sort();
    built.sort();
    EXPECT_EQ(built, files);
    EXPECT_EQ(QSet<QString>(files.begin(), files.end()), QSet<QString>(CODES.begin(), CODES.end()));
}

// The texts moved from a C++ table to the Linguist files; every one is shown as it was, in every
// language, through the program's own translator (the English fallback, the right-to-left mark).
TEST(Linguist, EveryTextIsShownAsBeforeTheMove)
{
    const QJsonObject before = textsBefore();
    const QStringList languages = before.keys();
    ASSERT_EQ(QSet<QString>(languages.begin(), languages.end()), QSet<QString>(CODES.begin(), CODES.end()));
    I18n i18n;
    int compared = 0;
    for (const QString &lang : CODES) {
        i18n.applyLang(lang);
        const QJsonObject texts = before.value(lang).toObject();
        ASSERT_GT(texts.size(), 190) << lang.toStdString();
        EXPECT_EQ(i18n.rtl(), texts.value("dir").toString() == "rtl") << lang.toStdString();
        for (auto it = texts.constBegin(); it != texts.constEnd(); ++it) {
            if (it.key() == QLatin1String("dir"))
                continue;
            EXPECT_EQ(i18n.t(it.key()), it.value().toString()) << lang.toStdString() << " " << it.key().toStdString();
            EXPECT_EQ(qtTrId(it.key().toUtf8().constData()), it.value().toString())
                << lang.toStdString() << " " << it.key().toStdString() << ": the application's translator";
            ++compared;
        }
    }
    EXPECT_GT(compared, 6 * 190);
}

TEST(Linguist, AnUnknownLanguageShowsEnglishAndAnUnknownIdItself)
{
    const QJsonObject english = textsBefore().value("en").toObject();
    I18n i18n;
    for (const char *code : {"de", "", "EN", "../en"}) {
        i18n.applyLang(QString::fromUtf8(code));
        EXPECT_EQ(i18n.lang(), QString::fromUtf8(code)) << "kept as stored";
        EXPECT_FALSE(i18n.rtl()) << code;
        for (const char *id : {"greeting", "notifyOn", "athanOff", "searching", "cancel"})
            EXPECT_EQ(i18n.t(id), english.value(id).toString()) << code << " " << id;
    }
    i18n.applyLang("ar");
    EXPECT_EQ(i18n.t("no-such-key"), "no-such-key");
}

TEST(Linguist, SwitchingTellsTheInterfaceOnce)
{
    I18n i18n;
    int told = 0;
    QObject::connect(&i18n, &I18n::languageChanged, [&] { ++told; });
    i18n.applyLang("fr");
    EXPECT_EQ(told, 1);
    EXPECT_EQ(i18n.colon(), QString::fromUtf8("\u00A0: "));
    i18n.applyLang("tr");
    EXPECT_EQ(i18n.colon(), ": ");
    EXPECT_EQ(told, 2);
}

TEST(TranslationTable, EveryLanguageHasExactlyTheReferenceKeys)
{
    const QStringList keys = referenceKeys();
    ASSERT_GT(keys.size(), 190);
    const QSet<QString> reference(keys.begin(), keys.end());
    for (const QString &lang : CODES) {
        const auto r = record(lang);
        for (const QString &key : keys)
            EXPECT_TRUE(r.contains(key)) << "missing key \"" << key.toStdString() << "\" in " << lang.toStdString();
        for (auto it = r.constBegin(); it != r.constEnd(); ++it) {
            EXPECT_TRUE(reference.contains(it.key()) || it.key() == "languageName")
                << "extra key \"" << it.key().toStdString() << "\" in " << lang.toStdString();
            EXPECT_FALSE(it.value().trimmed().isEmpty())
                << "empty text for \"" << it.key().toStdString() << "\" in " << lang.toStdString();
        }
    }
}

TEST(TranslationTable, EnglishIsTheSourceText)
{
    const QMap<QString, TsMessage> en = tsMessages("en");
    for (auto it = en.constBegin(); it != en.constEnd(); ++it) {
        if (it.key() != "languageName") {
            EXPECT_EQ(it->forms, QStringList(it->source)) << it.key().toStdString();
        }
    }
    // Every file translates the same source.
    for (const QString &lang : TRANSLATED)
        for (auto it = en.constBegin(); it != en.constEnd(); ++it)
            EXPECT_EQ(tsMessages(lang).value(it.key()).source, it->source) << lang.toStdString() << " " << it.key().toStdString();
}

TEST(TranslationTable, FixedRows)
{
    EXPECT_EQ(record("tr").value("of"), "/");
    for (const char *lang : {"id", "tr"})
        EXPECT_EQ(record(lang).value("cycleCompleted"), record(lang).value("cyclesCompleted")) << lang;
}

// Each language may leave only these texts as in English (shared loanwords and names).
TEST(TranslationTable, OtherLanguagesAreTranslated)
{
    const QHash<QString, QStringList> sameAsEnglish = {
        {"ar", {}},
        {"ur", {}},
        {"fr",
         {"asrLbl", "statusNotify", "statusAdhan", "lblMadhab", "lblAdhanSettings", "colDate", "colFajr",
          "colAsr", "colMaghrib", "navTasbih", "navRamadan", "navGuides", "remMinutes", "hoursShort",
          "minutesShort", "imsak", "a11yMinute", "a11yMinutes", "ok"}},
        {"id", {"statusTitle", "navTasbih", "navRamadan", "imsak", "ok"}},
        {"tr", {}},
    };
    const auto en = record("en");
    for (const QString &lang : TRANSLATED) {
        const QStringList allowed = sameAsEnglish.value(lang);
        for (const QString &key : referenceKeys()) {
            const bool same = record(lang).value(key) == en.value(key);
            EXPECT_EQ(same, allowed.contains(key))
                << lang.toStdString() << " \"" << key.toStdString() << "\" is "
                << (same ? "still the English text" : "translated but listed as shared");
        }
        EXPECT_LT(allowed.size(), referenceKeys().size() / 6) << lang.toStdString();
    }
}

TEST(TranslationTable, RightToLeftRecordsUseTheirOwnLetters)
{
    // Arabic letters that Urdu writes differently (ي ك ه ى), and letters only Urdu has.
    const QString arabicOnly = QString::fromUtf8("\u064A\u0643\u0647\u0649");
    const QString urduOnly = QString::fromUtf8("\u06CC\u06A9\u06C1\u06D2\u0679\u0688\u0691\u06BA\u06BE");
    for (const QString &key : referenceKeys()) {
        const QString ar = record("ar").value(key);
        const QString ur = record("ur").value(key);
        // (A text without letters, such as the Urdu "of", a slash, has no script to be in.)
        const auto hasLetters = [](const QString &t) { return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); }); };
        EXPECT_TRUE(hasArabicScript(ar) || !hasLetters(ar)) << "ar " << key.toStdString();
        EXPECT_TRUE(hasArabicScript(ur) || !hasLetters(ur)) << "ur " << key.toStdString();
        for (QChar c : urduOnly)
            EXPECT_FALSE(ar.contains(c)) << "ar " << key.toStdString() << " has an Urdu letter";
        for (QChar c : arabicOnly)
            EXPECT_FALSE(ur.contains(c)) << "ur " << key.toStdString() << " has an Arabic-only letter";
        for (const char *lang : {"en", "fr", "id", "tr"})
            EXPECT_FALSE(hasArabicScript(record(lang).value(key))) << lang << " " << key.toStdString();
    }
}

TEST(TranslationTable, MarksNumbersAndNameSurviveTranslation)
{
    const auto en = record("en");
    for (const QString &lang : CODES) {
        const auto r = record(lang);
        const std::string where = lang.toStdString();
        const QString onward = isRtl(lang) ? QString::fromUtf8("←") : QString::fromUtf8("→");
        const QString backward = isRtl(lang) ? QString::fromUtf8("→") : QString::fromUtf8("←");
        for (const char *key : {"viewMonthly", "nameOfAllahHint"}) {
            EXPECT_TRUE(r.value(key).contains(onward)) << where << " " << key;
            EXPECT_FALSE(r.value(key).contains(backward)) << where << " " << key;
        }
        EXPECT_TRUE(r.value("nextVerse").contains(QString::fromUtf8("↻"))) << where;
        EXPECT_TRUE(r.value("ayyam").contains(QString::fromUtf8("13–15"))) << where;
        EXPECT_TRUE(r.value("hour24").contains("24")) << where;
        EXPECT_TRUE(r.value("notify5").contains("5")) << where;
        EXPECT_TRUE(r.value("adjustSub").startsWith(QString::fromUtf8("— "))) << where;
        for (const QString &key : referenceKeys()) {
            if (en.value(key).contains("Noorvale")) {
                EXPECT_TRUE(r.value(key).contains("Noorvale")) << where << " " << key.toStdString();
            }
        }
    }
}

TEST(TranslationTable, CapitalisedLabelsStayCapitalisedInLatinScripts)
{
    const auto en = record("en");
    QStringList capsKeys;
    for (const QString &key : referenceKeys()) {
        const QString text = en.value(key);
        // (The button "OK" is an abbreviation, not a label in capitals.)
        if (text == text.toUpper() && text != text.toLower() && key != "ok")
            capsKeys.append(key);
    }
    ASSERT_GE(capsKeys.size(), 10);
    for (const char *lang : {"fr", "id", "tr"})
        for (const QString &key : capsKeys) {
            const QString text = record(lang).value(key);
            EXPECT_EQ(text, text.toUpper()) << lang << " " << key.toStdString();
        }
    // Turkish capitals keep the dot of i.
    EXPECT_TRUE(record("tr").value("lblLanguage").contains(QString::fromUtf8("İ")));
}

TEST(TranslationTable, FrenchTypography)
{
    for (const QString &key : referenceKeys()) {
        const QString text = record("fr").value(key);
        EXPECT_FALSE(text.contains('\'')) << key.toStdString() << ": use the typographic apostrophe";
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (!QStringLiteral("?!:;").contains(text[i]))
                continue;
            const bool spaced = i > 0 && (text[i - 1] == QChar(0x00A0) || text[i - 1] == QChar(0x202F));
            EXPECT_TRUE(spaced) << key.toStdString() << ": no no-break space before \""
                                << QString(text[i]).toStdString() << '"';
        }
    }
}

TEST(TranslationTable, TextsFitWhereTheEnglishFits)
{
    const auto en = record("en");
    for (const QString &lang : TRANSLATED)
        for (const QString &key : referenceKeys()) {
            const qsizetype length = record(lang).value(key).size();
            const qsizetype limit = key.startsWith("nav") ? 16 : en.value(key).size() * 3 / 2 + 12;
            EXPECT_LE(length, limit) << lang.toStdString() << " " << key.toStdString();
        }
}

// Wordings a careful native reader corrected: what the texts mean where they are shown.
TEST(TranslationTable, ReadersCorrections)
{
    struct Case
    {
        const char *lang, *key, *text;
    };
    const Case cases[] = {
        {"ar", "verseTitle", "آية مختارة"},          {"ar", "current", "الموقع الحالي"},
        {"ar", "detectNetwork", "تحديد الموقع عبر الشبكة"}, {"ur", "exitApp", "بند کریں"},
        {"ur", "of", "/"},                           {"ur", "verseTitle", "منتخب آیت"},
        {"fr", "colHijri", "Date hégirienne"},       {"id", "todaysPrayers", "Jadwal salat hari ini"},
        {"id", "verseTitle", "Ayat pilihan"},        {"id", "current", "Lokasi saat ini"},
        {"tr", "playAdhan", "Namaz vaktinde ezan okunsun"}, {"tr", "current", "Mevcut konum"},
        {"tr", "verseTitle", "Anın ayeti"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(record(c.lang).value(c.key), QString::fromUtf8(c.text)) << c.lang << " " << c.key;
    // The adhan "is heard" (سنائی جاتی ہے), not "runs" (چلتی ہے).
    EXPECT_TRUE(record("ur").value("adhanSub").contains(QString::fromUtf8("سنائی جاتی ہے")));
    EXPECT_FALSE(record("ur").value("adhanSub").contains(QString::fromUtf8("چلتی ہے")));
}
