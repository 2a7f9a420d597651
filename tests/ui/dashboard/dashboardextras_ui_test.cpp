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
