// SPDX-License-Identifier: GPL-3.0-or-later
// "Match my mosque's timetable": a pasted table fitted at the stored place, its settings used in
// one step and put back with one undo, the dashboard naming the timetable while they stay.
#include "app/mosque/mosquematchcontroller.h"
#include "app/settings/prayers.h"
#include "appfixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace noorvale;
using namespace noorvale::test;

namespace {

// Days from 1 March 2025 at Houston as a mosque prints them: the engine's times with the given
// parameters, each rounded up to the minute, tab-separated as a spreadsheet copies it, Isha's
// iqamah 15 minutes after the adhan rounded up to the quarter hour in its own column.
QString published(const CalculationParameters &p, int days = 31)
{
    const QTimeZone zone(chicago);
    QString out = "Date\tFajr\tSunrise\tDhuhr\tAsr\tMaghrib\tIsha\tIsha Iqamah\n";
    PrayerTimesRun run({29.7604, -95.3698}, {2025, 3, 1}, p);
    for (int d = 1; d <= days; ++d, run.advance()) {
        const PrayerTimes &t = run.today();
        const auto local = [&](Instant i) {
            return QDateTime::fromMSecsSinceEpoch(((i.ms() + 59'999) / 60'000) * 60'000, zone).time();
        };
        QStringList row{QDate(2025, 3, 1).addDays(d - 1).toString(Qt::ISODate)};
        for (const PrayerInfo &info : PRAYERS)
            row << local(t.*info.time).toString("HH:mm");
        const QTime isha = local(t.isha).addSecs(15 * 60);
        row << QTime(isha.hour(), isha.minute() / 15 * 15).addSecs(isha.minute() % 15 ? 15 * 60 : 0).toString("HH:mm");
        out += row.join('\t') + "\n";
    }
    return out;
}

QStringList gridTimes(const AppFixture &f)
{
    QStringList out;
    for (const QVariant &c : f.app->dashboard.grid())
        out << c.toMap().value("time").toString();
    return out;
}

} // namespace

// The whole flow on the logic's side: paste, fit, use, the grid, undo.
TEST(MosqueMatch, APastedMonthBecomesTheSettingsAndOneUndoPutsThemBack)
{
    CalculationParameters mosque = CalculationMethod::MuslimWorldLeague();
    mosque.madhab = Madhab::Hanafi;
    mosque.adjustments.isha = 3;
    mosque.highLatitudeRule = recommendedHighLatitudeRule({29.7604, -95.3698});
    QString text = published(mosque);
    const qsizetype typo = text.indexOf("2025-03-20\t") + 11; // Fajr of 20 March a quarter hour off
    text.replace(typo, 5, QTime::fromString(text.mid(typo, 5), "HH:mm").addSecs(15 * 60).toString("HH:mm"));

    AppFixture f(at(chicago, 2025, 3, 5, 9, 0),
                 {{"eula", true}, {"method", "isna"}, {"adjust", QJsonObject{{"fajr", 1}, {"sunrise", 2}}}});
    const QJsonObject before = f.app->settings.record();
    const QStringList ownGrid = gridTimes(f);
    MosqueMatchController &m = f.app->mosque;
    m.setMatchText(text);
    m.setMatchName("Al-Noor Mosque");
    m.fitMatch();
    ASSERT_EQ(m.matchError(), "");
    ASSERT_TRUE(m.matchFitted());
    EXPECT_EQ(m.matchDays(), 31);
    EXPECT_EQ(m.matchTotal(), 31 * 6);
    EXPECT_EQ(m.matchWithin(), 31 * 6 - 1) << "every time but the typo";
    EXPECT_EQ(m.matchOutliers().size(), 1);
    EXPECT_TRUE(m.matchOutliers().value(0).startsWith("20 Mar Fajr: published ")) << m.matchOutliers().value(0).toStdString();
    EXPECT_EQ(m.matchIqamah(), 31);
    EXPECT_EQ(m.matchSource(), "Al-Noor Mosque timetable, March 2025");
    // The month table marks exactly that cell.
    int marked = 0;
    for (const QVariant &row : m.matchTable())
        for (const QVariant &cell : row.toMap().value("cells").toList())
            marked += cell.toMap().value("outlier").toBool();
    EXPECT_EQ(marked, 1);
    EXPECT_TRUE(m.matchTable().at(19).toMap().value("cells").toList().at(0).toMap().value("outlier").toBool());
    EXPECT_FALSE(m.canRestore());
    // What was found is told in the language of the moment.
    const auto found = [&](const char *key) {
        for (const QVariant &v : m.matchFound())
            if (v.toMap().value("key") == key)
                return v.toMap().value("value").toString();
        return QString();
    };
    EXPECT_EQ(found("highLatLbl"), "Automatic");
    EXPECT_EQ(found("lblAdjust"), "Isha +3");
    f.app->i18n.applyLang("fr");
    EXPECT_EQ(found("highLatLbl"), "Automatique");
    EXPECT_EQ(m.matchTable().size(), 31) << "the table is not doubled";
    f.app->i18n.applyLang("en");

    m.useMatch();
    // Judged by the times: today's grid is the mosque's 5 March line (the grid rounds to the nearest
    // minute, the mosque up: each within a minute of it).
    const QStringList line = text.section('\n', 5, 5).split('\t').mid(1, 6);
    const QStringList grid = gridTimes(f);
    ASSERT_EQ(grid.size(), 6);
    for (int i = 0; i < 6; ++i) {
        const QTime shown = QTime::fromString(grid[i], "h:mm AP");
        const QTime published = QTime::fromString(line[i], "HH:mm");
        EXPECT_LE(std::abs(shown.secsTo(published)), 60) << grid[i].toStdString() << " vs " << line[i].toStdString();
    }
    EXPECT_NE(grid, ownGrid);
    EXPECT_EQ(f.app->dashboard.timesSource(), "Al-Noor Mosque timetable, March 2025");
    f.app->i18n.applyLang("fr");
    f.app->clock.compute();
    EXPECT_EQ(f.app->dashboard.timesSource(), "Horaires de Al-Noor Mosque, March 2025") << "in the language of the moment";
    f.app->i18n.applyLang("en");
    f.app->clock.compute();
    EXPECT_EQ(f.app->extras.cards().value("isha").toMap().value("iqamah").toString(),
              "Iqamah " + QTime::fromString(text.section('\n', 5, 5).section('\t', 7, 7), "HH:mm").toString("h:mm AP"));
    EXPECT_EQ(f.stored().value("madhab"), "hanafi");
    EXPECT_EQ(f.stored().value("adjust").toObject().value("sunrise"), 0) << "the table's sunrise is the engine's";
    EXPECT_TRUE(m.canRestore());

    m.restoreMatch();
    EXPECT_EQ(gridTimes(f), ownGrid);
    EXPECT_EQ(f.app->dashboard.timesSource(), "");
    EXPECT_FALSE(m.canRestore());
    const QJsonObject now = f.app->settings.record();
    EXPECT_EQ(f.stored(), now) << "and saved";
    for (const char *key : {"method", "madhab", "adjust", "highLatRule", "customAngles", "timesSource", "iqamahTimes", "matchUndo"})
        EXPECT_EQ(now.value(key), before.value(key)) << key;
}

// Angles no preset has: the settings' custom method takes them, for as long as its method stays.
// Four months, for a month's Fajr at 12° differs from another preset's by a steady offset only.
TEST(MosqueMatch, AnglesOfItsOwnBecomeTheCustomMethod)
{
    CalculationParameters mosque = CalculationMethod::NorthAmerica();
    mosque.fajrAngle = 12;
    mosque.highLatitudeRule = recommendedHighLatitudeRule({29.7604, -95.3698});
    AppFixture f(at(chicago, 2025, 3, 5, 3, 0));
    MosqueMatchController &m = f.app->mosque;
    m.setMatchText(published(mosque, 122));
    m.fitMatch();
    ASSERT_TRUE(m.matchFitted()) << m.matchError().toStdString();
    EXPECT_EQ(m.matchWithin(), m.matchTotal());
    m.useMatch();
    const QJsonObject custom = f.stored().value("customAngles").toObject();
    EXPECT_EQ(custom.value("base").toString(), f.stored().value("method").toString());
    ASSERT_TRUE(custom.value("fajr").isDouble()) << QJsonDocument(custom).toJson().toStdString();
    EXPECT_NEAR(f.app->clock.params().fajrAngle, 12, 0.25);
    EXPECT_EQ(f.app->dashboard.timesSource(), "My mosque timetable, March–June 2025");
    EXPECT_TRUE(f.app->dashboard.customAngles().startsWith("Fajr 12")) << f.app->dashboard.customAngles().toStdString();
    // The Asr rule changed: the times follow no timetable now, but the angles still hold, and say so.
    f.app->dashboard.selectMadhab("hanafi");
    EXPECT_EQ(f.app->dashboard.timesSource(), "");
    EXPECT_TRUE(f.app->dashboard.customAngles().startsWith("Fajr 12"));

    // Another method chosen on the dashboard: its own angles, and the times follow no timetable.
    f.app->dashboard.selectMethod("egypt");
    EXPECT_EQ(f.app->clock.params().fajrAngle, CalculationMethod::Egyptian().fajrAngle);
    EXPECT_EQ(f.app->dashboard.timesSource(), "");
    EXPECT_EQ(f.app->dashboard.customAngles(), "");
}

// What the user cannot be given a fit for: one clear line, nothing changed.
TEST(MosqueMatch, BadInputIsOneLineAndChangesNothing)
{
    const QString header = "date,fajr,sunrise,dhuhr,asr,maghrib,isha\n";
    QString week;
    for (int d = 1; d <= 7; ++d)
        week += QString("2025-03-0%1,5:30,6:45,12:35,15:53,18:21,19:27\n").arg(d);
    const struct
    {
        QString text;
        const char *error;
    } cases[] = {
        {"", "no header: the text is empty"},
        {"Fajr 5:30 Dhuhr 12:35\n", "line 1: no header"},
        {header + "2025-03-01,5:30,6:45,12:35,3:53 XM,18:21,19:27\n", "line 2: \"3:53 XM\" in the asr column is no time"},
        {header + week + "2025-03-01,5:30,6:45,12:35,15:53,18:21,19:27\n", "line 9: 2025-03-01 is given twice"},
        {header + week.section('\n', 0, 5) + "\n", "6 days are too few: give at least 7 days of the timetable"},
        {header + "1 March,5:30,6:45,12:35,15:53,18:21,19:27\n", "line 2: \"1 March\" is no date"},
    };
    AppFixture f(at(chicago, 2025, 3, 5, 9, 0));
    const QJsonObject stored = f.stored();
    MosqueMatchController &m = f.app->mosque;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.left(60).toStdString());
        m.setMatchText(header + week);
        m.fitMatch();
        ASSERT_TRUE(m.matchFitted()); // a good fit before: the bad text must clear it
        m.setMatchText(c.text);
        m.fitMatch();
        EXPECT_TRUE(m.matchError().startsWith(c.error)) << m.matchError().toStdString();
        EXPECT_FALSE(m.matchFitted());
        EXPECT_TRUE(m.matchTable().isEmpty());
        m.useMatch();
        EXPECT_EQ(f.stored(), stored);
    }
    // Files: one that is not there, one too large.
    QTemporaryDir dir;
    EXPECT_FALSE(m.loadFile(dir.filePath("none.csv")));
    EXPECT_EQ(m.matchError(), "Couldn't read none.csv");
    QFile big(dir.filePath("big.csv"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(MosqueMatchController::maxTextBytes + 1, ','));
    big.close();
    EXPECT_FALSE(m.loadFile(big.fileName()));
    EXPECT_EQ(m.matchError(), "big.csv is larger than 1 MiB: no timetable is that long");
    // A real file is read and fitted.
    QFile good(dir.filePath("march.csv"));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    good.write((header + week).toUtf8());
    good.close();
    EXPECT_TRUE(m.loadFile(good.fileName()));
    EXPECT_TRUE(m.matchFitted());
    EXPECT_EQ(m.matchDays(), 7);
}

// Ranges typed by hand: refused with a reason, or kept (saying which days fall outside the prayer).
TEST(MosqueMatch, IqamahRangesTypedByHand)
{
    AppFixture f(at(chicago, 2025, 3, 5, 3, 0));
    MosqueMatchController &m = f.app->mosque;
    const struct
    {
        QString from, to;
        QStringList times;
        const char *note;
    } refused[] = {
        {"2025-03-01", "", {"", "", "", "", "20:00"}, "Give both dates as YYYY-MM-DD"},
        {"1/3/2025", "2025-03-07", {"", "", "", "", "20:00"}, "Give both dates as YYYY-MM-DD"},
        {"2025-03-07", "2025-03-01", {"", "", "", "", "20:00"}, "The last day is before the first"},
        {"2025-01-01", "2026-01-03", {"", "", "", "", "20:00"}, "Give at most a year at a time"},
        {"2025-03-01", "2025-03-07", {"", "", "", "", ""}, "Give at least one prayer's iqamah time"},
        {"2025-03-01", "2025-03-07", {"", "", "", "", "8 pm"}, "\"8 pm\" for Isha is no time: give HH:MM or h:mm AM/PM"},
    };
    for (const auto &c : refused) {
        EXPECT_FALSE(m.addIqamahRange(c.from, c.to, c.times)) << c.note;
        EXPECT_EQ(m.iqamahNote(), c.note);
    }
    EXPECT_TRUE(m.iqamahRanges().isEmpty());
    EXPECT_FALSE(f.stored().contains("iqamahTimes"));

    // The week of the clock change: Isha 8:15 PM is before Sunday's adhan (8:32 PM CDT).
    EXPECT_TRUE(m.addIqamahRange("2025-03-03", "2025-03-09", {"", "1:45 PM", "", "", "20:15"}));
    EXPECT_EQ(m.iqamahNote(), "Kept, but not used where it falls outside the prayer's time:\n"
                              "9 Mar: Isha iqamah 8:15 PM is before the adhan (8:32 PM)");
    EXPECT_TRUE(m.addIqamahRange("2025-03-10", "2025-03-16", {"", "", "", "", "20:45"}));
    EXPECT_EQ(m.iqamahNote(), "");
    ASSERT_EQ(m.iqamahRanges().size(), 2);
    EXPECT_EQ(m.iqamahRanges()[0].toMap().value("times"), "Dhuhr 13:45 · Isha 20:15");
    EXPECT_EQ(f.app->extras.cards().value("isha").toMap().value("iqamah").toString(), "Iqamah 8:15 PM");
    m.removeIqamahRange(0);
    ASSERT_EQ(m.iqamahRanges().size(), 1);
    EXPECT_EQ(m.iqamahRanges()[0].toMap().value("from"), "2025-03-10");
    EXPECT_FALSE(f.app->extras.cards().value("isha").toMap().contains("iqamah")) << "the card follows at once";
}

// A timetable printed without the spring clock change: one line for the block, not 23 × 6 outliers.
TEST(MosqueMatch, ATimetableThatMissedTheClockChangeIsOneLine)
{
    CalculationParameters mosque = CalculationMethod::MuslimWorldLeague();
    mosque.highLatitudeRule = recommendedHighLatitudeRule({29.7604, -95.3698});
    QStringList lines = published(mosque).split('\n');
    for (QString &line : lines) {
        QStringList cells = line.split('\t');
        if (cells.size() < 8 || !cells[0].startsWith("2025-") || cells[0] < "2025-03-09")
            continue;
        for (int i = 1; i < cells.size(); ++i)
            cells[i] = QTime::fromString(cells[i], "HH:mm").addSecs(-3600).toString("HH:mm");
        line = cells.join('\t');
    }
    AppFixture f(at(chicago, 2025, 3, 5, 9, 0));
    MosqueMatchController &m = f.app->mosque;
    m.setMatchText(lines.join('\n'));
    m.fitMatch();
    ASSERT_TRUE(m.matchFitted()) << m.matchError().toStdString();
    EXPECT_EQ(m.matchOutliers(), QStringList{"9 Mar – 31 Mar: the timetable is an hour behind the clock (daylight saving "
                                             "time followed late or not at all)"});
    m.useMatch();
    EXPECT_EQ(f.stored().value("adjust").toObject().value("fajr"), 0) << "the block moves no offset";
}
