// SPDX-License-Identifier: GPL-3.0-or-later
#include "appfixture.h"

#include <gtest/gtest.h>

using namespace noorvale;
using namespace noorvale::test;

namespace {
// Runs the app against a fake host whose clock the tests move, and checks what the tray was given.
// Each update is added to trayMenus with its time, so the last entry is what is on show and the
// size counts the updates. The helpers read that last entry and run its commands, and the tests
// then cover the texts, the rhythm of updates, changed settings and the mute and stop commands.
// The 21st is a Saturday with Dhuhr at 1:24 PM, the moment held here.
const qint64 dhuhr = houston(21, 13, 24);

// Needs at least one update, so tests that can't count on one check trayMenus first.
const TrayMenu &shown(const FakeHost &h) { return h.trayMenus.back().menu; }

QStringList commandIds(const TrayMenu &m)
{
    QStringList ids;
    // An entry without an invoke function cannot be chosen; the suffix lets one expected list
    // check that too.
    for (const TrayCommand &c : m.commands)
        ids << c.id + (c.invoke ? "" : " (shown only)");
    return ids;
}

// Runs a command as the tray menu would, from a copy: running it changes what is shown.
void choose(FakeHost &h, const QString &id)
{
    const TrayMenu menu = shown(h);
    for (const TrayCommand &c : menu.commands)
        if (c.id == id && c.invoke) {
            c.invoke();
            return;
        }
    // Records a failure without stopping the test, so the checks after the call still run.
    ADD_FAILURE() << "no command " << id.toStdString();
}
} // namespace

TEST(TrayStatus, TheTooltipTellsTheNextPrayerAndTheMenuTodaysTimes)
{
    struct Case
    {
        const char *name;
        qint64 start;
        QJsonObject stored;
        const char *tooltip;
        QStringList lines;
    };
    // The menu lists the current day even after Isha, while the tooltip has already moved to the
    // next morning. Friday the 20th needs its own lists because Fajr is a minute earlier.
    const QStringList saturday = {"Fajr 5:04 AM", "Dhuhr 1:24 PM", "Asr 4:58 PM", "Maghrib 8:25 PM", "Isha 9:43 PM"};
    const Case cases[] = {
        {"before Asr", houston(21, 16, 44), {}, "Asr 4:58 PM · in 14 min", saturday},
        {"half a minute before, rounded up", houston(21, 16, 57, 30), {}, "Asr 4:58 PM · in 1 min", saturday},
        {"after Isha: tomorrow's Fajr", houston(21, 22, 0), {}, "Fajr 5:04 AM · in 7 h 4 min", saturday},
        {"whole hours", houston(21, 11, 24), {}, "Dhuhr 1:24 PM · in 2 h", saturday},
        {"Friday with Jumu'ah on", houston(20, 11, 0), {{"jumuah", true}}, "Jumu'ah 1:24 PM · in 2 h 24 min",
         {"Fajr 5:03 AM", "Jumu'ah 1:24 PM", "Asr 4:58 PM", "Maghrib 8:25 PM", "Isha 9:43 PM"}},
        {"Friday with Jumu'ah off", houston(20, 11, 0), {}, "Dhuhr 1:24 PM · in 2 h 24 min",
         {"Fajr 5:03 AM", "Dhuhr 1:24 PM", "Asr 4:58 PM", "Maghrib 8:25 PM", "Isha 9:43 PM"}},
        {"Saturday with Jumu'ah on", houston(21, 11, 24), {{"jumuah", true}}, "Dhuhr 1:24 PM · in 2 h", saturday},
        {"24-hour clock", houston(21, 16, 44), {{"hour24", true}}, "Asr 16:58 · in 14 min",
         {"Fajr 05:04", "Dhuhr 13:24", "Asr 16:58", "Maghrib 20:25", "Isha 21:43"}},
        // A left-to-right mark before each time keeps "4:58 PM" whole among Arabic letters.
        {"Arabic", houston(21, 16, 44), {{"lang", "ar"}}, "العصر \u200E4:58 PM · بعد 14 د",
         {"الفجر \u200E5:04 AM", "الظهر \u200E1:24 PM", "العصر \u200E4:58 PM", "المغرب \u200E8:25 PM",
          "العشاء \u200E9:43 PM"}},
        {"Arabic on Friday with Jumu'ah on", houston(20, 11, 0), {{"lang", "ar"}, {"jumuah", true}},
         "صلاة الجمعة \u200E1:24 PM · بعد 2 س 24 د",
         {"الفجر \u200E5:03 AM", "صلاة الجمعة \u200E1:24 PM", "العصر \u200E4:58 PM", "المغرب \u200E8:25 PM",
          "العشاء \u200E9:43 PM"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject stored = c.stored;
        // Without the accepted agreement no menu is sent at all, and the check for an empty list
        // below would fail.
        stored.insert("eula", true);
        AppFixture f(c.start, stored);
        ASSERT_FALSE(f.host.trayMenus.empty());
        EXPECT_EQ(shown(f.host).tooltip, QString::fromUtf8(c.tooltip));
        EXPECT_EQ(shown(f.host).lines, c.lines);
        EXPECT_EQ(shown(f.host).rightToLeft, stored.value("lang") == "ar");
        EXPECT_EQ(commandIds(shown(f.host)), (QStringList{"muteHour", "muteFajr"}));
    }
}

TEST(TrayStatus, NothingIsShownBeforeTheAgreementIsAccepted)
{
    AppFixture f(houston(21, 16, 44), {});
    // Passes five full minutes, at each of which an accepted agreement would bring an update.
    f.host.advance(5 * 60'000);
    EXPECT_TRUE(f.host.trayMenus.empty());
}

TEST(TrayStatus, UpdatedOnTheMinuteNotEverySecond)
{
    AppFixture f(houston(21, 16, 44, 30));
    ASSERT_EQ(f.host.trayMenus.size(), 1u);
    // 13 minutes 30 seconds remain, shown rounded up as 14.
    EXPECT_EQ(shown(f.host).tooltip, "Asr 4:58 PM · in 14 min");

    f.host.advanceTo(houston(21, 16, 45) - 1); // 29 ticks of the clock
    EXPECT_EQ(f.host.trayMenus.size(), 1u);
    f.host.advanceTo(houston(21, 16, 50));
    // The update at the start plus one for each minute from 16:45 to 16:50.
    ASSERT_EQ(f.host.trayMenus.size(), 7u);
    // Entry 0 came at 16:44:30, off the minute; from there entry i belongs to 16:44 plus i
    // minutes.
    for (std::size_t i = 1; i < f.host.trayMenus.size(); ++i)
        EXPECT_EQ(f.host.trayMenus[i].at, houston(21, 16, 44 + int(i)));
    EXPECT_EQ(f.host.trayMenus[1].menu.tooltip, "Asr 4:58 PM · in 13 min");
    EXPECT_EQ(shown(f.host).tooltip, "Asr 4:58 PM · in 8 min");

    // Past the prayer the next one shows, once the timeline has moved on.
    f.host.advanceTo(houston(21, 17, 0));
    EXPECT_EQ(shown(f.host).tooltip, "Maghrib 8:25 PM · in 3 h 25 min");
    // An hour of the hidden program: one update a minute, none in between.
    const std::size_t before = f.host.trayMenus.size();
    f.host.advance(3'600'000);
    EXPECT_EQ(f.host.trayMenus.size() - before, 60u);
}

TEST(TrayStatus, ATimeFormatOrLanguageChangeShowsAtOnce)
{
    AppFixture f(houston(21, 16, 44, 30));
    const std::size_t before = f.host.trayMenus.size();
    // Method and madhab are handed back unchanged, so Asr stays at the same moment and the tooltip
    // differs in its format alone.
    Settings::Preferences p{f.app->settings.method(), f.app->settings.madhab(), "en", true,
                            true, true, true, {}};
    f.app->settings.setPreferences(p);
    ASSERT_GT(f.host.trayMenus.size(), before);
    // The clock has not moved since the start, so the update came from within setPreferences and
    // did not wait for the next minute.
    EXPECT_EQ(f.host.trayMenus.back().at, houston(21, 16, 44, 30));
    EXPECT_EQ(shown(f.host).tooltip, "Asr 16:58 · in 14 min");

    f.app->i18n.applyLang("tr");
    EXPECT_EQ(shown(f.host).tooltip, "İkindi 16:58 · 14 dk sonra");
    EXPECT_EQ(shown(f.host).commands.front().label, "Ezanı 1 saat sustur");

    // Something that changes nothing the tray shows does not reach the host.
    const std::size_t now = f.host.trayMenus.size();
    f.app->settings.setVolume(40);
    EXPECT_EQ(f.host.trayMenus.size(), now);
}

TEST(TrayStatus, MuteResumeAndStopFromTheMenu)
{
    // Starts before the prayer and lets the clock run across it, so the adhan is started by the
    // schedule and not by the test.
    AppFixture f(dhuhr - 60'000);
    f.host.advanceTo(dhuhr + 10'000);
    ASSERT_TRUE(f.app->player.playing());
    EXPECT_EQ(commandIds(shown(f.host)), (QStringList{"stopAdhan", "muteHour", "muteFajr"}));
    EXPECT_EQ(shown(f.host).commands.front().label, "Stop adhan");
    choose(f.host, "stopAdhan");
    EXPECT_FALSE(f.app->player.playing());
    EXPECT_EQ(commandIds(shown(f.host)), (QStringList{"muteHour", "muteFajr"}));

    choose(f.host, "muteHour");
    EXPECT_TRUE(f.app->mute.muted());
    // While muted, the two mute commands give way to a line that only informs and a command to
    // resume.
    EXPECT_EQ(commandIds(shown(f.host)), (QStringList{"mutedUntil (shown only)", "resume"}));
    EXPECT_EQ(shown(f.host).commands.front().label, "Adhan muted until 2:24 PM");
    // It is 13:24:10, so 3 h 33 min 50 s remain until Asr, rounded up to 3 h 34 min. The hour of
    // silence ends at 14:24:10 and is shown without its seconds.
    EXPECT_EQ(shown(f.host).tooltip, "Asr 4:58 PM · in 3 h 34 min\nAdhan muted until 2:24 PM");

    choose(f.host, "resume");
    EXPECT_FALSE(f.app->mute.muted());
    EXPECT_EQ(commandIds(shown(f.host)), (QStringList{"muteHour", "muteFajr"}));

    choose(f.host, "muteFajr");
    EXPECT_EQ(shown(f.host).commands.front().label, "Adhan muted until 5:04 AM");
}
