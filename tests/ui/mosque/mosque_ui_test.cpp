// SPDX-License-Identifier: GPL-3.0-or-later
// Settings → "Match my mosque's timetable…" as a user goes through it: paste, match, use, undo.
#include "app/settings/prayers.h"
#include "engine/prayertimes.h"
#include "uifixture.h"

#include <QClipboard>
#include <QGuiApplication>

#include <set>

using namespace noorvale;
using namespace noorvale::test;

namespace {

// A week of March 2025 at Houston by the Muslim World League with Hanafi Asr, Isha 2 minutes
// later and the times rounded up, as a spreadsheet copies it (tab-separated), with a Maghrib
// typo on 4 March and an Isha iqamah column.
QString mosqueWeek()
{
    CalculationParameters p = CalculationMethod::MuslimWorldLeague();
    p.madhab = Madhab::Hanafi;
    p.adjustments.isha = 2;
    p.highLatitudeRule = recommendedHighLatitudeRule({29.7604, -95.3698});
    const QTimeZone zone("America/Chicago");
    QString out = "Date\tFajr\tSunrise\tDhuhr\tAsr\tMaghrib\tIsha\tIsha Iqamah\n";
    PrayerTimesRun run({29.7604, -95.3698}, {2025, 3, 1}, p);
    for (int d = 1; d <= 10; ++d, run.advance()) {
        QStringList row{QDate(2025, 3, d).toString(Qt::ISODate)};
        for (const PrayerInfo &info : PRAYERS) {
            const qint64 ms = ((run.today().*info.time).ms() + 59'999) / 60'000 * 60'000;
            QTime t = QDateTime::fromMSecsSinceEpoch(ms, zone).time();
            if (d == 4 && info.prayer == Prayer::Maghrib)
                t = t.addSecs(10 * 60);
            row << t.toString("HH:mm");
        }
        row << "20:30";
        out += row.join('\t') + "\n";
    }
    return out;
}

QString onCard(const UiFixture &f, const char *prayer, const char *line)
{
    const QObject *o = f.findIn(QStringLiteral("card_%1").arg(prayer), line);
    return o ? o->property("text").toString() : QString();
}

QString shownTime(const UiFixture &f, const char *prayer) { return onCard(f, prayer, "time"); }

} // namespace

TEST(MosqueView, PasteMatchUseAndTheGridShowsTheMosquesTimes)
{
    UiFixture f({{"eula", true}}, houston(2025, 3, 5, 9, 0));
    const QString isnaAsr = shownTime(f, "asr");
    f.click("btnSettingsGear");
    ASSERT_TRUE(f.shown("settings"));
    f.click("openMosque");
    ASSERT_TRUE(f.shown("mosqueView"));
    EXPECT_EQ(f.app->shell.topView(), "mosqueView");

    // Pasted from the clipboard, as from a spreadsheet.
    const QString table = mosqueWeek();
    QGuiApplication::clipboard()->setText(table);
    f.click("matchText");
    f.key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.app->mosque.matchText(), table);
    f.type("matchName", "Al-Noor Mosque");
    f.click("matchFit");
    EXPECT_EQ(f.text("matchError"), "");
    ASSERT_TRUE(f.shown("matchResult"));
    EXPECT_EQ(f.app->mosque.matchWithin(), 59) << "all but the typo";
    EXPECT_TRUE(f.text("matchOutlier_0").startsWith("4 Mar Maghrib: published ")) << f.text("matchOutlier_0").toStdString();
    EXPECT_FALSE(f.shown("matchOutlier_1"));
    EXPECT_TRUE(f.shown("matchUse"));
    EXPECT_FALSE(f.shown("matchRestore"));
    // What was found reads in the chosen digits too, and back in 0–9.
    f.app->displayOptions.setDigits("persian");
    f.settle();
    EXPECT_TRUE(f.text("matchOutlier_0").startsWith(QString::fromUtf8("۴ Mar Maghrib: published ")))
        << f.text("matchOutlier_0").toStdString();
    EXPECT_TRUE(f.text("matchAgree").startsWith(QString::fromUtf8("۵۹"))) << f.text("matchAgree").toStdString();
    f.app->displayOptions.setDigits("latin");
    f.settle();
    EXPECT_TRUE(f.text("matchOutlier_0").startsWith("4 Mar Maghrib: published "));

    f.click("matchUse");
    EXPECT_TRUE(f.shown("matchRestore"));
    f.key(Qt::Key_Escape); // the mosque view, then the settings panel
    f.key(Qt::Key_Escape);
    ASSERT_EQ(f.app->shell.topView(), "");
    // 5 March's line of the table is what the grid shows now (the grid rounds to the nearest
    // minute, the table up), and the Isha iqamah the table's column.
    const QStringList line = table.section('\n', 5, 5).split('\t');
    for (const PrayerInfo &p : PRAYERS) {
        const QTime shown = QTime::fromString(shownTime(f, p.key), "h:mm AP");
        const QTime published = QTime::fromString(line[1 + qsizetype(&p - PRAYERS.data())], "HH:mm");
        EXPECT_LE(std::abs(shown.secsTo(published)), 60) << p.key;
    }
    EXPECT_NE(shownTime(f, "asr"), isnaAsr) << "Hanafi Asr is later";
    EXPECT_EQ(onCard(f, "isha", "iqamah"), "Iqamah 8:30 PM");
    EXPECT_TRUE(f.shown("timesSource"));
    EXPECT_EQ(f.app->dashboard.timesSource(), "Al-Noor Mosque timetable, March 2025");

    // The undo, from the same view.
    f.click("btnSettingsGear");
    f.click("openMosque");
    f.click("matchRestore");
    EXPECT_FALSE(f.shown("matchRestore"));
    EXPECT_EQ(shownTime(f, "asr"), isnaAsr);
    EXPECT_FALSE(f.shown("timesSource"));
}

TEST(MosqueView, IqamahRangesByHandAndABadTable)
{
    UiFixture f({{"eula", true}}, houston(2025, 3, 5, 9, 0));
    f.app->mosque.openMosque();
    ASSERT_TRUE(f.shown("mosqueView"));
    f.type("matchText", "fajr,dhuhr");
    f.click("matchFit");
    EXPECT_TRUE(f.text("matchError").startsWith("line 1: no header")) << f.text("matchError").toStdString();
    EXPECT_FALSE(f.shown("matchResult"));
    EXPECT_FALSE(f.shown("matchUse"));

    f.type("iqamahFrom", "2025-03-01");
    f.type("iqamahTo", "2025-03-08");
    f.type("iqamahTime_isha", "20:15");
    f.click("iqamahAdd");
    EXPECT_EQ(f.text("iqamahNote"), "");
    ASSERT_TRUE(f.shown("iqamahRange_0"));
    EXPECT_EQ(f.text("iqamahFrom"), "") << "the form is emptied for the next range";
    f.key(Qt::Key_Escape);
    EXPECT_EQ(onCard(f, "isha", "iqamah"), "Iqamah 8:15 PM");
    f.app->mosque.openMosque();
    f.click("iqamahRemove_0");
    EXPECT_FALSE(f.shown("iqamahRange_0"));
}

// Keyboard only: Tab reaches the button in Settings, Space opens the view, Tab walks every field
// and button of it and stays inside, Escape goes back to Settings.
TEST(MosqueView, KeyboardOnly)
{
    UiFixture f({{"eula", true}}, houston(2025, 3, 5, 9, 0));
    f.click("btnSettingsGear");
    for (int i = 0; i < 120 && f.focused() && f.focused()->objectName() != "openMosque"; ++i)
        f.key(Qt::Key_Tab);
    ASSERT_EQ(f.focused()->objectName(), "openMosque");
    f.key(Qt::Key_Space);
    ASSERT_EQ(f.app->shell.topView(), "mosqueView");
    QQuickItem *layer = f.item("mosqueView");
    std::set<QString> reached;
    for (int i = 0; i < 40; ++i) {
        f.key(Qt::Key_Tab);
        QQuickItem *at = f.focused();
        ASSERT_TRUE(UiFixture::inside(at, layer)) << (at ? at->objectName().toStdString() : "none");
        reached.insert(at->objectName());
    }
    for (const char *name : {"mosqueClose", "matchOpen", "matchName", "matchText", "iqamahFrom", "iqamahTo",
                             "iqamahTime_fajr", "iqamahTime_isha", "iqamahAdd"})
        EXPECT_TRUE(reached.count(name)) << name << " is reached by Tab";
    EXPECT_FALSE(reached.count("matchFit")) << "Match waits for a text";
    // A table's tabs stay in the text; the keyboard's Tab moves on to Match once there is one.
    f.type("matchText", "date");
    f.key(Qt::Key_Tab);
    EXPECT_EQ(f.focused()->objectName(), "matchFit");
    f.key(Qt::Key_Backtab);
    EXPECT_EQ(f.focused()->objectName(), "matchText");
    f.key(Qt::Key_Escape);
    EXPECT_EQ(f.app->shell.topView(), "settings");
}
