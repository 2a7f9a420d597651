// SPDX-License-Identifier: GPL-3.0-or-later
#include "uifixture.h"

#include <QJsonArray>

using namespace noorvale;
using namespace noorvale::test;

// Drives the reminder rows of the settings panel by mouse and by keyboard and compares what the
// controls show with what the record holds. Choices made here are stored at once, without Save, so
// the tests read the record while the panel is still open. The later tests look at the rows'
// hints, their mirrored layout, and the selects after a change of language.
TEST(RemindersSection, TheMouseAndTheKeyboardChooseAndTheFocusStaysPut)
{
    UiFixture f;
    f.click("btnSettingsGear");
    f.click("lead_asr_15");
    f.click("lead_asr_30");
    // The 5 was chosen before the clicks; they add 15 and 30 and leave 10 alone.
    EXPECT_EQ(f.stored().value("leadTimes").toObject().value("asr").toArray(), (QJsonArray{5, 15, 30}));
    EXPECT_TRUE(f.prop("lead_asr_15", "chosen").toBool());
    EXPECT_FALSE(f.prop("lead_asr_10", "chosen").toBool());

    // Space on a chip toggles it; the same chip keeps the focus for the next key.
    QQuickItem *chip = f.item("lead_isha_60");
    // The Tab reason makes Qt treat this as keyboard focus, as if the user had tabbed here.
    chip->forceActiveFocus(Qt::TabFocusReason);
    f.key(Qt::Key_Space);
    EXPECT_EQ(f.focused(), chip);
    EXPECT_TRUE(f.prop("lead_isha_60", "chosen").toBool());
    f.key(Qt::Key_Space);
    EXPECT_FALSE(f.prop("lead_isha_60", "chosen").toBool());
    f.key(Qt::Key_Tab);
    EXPECT_EQ(f.focused()->objectName(), "alert_isha") << "the row's select follows its seven chips";

    // The iqamah steps with the arrows, from off.
    QQuickItem *iqamah = f.item("iqamah_maghrib");
    iqamah->forceActiveFocus(Qt::TabFocusReason);
    EXPECT_EQ(iqamah->property("displayText").toString(), "Off");
    f.key(Qt::Key_Up);
    f.key(Qt::Key_Up);
    f.key(Qt::Key_PageUp);
    EXPECT_EQ(f.focused(), iqamah);
    EXPECT_EQ(f.stored().value("iqamah").toObject().value("maghrib"), 6);
    EXPECT_EQ(iqamah->property("displayText").toString(), "6");
    // Eight steps down from 6 must end at Off and stay there, and Off is a missing key in the
    // record, not a number.
    for (int i = 0; i < 8; ++i)
        f.key(Qt::Key_Down);
    EXPECT_FALSE(f.stored().value("iqamah").toObject().contains("maghrib"));
    EXPECT_EQ(iqamah->property("displayText").toString(), "Off");

    // Nothing on the select silences the prayer: the card's bell shows it once the panel closes.
    f.choose("alert_asr", "Nothing");
    EXPECT_EQ(f.stored().value("prayerEnabled").toObject().value("asr"), false);
    // Choosing a sound must also switch the prayer back on after Nothing stored false; the card's
    // check at the end depends on it.
    f.choose("alert_asr", "Short chime");
    EXPECT_EQ(f.stored().value("alert").toObject().value("asr"), "chime");
    f.choose("jumuahLead", "20 min");
    f.click("jumuah");
    f.choose("fajrVoice", "Adhan — Voice 3");
    f.click("fadeIn");
    f.choose("iqamahLead", "10 min");
    // Taken before the panel closes, so every value in it got there without Save.
    const QJsonObject o = f.stored();
    EXPECT_EQ(o.value("jumuah"), true);
    EXPECT_EQ(o.value("jumuahLead"), 20);
    // The record holds the voice's id, not the name on the select: Voice 3 is yusuf.
    EXPECT_EQ(o.value("fajrReciter"), "yusuf");
    EXPECT_EQ(o.value("fadeIn"), true);
    EXPECT_EQ(o.value("iqamahLead"), 10);
    f.click("settingsClose");
    EXPECT_TRUE(f.card("asr").value("enabled").toBool()) << "what acted at once stays after ✕";
}

TEST(RemindersSection, TheAdhanSectionsSwitchesExplainThemselvesHere)
{
    UiFixture f;
    f.click("btnSettingsGear");
    EXPECT_FALSE(f.shown("remAthanOff"));
    EXPECT_FALSE(f.shown("remNotifyOff"));
    // These two switches wait for Save, yet the hints must follow them while they are still
    // unsaved edits.
    f.click("setAthan");
    f.click("setNotify");
    EXPECT_TRUE(f.shown("remAthanOff"));
    EXPECT_TRUE(f.shown("remNotifyOff"));
    EXPECT_TRUE(f.text("remAthanOff").contains("Play Adhan at prayer time"));
    EXPECT_EQ(f.prop("alert_fajr", "currentText").toString(), "Full adhan") << "until Save, the record's mode";
}

TEST(RemindersSection, RowsRunFromTheStartSide)
{
    for (const char *lang : {"en", "ar", "ur"}) {
        SCOPED_TRACE(lang);
        UiFixture f({{"eula", true}, {"lang", lang}});
        f.click("btnSettingsGear");
        (void)f.window->grabWindow();
        // Centres are taken in scene coordinates because the items compared need not share a
        // parent.
        const auto x = [&](const char *name) {
            QQuickItem *i = f.item(name);
            return i->mapToScene(QPointF(i->width() / 2, 0)).x();
        };
        const bool rtl = QByteArray(lang) != "en";
        // Comparing with !rtl lets one line check both directions: 5 stands left of 60 in English
        // and right of it in Arabic and Urdu.
        EXPECT_EQ(x("lead_dhuhr_5") < x("lead_dhuhr_60"), !rtl);
        EXPECT_EQ(x("lead_dhuhr_60") < x("alert_dhuhr"), !rtl);
        EXPECT_EQ(x("alert_dhuhr") < x("iqamah_dhuhr"), !rtl);
        EXPECT_NEAR(x("lead_fajr_5"), x("lead_isha_5"), 0.5) << "the rows' columns line up";
    }
}

// The options are translated: a new language brings new option lists, and each select must keep
// showing its value, not fall back to the first option.
TEST(RemindersSection, ASelectKeepsItsValueWhenTheLanguageChanges)
{
    // The record has no alert entry for Asr: its Nothing comes from prayerEnabled being false.
    UiFixture f({{"eula", true}, {"prayerEnabled", QJsonObject{{"asr", false}}}, {"jumuahLead", 30}, {"fajrReciter", "awaab"}});
    f.click("btnSettingsGear");
    EXPECT_EQ(f.prop("alert_asr", "currentText").toString(), "Nothing");
    EXPECT_EQ(f.findIn("reminderRow_fajr", "name")->property("text"), "Fajr");
    // The language changes under the open panel, without the Save that would close it, so the same
    // selects have to take the new lists.
    f.app->i18n.applyLang("ar");
    f.settle();
    EXPECT_EQ(f.findIn("reminderRow_fajr", "name")->property("text"), f.app->i18n.t("colFajr")) << "the rows' names follow too";
    EXPECT_EQ(f.prop("alert_asr", "currentText").toString(), f.app->i18n.t("remNone"));
    EXPECT_EQ(f.prop("alert_fajr", "currentText").toString(), f.app->i18n.t("remAdhan"));
    EXPECT_EQ(f.prop("jumuahLead", "currentText").toString(), f.app->i18n.t("remMinutes").arg(30));
    EXPECT_EQ(f.prop("fajrVoice", "currentText").toString(), "Adhan — Voice 4");
    EXPECT_EQ(f.prop("iqamahLead", "currentText").toString(), f.app->i18n.t("remOff"));
}
