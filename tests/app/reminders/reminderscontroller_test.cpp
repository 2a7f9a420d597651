// SPDX-License-Identifier: GPL-3.0-or-later
#include "appfixture.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace noorvale;
using namespace noorvale::test;

namespace {
// Runs the reminders controller inside a full app fixture whose clock is pinned to one noon, and
// checks it from three sides: the rows it offers for display, the record the fixture reads back,
// and the dashboard's bell. The tests start from a stored record, drive the setters with valid and
// invalid input, then switch one prayer's alert from both the controller and the dashboard. Each
// test builds its own fixture, so choices made in one do not reach the next.
const qint64 noon = at("America/Chicago", 2025, 6, 21, 12, 0);

// Fetches the prayer rows afresh on each call, so a check made after a setter sees its effect. An
// unknown key gives an empty map, which makes a comparison with a real value fail instead of
// crashing.
QVariantMap row(const AppFixture &f, const QString &key)
{
    for (const QVariant &r : f.app->remindersController.prayers())
        if (r.toMap().value("key") == key)
            return r.toMap();
    return {};
}
// Wraps plain ints as variants so that expected values compare directly with what toList()
// returns.
QVariantList list(std::initializer_list<int> v)
{
    QVariantList out;
    for (int i : v)
        out.append(i);
    return out;
}
} // namespace

TEST(RemindersSection, AnOlderRecordShowsWhatItMeans)
{
    // The record holds only the on/off switches, so the lead times, iqamah and Jumuah values
    // checked below come from defaults. Isha is both muted and under athan off; muted wins, giving
    // "none" and not "notify".
    AppFixture f(noon, {{"eula", true}, {"athan", false}, {"prayerEnabled", QJsonObject{{"isha", false}}}});
    RemindersController &c = f.app->remindersController;
    ASSERT_EQ(c.prayers().size(), 5);
    EXPECT_EQ(row(f, "fajr").value("leads").toList(), list({5}));
    EXPECT_EQ(row(f, "fajr").value("alert"), "notify") << "athan off: a notification only";
    EXPECT_EQ(row(f, "isha").value("alert"), "none") << "muted";
    EXPECT_EQ(row(f, "asr").value("iqamah"), RemindersController::iqamahOff);
    EXPECT_EQ(c.iqamahLead(), 0);
    EXPECT_FALSE(c.jumuah());
    EXPECT_EQ(c.jumuahLead(), 45);
    EXPECT_EQ(c.fajrReciter(), "");
    EXPECT_FALSE(c.fadeIn());
    EXPECT_EQ(c.leadChoices(), list({5, 10, 15, 20, 30, 45, 60}));
}

TEST(RemindersSection, EachChoiceIsWrittenAtOnceAndAnythingElseIgnored)
{
    AppFixture f(noon);
    RemindersController &c = f.app->remindersController;
    int changed = 0;
    QObject::connect(&c, &RemindersController::changed, [&] { ++changed; });
    // Asr starts with the default lead of 5. Adding 30 and then 15, and removing 5, leaves {15,
    // 30}: the result is in ascending order, not in the order of the calls.
    c.toggleLead("asr", 30);
    c.toggleLead("asr", 15);
    c.toggleLead("asr", 5); // off: the default one was on
    c.toggleLead("asr", 7);
    c.toggleLead("sunrise", 10);
    c.toggleLead("nowhere", 10);
    EXPECT_EQ(row(f, "asr").value("leads").toList(), list({15, 30}));
    c.setIqamah("asr", 12);
    c.setIqamah("dhuhr", 61);
    c.setIqamah("sunrise", 5);
    EXPECT_EQ(row(f, "asr").value("iqamah"), 12);
    // Switching iqamah off removes the prayer's entry from the record, as the contains("asr")
    // check below shows, so no "off" value is stored.
    c.setIqamah("asr", RemindersController::iqamahOff);
    EXPECT_EQ(row(f, "asr").value("iqamah"), RemindersController::iqamahOff);
    c.setIqamahLead(10);
    c.setIqamahLead(7);
    c.setJumuah(true);
    c.setJumuahLead(30);
    c.setJumuahLead(31);
    c.setFajrReciter("mustafa");
    c.setFajrReciter("nobody");
    c.setFadeIn(true);
    c.setAlert("asr", "loud");
    c.setAlert("sunrise", "chime");
    c.setAlert("maghrib", "chime");

    const QJsonObject o = f.stored();
    EXPECT_EQ(o.value("leadTimes").toObject(), (QJsonObject{{"asr", QJsonArray{15, 30}}}));
    EXPECT_FALSE(o.value("iqamah").toObject().contains("asr"));
    EXPECT_FALSE(o.value("iqamah").toObject().contains("dhuhr"));
    EXPECT_EQ(o.value("iqamahLead"), 10);
    EXPECT_EQ(o.value("jumuah"), true);
    EXPECT_EQ(o.value("jumuahLead"), 30);
    EXPECT_EQ(o.value("fajrReciter"), "mustafa");
    EXPECT_EQ(o.value("fadeIn"), true);
    EXPECT_EQ(o.value("alert").toObject(), (QJsonObject{{"maghrib", "chime"}}));
    // Three asr lead toggles, two asr iqamah calls, then one each for iqamah lead, Jumuah, Jumuah
    // lead, reciter, fade-in and the maghrib alert make 11. Rejected calls must not emit the
    // signal.
    EXPECT_EQ(changed, 11) << "once per change written";
    c.setFajrReciter("");
    EXPECT_EQ(f.stored().value("fajrReciter"), "") << "back to the other prayers' voice";
}

TEST(RemindersSection, SilencingAPrayerMutesItsBellAndBackAgain)
{
    AppFixture f(noon);
    RemindersController &c = f.app->remindersController;
    // "none" is stored as a false prayerEnabled entry, the same switch the dashboard bell flips,
    // which keeps the two views in step.
    c.setAlert("asr", "none");
    EXPECT_FALSE(f.card("asr").value("enabled").toBool()) << "the card's bell follows at once";
    EXPECT_EQ(f.stored().value("prayerEnabled").toObject().value("asr"), false);
    c.setAlert("asr", "chime");
    EXPECT_TRUE(f.card("asr").value("enabled").toBool());
    EXPECT_EQ(row(f, "asr").value("alert"), "chime");
    // Muting from the bell must leave the chosen mode intact, since the second toggle has to bring
    // back "chime" and not a default.
    f.app->dashboard.toggleBell("asr");
    EXPECT_EQ(row(f, "asr").value("alert"), "none") << "the bell mutes whatever the mode";
    f.app->dashboard.toggleBell("asr");
    EXPECT_EQ(row(f, "asr").value("alert"), "chime");
}
