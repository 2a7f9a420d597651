// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/i18n/translations.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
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

namespace {

struct Entry
{
    const char *key;
    const char *text;
};

// The English interface texts the program must show, in table order.
const Entry ENGLISH[] = {
    {"dir", "ltr"},
    {"greeting", "Assalamu alaikum"},
    {"next", "NEXT"},
    {"navDashboard", "Dashboard"},
    {"navCalendar", "Calendar"},
    {"navSettings", "Settings"},
    {"supportTitle", "SUPPORT THE WORK"},
    {"supportBody", "Noorvale is completely free — every feature, every reciter, always. If you'd like to support "
                    "development, an optional one-time contribution is welcome."},
    {"supportBtn", "Support the Work"},
    {"supportNote", "Optional · one-time · never required"},
    {"todaysPrayers", "Today's prayers"},
    {"methodLbl", "Method"},
    {"asrLbl", "Asr"},
    {"verseTitle", "Verse of the moment"},
    {"copy", "Copy"},
    {"nextVerse", "Next verse ↻"},
    {"adhanSub", "Plays automatically at each prayer. Choose a reciter and preview."},
    {"qiblahTitle", "Qiblah"},
    {"qiblahSub", "From your location"},
    {"calTitle", "Islamic calendar"},
    {"fasting", "Fasting · Mon & Thu"},
    {"sunnah", "Sunnah"},
    {"ayyam", "Ayyam al-Beed (13–15)"},
    {"monthly", "Monthly"},
    {"viewMonthly", "View monthly calendar →"},
    {"statusTitle", "Status"},
    {"statusNotify", "Notifications"},
    {"statusAdhan", "Adhan"},
    {"statusVerses", "Verses"},
    {"trayNote", "Closing the window keeps Noorvale running in the system tray."},
    {"settingsTitle", "Settings"},
    {"lblTheme", "THEME"},
    {"themeDark", "Dark"},
    {"themeGreen", "Green"},
    {"themeLight", "Light"},
    {"lblLanguage", "LANGUAGE"},
    {"lblLocation", "LOCATION"},
    {"current", "Current"},
    {"detectNetwork", "detect from network"},
    {"lblMethod", "CALCULATION METHOD"},
    {"methodFreeNote", "All methods are free — pick what your local mosque follows."},
    {"lblMadhab", "ASR (MADHAB)"},
    {"lblTimeFormat", "TIME FORMAT"},
    {"hour24", "24-hour clock"},
    {"lblAdjust", "MINUTE ADJUSTMENTS"},
    {"adjustSub", "— sync with your masjid"},
    {"lblAdhanSettings", "ADHAN"},
    {"playAdhan", "Play Adhan at prayer time"},
    {"duaAfter2", "Dua after Adhan"},
    {"notify5", "Desktop notification 5 min before"},
    {"save", "Save"},
    {"calModalTitle", "Monthly prayer calendar"},
    {"thisMonth", "This month"},
    {"printCalendar", "Print calendar"},
    {"colDate", "Date"},
    {"colDay", "Day"},
    {"colHijri", "Hijri"},
    {"colFajr", "Fajr"},
    {"colSunrise", "Sunrise"},
    {"colDhuhr", "Dhuhr"},
    {"colAsr", "Asr"},
    {"colMaghrib", "Maghrib"},
    {"colIsha", "Isha"},
    {"exitApp", "Exit"},
    {"exitAppConfirm", "Quit Noorvale? Prayer reminders will stop until you reopen it."},
    {"youtubeChannel", "YouTube channel"},
    {"minimizeApp", "Minimize"},
    {"navTasbih", "Tasbih"},
    {"tasbihTitle", "Tasbih counter"},
    {"tasbihHint", "Click the circle, or press Space"},
    {"resetCount", "Reset"},
    {"tapSound", "Tap sound"},
    {"of", "of"},
    {"cycleCompleted", "cycle completed"},
    {"cyclesCompleted", "cycles completed"},
    {"cycleDone", "Cycle complete — count reset"},
    {"navDua", "Daily Dua"},
    {"duaTitle", "Daily Dua"},
    {"nameOfAllahTitle", "Name of Allah"},
    {"nameOfAllahHint", "Click for another name →"},
    {"navRamadan", "Ramadan"},
    {"navTools", "Tools"},
    {"navGuides", "Guides"},
    {"ramadanTitle", "Ramadan Countdown"},
    {"toolsTitle", "Islamic Tools"},
    {"guidesTitle", "Islamic Guides"},
    {"navPrayers", "Prayers"},
    {"prayersTitle", "Daily Prayers"},
    // calendar, Ramadan, tools
    {"savePdf", "Save as PDF…"},
    {"addIcs", "Add to calendar (.ics)…"},
    // city search, coordinates, start at login
    {"coordUse", "Use %1"},
    {"coordZoneOf", "time zone of %1"},
    {"coordIncomplete", "Type the longitude too, after a comma: 21.4225, 39.8262"},
    {"coordTooMany", "Type two numbers, latitude then longitude: 21.4225, 39.8262"},
    {"coordNotNumber", "“%1” is not a number"},
    {"coordLatRange", "Latitude %1 is out of range (-90 to 90)"},
    {"coordLonRange", "Longitude %1 is out of range (-180 to 180)"},
    {"coordHemispheres", "Give one latitude (N or S) and one longitude (E or W)"},
    {"coordSignAndHemisphere", "Use either a minus sign or S/W, not both"},
    {"coordMinutes", "Minutes and seconds run from 0 to 59, after whole degrees"},
    {"searchOnline", "Search cities online"},
    {"startAtLogin", "Start Noorvale when I log in"},
    {"timeZone", "Time zone"},
    // mute and tray
    {"muteHour", "Mute the adhan for 1 hour"},
    {"muteFajr", "Mute the adhan until Fajr"},
    {"muteTomorrowFajr", "Mute the adhan until tomorrow's Fajr"},
    {"resumeAdhan", "Resume"},
    {"mutedUntil", "Adhan muted until %1"},
    {"stopAdhan", "Stop adhan"},
    {"trayInMin", "in %1 min"},
    {"trayInHours", "in %1 h"},
    {"trayInHoursMin", "in %1 h %2 min"},
    {"muteCardLbl", "Mute the adhan"},
    {"muteCardHour", "For 1 hour"},
    {"muteCardFajr", "Until Fajr"},
    {"muteCardTomorrowFajr", "Until tomorrow's Fajr"},
    // reminders
    {"remTitle", "REMINDERS"},
    {"remSub", "Notices before each prayer, and what happens at its time. Changes apply at once."},
    {"remLeads", "Notify before (min)"},
    {"remAlert", "At prayer time"},
    {"remIqamah", "Iqamah after adhan (min)"},
    {"remAdhan", "Full adhan"},
    {"remChime", "Short chime"},
    {"remNotify", "Notification only"},
    {"remNone", "Nothing"},
    {"remOff", "Off"},
    {"remMinutes", "%1 min"},
    {"remIqamahLead", "Notice before the iqamah"},
    {"remJumuah", "Friday's Dhuhr is Jumu'ah"},
    {"remJumuahLead", "Jumu'ah notice"},
    {"remFajrVoice", "Fajr voice"},
    {"remSameVoice", "Same as the other prayers"},
    {"remFadeIn", "Fade the adhan in over 10 seconds"},
    {"remAthanOff", "“%1” is off: adhan and chime give a notification only."},
    {"remNotifyOff", "“%1” is off: no notice before a prayer or its iqamah."},
    // dashboard extras
    {"jumuah", "Jumu'ah"},
    {"iqamahAt", "Iqamah %1"},
    {"byMiddle", "%1 by middle of the night"},
    {"bySeventh", "%1 by seventh of the night"},
    {"byTwilight", "%1 by twilight angle"},
    {"byRuleTip", "Here the sky does not get dark enough for the method's angle, so this time follows the high-latitude rule."},
    {"beganAgo", "%1 began %2 ago"},
    {"beganNow", "%1 began just now"},
    {"hoursShort", "%1 h"},
    {"minutesShort", "%1 min"},
    {"middleNight", "Middle of the night"},
    {"lastThird", "Last third of the night"},
    {"imsak", "Imsak"},
    {"secDisplay", "DISPLAY"},
    {"hijriAdjustLbl", "Hijri date adjustment"},
    {"hijriAdjustHint", "Where the new moon is sighted locally, move the Hijri date by a day or two."},
    {"hijriAdjustNone", "None (Umm al-Qura)"},
    {"oneDay", "%1 day"},
    {"manyDays", "%1 days"},
    {"highLatLbl", "High-latitude rule"},
    {"highLatHint", "Sets Fajr and Isha where the sky stays light (above about 48° in summer)."},
    {"hlAuto", "Automatic"},
    {"hlMiddle", "Middle of the night"},
    {"hlSeventh", "Seventh of the night"},
    {"hlTwilight", "Twilight angle"},
    {"sunnahLbl", "Show the night's Sunnah times"},
    {"sinceLbl", "Show how long ago the prayer began"},
    {"sunnahHint", "The middle and the last third of the night, and Imsak (10 minutes before Fajr) in Ramadan."},
    // accessible names and text size
    {"a11yNav", "Navigation"},
    {"a11yMute", "Mute %1"},
    {"a11yVoiceFor", "Voice for %1"},
    {"a11yPrevMonth", "Previous month"},
    {"a11yNextMonth", "Next month"},
    {"a11yCountdown", "%1 in %2"},
    {"a11yHour", "%1 hour"},
    {"a11yHours", "%1 hours"},
    {"a11yMinute", "%1 minute"},
    {"a11yMinutes", "%1 minutes"},
    {"a11ySecond", "%1 second"},
    {"a11ySeconds", "%1 seconds"},
    {"a11yIsNext", "%1, %2, next"},
    {"a11yVolume", "Adhan volume"},
    {"a11yCity", "Search for a city"},
    {"a11yAdjLater", "%1: one minute later"},
    {"a11yAdjEarlier", "%1: one minute earlier"},
    {"a11yAdjust", "%1 adjustment (minutes)"},
    {"a11yLeadFor", "Notify %1 min before %2"},
    {"a11yPlay", "Play"},
    {"a11yStop", "Stop"},
    {"a11yChooseDate", "Choose a date"},
    {"a11yClose", "Close"},
    {"a11yNameOfAllah", "Click for another name of Allah"},
    {"textSizeLbl", "Text size"},
};

const QStringList CODES = {"en", "ar", "ur", "fr", "id", "tr"};
const QStringList TRANSLATED = {"ar", "ur", "fr", "id", "tr"};

QStringList referenceKeys()
{
    QStringList keys;
    for (const Entry &e : ENGLISH)
        keys.append(QString::fromUtf8(e.key));
    return keys;
}

const TranslationRecord &record(const QString &lang)
{
    static const TranslationRecord none;
    const auto it = I18N().constFind(lang);
    return it == I18N().constEnd() ? none : *it;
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
    const struct
    {
        const char *code, *name;
    } expected[] = {{"en", "English"},  {"ar", "العربية"},          {"ur", "اردو"},
                    {"fr", "Français"}, {"id", "Bahasa Indonesia"}, {"tr", "Türkçe"}};
    ASSERT_EQ(languages().size(), std::size(expected));
    for (qsizetype i = 0; i < languages().size(); ++i) {
        EXPECT_EQ(languages()[i].code, QString::fromUtf8(expected[i].code)) << "position " << i;
        EXPECT_EQ(languages()[i].nativeName, QString::fromUtf8(expected[i].name)) << "position " << i;
    }
}

TEST(TranslationTable, HoldsExactlyTheSixLanguages)
{
    const QStringList tableCodes = I18N().keys();
    EXPECT_EQ(QSet<QString>(tableCodes.begin(), tableCodes.end()), QSet<QString>(CODES.begin(), CODES.end()));
    EXPECT_FALSE(I18N().contains("de"));
}

TEST(TranslationTable, EveryLanguageHasExactlyTheReferenceKeys)
{
    const QStringList keys = referenceKeys();
    ASSERT_EQ(keys.size(), 188);
    const QSet<QString> reference(keys.begin(), keys.end());
    ASSERT_EQ(reference.size(), 188) << "the reference table repeats a key";
    for (const QString &lang : CODES) {
        const TranslationRecord &r = record(lang);
        for (const QString &key : keys)
            EXPECT_TRUE(r.contains(key)) << "missing key \"" << key.toStdString() << "\" in " << lang.toStdString();
        for (auto it = r.constBegin(); it != r.constEnd(); ++it)
            EXPECT_TRUE(reference.contains(it.key()))
                << "extra key \"" << it.key().toStdString() << "\" in " << lang.toStdString();
        for (auto it = r.constBegin(); it != r.constEnd(); ++it)
            EXPECT_FALSE(it.value().trimmed().isEmpty())
                << "empty text for \"" << it.key().toStdString() << "\" in " << lang.toStdString();
    }
}

TEST(TranslationTable, EnglishIsTheReferenceText)
{
    const TranslationRecord &en = record("en");
    EXPECT_EQ(en.size(), qsizetype(std::size(ENGLISH)));
    for (const Entry &e : ENGLISH)
        EXPECT_EQ(en.value(QString::fromUtf8(e.key)), QString::fromUtf8(e.text)) << "key " << e.key;
}

TEST(TranslationTable, FixedRows)
{
    for (const QString &lang : CODES)
        EXPECT_EQ(record(lang).value("dir"), isRtl(lang) ? "rtl" : "ltr") << lang.toStdString();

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
         {"dir", "asrLbl", "statusNotify", "statusAdhan", "lblMadhab", "lblAdhanSettings", "colDate", "colFajr",
          "colAsr", "colMaghrib", "navTasbih", "navRamadan", "navGuides", "remMinutes", "hoursShort",
          "minutesShort", "imsak", "a11yMinute", "a11yMinutes"}},
        {"id", {"dir", "statusTitle", "navTasbih", "navRamadan", "imsak"}},
        {"tr", {"dir"}},
    };
    const TranslationRecord &en = record("en");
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
        if (key == "dir")
            continue;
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
    const TranslationRecord &en = record("en");
    for (const QString &lang : CODES) {
        const TranslationRecord &r = record(lang);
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
    const TranslationRecord &en = record("en");
    QStringList capsKeys;
    for (const QString &key : referenceKeys()) {
        const QString text = en.value(key);
        if (text == text.toUpper() && text != text.toLower())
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
    const TranslationRecord &en = record("en");
    for (const QString &lang : TRANSLATED)
        for (const QString &key : referenceKeys()) {
            const qsizetype length = record(lang).value(key).size();
            const qsizetype limit = key.startsWith("nav") ? 16 : en.value(key).size() * 3 / 2 + 12;
            EXPECT_LE(length, limit) << lang.toStdString() << " " << key.toStdString();
        }
}

TEST(StatusWords, PerLanguageAndEnglishForUnknownCodes)
{
    const struct
    {
        const char *lang, *notifyOn, *notifyOff, *athanOn, *athanOff;
    } rows[] = {
        {"en", "On", "Off", "Auto at prayer", "Manual only"},
        {"ar", "مفعّل", "معطّل", "تلقائي عند الصلاة", "يدوي فقط"},
        {"ur", "فعال", "غیر فعال", "نماز پر خودکار", "صرف دستی"},
        {"fr", "Activé", "Désactivé", "Auto à la prière", "Manuel seulement"},
        {"id", "Aktif", "Nonaktif", "Otomatis saat salat", "Manual saja"},
        {"tr", "Açık", "Kapalı", "Vakitte otomatik", "Sadece manuel"},
        {"de", "On", "Off", "Auto at prayer", "Manual only"},
        {"", "On", "Off", "Auto at prayer", "Manual only"},
        {"EN", "On", "Off", "Auto at prayer", "Manual only"},
    };
    for (const auto &row : rows) {
        const QString lang = QString::fromUtf8(row.lang);
        EXPECT_EQ(notifyStatusText(lang, true), QString::fromUtf8(row.notifyOn)) << row.lang;
        EXPECT_EQ(notifyStatusText(lang, false), QString::fromUtf8(row.notifyOff)) << row.lang;
        EXPECT_EQ(athanStatusText(lang, true), QString::fromUtf8(row.athanOn)) << row.lang;
        EXPECT_EQ(athanStatusText(lang, false), QString::fromUtf8(row.athanOff)) << row.lang;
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

// The QML reads texts as I18n.strings.<key>; a misspelt key would show an empty label, and no
// tool checks a key for it (the texts reach QML as a plain variant). Every key it names must be
// in the reference table.
TEST(TranslationTable, EveryKeyTheQmlReadsExists)
{
    const TranslationRecord english = I18N().value(QStringLiteral("en"));
    const QDir dir(QStringLiteral(NOORVALE_QML_DIR));
    const QStringList files = dir.entryList({QStringLiteral("*.qml")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << NOORVALE_QML_DIR;
    static const QRegularExpression use(QStringLiteral(R"(\bI18n\.strings\.([A-Za-z_][A-Za-z0-9_]*))"));
    QStringList missing;
    int uses = 0;
    for (const QString &name : files) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        for (auto it = use.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            ++uses;
            const int line = int(text.left(m.capturedStart()).count(QLatin1Char('\n'))) + 1;
            if (!english.contains(m.captured(1)))
                missing.append(QStringLiteral("%1:%2: %3").arg(name).arg(line).arg(m.captured(1)));
        }
    }
    EXPECT_GT(uses, 50); // the pattern still finds the texts
    EXPECT_EQ(missing, QStringList());
}
