// SPDX-License-Identifier: GPL-3.0-or-later
// noorvale-times finding places by name and printing the next prayer for status bars: the real
// program, against its own timetable output for the same place.
#include "cli/options.h"
#include "cli/places.h"
#include "support/cannedcitysource.h"
#include "timesrunner.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using noorvale::test::Result;
using noorvale::test::runExecutable;

// Runs the real program through runExecutable and checks exit code, standard output and standard
// error, parsing JSON lines with a helper that records a failure on bad input. Expected next
// prayers are not written down: events() asks the same program for a three-day timetable and
// nextAfter() picks the earliest entry after a given moment. Since the clock moves while a process
// runs, those tests read it before and after the run and accept either answer. The last test works
// differently and calls the argument parser, resolvePlace and calculationParameters in this
// process, because the chosen rule is a value it can read directly.
QJsonObject object(const QByteArray &line)
{
    QJsonParseError e{};
    const QJsonDocument d = QJsonDocument::fromJson(line, &e);
    EXPECT_EQ(e.error, QJsonParseError::NoError) << line.toStdString();
    return d.object();
}

// Every prayer of yesterday, today and tomorrow, from the timetable the program prints.
struct Event
{
    // The JSON key in lower case, such as "fajr", so it can be compared directly with the "prayer"
    // and "class" values the program prints.
    QString key;
    QDateTime at;
};
// Runs the program once for three days starting yesterday, which leaves a later prayer in the list
// even when today's last one has passed or midnight falls during the test. The place is given as
// command-line options, and zone must name the same zone as those options.
std::vector<Event> events(const QStringList &place, const QString &zone)
{
    // The date is taken in the place's own zone, not in UTC. At 22:30 UTC on the 1st it is already
    // 01:30 on the 2nd in Riyadh, so the three days must be centred on the 2nd.
    const QDate today = QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone(zone.toUtf8())).date();
    const Result r = runExecutable(place + QStringList{"--date", today.addDays(-1).toString(Qt::ISODate), "--days", "3",
                                             "--format", "json"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    std::vector<Event> out;
    for (const QByteArray &line : r.out.split('\n')) {
        // Splitting at newlines leaves an empty piece after the last one, which would fail as
        // JSON.
        if (line.isEmpty())
            continue;
        const QJsonObject day = object(line);
        // Only these five keys are read, and a value that is not a string is passed over, so a day
        // may add fewer than five events.
        for (const char *key : {"fajr", "dhuhr", "asr", "maghrib", "isha"})
            if (day.value(key).isString())
                out.push_back({key, QDateTime::fromString(day.value(key).toString(), Qt::ISODateWithMs)});
    }
    return out;
}

// Looks through the whole list, so the events need not be sorted. A prayer exactly at now counts
// as past, and the result is empty when nothing later exists, which callers must check before
// using it.
std::optional<Event> nextAfter(const std::vector<Event> &all, const QDateTime &now)
{
    std::optional<Event> best;
    for (const Event &e : all)
        if (e.at > now && (!best || e.at < best->at))
            best = e;
    return best;
}

// The first text line of a table: "Prayer times at <place> · <method> · <zone>".
QByteArray header(const QByteArray &out) { return out.left(out.indexOf('\n')); }
// What follows the first line. Two tables for the same spot can have different headers, one naming
// the city and one not, so only this part is compared between them.
QByteArray body(const QByteArray &out) { return out.mid(out.indexOf('\n') + 1); }

} // namespace

TEST(CliCity, ABuiltInCityGivesItsPlaceAndZone)
{
    // The date is fixed so that the later runs can be compared with this output even if midnight
    // passes in between.
    const Result byName = runExecutable({"--city", "Jakarta", "--date", "2025-06-21", "--days", "3"});
    ASSERT_EQ(byName.exitCode, 0) << byName.err.toStdString();
    EXPECT_TRUE(byName.err.isEmpty()) << byName.err.toStdString();
    const QByteArray line = header(byName.out);
    // The comma matters: it shows that more of the place follows the bare city name.
    EXPECT_TRUE(line.startsWith("Prayer times at Jakarta, ")) << line.toStdString();
    EXPECT_TRUE(line.contains("Indonesia (-6.")) << line.toStdString();
    EXPECT_TRUE(line.endsWith(" Asia/Jakarta")) << "--tz defaults to the city's zone: " << line.toStdString();

    // The same times as its coordinates typed by hand.
    const QJsonObject place = object(runExecutable({"--city", "Jakarta", "--format", "json"}).out.split('\n').first())
                                  .value("place").toObject();
    // Checked first because the comparison below passes this zone by hand; with another zone the
    // two tables could not be expected to agree.
    ASSERT_EQ(place.value("tz"), "Asia/Jakarta");
    EXPECT_TRUE(place.value("name").toString().startsWith("Jakarta")) << place.value("name").toString().toStdString();
    EXPECT_NEAR(place.value("lat").toDouble(), -6.2, 0.1);
    EXPECT_NEAR(place.value("lon").toDouble(), 106.8, 0.1);
    // Seventeen significant digits are enough to bring any double back unchanged from text, so
    // both runs calculate from the same coordinates. Fewer digits could move a time across a
    // rounding boundary.
    const Result byNumbers = runExecutable({"--lat", QString::number(place.value("lat").toDouble(), 'g', 17), "--lon",
                                 QString::number(place.value("lon").toDouble(), 'g', 17), "--tz", "Asia/Jakarta",
                                 "--date", "2025-06-21", "--days", "3"});
    EXPECT_EQ(body(byName.out), body(byNumbers.out));

    // An explicit zone wins; other spellings find the city too.
    EXPECT_TRUE(header(runExecutable({"--city", "Jakarta", "--tz", "UTC"}).out).endsWith(" UTC"));
    // Other letter case, Arabic script and surrounding spaces. The complete output is compared,
    // header included, so the program must print its own name for the city and not the spelling it
    // was given.
    for (const char *spelling : {"jakarta", "JAKARTA", "جاكارتا", " Jakarta "}) {
        const Result r = runExecutable({"--city", QString::fromUtf8(spelling), "--date", "2025-06-21", "--days", "3"});
        EXPECT_EQ(r.out, byName.out) << spelling << "\n" << r.err.toStdString();
    }
}

TEST(CliCity, MakkahOffline)
{
    // No --tz is given here, so the zone below has to come from the city itself.
    const Result r = runExecutable({"--city", "Makkah", "--format", "json", "--date", "2025-03-01"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject place = object(r.out.split('\n').first()).value("place").toObject();
    EXPECT_EQ(place.value("tz"), "Asia/Riyadh");
    EXPECT_NEAR(place.value("lat").toDouble(), 21.42, 0.05);
    EXPECT_NEAR(place.value("lon").toDouble(), 39.83, 0.05);
}

// An ambiguous name is still a success: the table goes to standard output as usual and the remark
// goes to standard error, where it cannot disturb a script reading the times.
TEST(CliCity, AnAmbiguousNameTakesTheMostPopulousAndSaysSo)
{
    const Result r = runExecutable({"--city", "London", "--date", "2025-06-21"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(header(r.out).startsWith("Prayer times at London, England, United Kingdom (51.5"))
        << header(r.out).toStdString();
    EXPECT_TRUE(header(r.out).endsWith(" Europe/London"));
    // One newline means one line of remark, however many other places share the name.
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("most populous")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("London, Ontario, Canada")) << "names the others: " << r.err.toStdString();

    // The region after the name picks the other one, without a note.
    const Result ontario = runExecutable({"--city", "London Ontario", "--date", "2025-06-21"});
    // The same word "London" now has to lead to another country and zone, which shows that the
    // region took part in the choice and was not ignored.
    EXPECT_TRUE(header(ontario.out).startsWith("Prayer times at London, Ontario, Canada")) << ontario.out.toStdString();
    EXPECT_TRUE(header(ontario.out).endsWith(" America/Toronto"));
    EXPECT_TRUE(ontario.err.isEmpty()) << ontario.err.toStdString();
}

// Every case must give exit code 2, nothing on standard output and exactly one line on standard
// error that starts with the program's name.
TEST(CliCity, UnknownOrMisspeltNamesExitTwoNamingTheClosest)
{
    struct Case
    {
        QStringList args;
        // A part of the message, not all of it, so the wording around it can change freely.
        const char *named; // what the one line must contain
    };
    // The first two must suggest a city, and the third, with nothing close to offer, must mention
    // coordinates. The rest are wrong uses of the option: an empty or blank name, a city combined
    // with a coordinate, a missing value and a repeated option.
    const std::vector<Case> cases = {
        {{"--city", "Londn"}, "London"},
        {{"--city", "Bavaria"}, "Munich"}, // a region, not a city: offered, never taken
        {{"--city", "Qqxxzzqq"}, "--lat"},
        {{"--city", ""}, "--city"},
        {{"--city", "   "}, "--city"},
        {{"--city", "Jakarta", "--lat", "1"}, "--city"},
        {{"--city", "Jakarta", "--lon", "1"}, "--city"},
        {{"--city"}, "--city"},
        {{"--city", "Jakarta", "--city", "Makkah"}, "--city"},
    };
    for (const Case &c : cases) {
        const Result r = runExecutable(c.args);
        const std::string shown = c.args.join(' ').toStdString();
        EXPECT_EQ(r.exitCode, 2) << shown;
        // A suggestion must not come with a timetable for the suggested city.
        EXPECT_TRUE(r.out.isEmpty()) << shown;
        EXPECT_TRUE(r.err.startsWith("noorvale-times: ")) << r.err.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.named)) << shown << ": " << r.err.toStdString();
    }
}

TEST(CliNext, TheNextPrayerOfAPlace)
{
    const QStringList place = {"--lat", "51.5", "--lon", "-0.12", "--tz", "Europe/London"};
    const std::vector<Event> all = events(place, "Europe/London");
    // The clock is read on both sides of the run. The program's own idea of now lies between the
    // two readings.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const Result r = runExecutable(place + QStringList{"--next", "--format", "json"});
    const QDateTime after = QDateTime::currentDateTimeUtc();
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Counted before parsing, because object() expects a single JSON document.
    ASSERT_EQ(r.out.count('\n'), 1) << "one line";
    const QJsonObject next = object(r.out);
    const QDateTime at = QDateTime::fromString(next.value("time").toString(), Qt::ISODate);
    // Normally both are the same prayer. If one falls due while the program runs, a is that prayer
    // and b the one after it, and either is a correct answer.
    const std::optional<Event> a = nextAfter(all, before), b = nextAfter(all, after);
    ASSERT_TRUE(a && b);
    // Name and time must match the same candidate, so the name of one prayer with the time of the
    // other fails.
    EXPECT_TRUE((next.value("prayer") == a->key && at == a->at) || (next.value("prayer") == b->key && at == b->at))
        << r.out.toStdString();
    // Minutes left, rounded up.
    const qint64 left = next.value("left_minutes").toInteger();
    // Adding 59 before the integer division rounds up: 60 seconds give 1 minute and 61 give 2. The
    // program reads the clock slightly later than before, so its count may be one lower. With 90
    // seconds left at before, 1 and 2 are accepted.
    EXPECT_GE(left, (before.secsTo(at) + 59) / 60 - 1);
    EXPECT_LE(left, (before.secsTo(at) + 59) / 60);
    // The parsed time keeps the offset written in the text. In summer London must show 3600
    // seconds, so a time printed in UTC would fail here although it names the same moment.
    EXPECT_EQ(at.offsetFromUtc(), QTimeZone("Europe/London").offsetFromUtc(at))
        << "local time with its offset: " << next.value("time").toString().toStdString();

    const Result text = runExecutable(place + QStringList{"--next"});
    ASSERT_EQ(text.exitCode, 0);
    const QString line = QString::fromUtf8(text.out).trimmed();
    EXPECT_EQ(text.out.count('\n'), 1);
    // Accepts forms such as "Asr 16:05 (in 2 h 10 min)", "(in 2 h)" and "(in 45 min)". The hour
    // has two digits and no AM or PM, as this run has no settings to ask for a 12-hour clock.
    EXPECT_TRUE(line.contains(QRegularExpression("^(Fajr|Dhuhr|Asr|Maghrib|Isha) \\d\\d:\\d\\d \\(in (\\d+ h( \\d+ min)?|\\d+ min)\\)$")))
        << line.toStdString();

    // The next prayer depends on the present moment, so a chosen date or number of days is
    // refused, and so is the calendar format. The last entry shows that a status bar format brings
    // the same limit without --next.
    for (const QStringList &bad : {place + QStringList{"--next", "--date", "2025-01-01"},
                                   place + QStringList{"--next", "--days", "2"},
                                   place + QStringList{"--next", "--format", "ics"},
                                   place + QStringList{"--format", "waybar", "--days", "2"}}) {
        const Result e = runExecutable(bad);
        EXPECT_EQ(e.exitCode, 2) << bad.join(' ').toStdString();
        EXPECT_EQ(e.err.count('\n'), 1) << e.err.toStdString();
    }
}

TEST(CliNext, StatusBarFormats)
{
    const QStringList city = {"--city", "Jakarta"};
    const Result waybar = runExecutable(city + QStringList{"--format", "waybar"});
    ASSERT_EQ(waybar.exitCode, 0) << waybar.err.toStdString();
    ASSERT_EQ(waybar.out.count('\n'), 1) << "Waybar reads one JSON object a line";
    const QJsonObject w = object(waybar.out);
    const QStringList five = {"fajr", "dhuhr", "asr", "maghrib", "isha"};
    EXPECT_TRUE(five.contains(w.value("class").toString())) << waybar.out.toStdString();
    // Builds the display name from the class, "fajr" becoming "Fajr", so that the text is checked
    // against the prayer the same object claims and not just against any of the five.
    const QString name = w.value("class").toString().left(1).toUpper() + w.value("class").toString().mid(1);
    EXPECT_TRUE(w.value("text").toString().contains(QRegularExpression("^" + name + " \\d\\d:\\d\\d$")))
        << w.value("text").toString().toStdString();
    // The tooltip repeats the text word for word and then adds the time left.
    EXPECT_TRUE(w.value("tooltip").toString().startsWith(w.value("text").toString() + " · in "));
    EXPECT_TRUE(w.value("tooltip").toString().contains("\nJakarta, ")) << "the place under the time";

    const Result i3 = runExecutable(city + QStringList{"--format", "i3blocks"});
    ASSERT_EQ(i3.exitCode, 0) << i3.err.toStdString();
    const QList<QByteArray> lines = i3.out.split('\n');
    // Three lines that each end in a newline split into four pieces, the last one empty.
    ASSERT_EQ(lines.size(), 4) << "full text, short text, colour: " << i3.out.toStdString();
    // The full text is the short text followed by the time left, so both must name the same prayer
    // and time.
    EXPECT_TRUE(lines[0].startsWith(lines[1] + " (in ")) << i3.out.toStdString();
    // Both colours are accepted whatever the time left; any other value fails, an empty line
    // included.
    EXPECT_TRUE(lines[2] == "#FBBF24" || lines[2] == "#F87171") << lines[2].toStdString();
    EXPECT_TRUE(lines[3].isEmpty());
}

TEST(CliNext, WithoutAPlaceTheDesktopProgramsSettingsAreUsedAndNeverWritten)
{
    // Stands in for the user's data folder: runExecutable passes its path as XDG_DATA_HOME. It is
    // deleted with everything in it when the test ends.
    QTemporaryDir home;
    ASSERT_TRUE(QDir().mkpath(home.path() + "/Noorvale"));
    const QString file = home.path() + "/Noorvale/nv.json";
    // The adjustments differ from zero for two prayers, so ignoring them would show whenever one
    // of those is next. The "extra" key has no part in the calculation, but losing it would break
    // the byte comparison at the end.
    const QByteArray record = R"({"eula":true,"hour24":false,"method":"makkah","madhab":"hanafi",)"
                              R"("adjust":{"fajr":0,"dhuhr":0,"asr":0,"maghrib":3,"isha":30},)"
                              R"("location":{"name":"Makkah","lat":21.4225,"lon":39.8262,"tz":"Asia/Riyadh"},"extra":[1]})";
    {
        // The inner block closes the file, so the record is fully on disk before its modification
        // time is read and the program opens it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(record);
    }
    const QDateTime modified = QFileInfo(file).lastModified();

    // The record's settings written as options, with the zero adjustments left out. events() runs
    // these against the empty default folder, so the expected times owe nothing to the record.
    const QStringList same = {"--lat", "21.4225", "--lon", "39.8262", "--tz", "Asia/Riyadh", "--method", "makkah",
                              "--madhab", "hanafi", "--adjust", "maghrib=3,isha=30"};
    const std::vector<Event> all = events(same, "Asia/Riyadh");
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const Result r = runExecutable({"--next", "--format", "json"}, home.path());
    const QDateTime after = QDateTime::currentDateTimeUtc();
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject next = object(r.out);
    const QDateTime at = QDateTime::fromString(next.value("time").toString(), Qt::ISODate);
    const std::optional<Event> a = nextAfter(all, before), b = nextAfter(all, after);
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(at == a->at || at == b->at) << "the method, madhab and adjustments of the record: "
                                            << r.out.toStdString();
    EXPECT_EQ(next.value("place").toObject().value("name"), "Makkah");
    EXPECT_EQ(next.value("place").toObject().value("tz"), "Asia/Riyadh");

    // The program's 12-hour clock, and the place's name in the tooltip.
    const QJsonObject w = object(runExecutable({"--format", "waybar"}, home.path()).out);
    EXPECT_TRUE(w.value("text").toString().contains(QRegularExpression(" \\d{1,2}:\\d\\d (AM|PM)$")))
        << w.value("text").toString().toStdString();
    EXPECT_TRUE(w.value("tooltip").toString().endsWith("\nMakkah"));

    // A place on the command line wins over the record's.
    const QJsonObject jakarta = object(runExecutable({"--next", "--format", "json", "--city", "Jakarta"}, home.path()).out);
    EXPECT_EQ(jakarta.value("place").toObject().value("tz"), "Asia/Jakarta");

    // These checks come after the last run that uses this folder, so they cover all of them. The
    // modification time also catches a rewrite with identical bytes, which the content comparison
    // alone would miss.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), record) << "read only";
    EXPECT_EQ(QFileInfo(file).lastModified(), modified);
    EXPECT_EQ(QDir(home.path() + "/Noorvale").entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"nv.json"}) << "nothing written beside it";

    // No record, or one that is not the program's: a clear message, exit 2.
    QTemporaryDir none;
    // The folder is still empty here; the broken record is only created afterwards.
    const Result missing = runExecutable({"--next"}, none.path());
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains("--city")) << missing.err.toStdString();
    ASSERT_TRUE(QDir().mkpath(none.path() + "/Noorvale"));
    QFile broken(none.path() + "/Noorvale/nv.json");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{not json");
    // Closing writes out the buffered bytes. Without it the program might find an empty file
    // instead of the malformed one.
    broken.close();
    const Result garbled = runExecutable({"--format", "i3blocks"}, none.path());
    EXPECT_EQ(garbled.exitCode, 2);
    EXPECT_EQ(garbled.err.count('\n'), 1) << garbled.err.toStdString();
}

// The rule the desktop program was told to use at high latitudes gives --next the same times; a
// rule on the command line wins, and an unknown stored name means the recommended one.
TEST(CliNext, TheDesktopProgramsHighLatitudeRuleIsUsedUnlessOneIsGiven)
{
    QTemporaryDir home;
    const QString file = home.path() + "/nv.json";
    // Writes a fresh record, parses the arguments as the program would, fills in the place from
    // the record and returns the rule that results. The file sits directly in the temporary folder
    // because resolvePlace is handed its path.
    const auto run = [&](const QByteArray &rule, const QStringList &args) {
        QFile f(file);
        // A check that stops at once cannot be used here, because this lambda returns a value; a
        // failure is recorded and the run goes on.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // With an empty rule the key is left out altogether, which is a different case from
        // storing "auto".
        f.write(R"({"method":"mwl","location":{"name":"Sjælland","lat":55,"lon":12.6,"tz":"Europe/Copenhagen"})"
                + (rule.isEmpty() ? QByteArray() : R"(,"highLatRule":")" + rule + '"') + "}");
        f.close();
        std::vector<std::string> owned{"--next"};
        for (const QString &a : args)
            owned.push_back(a.toStdString());
        // The views point into the strings in owned, so they are made only after the last one is
        // added: a growing vector moves its strings and would leave earlier views dangling. owned
        // must also outlive the parsing.
        const std::vector<std::string_view> views(owned.begin(), owned.end());
        noorvale::ParseResult parsed = noorvale::parseArguments(views, 0);
        EXPECT_EQ(parsed.error, "");
        const noorvale::test::CannedCitySource cities;
        std::string note;
        // An empty return value means success; otherwise it holds the error message.
        EXPECT_EQ(noorvale::resolvePlace(parsed.options, cities, file, note), "");
        return noorvale::calculationParameters(parsed.options).highLatitudeRule;
    };
    using noorvale::HighLatitudeRule;
    // The place lies at latitude 55, so the recommended rule is the seventh of the night. The
    // "middle" and "twilight" cases below differ from it, which shows that the stored name is
    // really read.
    EXPECT_EQ(run("", {}), HighLatitudeRule::SeventhOfTheNight) << "recommended north of 48°";
    EXPECT_EQ(run("auto", {}), HighLatitudeRule::SeventhOfTheNight);
    EXPECT_EQ(run("middle", {}), HighLatitudeRule::MiddleOfTheNight);
    EXPECT_EQ(run("twilight", {}), HighLatitudeRule::TwilightAngle);
    EXPECT_EQ(run("polar", {}), HighLatitudeRule::SeventhOfTheNight);
    // If the stored rule won, this would be the middle of the night. The next case is the same for
    // "auto", which on the command line sets the stored rule aside and returns to the recommended
    // one.
    EXPECT_EQ(run("middle", {"--high-lat", "seventh"}), HighLatitudeRule::SeventhOfTheNight);
    EXPECT_EQ(run("middle", {"--high-lat", "auto"}), HighLatitudeRule::SeventhOfTheNight);
}
