// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/i18n/i18n.h"
#include "support/translationfiles.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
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

const QStringList CODES = {"en", "ar", "ur", "fr", "id", "tr", "fa", "ms", "bn"};
const QStringList TRANSLATED = {"ar", "ur", "fr", "id", "tr", "fa", "ms", "bn"};
// The languages of the C++ table the files were first written from.
const QStringList FIRST_SIX = {"en", "ar", "ur", "fr", "id", "tr"};

// The ids of the English file, the reference: every text the program names.
QStringList referenceKeys()
{
    QStringList keys = tsMessages("en").keys();
    keys.removeAll("languageName");
    return keys;
}

// A language's texts as its translator wrote them (for a numerus text, its first form).
const QHash<QString, QString> &record(const QString &lang)
{
    static QHash<QString, QHash<QString, QString>> read;
    if (!read.contains(lang)) {
        QHash<QString, QString> &out = read[lang];
        const QMap<QString, TsMessage> messages = tsMessages(lang);
        for (auto it = messages.constBegin(); it != messages.constEnd(); ++it)
            out.insert(it.key(), it->text());
    }
    return read[lang];
}

bool isRtl(const QString &lang)
{
    return lang == QLatin1String("ar") || lang == QLatin1String("ur") || lang == QLatin1String("fa");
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
    } expected[] = {{"en", "English"}, {"id", "Bahasa Indonesia"}, {"ms", "Bahasa Melayu"},
                    {"fr", "Français"}, {"tr", "Türkçe"}, {"ur", "اردو"}, {"ar", "العربية"},
                    {"fa", "فارسی"}, {"bn", "বাংলা"}};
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

// The texts with a count: each took the place of a pair (or of a text the code put a number
// before), whose English it must still give.
struct Counted
{
    const char *id, *one, *many; // the old keys for 1 and for more
    bool numberBefore = false;   // the code wrote the number and a space before the old text
};
const Counted COUNTED[] = {
    {"remMinutes", "remMinutes", "remMinutes"},       {"minutesShort", "minutesShort", "minutesShort"},
    {"hoursShort", "hoursShort", "hoursShort"},       {"manyDays", "oneDay", "manyDays"},
    {"cyclesCompleted", "cycleCompleted", "cyclesCompleted", true},
    {"trayInMin", "trayInMin", "trayInMin"},          {"trayInHours", "trayInHours", "trayInHours"},
    {"trayInHoursMin", "trayInHoursMin", "trayInHoursMin"},
    {"a11yHours", "a11yHour", "a11yHours"},           {"a11yMinutes", "a11yMinute", "a11yMinutes"},
    {"a11ySeconds", "a11ySecond", "a11ySeconds"},     {"a11yLeadFor", "a11yLeadFor", "a11yLeadFor"},
};

bool replacedByACount(const QString &oldKey)
{
    return std::any_of(std::begin(COUNTED), std::end(COUNTED), [&](const Counted &c) {
        return oldKey == QLatin1String(c.one) || oldKey == QLatin1String(c.many);
    });
}

// The texts moved from a C++ table to the Linguist files; every one is shown as it was, in every
// language, through the program's own translator (the English fallback, the right-to-left mark).
// Those with a count now agree with it in every language (see Plurals); in English they read
// as before.
TEST(Linguist, EveryTextIsShownAsBeforeTheMove)
{
    const QJsonObject before = textsBefore();
    const QStringList languages = before.keys();
    ASSERT_EQ(QSet<QString>(languages.begin(), languages.end()), QSet<QString>(FIRST_SIX.begin(), FIRST_SIX.end()));
    I18n i18n;
    int compared = 0;
    for (const QString &lang : FIRST_SIX) {
        i18n.applyLang(lang);
        const QJsonObject texts = before.value(lang).toObject();
        ASSERT_GT(texts.size(), 190) << lang.toStdString();
        EXPECT_EQ(i18n.rtl(), texts.value("dir").toString() == "rtl") << lang.toStdString();
        for (auto it = texts.constBegin(); it != texts.constEnd(); ++it) {
            if (it.key() == QLatin1String("dir") || replacedByACount(it.key()))
                continue;
            EXPECT_EQ(i18n.t(it.key()), it.value().toString()) << lang.toStdString() << " " << it.key().toStdString();
            EXPECT_EQ(qtTrId(it.key().toUtf8().constData()), it.value().toString())
                << lang.toStdString() << " " << it.key().toStdString() << ": the application's translator";
            ++compared;
        }
    }
    EXPECT_GT(compared, 6 * 170);

    i18n.applyLang("en");
    const QJsonObject english = before.value("en").toObject();
    for (const Counted &c : COUNTED) {
        for (const int n : {1, 2, 5, 11}) {
            QString old = english.value(QLatin1String(n == 1 ? c.one : c.many)).toString().arg(n);
            if (c.numberBefore)
                old.prepend(QString::number(n) + QLatin1Char(' '));
            EXPECT_EQ(i18n.t(c.id, n), old) << c.id << " " << n;
        }
    }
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

// The translator is the application's: Qt's own texts ("Host %1 not found") and any other
// context it does not hold must come back untouched in every language and digit set, not empty.
TEST(Linguist, TextsItDoesNotHoldAreLeftToQt)
{
    I18n i18n;
    for (const char *lang : {"en", "fa", "ar"})
        for (const char *digits : {"latin", "persian", "bengali", "arabic"}) {
            i18n.applyLang(QString::fromUtf8(lang));
            i18n.setDigits(QString::fromUtf8(digits));
            const QString text = QCoreApplication::translate("QHttpNetworkConnection", "Host %1 not found");
            EXPECT_EQ(text, "Host %1 not found") << lang << " " << digits;
            EXPECT_EQ(text.arg("api.alquran.cloud"), "Host api.alquran.cloud not found") << lang << " " << digits;
        }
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
    ASSERT_GT(keys.size(), 180);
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
            // (A text with a count has a form for 1 and one, the source, for the rest.)
            EXPECT_EQ(it->forms.last(), it->source) << it.key().toStdString();
            EXPECT_EQ(it->forms.size(), it->numerus ? 2 : 1) << it.key().toStdString();
        }
    }
    // Every file translates the same source.
    for (const QString &lang : TRANSLATED) {
        const QMap<QString, TsMessage> other = tsMessages(lang);
        for (auto it = en.constBegin(); it != en.constEnd(); ++it)
            EXPECT_EQ(other.value(it.key()).source, it->source) << lang.toStdString() << " " << it.key().toStdString();
    }
}

TEST(TranslationTable, FixedRows)
{
    EXPECT_EQ(record("tr").value("of"), "/");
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
          "minutesShort", "imsak", "a11yMinutes", "ok", "toolZakat", "toolQibla", "rmdUnitMins", "rmdUnitSecs"}},
        {"id", {"statusTitle", "navTasbih", "navRamadan", "imsak", "ok", "toolZakat"}},
        {"tr", {}},
        {"fa", {}},
        {"ms", {"colMaghrib", "imsak", "iqamahAt", "minutesShort", "navRamadan", "navTasbih", "statusTitle", "ok", "toolZakat"}},
        {"bn", {}},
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
        // Persian writes ی and ک, never the Arabic ي ك ى.
        const QString fa = record("fa").value(key);
        EXPECT_TRUE(hasArabicScript(fa) || !hasLetters(fa)) << "fa " << key.toStdString();
        for (const QChar c : QString::fromUtf8("\u064A\u0643\u0649"))
            EXPECT_FALSE(fa.contains(c)) << "fa " << key.toStdString() << " has an Arabic-only letter";
        for (const char *lang : {"en", "fr", "id", "tr", "ms", "bn"})
            EXPECT_FALSE(hasArabicScript(record(lang).value(key))) << lang << " " << key.toStdString();
        // Bengali in its own script.
        const QString bn = record("bn").value(key);
        EXPECT_TRUE(!hasLetters(bn) || std::any_of(bn.begin(), bn.end(), [](QChar c) { return c.unicode() >= 0x0980 && c.unicode() <= 0x09FF; }))
            << "bn " << key.toStdString();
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
    for (const char *lang : {"fr", "id", "tr", "ms"})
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

// Which form a count takes, from CLDR's cardinal plural rules for integers (unicode.org, "Language
// Plural Rules"), for n = 0, 1, 2, 3, 5, 10, 11, 100:
//   en, tr: one n = 1; ur: one i = 1 (v = 0); fr: one i = 0,1; id, ms: other only;
//   fa, bn: one i = 0 or n = 1; ar: zero n = 0, one n = 1, two n = 2, few n % 100 = 3..10,
//   many n % 100 = 11..99, other the rest (100).
const int COUNTS[] = {0, 1, 2, 3, 5, 10, 11, 100};
const QMap<QString, QStringList> CATEGORY = {
    {"en", {"other", "one", "other", "other", "other", "other", "other", "other"}},
    {"ar", {"zero", "one", "two", "few", "few", "few", "many", "other"}},
    {"ur", {"other", "one", "other", "other", "other", "other", "other", "other"}},
    {"fr", {"one", "one", "other", "other", "other", "other", "other", "other"}},
    {"id", {"other", "other", "other", "other", "other", "other", "other", "other"}},
    {"tr", {"other", "one", "other", "other", "other", "other", "other", "other"}},
    {"fa", {"one", "one", "other", "other", "other", "other", "other", "other"}},
    {"ms", {"other", "other", "other", "other", "other", "other", "other", "other"}},
    {"bn", {"one", "one", "other", "other", "other", "other", "other", "other"}},
};
// The categories each file's forms stand for, in the order Linguist writes them. A language
// whose nouns do not change after a number has one form for all (Turkish, Indonesian).
const QMap<QString, QList<QStringList>> FORMS = {
    {"en", {{"one"}, {"other"}}},
    {"ar", {{"zero"}, {"one"}, {"two"}, {"few"}, {"many"}, {"other"}}},
    {"ur", {{"one"}, {"other"}}},
    {"fr", {{"one"}, {"other"}}},
    {"id", {{"other"}}},
    {"tr", {{"one", "other"}}},
    // Persian's nouns do not change either; Bengali's two forms are Qt's (1 | the rest), which
    // the texts make agree with CLDR's (0 and 1 | the rest) by being the same.
    {"fa", {{"one", "other"}}},
    {"ms", {{"other"}}},
    {"bn", {{"one"}, {"other"}}},
};

TEST(Plurals, EveryCountTakesTheFormOfItsCategoryInEveryLanguage)
{
    I18n i18n;
    int numerus = 0;
    for (const QString &lang : tsLanguages()) {
        ASSERT_TRUE(CATEGORY.contains(lang) && FORMS.contains(lang)) << lang.toStdString() << ": its plural rules";
        i18n.applyLang(lang);
        const QMap<QString, TsMessage> messages = tsMessages(lang);
        for (auto m = messages.constBegin(); m != messages.constEnd(); ++m) {
            if (!m->numerus)
                continue;
            ++numerus;
            const QList<QStringList> forms = FORMS.value(lang);
            ASSERT_EQ(m->forms.size(), forms.size()) << lang.toStdString() << " " << m.key().toStdString();
            for (std::size_t i = 0; i < std::size(COUNTS); ++i) {
                const int n = COUNTS[i];
                const QString category = CATEGORY.value(lang)[qsizetype(i)];
                const auto form = std::find_if(forms.begin(), forms.end(), [&](const QStringList &f) { return f.contains(category); });
                ASSERT_NE(form, forms.end()) << lang.toStdString() << ": no form for " << category.toStdString();
                QString expected = m->forms[form - forms.begin()];
                expected.replace("%n", QString::number(n));
                if (i18n.rtl() && !QString(m->forms[form - forms.begin()]).remove("%n").isRightToLeft())
                    expected.prepend(QChar(0x200F));
                EXPECT_EQ(i18n.t(m.key(), n), expected)
                    << lang.toStdString() << " " << m.key().toStdString() << " n=" << n << " (" << category.toStdString() << ")";
            }
        }
    }
    EXPECT_GE(numerus, 16 * 9) << "every count is a numerus text in every language";
}

// What the single text of before got wrong in Arabic: the dual, 3–10 with the plural, 11–99
// with the singular.
TEST(Plurals, ArabicCountsAgreeWithTheirNumber)
{
    I18n i18n;
    i18n.applyLang("ar");
    const struct
    {
        const char *id;
        int n;
        const char *text;
    } cases[] = {
        {"remMinutes", 5, "5 دقائق"},        {"remMinutes", 10, "10 دقائق"},    {"remMinutes", 15, "15 دقيقة"},
        {"remMinutes", 2, "دقيقتان"},         {"remMinutes", 1, "دقيقة واحدة"},   {"remMinutes", 100, "100 دقيقة"},
        {"manyDays", 2, "يومان"},             {"manyDays", 11, "11 يومًا"},       {"manyDays", 3, "3 أيام"},
        {"cyclesCompleted", 0, "0 دورة مكتملة"}, {"cyclesCompleted", 2, "دورتان مكتملتان"},
        {"cyclesCompleted", 7, "7 دورات مكتملة"}, {"a11yHours", 2, "ساعتان"}, {"a11ySeconds", 30, "30 ثانية"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(i18n.t(c.id, c.n), QString::fromUtf8(c.text)) << c.id << " " << c.n;
}
