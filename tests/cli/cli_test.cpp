// SPDX-License-Identifier: GPL-3.0-or-later
// noorvale-times against the engine called here: its runs in this process, and a few of the real
// program to show that it prints and exits as they do.
#include "app/schedule/hijri.h"
#include "app/settings/methods.h"
#include "cli/program.h"
#include "engine/prayertimes.h"
#include "engine/testutil.h"
#include "timesrunner.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

using namespace noorvale;

namespace {

using noorvale::test::Result;
using noorvale::test::runExecutable;

// The same run in this process, at the given instant.
Result run(const QStringList &args, qint64 nowMs = QDateTime::currentMSecsSinceEpoch())
{
    // The program takes string views, which point into these strings. They have to stay alive
    // until runProgram returns; a view of a temporary toStdString() would dangle.
    std::vector<std::string> text;
    for (const QString &a : args)
        text.push_back(a.toStdString());
    const ProgramResult p = runProgram(std::vector<std::string_view>(text.begin(), text.end()), nowMs);
    return {p.status, QByteArray::fromStdString(p.out), QByteArray::fromStdString(p.err)};
}

using Runner = std::function<Result(const QStringList &)>;
// The lambda passes only the arguments, so run's default instant is evaluated anew at each call
// and the clock is read for each run.
const Runner inProcess = [](const QStringList &args) { return run(args); };

// Output that must succeed; a failure shows what the program said.
QByteArray output(const QStringList &args, const Runner &runner = inProcess)
{
    // The checks below do not stop the test. After a failed run the caller still gets whatever was
    // printed, so it has to assert the number of rows before it indexes them.
    const Result r = runner(args);
    EXPECT_EQ(r.exitCode, 0) << args.join(' ').toStdString() << "\n" << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    return r.out;
}

QList<QByteArray> lines(const QByteArray &out)
{
    // Text that ends with a newline leaves an empty last piece: "a\nb\n" splits into "a", "b" and
    // "". That piece proves the final newline and is then dropped. Empty output passes too and
    // gives no lines, so callers check the count.
    QList<QByteArray> l = out.split('\n');
    EXPECT_FALSE(l.isEmpty());
    EXPECT_TRUE(l.last().isEmpty()) << "output must end with a newline";
    l.removeLast();
    return l;
}

std::vector<QJsonObject> jsonLines(const QByteArray &out)
{
    // The output is one JSON object per line, not one document. A line that does not parse is
    // reported and still adds an empty object, so index i keeps meaning day i.
    std::vector<QJsonObject> objects;
    for (const QByteArray &line : lines(out)) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
        EXPECT_TRUE(doc.isObject()) << line.toStdString();
        objects.push_back(doc.object());
    }
    return objects;
}

// The names are the JSON keys, and the order is that of the CSV time columns, which CliCsv reads
// by position. Reordering this table breaks that test.
const std::array<std::pair<const char *, Instant PrayerTimes::*>, 7> FIELDS = {{
    {"fajr", &PrayerTimes::fajr},
    {"sunrise", &PrayerTimes::sunrise},
    {"dhuhr", &PrayerTimes::dhuhr},
    {"asr", &PrayerTimes::asr},
    {"sunset", &PrayerTimes::sunset},
    {"maghrib", &PrayerTimes::maghrib},
    {"isha", &PrayerTimes::isha},
}};

// "auto" has no entry, because it is a choice left to params() and not a rule of its own.
// Query::engine must therefore test for it before it calls at(), which throws for an unknown name.
const std::map<std::string, HighLatitudeRule> RULES = {
    {"middle", HighLatitudeRule::MiddleOfTheNight},
    {"seventh", HighLatitudeRule::SeventhOfTheNight},
    {"twilight", HighLatitudeRule::TwilightAngle},
};
// Tests also loop over this map, so an entry added here is run through the program and the engine
// for every calculation method.
const std::map<std::string, PolarCircleResolution> POLAR = {
    {"unresolved", PolarCircleResolution::Unresolved},
    {"aqrab-yaum", PolarCircleResolution::AqrabYaum},
    {"aqrab-balad", PolarCircleResolution::AqrabBalad},
};

// One request, as the test builds it for both the program and the library.
struct Query
{
    // Kept as text so that the program receives exactly these digits; engine() converts the same
    // text to numbers for the library.
    QString lat = {}, lon = {};
    DateComponents date = {};
    int days = 1;
    std::string method = "isna";
    std::string madhab = "shafi";
    QString adjust = {}; // command-line form
    // The same adjustments as the text in adjust, for the library. Nothing ties the two together:
    // a test that sets "isha=-1.5" must also set .isha = -1.5, or the program and the engine are
    // asked different questions.
    ParamsInput::Adjust adjustValues = {};
    std::string highLat = {};
    std::string polar = {};

    QStringList args(const QString &format = QStringLiteral("json")) const
    {
        // Method and madhab are passed even when they hold their initial values, so runs built
        // here do not exercise the program's own defaults; CliDefaults does. The three options
        // below are passed only when set, which keeps "not given" distinct from "auto" or
        // "unresolved".
        QStringList a = {"--lat", lat, "--lon", lon, "--date", QString::fromStdString(isoDate(date)), "--days",
                         QString::number(days), "--method", QString::fromStdString(method), "--madhab",
                         QString::fromStdString(madhab), "--format", format};
        if (!adjust.isEmpty())
            a << "--adjust" << adjust;
        if (!highLat.empty())
            a << "--high-lat" << QString::fromStdString(highLat);
        if (!polar.empty())
            a << "--polar" << QString::fromStdString(polar);
        return a;
    }

    PrayerTimes engine(int dayIndex) const
    {
        const double latitude = lat.toDouble(), longitude = lon.toDouble();
        // The coordinates go into the parameters as well as into PrayerTimes, because the
        // recommended high-latitude rule depends on the latitude. Without an explicit rule, what
        // params() chose stays in force.
        CalculationParameters p = params(
            {.method = method, .madhab = madhab, .adjust = adjustValues, .latitude = latitude, .longitude = longitude});
        // Both an empty value and "auto" leave the recommended rule alone. Only a named rule
        // replaces it.
        if (!highLat.empty() && highLat != "auto")
            p.highLatitudeRule = RULES.at(highLat);
        if (!polar.empty())
            p.polarCircleResolution = POLAR.at(polar);
        return PrayerTimes({latitude, longitude}, addDays(date, dayIndex), p);
    }

    // The first ten characters of the UTC text are the date, as in "2025-06-21". That holds while
    // the year has four digits, so it suits the start of a day up to 9999-12-31, but not an
    // instant in the year 10000.
    static std::string isoDate(const DateComponents &d) { return test::utc(startOfDayUtc(d)).substr(0, 10); }
};

// The JSON form of an instant, built from the engine's milliseconds; "null" for none.
std::string expectedJson(Instant t)
{
    if (!t.isValid())
        return "null";
    // The helper separates date and time with a space: "2025-06-21 10:04:00.000" becomes
    // "2025-06-21T10:04:00.000Z".
    std::string s = test::utc(t);
    s[s.find(' ')] = 'T';
    // The position of the first hyphen is the number of year digits. For the year 10000 it is 5,
    // so one zero is put in front to make six digits and the result starts with "+010000".
    const std::size_t yearDigits = s.find('-');
    if (yearDigits > 4) // past 9999: "+010000-01-01T…"
        s = "+" + std::string(6 - yearDigits, '0') + s;
    return s + "Z";
}

std::string jsonField(const QJsonValue &v)
{
    // A key that is absent reads as undefined, which is not null. It falls through to the marker
    // text below, so a dropped field cannot pass for a time that does not exist.
    if (v.isNull())
        return "null";
    return v.isString() ? v.toString().toStdString() : "<not a string>";
}

std::string hijriOfDay(const DateComponents &d)
{
    // Noon, twelve hours after the start of the UTC day, lies well inside the date and away from
    // both of its midnights. A day without a Hijri date gives an empty string, which is also what
    // toString() returns for a JSON null.
    const auto h = hijri::dateAt(startOfDayUtc(d).ms() + 12 * 3600 * 1000, 0);
    return h ? hijri::isoText(*h).toStdString() : std::string();
}

// Every line of the JSON output against the library, day by day.
std::vector<PrayerTimes> expectMatchesEngine(const Query &q, const Runner &runner = inProcess)
{
    // Runs the query through the given runner and computes each printed day again with the engine.
    // The result holds the engine's days, not the parsed ones, so what a test then finds about
    // them holds for the program only because the fields were compared here. It has one entry per
    // printed line.
    const std::vector<QJsonObject> days = jsonLines(output(q.args(), runner));
    EXPECT_EQ(days.size(), static_cast<std::size_t>(q.days));
    std::vector<PrayerTimes> engine;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const PrayerTimes t = q.engine(static_cast<int>(i));
        const QJsonObject &day = days[i];
        EXPECT_EQ(day.value("date").toString().toStdString(), Query::isoDate(t.date));
        EXPECT_EQ(day.value("hijri").toString().toStdString(), hijriOfDay(t.date));
        for (const auto &[name, member] : FIELDS)
            EXPECT_EQ(jsonField(day.value(name)), expectedJson(t.*member))
                << name << " on " << Query::isoDate(t.date) << ": " << q.args().join(' ').toStdString();
        // Date, Hijri date and the seven times make nine. The comparisons above look up known keys
        // only, so this count is what reveals an additional one.
        EXPECT_EQ(day.size(), 9);
        engine.push_back(t);
    }
    return engine;
}

// One day with the isna method and the shafi madhab, from Query's initial values. Tests copy it
// and change single fields.
const Query HOUSTON{.lat = "29.7604", .lon = "-95.3698", .date = {2025, 6, 21}};

} // namespace

// Known values at two places: the program's text, not only its agreement with the library.
TEST(CliJson, ReferenceDays)
{
    struct Case
    {
        QStringList args;
        const char *field;
        const char *expected;
    };
    // No zone is given and the instants are in UTC, so Houston's evening carries the next date:
    // sunset at 2025-06-22T01:25Z is 20:25 on the 21st at UTC-5.
    const QStringList houston = {"--lat", "29.7604", "--lon", "-95.3698", "--date", "2025-06-21", "--format", "json"};
    // These times do not fall on whole minutes, 02:21:00.857 for one, so the cases also show that
    // the JSON keeps the milliseconds.
    const QStringList aberdeen = {"--lat",       "57", "--lon",     "-2",    "--date",
                                  "2025-06-21", "--method", "moonsighting", "--format", "json"};
    const std::vector<Case> cases = {
        {houston, "date", "2025-06-21"},
        {houston, "fajr", "2025-06-21T10:04:00.000Z"},
        {houston, "sunrise", "2025-06-21T11:22:00.000Z"},
        {houston, "dhuhr", "2025-06-21T18:24:00.000Z"},
        {houston, "asr", "2025-06-21T21:58:00.000Z"},
        {houston, "sunset", "2025-06-22T01:25:00.000Z"},
        {houston, "maghrib", "2025-06-22T01:25:00.000Z"},
        {houston, "isha", "2025-06-22T02:43:00.000Z"},
        {aberdeen, "fajr", "2025-06-21T02:21:00.857Z"},
        {aberdeen, "isha", "2025-06-21T21:59:00.142Z"},
        {{"--lat", "29.7604", "--lon", "-95.3698", "--date", "2025-03-30", "--format", "json"}, "hijri", "1446-10-01"},
    };
    for (const Case &c : cases) {
        const std::vector<QJsonObject> days = jsonLines(output(c.args));
        ASSERT_EQ(days.size(), 1u);
        EXPECT_EQ(days[0].value(c.field).toString().toStdString(), c.expected) << c.field;
    }
}

TEST(CliJson, PolarDayIsNullUnlessResolved)
{
    // At 70° N the sun does not set at midsummer. Without sunrise and sunset there is no Fajr,
    // Maghrib or Isha either, while Dhuhr and Asr still exist.
    Query q{.lat = "70", .lon = "20", .date = {2025, 6, 21}, .days = 2, .method = "mwl"};
    for (const PrayerTimes &t : expectMatchesEngine(q)) {
        // The loop reads the engine's values. expectMatchesEngine has already required a JSON null
        // for each invalid one, so this covers the program's output too.
        for (const Instant PrayerTimes::*m :
             {&PrayerTimes::fajr, &PrayerTimes::sunrise, &PrayerTimes::sunset, &PrayerTimes::maghrib,
              &PrayerTimes::isha})
            EXPECT_FALSE((t.*m).isValid());
        EXPECT_TRUE(t.dhuhr.isValid());
        EXPECT_TRUE(t.asr.isValid());
    }
    for (const char *polar : {"aqrab-yaum", "aqrab-balad"}) {
        q.polar = polar;
        for (const PrayerTimes &t : expectMatchesEngine(q))
            for (const auto &[name, member] : FIELDS)
                EXPECT_TRUE((t.*member).isValid()) << name << " with --polar " << polar;
    }
}

TEST(CliJson, HijriDateOfEveryDay)
{
    Query q = HOUSTON;
    // Six days run from 27 March to 1 April. 30 March, the fourth of them, is 1 Shawwal 1446, so
    // the run has days of both months.
    q.date = {2025, 3, 27};
    q.days = 6; // across the first of Shawwal 1446
    const std::vector<QJsonObject> days = jsonLines(output(q.args()));
    ASSERT_EQ(days.size(), 6u);
    std::set<std::string> seen;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const std::string h = days[i].value("hijri").toString().toStdString();
        EXPECT_EQ(h, hijriOfDay(addDays(q.date, static_cast<int>(i))));
        seen.insert(h);
    }
    EXPECT_TRUE(seen.contains("1446-10-01"));
    // Six different values for six days: no Hijri date is repeated where the month changes.
    EXPECT_EQ(seen.size(), 6u);
}

// Runs of days: consecutive dates whatever the year, each day the library's.
TEST(CliJson, RunsOfDays)
{
    struct Case
    {
        DateComponents start;
        int days;
    };
    // The pre-epoch run goes from 30 December 1969 to 2 January 1970, so it crosses zero
    // milliseconds as well as starting below it.
    const std::vector<Case> cases = {
        {{2025, 12, 29}, 5}, // year end
        {{1969, 12, 30}, 4}, // before the epoch: negative milliseconds
        {{2024, 2, 27}, 4},  // leap day
        {{1, 1, 1}, 3},      // first supported year: Fajr falls in the year before
        {{9999, 12, 29}, 3}, // last supported days
        {{2025, 1, 1}, 365},
    };
    for (const Case &c : cases) {
        Query q = HOUSTON;
        q.lat = "21.4225";
        // So far west, solar noon comes at about 23:22 UTC (170.5 / 15 is 11.37 hours after
        // 12:00), and Asr falls on the next UTC date. The printed date must still be the local
        // one. On 9999-12-31 this takes Asr into the year 10000 and so into the six-digit form of
        // expectedJson.
        q.lon = "-170.5";
        q.date = c.start;
        q.days = c.days;
        const std::vector<PrayerTimes> days = expectMatchesEngine(q);
        ASSERT_EQ(days.size(), static_cast<std::size_t>(c.days));
        // QDate counts the days independently. The engine side of the comparison steps with
        // addDays, so a mistake there would otherwise be compared with itself.
        const QDate first(c.start.year, c.start.month, c.start.day);
        for (int i = 0; i < c.days; ++i) {
            const QDate d = first.addDays(i);
            EXPECT_EQ(days[i].date, (DateComponents{d.year(), d.month(), d.day()}));
        }
    }
    // The pre-epoch case really is one.
    EXPECT_LT(PrayerTimes({21.4225, -170.5}, {1969, 12, 31}, params({})).fajr.ms(), 0);
}

// Every method and madhab, with each option the program passes on, against the library.
TEST(CliMethod, EveryMethodWithEveryOptionMatchesTheEngine)
{
    // Northern summer, a latitude where the high-latitude rule matters, a southern run across New
    // Year, and a date centuries before the epoch.
    const std::vector<Query> places = {
        {.lat = "29.7604", .lon = "-95.3698", .date = {2025, 6, 21}, .days = 3},
        {.lat = "57", .lon = "-2", .date = {2025, 6, 20}, .days = 3},
        {.lat = "-41.29", .lon = "174.78", .date = {2024, 12, 30}, .days = 3},
        {.lat = "21.4225", .lon = "39.8262", .date = {1443, 9, 1}, .days = 2},
    };
    // Walks the program's own table, so a method added there is tested without a change here. Each
    // method takes 16 runs: four places with two madhabs, one adjusted day, four high-latitude
    // rules and three polar settings.
    for (const MethodChoice &m : METHODS) {
        const std::string method(m.id);
        SCOPED_TRACE(method);
        for (Query q : places) {
            q.method = method;
            for (const char *madhab : {"shafi", "hanafi"}) {
                q.madhab = madhab;
                expectMatchesEngine(q);
            }
        }
        Query adjusted = HOUSTON;
        adjusted.method = method;
        // The prayers are out of their daily order, and the values include fractions, a minus and
        // an explicit plus. -1.5 minutes means 90 seconds earlier. The struct on the next line
        // must say the same.
        adjusted.adjust = "asr=-1.5,fajr=0.25,isha=+10";
        adjusted.adjustValues = {.fajr = 0.25, .asr = -1.5, .isha = 10};
        expectMatchesEngine(adjusted);
        // 57° N at midsummer has no astronomical night: the rule decides Fajr and Isha.
        Query north{.lat = "57", .lon = "-2", .date = {2025, 6, 21}, .days = 2, .method = method};
        for (const char *rule : {"auto", "middle", "seventh", "twilight"}) {
            north.highLat = rule;
            expectMatchesEngine(north);
        }
        Query polar{.lat = "70", .lon = "20", .date = {2025, 6, 21}, .days = 2, .method = method};
        for (const auto &[name, value] : POLAR) {
            polar.polar = name;
            expectMatchesEngine(polar);
        }
    }
}

TEST(CliOptions, MadhabMovesOnlyAsr)
{
    Query q = HOUSTON;
    q.days = 2;
    const std::vector<PrayerTimes> shafi = expectMatchesEngine(q);
    q.madhab = "hanafi";
    const std::vector<PrayerTimes> hanafi = expectMatchesEngine(q);
    ASSERT_EQ(shafi.size(), hanafi.size());
    for (std::size_t i = 0; i < shafi.size(); ++i) {
        EXPECT_GT(hanafi[i].asr.secondsSince(shafi[i].asr), 30 * 60); // a longer shadow is reached much later
        for (const auto &[name, member] : FIELDS) {
            // The name is a plain character pointer. Without the string_view the comparison would
            // be of two addresses and not of the text.
            if (std::string_view(name) != "asr") {
                EXPECT_TRUE((hanafi[i].*member).sameAs(shafi[i].*member)) << name;
            }
        }
    }
}

TEST(CliOptions, AdjustmentsMoveEachPrayerByItsMinutes)
{
    Query q = HOUSTON;
    q.days = 2;
    // The unadjusted days are the baseline for the differences below. Agreement with the engine
    // alone would not show that an adjustment had any effect.
    const std::vector<PrayerTimes> plain = expectMatchesEngine(q);
    struct Case
    {
        QString text;
        ParamsInput::Adjust values;
    };
    const std::vector<Case> cases = {
        {"fajr=2,dhuhr=-3,asr=1,maghrib=4,isha=-2", {.fajr = 2, .dhuhr = -3, .asr = 1, .maghrib = 4, .isha = -2}},
        {"isha=+10", {.isha = 10}},
    };
    for (const Case &c : cases) {
        q.adjust = c.text;
        q.adjustValues = c.values;
        const std::vector<PrayerTimes> moved = expectMatchesEngine(q);
        ASSERT_EQ(moved.size(), plain.size());
        for (std::size_t i = 0; i < moved.size(); ++i) {
            const ParamsInput::Adjust &a = c.values;
            // Sunrise and sunset take no adjustment and must stay put. Maghrib moves away from
            // sunset when it is adjusted, although the two coincide on an unadjusted day in
            // Houston.
            const std::array<std::pair<Instant PrayerTimes::*, double>, 7> shifts = {{
                {&PrayerTimes::fajr, a.fajr.value_or(0)},
                {&PrayerTimes::sunrise, 0},
                {&PrayerTimes::dhuhr, a.dhuhr.value_or(0)},
                {&PrayerTimes::asr, a.asr.value_or(0)},
                {&PrayerTimes::sunset, 0},
                {&PrayerTimes::maghrib, a.maghrib.value_or(0)},
                {&PrayerTimes::isha, a.isha.value_or(0)},
            }};
            // Minutes become seconds: "fajr=2" must give 120 and "dhuhr=-3" must give -180. A
            // prayer the text does not name has a shift of 0, so the check also catches one that
            // moves along with another.
            for (const auto &[member, minutes] : shifts)
                EXPECT_EQ((moved[i].*member).secondsSince(plain[i].*member), 60 * minutes) << c.text.toStdString();
        }
    }
}

TEST(CliOptions, HighLatitudeAndPolarRulesEachChangeTheResult)
{
    // 57° N at midsummer: no astronomical night, so the rule decides Fajr and Isha.
    Query q{.lat = "57", .lon = "-2", .date = {2025, 6, 21}, .days = 2};
    // Each result has already been matched with the program's output. The comparisons between them
    // are still needed: if the rule were ignored on both sides, every run would agree and all
    // results would be equal.
    std::map<std::string, std::vector<PrayerTimes>> byRule;
    for (const char *rule : {"auto", "middle", "seventh", "twilight"}) {
        q.highLat = rule;
        byRule[rule] = expectMatchesEngine(q);
    }
    q.highLat.clear();
    const std::vector<PrayerTimes> unset = expectMatchesEngine(q);
    for (std::size_t i = 0; i < unset.size(); ++i) {
        // North of 48° the recommended rule is the seventh of the night.
        EXPECT_TRUE(byRule["auto"][i].fajr.sameAs(unset[i].fajr));
        // At 57° "auto", "seventh" and no option at all must come to the same rule, so that naming
        // the recommended rule changes nothing.
        EXPECT_TRUE(byRule["seventh"][i].fajr.sameAs(unset[i].fajr));
        EXPECT_TRUE(byRule["seventh"][i].isha.sameAs(unset[i].isha));
    }
    // The three comparisons cover each pair of rules, so no two names can stand for the same
    // calculation.
    EXPECT_NE(byRule["middle"][0].fajr, byRule["seventh"][0].fajr);
    EXPECT_NE(byRule["twilight"][0].fajr, byRule["seventh"][0].fajr);
    EXPECT_NE(byRule["twilight"][0].fajr, byRule["middle"][0].fajr);

    // Assigning a whole new Query also clears the high-latitude rule left from above.
    q = {.lat = "70", .lon = "20", .date = {2025, 6, 21}, .days = 2};
    std::map<std::string, std::vector<PrayerTimes>> byPolar;
    for (const auto &[polar, value] : POLAR) {
        q.polar = polar;
        byPolar[polar] = expectMatchesEngine(q);
    }
    // "unresolved" keeps the day without a sunrise. The other two must each find one, and not the
    // same one, which shows that they resolve the day differently.
    EXPECT_FALSE(byPolar["unresolved"][0].sunrise.isValid());
    EXPECT_TRUE(byPolar["aqrab-yaum"][0].sunrise.isValid());
    EXPECT_TRUE(byPolar["aqrab-balad"][0].sunrise.isValid());
    EXPECT_NE(byPolar["aqrab-yaum"][0].sunrise, byPolar["aqrab-balad"][0].sunrise);
}

// The real program prints, byte for byte, what its runs here print, and exits as they do.
TEST(CliProgram, PrintsAndExitsAsItsRunsHere)
{
    Query q{.lat = "57", .lon = "-2", .date = {2025, 6, 20}, .days = 3, .method = "moonsighting", .madhab = "hanafi",
            .adjust = "isha=-1.5", .adjustValues = {.isha = -1.5}, .highLat = "middle"};
    // The lambda narrows runExecutable to the single argument a Runner takes. The JSON is compared
    // with the engine here, the other formats with the run in this process below.
    expectMatchesEngine(q, [](const QStringList &args) { return runExecutable(args); });
    for (const QStringList &args : {q.args("text"), q.args("csv"), QStringList{"--help"}}) {
        const Result program = runExecutable(args), here = run(args);
        EXPECT_EQ(program.exitCode, 0);
        EXPECT_EQ(program.out, here.out) << args.join(' ').toStdString();
        EXPECT_TRUE(program.err.isEmpty());
    }
    // A refused call must leave standard output empty, so that a script reading it gets no partial
    // result. The message and status 2 belong to the real process as well as to runProgram.
    const Result refused = runExecutable({"--lat", "29.7604", "--lon", "-95.3698", "--days", "0"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.out.isEmpty());
    EXPECT_EQ(refused.err, run({"--lat", "29.7604", "--lon", "-95.3698", "--days", "0"}).err);
}

TEST(CliCsv, LocalTimesWithTheirOffsets)
{
    struct Case
    {
        Query query;
        QString zone;
    };
    // The first case runs from 8 to 10 March, across the change from -06:00 to -05:00, so one
    // output holds both offsets.
    const std::vector<Case> cases = {
        {{.lat = "29.7604", .lon = "-95.3698", .date = {2025, 3, 8}, .days = 3}, "America/Chicago"}, // DST begins
        {{.lat = "57", .lon = "-2", .date = {2025, 6, 21}, .method = "moonsighting"}, "Europe/London"}, // milliseconds
        {{.lat = "70", .lon = "20", .date = {2025, 6, 21}, .method = "mwl"}, "Europe/Oslo"},            // no sunrise
        {{.lat = "51.5", .lon = "-0.13", .date = {1800, 1, 1}}, "Europe/London"}, // local mean time, −00:01:15
    };
    // Groups: 1 is the wall clock, 2 the sign, then hours, minutes and optional seconds of the
    // offset. "2025-06-21T05:04:00-05:00" gives "2025-06-21T05:04:00", "-", "05", "00" and an
    // empty fifth group. The year has exactly four digits here, so the pattern does not fit times
    // past 9999.
    const QRegularExpression localIso(
        QStringLiteral("^(\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d(?:\\.\\d{3})?)" // wall clock
                       "([+-])(\\d\\d):(\\d\\d)(?::(\\d\\d))?$"));                     // offset
    for (const Case &c : cases) {
        const QTimeZone zone(c.zone.toUtf8());
        const QList<QByteArray> rows = lines(output(c.query.args("csv") << "--tz" << c.zone));
        // One header row, then one row per day.
        ASSERT_EQ(rows.size(), c.query.days + 1);
        EXPECT_EQ(rows[0], "date,hijri,fajr,sunrise,dhuhr,asr,sunset,maghrib,isha");
        for (int i = 0; i < c.query.days; ++i) {
            const PrayerTimes t = c.query.engine(i);
            // A time that does not exist leaves an empty cell between its commas. The split keeps
            // empty pieces, so the count stays nine and the later columns do not shift.
            const QList<QByteArray> cells = rows[i + 1].split(',');
            ASSERT_EQ(cells.size(), 9) << rows[i + 1].toStdString();
            EXPECT_EQ(cells[0].toStdString(), Query::isoDate(t.date));
            EXPECT_EQ(cells[1].toStdString(), hijriOfDay(t.date));
            for (std::size_t f = 0; f < FIELDS.size(); ++f) {
                const Instant at = t.*FIELDS[f].second;
                // The date and the Hijri date come first, hence the 2 added to the index in
                // FIELDS.
                const QString cell = QString::fromUtf8(cells[static_cast<qsizetype>(f) + 2]);
                if (!at.isValid()) {
                    EXPECT_TRUE(cell.isEmpty()) << FIELDS[f].first;
                    continue;
                }
                // Read by hand: the offset may carry seconds (local mean time), which Qt does not parse.
                const QRegularExpressionMatch m = localIso.match(cell);
                ASSERT_TRUE(m.hasMatch()) << cell.toStdString();
                // The sign is applied to the sum, because the hours of "-00:01:15" convert to 0
                // and would lose it: -(0 + 60 + 15) is -75 seconds. An absent seconds group
                // converts to 0.
                const int offset = (m.captured(2) == "-" ? -1 : 1)
                    * (m.captured(3).toInt() * 3600 + m.captured(4).toInt() * 60 + m.captured(5).toInt());
                const QDateTime wall = QDateTime::fromString(m.captured(1), Qt::ISODateWithMs);
                ASSERT_TRUE(wall.isValid()) << cell.toStdString();
                // The wall clock is read as if it were UTC and the offset is then taken off: 05:04
                // with -18000 seconds gives 10:04 UTC, the instant the engine computed.
                EXPECT_EQ(QDateTime(wall.date(), wall.time(), QTimeZone::utc()).toMSecsSinceEpoch() - 1000LL * offset,
                          at.ms())
                    << cell.toStdString();
                // The check above accepts any offset that fits its wall clock. This one requires
                // the offset that the zone really has at that instant.
                EXPECT_EQ(offset, zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(at.ms(), QTimeZone::utc())))
                    << cell.toStdString();
            }
        }
    }
    const QList<QByteArray> houston = lines(output(HOUSTON.args("csv") << "--tz" << "America/Chicago"));
    ASSERT_EQ(houston.size(), 2);
    // A fixed row, independent of the conversions above. Its Fajr, 05:04 at -05:00, is the 10:04
    // UTC of the reference day.
    EXPECT_TRUE(houston[1].startsWith("2025-06-21,1446-12-25,2025-06-21T05:04:00-05:00,")) << houston[1].toStdString();
}

TEST(CliText, TableInTheZone)
{
    // Monday comes first because QDate::dayOfWeek() counts from 1 for Monday to 7 for Sunday; the
    // lookup below takes one off.
    static const std::array<const char *, 7> weekdays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    struct Case
    {
        Query query;
        QString zone;
        std::vector<std::string> header;
    };
    const std::vector<Case> cases = {
        {{.lat = "29.7604", .lon = "-95.3698", .date = {2025, 6, 21}, .days = 7}, // every weekday
         "America/Chicago",
         {"29.7604", "-95.3698", "ISNA (North America)", "Shafi", "America/Chicago"}},
        {{.lat = "70", .lon = "20", .date = {2025, 6, 21}, .method = "mwl", .madhab = "hanafi"},
         "Europe/Oslo",
         {"70, 20", "Muslim World League", "Hanafi", "Europe/Oslo"}},
    };
    // The table has no sunset column. With the date, the weekday and the Hijri date these six make
    // the nine cells checked below.
    const std::array<Instant PrayerTimes::*, 6> columns = {&PrayerTimes::fajr, &PrayerTimes::sunrise,
                                                           &PrayerTimes::dhuhr, &PrayerTimes::asr,
                                                           &PrayerTimes::maghrib, &PrayerTimes::isha};
    for (const Case &c : cases) {
        const QTimeZone zone(c.zone.toUtf8());
        const QList<QByteArray> rows = lines(output(c.query.args("text") << "--tz" << c.zone));
        // A title line and the column names precede the days, so day i is in row i + 2.
        ASSERT_EQ(rows.size(), c.query.days + 2);
        for (const std::string &part : c.header)
            EXPECT_TRUE(rows[0].contains(part.c_str())) << rows[0].toStdString() << " lacks " << part;
        // simplified() reduces the padding to single spaces, so the test fixes the names and order
        // of the columns but not their widths.
        EXPECT_EQ(rows[1].simplified(), "Date Day Hijri Fajr Sunrise Dhuhr Asr Maghrib Isha");
        for (int i = 0; i < c.query.days; ++i) {
            const PrayerTimes t = c.query.engine(i);
            // Splitting at runs of spaces works only while each cell has some text and no space
            // inside. That is why a missing time must be printed as a dash: a blank would vanish
            // here and move the later cells one place to the left.
            const QStringList cells = QString::fromUtf8(rows[i + 2]).split(' ', Qt::SkipEmptyParts);
            ASSERT_EQ(cells.size(), 9) << rows[i + 2].toStdString();
            const QDate date(t.date.year, t.date.month, t.date.day);
            EXPECT_EQ(cells[0].toStdString(), Query::isoDate(t.date));
            EXPECT_EQ(cells[1].toStdString(), weekdays[static_cast<std::size_t>(date.dayOfWeek() - 1)]);
            EXPECT_EQ(cells[2].toStdString(), hijriOfDay(t.date));
            for (std::size_t k = 0; k < columns.size(); ++k) {
                const Instant at = t.*columns[k];
                // "HH:mm" drops the seconds and does not round: 04:21:59 is shown as 04:21.
                const QString expected = at.isValid()
                    ? QDateTime::fromMSecsSinceEpoch(at.ms(), zone).toString(QStringLiteral("HH:mm"))
                    : QStringLiteral("\u2014");
                EXPECT_EQ(cells[static_cast<qsizetype>(k) + 3], expected) << k;
            }
        }
    }
}

namespace {

struct Calendar
{
    // The two views serve different checks: folding can be seen only in the physical lines, while
    // names and values are whole only in the logical ones.
    QList<QByteArray> physical; // as written, without CRLF
    QList<QByteArray> logical;  // unfolded
};

Calendar readIcs(const QByteArray &out)
{
    // Checks the form of each line while reading it and returns both views. Failures are recorded
    // without stopping, so the caller has to make sure that there are lines before it uses them.
    Calendar c;
    EXPECT_TRUE(out.endsWith("\r\n"));
    c.physical = out.split('\n');
    c.physical.removeLast();
    for (QByteArray &line : c.physical) {
        // The split at the line feed leaves the carriage return at the end of each piece. It is
        // removed in place, so lengths measured later leave out the line ending; a second one
        // would be a stray.
        EXPECT_TRUE(line.endsWith('\r')) << "line without CRLF: " << line.toStdString();
        line.chop(1);
        EXPECT_FALSE(line.contains('\r'));
        // iCalendar limits a line to 75 octets without its line ending. size() counts bytes, not
        // characters, and includes the space that starts a continuation.
        EXPECT_LE(line.size(), 75) << line.toStdString();
        // Half a UTF-8 character decodes to a replacement character and encodes back to other
        // bytes, so the round trip fails if a fold cut through one.
        EXPECT_EQ(QString::fromUtf8(line).toUtf8(), line) << "a fold split a character: " << line.toStdString();
        // Only the first space is the fold mark. Any further space belongs to the text and has to
        // survive the joining.
        if (line.startsWith(' ') && !c.logical.isEmpty())
            c.logical.last() += line.mid(1);
        else
            c.logical.push_back(line);
    }
    return c;
}

} // namespace

TEST(CliIcs, CalendarStructure)
{
    const std::vector<Query> cases = {
        {.lat = "29.7604",
         .lon = "-95.3698",
         .date = {2025, 6, 21},
         .days = 3,
         .method = "karachi",
         .madhab = "hanafi"},
        {.lat = "70", .lon = "20", .date = {2025, 6, 21}, .days = 2, .method = "mwl"}, // polar: Dhuhr and Asr only
        {.lat = "-33.87", .lon = "151.21", .date = {2025, 12, 30}, .days = 4},
    };
    // Sunrise and sunset are not prayers and must get no event. The order here is the order in
    // which a day's events are expected.
    const std::array<std::pair<const char *, Instant PrayerTimes::*>, 5> prayers = {{
        {"Fajr", &PrayerTimes::fajr},
        {"Dhuhr", &PrayerTimes::dhuhr},
        {"Asr", &PrayerTimes::asr},
        {"Maghrib", &PrayerTimes::maghrib},
        {"Isha", &PrayerTimes::isha},
    }};
    const QRegularExpression utcStamp(QStringLiteral("^\\d{8}T\\d{6}Z$"));
    for (const Query &q : cases) {
        const QByteArray out = output(q.args("ics"));
        const Calendar cal = readIcs(out);
        ASSERT_FALSE(cal.logical.isEmpty());
        EXPECT_EQ(cal.logical.first(), "BEGIN:VCALENDAR");
        EXPECT_EQ(cal.logical.last(), "END:VCALENDAR");
        for (const char *required : {"VERSION:2.0", "CALSCALE:GREGORIAN"})
            EXPECT_TRUE(cal.logical.contains(required)) << required;
        EXPECT_TRUE(std::any_of(cal.logical.begin(), cal.logical.end(), [](const QByteArray &l) {
            // "PRODID:" itself has seven characters, so a longer line has a value.
            return l.startsWith("PRODID:") && l.size() > 7;
        }));

        // The events expected, in order.
        std::vector<std::pair<std::string, Instant>> expected;
        // Times that do not exist are left out: the polar case expects 2 days with 2 events each,
        // 4 in all, where the Houston case expects 15.
        for (int i = 0; i < q.days; ++i) {
            const PrayerTimes t = q.engine(i);
            for (const auto &[name, member] : prayers)
                if ((t.*member).isValid())
                    expected.emplace_back(name, t.*member);
        }

        // The names of the open components, outermost first. Each END must close the latest BEGIN,
        // which proves the nesting, and an empty stack after the loop proves that nothing was left
        // open.
        std::vector<QByteArray> stack;
        std::vector<std::map<QByteArray, QByteArray>> events;
        for (const QByteArray &line : cal.logical) {
            if (line.startsWith("BEGIN:")) {
                stack.push_back(line.mid(6));
                if (line == "BEGIN:VEVENT")
                    events.emplace_back();
            } else if (line.startsWith("END:")) {
                ASSERT_FALSE(stack.empty()) << "END without BEGIN";
                EXPECT_EQ(stack.back(), line.mid(4));
                stack.pop_back();
            } else if (stack.size() == 2 && stack.back() == "VEVENT") {
                // Reached only directly inside an event of the calendar. The first colon ends the
                // name, and later ones stay in the value. Parameters would be part of the name, so
                // a DTSTART with a TZID would not be found under "DTSTART" below.
                const qsizetype colon = line.indexOf(':');
                ASSERT_GT(colon, 0) << line.toStdString();
                // Asked before the line is stored, because storing would overwrite an earlier
                // property of the same name without a trace.
                EXPECT_FALSE(events.back().contains(line.left(colon))) << "repeated " << line.toStdString();
                events.back()[line.left(colon)] = line.mid(colon + 1);
            }
        }
        EXPECT_TRUE(stack.empty());

        // Has to stop the test on a mismatch, since the loop below uses one index for both lists.
        ASSERT_EQ(events.size(), expected.size()) << out.toStdString();
        std::set<QByteArray> uids;
        for (std::size_t i = 0; i < events.size(); ++i) {
            // Not const, because the lookups use operator[]. A missing property reads as an empty
            // value and is added to the map.
            auto &e = events[i];
            const auto &[summary, at] = expected[i];
            EXPECT_EQ(e["SUMMARY"].toStdString(), summary);
            const QDateTime start = QDateTime::fromMSecsSinceEpoch(at.ms(), QTimeZone::utc());
            // The format has whole seconds only, so the milliseconds of the engine's time are cut
            // off on both sides of the comparison.
            EXPECT_EQ(e["DTSTART"], start.toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toUtf8());
            EXPECT_TRUE(utcStamp.match(QString::fromUtf8(e["DTSTAMP"])).hasMatch()) << e["DTSTAMP"].toStdString();
            EXPECT_EQ(e["DURATION"], "PT15M");
            // Commas in iCalendar text are written "\,". They are turned back first, or a label
            // with a comma, such as Karachi's, would not be found.
            EXPECT_TRUE(QByteArray(e["DESCRIPTION"]).replace("\\,", ",").contains(methodChoice(q.method).label.data()))
                << e["DESCRIPTION"].toStdString();
            // The set is shared by all events of the export, so an identifier may not recur on
            // another day either.
            EXPECT_TRUE(uids.insert(e["UID"]).second) << "duplicate UID " << e["UID"].toStdString();
            // The six properties looked up above are in the map by now, present or not, so a
            // larger number means that the event has one more than these.
            EXPECT_EQ(e.size(), 6u);
        }

        // Stable: a second export names every event the same way, so a calendar updates it.
        std::set<QByteArray> again;
        for (const QByteArray &line : readIcs(output(q.args("ics"))).logical)
            if (line.startsWith("UID:"))
                again.insert(line.mid(4));
        EXPECT_EQ(again, uids);
    }
}

TEST(CliIcs, LongLinesAreFolded)
{
    // Karachi's label makes the description longer than a line may be.
    struct Case
    {
        // In this struct, description is the unfolded line with its commas still escaped, and
        // firstLine leaves out the CRLF.
        Query query;
        QString description;
        qsizetype firstLine; // octets before the fold
    };
    const std::vector<Case> cases = {
        {{.lat = "-33.86785714285714", .lon = "151.20732142857142", .date = {2025, 6, 21}, .method = "karachi",
          .madhab = "hanafi"},
         QStringLiteral("DESCRIPTION:Fajr at -33.86785714285714\\, 151.20732142857142 \u00b7 Univ. of Islamic "
                        "Sciences\\, Karachi \u00b7 Hanafi"),
         75},
        // Here the 75th octet starts the two-octet "·": the fold comes one octet early.
        {{.lat = "21.4225", .lon = "39.8", .date = {2025, 6, 21}, .method = "karachi"},
         QStringLiteral("DESCRIPTION:Fajr at 21.4225\\, 39.8 \u00b7 Univ. of Islamic Sciences\\, Karachi \u00b7 Shafi"),
         74},
    };
    for (const Case &c : cases) {
        const Calendar cal = readIcs(output(c.query.args("ics")));
        // The first description belongs to the first event, Fajr, which is why the expected texts
        // begin with it.
        const auto description = std::find_if(cal.logical.begin(), cal.logical.end(),
                                              [](const QByteArray &l) { return l.startsWith("DESCRIPTION:"); });
        ASSERT_NE(description, cal.logical.end());
        EXPECT_EQ(QString::fromUtf8(*description), c.description);
        const auto first = std::find_if(cal.physical.begin(), cal.physical.end(),
                                        [](const QByteArray &l) { return l.startsWith("DESCRIPTION:"); });
        ASSERT_NE(first, cal.physical.end());
        ASSERT_NE(std::next(first), cal.physical.end());
        // In the second case the text up to the space after "Karachi" takes 74 octets and the dot
        // would take the 75th and 76th. Cutting at 75 would split it, so the line ends at 74.
        EXPECT_EQ(first->size(), c.firstLine);
        // A continuation must start with a space, or a reader would take it for a new property.
        EXPECT_TRUE(std::next(first)->startsWith(' '));
    }
}

TEST(CliDefaults, TodayInTheZone)
{
    // At noon UTC it is already tomorrow fourteen hours ahead, and still today eleven behind.
    const qint64 noonUtc = QDateTime(QDate(2025, 6, 21), QTime(12, 0), QTimeZone::utc()).toMSecsSinceEpoch();
    // No date is given, so the program has to derive it from the instant and the zone: 12:00 plus
    // 14 hours is 02:00 on the 22nd, and 12:00 minus 11 hours is 01:00 on the 21st. The fixed
    // instant makes the result independent of the day the test runs.
    for (const auto &[zone, today] : {std::pair{"Pacific/Kiritimati", "2025-06-22"}, {"Pacific/Pago_Pago", "2025-06-21"}}) {
        const Result r = run({"--lat", "0", "--lon", "0", "--tz", zone, "--format", "json"}, noonUtc);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const std::vector<QJsonObject> days = jsonLines(r.out);
        ASSERT_EQ(days.size(), 1u);
        EXPECT_EQ(days[0].value("date").toString(), today) << zone;
    }
    // The rest of the defaults: ISNA, Shafi, one day, text.
    const QByteArray text = output({"--lat", "29.7604", "--lon", "-95.3698", "--date", "2025-06-21"});
    const QList<QByteArray> rows = lines(text);
    // The title, the column names and a single day.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].contains("ISNA (North America)"));
    EXPECT_TRUE(rows[0].contains("Shafi"));
    EXPECT_TRUE(rows[0].contains("UTC"));
    EXPECT_TRUE(rows[2].startsWith("2025-06-21")) << rows[2].toStdString();
}

TEST(CliArguments, Help)
{
    // Help needs no place and is no error: it goes to standard output with status 0, while the
    // complaints below go to standard error with status 2.
    const Result r = run({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.err.isEmpty());
    EXPECT_TRUE(r.out.startsWith("Usage: noorvale-times")) << r.out.toStdString();
    for (const char *option : {"--lat", "--lon", "--date", "--days", "--method", "--madhab", "--adjust", "--high-lat",
                               "--polar", "--tz", "--format"})
        EXPECT_TRUE(r.out.contains(option)) << option;
}

TEST(CliArguments, BadInputIsOneLineAndStatusTwo)
{
    struct Case
    {
        QStringList args;
        const char *argument; // what the message must name
    };
    const QStringList place = {"--lat", "29.7604", "--lon", "-95.3698"};
    // Some of these values look right on their own. A second --lat is refused although 30 is a
    // latitude, names are case-sensitive so "ISNA" is unknown, and three days from 9999-12-30
    // would end on 10000-01-01, for which the message must name --days and not the valid --date.
    const std::vector<Case> cases = {
        {place + QStringList{"--colour", "red"}, "--colour"},
        {place + QStringList{"extra"}, "extra"},
        {place + QStringList{"--days"}, "--days"},
        {{"--lat", "29.7604"}, "--lon"},
        {{"--lon", "-95.3698"}, "--lat"},
        {{}, "--lat"},
        {place + QStringList{"--lat", "30"}, "--lat"},
        {place + QStringList{"--method", "shia"}, "--method"},
        {place + QStringList{"--method", "ISNA"}, "--method"},
        {place + QStringList{"--madhab", "maliki"}, "--madhab"},
        {place + QStringList{"--high-lat", "angle"}, "--high-lat"},
        {place + QStringList{"--polar", "nearest"}, "--polar"},
        {place + QStringList{"--format", "xml"}, "--format"},
        {{"--lat", "90.5", "--lon", "0"}, "--lat"},
        {{"--lat", "-91", "--lon", "0"}, "--lat"},
        {{"--lat", "north", "--lon", "0"}, "--lat"},
        {{"--lat", "nan", "--lon", "0"}, "--lat"},
        {{"--lat", "inf", "--lon", "0"}, "--lat"},
        {{"--lat", "", "--lon", "0"}, "--lat"},
        {{"--lat", "12abc", "--lon", "0"}, "--lat"},
        {{"--lat", "0", "--lon", "180.01"}, "--lon"},
        {{"--lat", "0", "--lon", "-inf"}, "--lon"},
        {{"--lat", "0", "--lon", "NaN"}, "--lon"},
        {place + QStringList{"--date", "2025-02-30"}, "--date"},
        {place + QStringList{"--date", "2025-13-01"}, "--date"},
        {place + QStringList{"--date", "0000-01-01"}, "--date"},
        {place + QStringList{"--date", "2025-6-21"}, "--date"},
        {place + QStringList{"--date", "21/06/2025"}, "--date"},
        {place + QStringList{"--date", "2025-06-21T00:00"}, "--date"},
        {place + QStringList{"--tz", "Mars/Olympus_Mons"}, "--tz"},
        {place + QStringList{"--tz", ""}, "--tz"},
        {place + QStringList{"--days", "0"}, "--days"},
        {place + QStringList{"--days", "3661"}, "--days"},
        {place + QStringList{"--days", "-3"}, "--days"},
        {place + QStringList{"--days", "2.5"}, "--days"},
        {place + QStringList{"--days", "99999999999999999999"}, "--days"},
        {place + QStringList{"--date", "9999-12-30", "--days", "3"}, "--days"},
        {place + QStringList{"--adjust", "sunrise=2"}, "--adjust"},
        {place + QStringList{"--adjust", "fajr=soon"}, "--adjust"},
        {place + QStringList{"--adjust", "fajr"}, "--adjust"},
        {place + QStringList{"--adjust", "fajr=1,"}, "--adjust"},
        {place + QStringList{"--adjust", "fajr=1,fajr=2"}, "--adjust"},
        {place + QStringList{"--adjust", "isha=nan"}, "--adjust"},
        {place + QStringList{"--adjust", "isha=1e300"}, "--adjust"},
        {place + QStringList{"--adjust", ""}, "--adjust"},
        {place + QStringList{"--adjust", "fajr=1\nisha=2"}, "--adjust"},
    };
    for (const Case &c : cases) {
        const Result r = run(c.args);
        const std::string shown = c.args.join(' ').toStdString();
        EXPECT_EQ(r.exitCode, 2) << shown;
        // Nothing may be printed before all arguments have been checked, or a caller could read
        // half a table from a failed call.
        EXPECT_TRUE(r.out.isEmpty()) << shown << "\n" << r.out.toStdString();
        EXPECT_TRUE(r.err.startsWith("noorvale-times: ")) << r.err.toStdString();
        // Ending with a newline and having just one makes it a single line. The adjustment with a
        // newline inside tests this: a message quoting it unchanged would have two.
        EXPECT_TRUE(r.err.endsWith('\n') && r.err.count('\n') == 1) << "not one line: " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.argument)) << r.err.toStdString() << " does not name " << c.argument;
    }
}

int main(int argc, char **argv)
{
    // A platform chosen from outside is kept. The variable is set before the application object is
    // created, and a child process that inherits this environment sees it too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // GoogleTest takes its own flags out of argc and argv first, so Qt gets only what remains.
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv); // QProcess wants one
    // TEST registers its test during static initialisation, before main starts, so the tests
    // defined below this function run as well.
    return RUN_ALL_TESTS();
}

TEST(CliOptions, ZoneNamesTheSystemResolvesAreAcceptedAsGiven)
{
    const QStringList place = {"--lat", "28.6139", "--lon", "77.209", "--date", "2025-06-21", "--format", "csv"};
    // Asia/Calcutta is an older name for Asia/Kolkata. CSV does not print the name of the zone, so
    // the two outputs can be compared whole.
    const QList<QByteArray> calcutta = lines(output(place + QStringList{"--tz", "Asia/Calcutta"}));
    const QList<QByteArray> kolkata = lines(output(place + QStringList{"--tz", "Asia/Kolkata"}));
    ASSERT_EQ(calcutta.size(), 2);
    EXPECT_EQ(calcutta, kolkata);
    EXPECT_TRUE(calcutta[1].contains("+05:30")) << calcutta[1].toStdString();
    // No date is given, so the day depends on the clock and only the title is checked. It must
    // repeat the name as typed and not replace it with America/New_York.
    const QList<QByteArray> text = lines(output({"--lat", "40.7", "--lon", "-74", "--tz", "US/Eastern"}));
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text[0].contains("US/Eastern")) << text[0].toStdString();
    // Zone names that are really paths are refused, even where the path would lead to a zone:
    // "Asia/../UTC" comes to UTC once the dots are resolved.
    for (const char *bad : {"../../../../etc/passwd", "/usr/share/zoneinfo/UTC", "Asia/../UTC"}) {
        const Result r = run(place + QStringList{"--tz", bad});
        EXPECT_EQ(r.exitCode, 2) << bad;
    }
}

TEST(CliJson, InstantsPastTheYear9999AreWrittenInTheExpandedIsoForm)
{
    // East of the date line the last supported day's afternoon is already 1 January 10000 in UTC.
    const std::vector<QJsonObject> days = jsonLines(output({"--lat", "0", "--lon", "-180", "--date", "9999-12-31",
                                                      "--format", "json"}));
    ASSERT_EQ(days.size(), 1u);
    // The date is that of the local day and stays in 9999, although some of the day's instants lie
    // in the next year.
    EXPECT_EQ(days[0].value("date"), "9999-12-31");
    EXPECT_EQ(days[0].value("dhuhr"), "9999-12-31T23:59:00.000Z");
    // ISO 8601 allows more than four year digits only with a sign. Here the year takes six, so
    // 10000 is written "+010000".
    EXPECT_EQ(days[0].value("asr"), "+010000-01-01T03:24:00.000Z");
    const QList<QByteArray> csv = lines(output({"--lat", "0", "--lon", "-180", "--date", "9999-12-31", "--format",
                                                "csv", "--tz", "Pacific/Kiritimati"}));
    ASSERT_EQ(csv.size(), 2);
    // The Dhuhr of the JSON above in local time: 13:59 on 1 January 10000 less 14 hours is 23:59
    // UTC on 31 December 9999. The local year alone calls for the longer form here.
    EXPECT_TRUE(csv[1].contains(",+010000-01-01T13:59:00+14:00,")) << csv[1].toStdString();
    // The first day reaches back into year 0, which has four digits.
    const std::vector<QJsonObject> first = jsonLines(output({"--lat", "0", "--lon", "180", "--date", "0001-01-01",
                                                       "--format", "json"}));
    ASSERT_EQ(first.size(), 1u);
    // At 180° E solar time is twelve hours ahead of UTC, so a Fajr at 05:03 on 1 January of year 1
    // is 17:03 UTC on the day before.
    EXPECT_EQ(first[0].value("fajr"), "0000-12-31T17:03:00.000Z");
}
