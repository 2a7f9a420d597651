// SPDX-License-Identifier: GPL-3.0-or-later
// noorvale-times --match: timetables the engine publishes (rounded up, with a typo, with a
// clock change missed), read back; the answer fed to noorvale-times again; bad files.
#include "app/schedule/timefmt.h"
#include "app/settings/methods.h"
#include "cli/program.h"
#include "engine/prayertimes.h"
#include "timesrunner.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace noorvale;

namespace {

using noorvale::test::Result;

// Runs the program inside the test process, with 0 as the current time, and packs its status and
// two outputs into the Result that runExecutable also gives, so jsonOf can check either.
Result run(const QStringList &args)
{
    // Owns the characters that the string_views point into. It is filled completely before the
    // views are taken, as a later push_back could move the strings, and it has to live until
    // runProgram returns.
    std::vector<std::string> text;
    for (const QString &a : args)
        text.push_back(a.toStdString());
    // --match reads no clock: any "now" gives the same answer.
    const ProgramResult p = runProgram(std::vector<std::string_view>(text.begin(), text.end()), 0);
    return {p.status, QByteArray::fromStdString(p.out), QByteArray::fromStdString(p.err)};
}

// In the order of Prayer's values 0 to 5: publish casts a column index to Prayer, and the tests
// use the same index here to look up a time by key.
constexpr std::array<const char *, 6> KEYS = {"fajr", "sunrise", "dhuhr", "asr", "maghrib", "isha"};

// A timetable as a mosque prints it, made by the engine: a table of local clock times by date.
struct Timetable
{
    // Runs parallel to times: index i is the same day in both, and publish adds to the two
    // together.
    std::vector<DateComponents> dates;
    std::vector<std::array<QString, 6>> times; // "05:07", by Prayer

    std::string date(std::size_t i) const { return Timetable::iso(dates[i]); }
    static std::string iso(const DateComponents &d)
    {
        // ISO form pads month and day, so 1 February 2027 is "2027-02-01". These strings are also
        // lookup keys in reproduced, where they must equal the dates the program prints.
        return QDate(d.year, d.month, d.day).toString(Qt::ISODate).toStdString();
    }

    // The header and one line a date; an extra iqamah column, as mosques' files have.
    QByteArray csv(char separator = ',') const
    {
        const QString s(separator);
        QString out = QStringList{"date", "fajr", "sunrise", "dhuhr", "asr", "maghrib", "isha", "isha_iqamah"}.join(s)
            + "\n";
        for (std::size_t i = 0; i < dates.size(); ++i) {
            QStringList row{QString::fromStdString(date(i))};
            for (const QString &t : times[i])
                row << t;
            // The same made-up value on all days, under isha_iqamah. Were it read as a seventh
            // prayer, the tests' totals of six times a day would no longer hold.
            row << "20:30";
            out += row.join(s) + "\n";
        }
        return out.toUtf8();
    }
};

// roundUp: the prayers the timetable rounds up to the next minute (a careful one's habit).
Timetable publish(Coordinates place, const QString &zoneName, DateComponents first, int days,
                  const CalculationParameters &p, std::set<Prayer> roundUp = {})
{
    const QTimeZone zone = timefmt::zone(zoneName);
    // A second run without rounding supplies the prayers in roundUp. Rounding up a time already
    // rounded to a minute would move it a whole minute too far.
    CalculationParameters unrounded = p;
    unrounded.rounding = Rounding::None;
    PrayerTimesRun run(place, first, p), exact(place, first, unrounded);
    Timetable t;
    // Both runs advance in the loop's step, so they stand on the same day whenever a row mixes
    // times from the two.
    for (int i = 0; i < days; ++i, run.advance(), exact.advance()) {
        t.dates.push_back(run.today().date);
        std::array<QString, 6> row;
        for (std::size_t k = 0; k < 6; ++k) {
            const Prayer prayer = static_cast<Prayer>(k);
            Instant at = roundUp.contains(prayer) ? exact.today().timeForPrayer(prayer) : run.today().timeForPrayer(prayer);
            if (roundUp.contains(prayer)) // to the start of the next minute, as the engine rounds up
                at = at.plusMs(60000 - at.ms() % 60000);
            // The zone's offset is looked up for the instant itself, so a daylight saving change
            // within the days shows in the printed clock. "HH:mm" cuts the seconds off, which is
            // why any rounding has to come first.
            row[k] = QDateTime::fromMSecsSinceEpoch(at.ms(), zone).toString("HH:mm");
        }
        t.times.push_back(row);
    }
    return t;
}

class MatchFiles : public testing::Test
{
protected:
    // Returns the full path to hand to --match. A second call with the same name truncates and
    // replaces the file, so a path from an earlier call then reads the new content. The QFile
    // closes as it leaves scope, which flushes the bytes before the program opens the file.
    QString write(const QByteArray &content, const QString &name = "timetable.csv")
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return path;
    }
    // Deleted with its content when the fixture is destroyed; googletest makes a new fixture for
    // each test, so files don't carry over between tests.
    QTemporaryDir dir;
};

// Checks on the way that the run succeeded and printed exactly one line. A failed check doesn't
// stop the test: text that can't be parsed comes back as an empty object, and the caller's own
// comparisons then fail too.
QJsonObject jsonOf(const Result &r)
{
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.endsWith("}\n") && r.out.count('\n') == 1) << r.out.toStdString();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(r.out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << r.out.toStdString();
    return doc.object();
}

// The options of the answer, as noorvale-times takes them.
QStringList settingsOf(const QJsonObject &answer)
{
    // These three are always passed on. The angles and the interval follow further down, when the
    // answer has them.
    QStringList args = {"--method", answer["method"].toString(), "--madhab", answer["madhab"].toString(),
                        "--high-lat", answer["highLat"].toString()};
    QStringList adjust;
    const QJsonObject a = answer["adjust"].toObject();
    // Turns {"fajr":2,"isha":3} into "fajr=2,isha=3". Values are read as doubles and written with
    // 17 significant digits, so a fractional adjustment comes through unchanged.
    for (auto it = a.begin(); it != a.end(); ++it)
        adjust << it.key() + "=" + QString::number(it.value().toDouble(), 'g', 17);
    args << "--adjust" << adjust.join(',');
    // An absent key must stay absent from the options: a missing value would read as 0, and the
    // program refuses a Fajr angle of 0 as well as an Isha angle together with an interval.
    for (const auto &[key, option] : std::map<QString, QString>{
             {"fajrAngle", "--fajr-angle"}, {"ishaAngle", "--isha-angle"}, {"ishaInterval", "--isha-interval"}})
        if (answer.contains(key))
            args << option << QString::number(answer[key].toDouble(), 'g', 17);
    return args;
}

// What noorvale-times prints with those options for the timetable's days: "05:07" by date and key.
std::map<std::pair<std::string, std::string>, QString> reproduced(const QStringList &place, const Timetable &t,
                                                                   const QStringList &settings)
{
    // Asks for a run of consecutive days from the first date, which matches the timetable because
    // publish steps a day at a time.
    const Result r = run(place
                         + QStringList{"--date", QString::fromStdString(t.date(0)), "--days",
                                       QString::number(t.dates.size()), "--format", "csv"}
                         + settings);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    std::map<std::pair<std::string, std::string>, QString> out;
    // The output ends in a newline, so the last piece is empty. It splits into a single cell and
    // the inner loop, starting at 2, adds nothing for it.
    QList<QByteArray> lines = r.out.split('\n');
    const QList<QByteArray> header = lines.takeFirst().split(',');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> cells = line.split(',');
        // The times start at the third column. Each is a date and time such as
        // "2027-02-01T05:07:00", where the five characters from position 11 are "05:07".
        for (qsizetype c = 2; c < cells.size(); ++c)
            out[{cells[0].toStdString(), header[c].toStdString()}] = QString::fromUtf8(cells[c].mid(11, 5));
    }
    return out;
}

} // namespace

// Compares times, not settings: different settings can give the same timetable, so the answer
// needn't name the ones used to publish it. What it names has to reproduce the published minutes
// when run.
TEST_F(MatchFiles, TheAnswerFedBackGivesTheTimetable)
{
    struct Case
    {
        const char *name;
        Coordinates place;
        QString zone;
        DateComponents first;
        int days;
        CalculationParameters params;
        std::set<Prayer> roundUp;
    };
    CalculationParameters karachi = CalculationMethod::Karachi();
    karachi.madhab = Madhab::Hanafi;
    karachi.adjustments = {.fajr = 2, .isha = 3};
    CalculationParameters london = CalculationMethod::MuslimWorldLeague();
    london.highLatitudeRule = HighLatitudeRule::SeventhOfTheNight;
    london.adjustments = {.dhuhr = 4, .maghrib = 2};
    CalculationParameters own = CalculationMethod::NorthAmerica();
    own.fajrAngle = 16.5;
    own.ishaInterval = 80;
    // The Toronto days run from 20 October to 20 December and so cross the change back to standard
    // time on 7 November. With London's they cover a clock moving forward and a clock moving back.
    const std::vector<Case> cases = {
        {"Karachi, Hanafi, rounded up", {24.8607, 67.0011}, "Asia/Karachi", {2027, 2, 1}, 28, karachi,
         {Prayer::Fajr, Prayer::Maghrib, Prayer::Isha}},
        // Across the clock change of 28 March, which the timetable follows.
        {"London, seventh of the night", {51.5074, -0.1278}, "Europe/London", {2027, 3, 15}, 31, london, {}},
        {"Toronto, angles of its own", {43.6532, -79.3832}, "America/Toronto", {2027, 10, 20}, 62, own, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Timetable t = publish(c.place, c.zone, c.first, c.days, c.params, c.roundUp);
        // 17 significant digits let the program read back exactly the double that publish used, so
        // a difference in times can't come from a shortened coordinate.
        const QStringList place = {"--lat", QString::number(c.place.latitude, 'g', 17), "--lon",
                                   QString::number(c.place.longitude, 'g', 17), "--tz", c.zone};
        const QJsonObject answer = jsonOf(run(place + QStringList{"--match", write(t.csv()), "--format", "json"}));
        EXPECT_EQ(answer["days"].toInt(), c.days);
        // Six times a day: 28 days give 168, 31 give 186 and 62 give 372.
        EXPECT_EQ(answer["within1min"].toInt(), c.days * 6);
        EXPECT_EQ(answer["outliers"].toArray().size(), 0);

        const auto times = reproduced(place, t, settingsOf(answer));
        // Stricter than within1min, as a time counts here when its minute is identical. A date or
        // key absent from the output makes at() throw, which fails the test instead of passing for
        // a mere difference.
        int same = 0;
        for (std::size_t i = 0; i < t.dates.size(); ++i)
            for (std::size_t k = 0; k < 6; ++k)
                same += times.at({t.date(i), KEYS[k]}) == t.times[i][k];
        EXPECT_EQ(same, c.days * 6) << QJsonDocument(answer).toJson().toStdString();
    }
}

// The one test here that starts the built executable. The same table goes in twice, with tabs from
// a file and with commas through standard input, and the two outputs must be equal byte for byte.
TEST_F(MatchFiles, TheRealProgramReadsAFileAndStandardInput)
{
    const Coordinates place{21.4225, 39.8262};
    const Timetable t = publish(place, "Asia/Riyadh", {2027, 5, 1}, 14, CalculationMethod::UmmAlQura());
    const QStringList args = {"--lat", "21.4225", "--lon", "39.8262", "--tz", "Asia/Riyadh", "--format", "json"};
    const Result fromFile = test::runExecutable(args + QStringList{"--match", write(t.csv('\t'), "copied.tsv")});
    EXPECT_EQ(jsonOf(fromFile)["method"], "makkah");

    QProcess p;
    p.start(QStringLiteral(NOORVALE_TIMES_BINARY), args + QStringList{"--match", "-"});
    ASSERT_TRUE(p.waitForStarted());
    p.write(t.csv());
    // Marks the end of the input. Without it a program that reads standard input to the end would
    // go on waiting until the 60 second limit below.
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_EQ(p.readAllStandardOutput(), fromFile.out);
}

TEST_F(MatchFiles, TextForPeopleSettingsThenOutliers)
{
    // New York, a March timetable kept in standard time after the change of the 14th, with a typo
    // on the 5th and 12-hour times as many timetables print them.
    const Coordinates place{40.7128, -74.006};
    CalculationParameters p = CalculationMethod::NorthAmerica();
    p.adjustments = {.isha = 2};
    Timetable t = publish(place, "America/New_York", {2027, 3, 1}, 31, p);
    // The same instants as in t, printed on a clock fixed five hours behind UTC. Up to 13 March it
    // agrees with New York's; from the 14th it reads an hour less.
    const Timetable standard = publish(place, "UTC-05:00", {2027, 3, 1}, 31, p);
    // Replaces all of t's times, keeping its dates. "17:05" becomes "5:05 PM".
    for (std::size_t i = 0; i < t.dates.size(); ++i)
        for (std::size_t k = 0; k < 6; ++k)
            t.times[i][k] = QTime::fromString(standard.times[i][k], "HH:mm").toString("h:mm AP");
    const QString published = t.times[4][3]; // Asr of the 5th
    // Swaps the hour and keeps the minutes and AM/PM: a "3:12 PM" would become "4:12 PM". The
    // assertion below stops the test should Asr already fall in the four o'clock hour, where
    // nothing would change.
    t.times[4][3] = "4:" + published.mid(published.indexOf(':') + 1);
    ASSERT_NE(t.times[4][3], published);

    const Result r = run({"--lat", "40.7128", "--lon", "-74.006", "--tz", "America/New_York", "--match", write(t.csv())});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = QString::fromUtf8(r.out).split('\n');
    // The 77 comes from 186 times less the 18 days from 14 to 31 March, 108 times, less the one
    // typo. Those 108 are told in the line about the clock, so the text counts a single outlier.
    const QStringList expected = {
        "Timetable of 31 days (186 times) at 40.7128, -74.006, America/New_York",
        "Method:         ISNA (North America) (isna)",
        "Asr:            Standard (shafi)",
        "High latitude:  automatic, here the middle of the night (auto)",
        "Adjustments:    Fajr 0, Dhuhr 0, Asr 0, Maghrib 0, Isha +2 minutes",
        "Agreement:      77 of 186 times within a minute, 77 to the minute",
        "The same times: noorvale-times --lat 40.7128 --lon -74.006 --tz America/New_York --method isna --madhab shafi "
        "--high-lat auto --adjust fajr=0,dhuhr=0,asr=0,maghrib=0,isha=2",
        "2027-03-14 to 2027-03-31: the times are an hour behind the zone's clock: the timetable follows daylight "
        "saving time late, early or not at all",
        "1 outlier (not within a minute), published and computed:",
    };
    // Stops here if lines are missing, since the comparisons below index into the list. The extra
    // one is the outlier's own line.
    ASSERT_GE(lines.size(), expected.size() + 1);
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]);
    // The report prints 24-hour times whatever form the file used, so both expected values are
    // converted from the 12-hour text.
    const QString typo = QTime::fromString(t.times[4][3], "h:mm AP").toString("HH:mm");
    const QString computed = QTime::fromString(published, "h:mm AP").toString("HH:mm");
    EXPECT_EQ(lines[expected.size()], "  2027-03-05  Asr      " + typo + "  " + computed);
    // Nine expected lines, one outlier and the empty piece that split leaves after the final
    // newline: eleven. A second outlier would make it twelve.
    EXPECT_EQ(lines.size(), expected.size() + 2) << r.out.toStdString();

    // The JSON lists every time off, and the shift once.
    const QJsonObject answer = jsonOf(
        run({"--lat", "40.7128", "--lon", "-74.006", "--tz", "America/New_York", "--match", write(t.csv()), "--format",
             "json"}));
    // 109 in all: the typo and the 108 times of the shifted days. The typo comes first because the
    // 5th is before the 14th.
    EXPECT_EQ(answer["outliers"].toArray().size(), 1 + 18 * 6);
    const QJsonObject first = answer["outliers"].toArray()[0].toObject();
    EXPECT_EQ(first, (QJsonObject{{"date", "2027-03-05"}, {"prayer", "asr"}, {"published", typo}, {"computed", computed}}));
    // Minus means that the published clock is behind: noon at 13:05 by the zone's clock stands in
    // the timetable as 12:05, which is -60 minutes.
    EXPECT_EQ(answer["clockShifts"].toArray(),
              (QJsonArray{QJsonObject{{"from", "2027-03-14"}, {"to", "2027-03-31"}, {"minutes", -60}}}));
    // The keys in the documented order.
    const Result again = run({"--lat", "40.7128", "--lon", "-74.006", "--tz", "America/New_York", "--match",
                              write(t.csv()), "--format", "json"});
    // Compares the raw text, because a QJsonObject sorts its keys and can't show the order in
    // which they were printed.
    EXPECT_TRUE(again.out.startsWith(R"({"method":"isna","madhab":"shafi","highLat":"auto","adjust":{"fajr":0,)"
                                     R"("dhuhr":0,"asr":0,"maghrib":0,"isha":2},"days":31,"within1min":77,)"
                                     R"("outliers":[{"date":"2027-03-05","prayer":"asr",)"))
        << again.out.toStdString();
}

TEST_F(MatchFiles, ABadFileOrPlaceIsOneLineAndStatusTwo)
{
    const Coordinates place{33.5731, -7.5898};
    const Timetable t = publish(place, "Africa/Casablanca", {2027, 4, 1}, 10, CalculationMethod::MuslimWorldLeague());
    const QByteArray good = t.csv();
    const QByteArray header = good.left(good.indexOf('\n') + 1);
    // Dropping the first piece removes the header, and dropping the last removes the empty one
    // after the final newline. What stays is one row a day, with rows[0] for 1 April.
    QList<QByteArray> rows = good.split('\n');
    rows.removeFirst();
    rows.removeLast();
    const auto withRow = [&](int i, const QByteArray &row) {
        QList<QByteArray> r = rows;
        r[i] = row;
        return header + r.join('\n') + "\n";
    };
    const QStringList at = {"--lat", "33.5731", "--lon", "-7.5898", "--tz", "Africa/Casablanca"};
    // About 1.57 million spaces behind a valid header, so the size is what has to be refused and
    // not a missing header.
    QByteArray big(static_cast<int>(1.5 * 1024 * 1024), ' ');
    big.prepend(header);
    QDir(dir.path()).mkdir("folder");

    struct Case
    {
        const char *name;
        QStringList args; // FILE stands for the file written from `content`
        QByteArray content;
        const char *says;
    };
    const std::vector<Case> cases = {
        {"no header", at, rows.join('\n'), "line 1: no header: the first line must name the columns date, fajr"},
        {"a header without isha", at, "date,fajr,dhuhr,asr,maghrib\n" + rows.join('\n'), "has no isha column"},
        {"a bad time", at, withRow(3, "2027-04-04,4:60,6:40,13:30,17:00,19:40,21:00"),
         "line 5: \"4:60\" in the fajr column is no time: give HH:MM (24-hour) or h:mm AM/PM"},
        {"a bad date", at, withRow(3, "04/04/2027,4:50,6:40,13:30,17:00,19:40,21:00"),
         "line 5: \"04/04/2027\" is no date: give YYYY-MM-DD"},
        {"a date twice", at, withRow(3, rows[2]), "line 5: 2027-04-03 is given twice (also on line 4)"},
        {"fewer than 7 days", at, header + rows.mid(0, 6).join('\n'), "has times for 6 days; the settings need at least 7"},
        {"an empty file", at, "", "no header: the text is empty"},
        {"larger than 1 MiB", at, big, "is larger than 1 MiB"},
        {"no place", {"--tz", "Africa/Casablanca"}, good, "--lat is required (or --city NAME)"},
        {"no zone", {"--lat", "33.5731", "--lon", "-7.5898"}, good, "--tz is required with --match"},
        {"a method to find", at + QStringList{"--method", "mwl"}, good, "--method does not go with --match"},
        {"a run of days", at + QStringList{"--days", "3"}, good, "--days does not go with --match"},
        {"a timetable format", at + QStringList{"--format", "csv"}, good, "--format with --match must be text or json"},
        {"with --next", at + QStringList{"--next"}, good, "--match does not go with --next"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = run(c.args + QStringList{"--match", write(c.content)});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_TRUE(r.err.startsWith("noorvale-times: ")) << r.err.toStdString();
        // Ending in a newline and having just one means a single complete line.
        EXPECT_TRUE(r.err.endsWith('\n') && r.err.count('\n') == 1) << "not one line: " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
    }
    // Files that are no timetable file at all.
    for (const auto &[file, says] : std::vector<std::pair<QString, const char *>>{
             {dir.filePath("missing.csv"), "missing.csv\": no such file"},
             {dir.filePath("folder"), "folder\" is not a regular file"},
             {"/dev/zero", "\"/dev/zero\" is not a regular file"},
         }) {
        // /dev/zero never ends, so the kind of file has to be settled before the content is read
        // through.
        const Result r = run(at + QStringList{"--match", file});
        EXPECT_EQ(r.exitCode, 2) << file.toStdString();
        EXPECT_TRUE(r.err.contains(says) && r.err.count('\n') == 1) << r.err.toStdString();
    }
}

TEST(CliOptions, AnglesAndAnIshaIntervalOfOnesOwn)
{
    // No method and no zone are given. The test thus relies on the program choosing the North
    // America method for this place, and on times printed in UTC, which is how iso below writes
    // the expected ones.
    const QStringList at = {"--lat", "43.6532", "--lon", "-79.3832", "--date", "2027-10-20", "--format", "json"};
    const auto json = [&](const QStringList &more) {
        const Result r = run(at + more);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return QJsonDocument::fromJson(r.out).object();
    };
    const QJsonObject isna = json({}), own = json({"--fajr-angle", "16.5", "--isha-interval", "80"}),
                      angle = json({"--method", "makkah", "--isha-angle", "15"});
    // The same two changes made directly on the engine's parameters, giving times to hold the
    // command line's answer against.
    CalculationParameters p = CalculationMethod::NorthAmerica();
    p.fajrAngle = 16.5;
    p.ishaInterval = 80;
    const PrayerTimes t({43.6532, -79.3832}, {2027, 10, 20}, p);
    const auto iso = [](Instant i) {
        return QDateTime::fromMSecsSinceEpoch(i.ms(), QTimeZone::utc()).toString("yyyy-MM-ddTHH:mm:ss.zzzZ");
    };
    EXPECT_EQ(own["fajr"].toString(), iso(t.fajr));
    EXPECT_EQ(own["isha"].toString(), iso(t.isha));
    // Shows that the option has an effect, while the next line shows that Dhuhr, which depends on
    // neither value, stays put.
    EXPECT_NE(own["fajr"], isna["fajr"]);
    EXPECT_EQ(own["dhuhr"], isna["dhuhr"]);
    // An Isha angle has to displace the method's own interval; if the 90 minutes stayed in force,
    // the two times would differ.
    EXPECT_EQ(angle["isha"], isna["isha"]) << "Umm al-Qura's Isha at ISNA's 15° instead of 90 minutes";

    // Values just outside the ranges at 0 and 31 degrees and at 301 minutes, a negative interval,
    // an angle that is no number, and the angle and interval together, which exclude each other.
    for (const QStringList &bad : std::vector<QStringList>{{"--fajr-angle", "0"},
                                                           {"--fajr-angle", "31"},
                                                           {"--isha-angle", "nan"},
                                                           {"--isha-interval", "-5"},
                                                           {"--isha-interval", "301"},
                                                           {"--isha-angle", "15", "--isha-interval", "90"}}) {
        const Result r = run(at + bad);
        EXPECT_EQ(r.exitCode, 2) << bad.join(' ').toStdString();
        // The message must name the option at fault, here the first of the row; for the pair that
        // is --isha-angle.
        EXPECT_TRUE(r.err.contains(bad[0].toUtf8())) << r.err.toStdString();
    }
}
