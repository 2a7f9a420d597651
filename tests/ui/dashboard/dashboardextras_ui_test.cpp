// SPDX-License-Identifier: GPL-3.0-or-later
// The dashboard's optional lines as drawn, and the settings that turn them on, used as a user does.
#include "uifixture.h"

using namespace noorvale;
using namespace noorvale::test;

namespace {
QString cardText(const UiFixture &f, const char *card, const char *item)
{
    QObject *o = f.findIn(QStringLiteral("card_") + card, QString::fromLatin1(item));
    return o ? o->property("text").toString() : QStringLiteral("<none>");
}
bool cardShows(const UiFixture &f, const char *card, const char *item)
{
    auto *i = qobject_cast<QQuickItem *>(f.findIn(QStringLiteral("card_") + card, QString::fromLatin1(item)));
    return i && i->isVisible();
}
} // namespace

// Friday 14 March 2025, 1:44 PM in Houston: Jumu'ah began at 1:32 PM, its iqamah is at 1:47 PM.
TEST(DashboardExtrasUi, JumuahIqamahAndTheBeganLineOnTheDashboard)
{
    UiFixture f({{"eula", true}, {"jumuah", true}, {"iqamah", QJsonObject{{"dhuhr", 15}}}, {"sinceAdhan", true}},
                houston(2025, 3, 14, 13, 44));
    EXPECT_EQ(cardText(f, "dhuhr", "english"), "Jumu'ah");
    EXPECT_EQ(cardText(f, "dhuhr", "arabic"), "الجمعة");
    EXPECT_EQ(cardText(f, "dhuhr", "iqamah"), "Iqamah 1:47 PM");
    EXPECT_TRUE(cardShows(f, "dhuhr", "iqamah"));
    EXPECT_FALSE(cardShows(f, "asr", "iqamah"));
    EXPECT_FALSE(cardShows(f, "isha", "highLatNote")) << "Houston: the angles decide";
    EXPECT_EQ(cardText(f, "asr", "english"), "Asr");
    EXPECT_EQ(f.text("since"), "Jumu'ah began 12 min ago");
    EXPECT_FALSE(f.shown("sunnah"));
    f.host.advance(60'000);
    EXPECT_EQ(f.text("since"), "Jumu'ah began 13 min ago");

    f.app->i18n.applyLang("ar");
    f.settle();
    EXPECT_EQ(cardText(f, "dhuhr", "english"), "صلاة الجمعة");
    EXPECT_EQ(cardText(f, "dhuhr", "iqamah"), "الإقامة \u202a1:47 PM\u202c") << "the time one left-to-right run";
    EXPECT_EQ(f.text("since"), "دخل وقت صلاة الجمعة منذ 13 د");

    // Before Jumu'ah, the countdown names it.
    UiFixture morning({{"eula", true}, {"jumuah", true}}, houston(2025, 3, 14, 10, 0));
    EXPECT_EQ(morning.text("nextName"), "Jumu'ah");
    UiFixture saturday({{"eula", true}, {"jumuah", true}}, houston(2025, 3, 15, 10, 0));
    EXPECT_EQ(saturday.text("nextName"), "Dhuhr");
    EXPECT_EQ(cardText(saturday, "dhuhr", "english"), "Dhuhr");
}

// The settings panel's display options act at once on what the dashboard shows.
TEST(DashboardExtrasUi, TheDisplayOptionsActAtOnce)
{
    UiFixture f({{"eula", true},
                 {"method", "mwl"},
                 {"location", QJsonObject{{"name", "Sjælland"}, {"lat", 55.0}, {"lon", 12.6}, {"tz", "Europe/Copenhagen"}}}},
                at("Europe/Copenhagen", 2025, 6, 20, 12, 0));
    EXPECT_FALSE(cardShows(f, "isha", "highLatNote")) << "no note until a rule is chosen";
    f.app->settings.setHighLatRule(QStringLiteral("auto"));
    f.app->clock.compute();
    f.settle();
    EXPECT_EQ(cardText(f, "isha", "highLatNote"), "Isha by seventh of the night");
    EXPECT_TRUE(cardShows(f, "isha", "highLatNote"));
    EXPECT_FALSE(cardShows(f, "dhuhr", "highLatNote"));
    const QString hijriBefore = f.text("hijriDate");

    f.click("btnSettingsGear");
    EXPECT_EQ(f.prop("selHighLat", "displayText"), "Automatic");
    f.choose("selHighLat", "Middle of the night");
    EXPECT_EQ(f.stored().value("highLatRule"), "middle");
    EXPECT_EQ(cardText(f, "isha", "highLatNote"), "Isha by middle of the night");

    EXPECT_EQ(f.prop("selHijriAdjust", "displayText"), "None (Umm al-Qura)");
    f.choose("selHijriAdjust", "+1 day");
    EXPECT_EQ(f.stored().value("hijriAdjust"), 1);
    EXPECT_NE(f.text("hijriDate"), hijriBefore);

    EXPECT_FALSE(f.prop("sunnahTimes", "checked").toBool());
    f.click("sunnahTimes");
    EXPECT_EQ(f.stored().value("sunnahTimes"), true);
    EXPECT_FALSE(f.prop("sinceAdhan", "checked").toBool());
    f.click("sinceAdhan");
    EXPECT_EQ(f.stored().value("sinceAdhan"), true);
    f.click("settingsClose");
    f.settle();
    EXPECT_TRUE(f.shown("sunnah"));
    EXPECT_TRUE(f.shown("sunnah_middleNight"));
    EXPECT_TRUE(f.shown("sunnah_lastThird"));
    EXPECT_EQ(f.find("sunnah_imsak"), nullptr) << "not in Ramadan";

    // The options in Arabic, and the choice kept after a restart.
    f.app->i18n.applyLang("ar");
    f.click("btnSettingsGear");
    EXPECT_EQ(f.prop("selHighLat", "displayText"), "منتصف الليل");
    f.click("settingsClose");
    f.restart();
    EXPECT_EQ(cardText(f, "isha", "highLatNote"), "Isha by middle of the night");
    EXPECT_TRUE(f.shown("sunnah"));
}

// The section on the day's spans and fasting, used as a user does: the dashboard's quiet makruh
// line and the time left follow at once, in English and Arabic. Houston, 14 March 2025, 7:40 AM:
// sunrise was at 7:32, Fajr's time has ended.
TEST(DashboardExtrasUi, TheDaySectionActsAtOnceOnTheDashboard)
{
    UiFixture f({{"eula", true}}, houston(2025, 3, 14, 7, 40));
    EXPECT_FALSE(f.shown("makruhLine"));
    EXPECT_FALSE(f.shown("timeLeftLine"));
    f.click("btnSettingsGear");
    EXPECT_FALSE(f.prop("makruh", "checked").toBool());
    f.click("makruh");
    EXPECT_EQ(f.stored().value("makruh"), true);
    f.choose("selMakruhSunrise", "20 min");
    EXPECT_EQ(f.stored().value("makruhSunrise"), 20);
    f.click("timeLeft");
    f.choose("selIshaEnds", "At Fajr");
    EXPECT_EQ(f.stored().value("ishaEnds"), "fajr");
    f.choose("selEndsLead", "15 min");
    EXPECT_EQ(f.stored().value("endsLead"), 15);
    f.click("iftar");
    EXPECT_EQ(f.stored().value("iftar"), true);
    f.click("settingsClose");
    f.settle();
    EXPECT_TRUE(f.shown("makruhLine"));
    EXPECT_EQ(f.text("makruhLine"), "Makruh until 7:52 AM");
    EXPECT_FALSE(f.shown("timeLeftLine")) << "after sunrise no prayer's time runs";
    f.host.advanceTo(houston(2025, 3, 14, 13, 40));
    f.settle();
    EXPECT_EQ(f.text("makruhLine"), "Makruh from 7:14 PM");
    EXPECT_EQ(f.text("timeLeftLine"), "Dhuhr ends in 3 h 16 min");

    f.app->i18n.applyLang("ar");
    f.settle();
    EXPECT_EQ(f.text("makruhLine"), "وقت كراهة من \u202a7:14 PM\u202c");
    EXPECT_EQ(f.text("timeLeftLine"), "ينتهي وقت الظهر بعد 3 س 16 د");
    f.click("btnSettingsGear");
    EXPECT_EQ(f.prop("selIshaEnds", "displayText"), "عند الفجر");
}

// The digits chosen reach what QML writes itself: the tasbih's count and target, the
// Ramadan countdown's numbers, the Hijri strip's days; and back to 0–9.
TEST(DashboardExtrasUi, TheChosenDigitsReachTheCountsQmlWrites)
{
    UiFixture f({{"eula", true}});
    f.app->shell.openView("tasbihView");
    f.app->tasbih.tasbihTick();
    f.app->tasbih.tasbihTick();
    f.settle();
    EXPECT_EQ(f.text("tasbihCount"), "2");
    f.app->displayOptions.setDigits("bengali");
    f.settle();
    EXPECT_EQ(f.text("tasbihCount"), QString::fromUtf8("২"));
    f.app->shell.openView("ramadanView");
    f.settle();
    const QString days = f.text("rmdDays");
    ASSERT_FALSE(days.isEmpty());
    EXPECT_TRUE(std::all_of(days.begin(), days.end(), [](QChar c) { return c.unicode() >= 0x09E6 && c.unicode() <= 0x09EF; }))
        << days.toStdString();
    f.app->displayOptions.setDigits("latin");
    f.settle();
    EXPECT_EQ(f.text("tasbihCount"), "2");
}

namespace {

// Every text an item and what is inside it show, in order.
QString textsIn(const QQuickItem *item)
{
    if (!item)
        return {};
    QString all = item->property("text").toString();
    for (const QQuickItem *child : item->childItems())
        all += QLatin1Char(' ') + textsIn(child);
    return all;
}

qsizetype digitsOf(const QString &text, char16_t zero)
{
    return std::ranges::count_if(text, [zero](QChar c) { return c.unicode() >= zero && c.unicode() <= zero + 9; });
}

} // namespace

// And every number the views show in the other places, each as many digits as in 0–9: the day's
// lines and the cards' adjustment, the calendar's rows, the Ramadan view's lines, the reminder
// chips and the iqamah stepper, the adhan's volume and elapsed time, the tools' results, the
// text size and the tasbih's target, a guide's step numbers, the verse's reference.
TEST(DashboardExtrasUi, EveryNumberTheViewsShowTakesTheChosenDigits)
{
    UiFixture f({{"eula", true}, {"makruh", true}, {"timeLeft", true}, {"adjust", QJsonObject{{"asr", 2}}},
                 {"iqamah", QJsonObject{{"asr", 15}}}},
                houston(2025, 3, 14, 13, 44));
    const struct
    {
        const char *view, *item;
    } places[] = {
        {"", "makruhLine"},          {"", "timeLeftLine"},         {"card_asr", "adjust"},
        {"calendarView", "calRow_13"}, {"calendarView", "calMonthLabel"}, {"ramadanView", "rmdEyebrow"},
        {"ramadanView", "rmdDate"},  {"settings", "lead_asr_15"},  {"settings", "iqamah_asr"},
        {"settings", "adhanVolume"}, {"settings", "elapsed"},
        {"toolsView", "zResult"},    {"toolsView", "ageResult"},   {"toolsView", "hToday"},
        {"toolsView", "hResult"},    {"toolsView", "qResult"},     {"settings", "selTextSize"},
        {"tasbihView", "tasbihTargetSel"}, {"guidesView", "stepDisc"}, {"", "verseRef"},
    };
    // The tools show a result once asked.
    f.app->shell.openView("toolsView");
    f.settle();
    f.type("zInvest", "100000");
    f.click("zCalc");
    f.click("toolTab_age");
    f.type("ageBirthText", "1990-03-28");
    f.click("ageCalc");
    f.click("toolTab_hijri");
    f.type("hGregInText", "2025-03-01");
    f.click("toolTab_qibla");
    f.click("qCalc");
    f.app->shell.closeView("toolsView");
    const auto shownIn = [&](const char *view, const char *item) -> QString {
        // A view to open, or on the dashboard the item's card.
        const QString in = QString::fromLatin1(view);
        const bool card = in.startsWith(QLatin1String("card_"));
        if (!in.isEmpty() && !card)
            f.app->shell.openView(in);
        f.settle();
        const QString shown = textsIn(qobject_cast<QQuickItem *>(card ? f.findIn(in, QString::fromLatin1(item))
                                                                    : f.item(QString::fromLatin1(item))));
        if (!in.isEmpty() && !card)
            f.app->shell.closeView(in);
        return shown;
    };
    QStringList latin;
    for (const auto &p : places) {
        latin.append(shownIn(p.view, p.item));
        EXPECT_GT(digitsOf(latin.back(), u'0'), 0) << p.item << ": " << latin.back().toStdString();
    }
    for (const auto &[set, zero] : {std::pair{"bengali", u'\u09E6'}, {"persian", u'\u06F0'}}) {
        f.app->displayOptions.setDigits(set);
        for (std::size_t i = 0; i < std::size(places); ++i) {
            const QString text = shownIn(places[i].view, places[i].item);
            EXPECT_EQ(digitsOf(text, u'0'), 0) << set << " " << places[i].item << ": " << text.toStdString();
            EXPECT_EQ(digitsOf(text, zero), digitsOf(latin[qsizetype(i)], u'0'))
                << set << " " << places[i].item << ": " << text.toStdString();
        }
    }
    // The date picker's days, in a popup of their own.
    const auto pickedDay = [&] {
        f.app->shell.openView("toolsView");
        f.settle();
        f.click("toolTab_hijri");
        f.click("hGregInPick");
        const QString day = textsIn(f.item("hGregInDay_30")).trimmed();
        f.key(Qt::Key_Escape);
        f.app->shell.closeView("toolsView");
        return day;
    };
    EXPECT_EQ(pickedDay(), QString::fromUtf8("۳۰"));
    f.app->displayOptions.setDigits("latin");
    for (std::size_t i = 0; i < std::size(places); ++i)
        EXPECT_EQ(shownIn(places[i].view, places[i].item), latin[qsizetype(i)]) << places[i].item;
    EXPECT_EQ(pickedDay(), "30");
}

// The ring is spoken in words from the seconds left, whatever digits its text is drawn in.
TEST(DashboardExtrasUi, TheCountdownIsSpokenInWordsInEveryDigitSet)
{
    UiFixture f({{"eula", true}}, houston(2025, 3, 14, 16, 41, 8)); // Asr at 4:56 PM
    QObject *ring = f.find("ring");
    ASSERT_NE(ring, nullptr);
    QObject *accessible = nullptr;
    for (QObject *child : ring->children())
        if (child->inherits("QQuickAccessibleAttached"))
            accessible = child;
    ASSERT_NE(accessible, nullptr);
    const struct
    {
        const char *digits, *name;
    } cases[] = {
        {"latin", "Asr in 14 minutes 52 seconds"},
        {"persian", "Asr in ۱۴ minutes ۵۲ seconds"},
        {"bengali", "Asr in ১৪ minutes ৫২ seconds"},
    };
    for (const auto &c : cases) {
        f.app->displayOptions.setDigits(c.digits);
        f.settle();
        EXPECT_EQ(accessible->property("name").toString(), QString::fromUtf8(c.name)) << c.digits;
    }
}
