// SPDX-License-Identifier: GPL-3.0-or-later
// noorvale-times remembering the cities --city found: the same answers as the city list's, the
// list not read again for a remembered name, and nothing remembered once a source changes.
#include "app/location/cities/geonamescitysource.h"
#include "cli/citymemory.h"
#include "cli/options.h"
#include "cli/places.h"
#include "support/cannedcitysource.h"
#include "timesrunner.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace noorvale;

// The built-in list, counting the searches made of it.
class CountingSource : public CitySource
{
public:
    std::vector<City> search(const QString &text, int limit) const override
    {
        ++searches;
        return list.search(text, limit);
    }
    std::optional<City> nearest(double lat, double lon) const override { return list.nearest(lat, lon); }

    GeonamesCitySource list;
    mutable int searches = 0;
};

struct Resolved
{
    std::string error, note, placeName, zone;
    double lat = 0, lon = 0;
    bool operator==(const Resolved &) const = default;
};

Resolved resolve(const QString &name, const CitySource &cities, const CityMemory *memory)
{
    std::vector<std::string> owned{"--city", name.toStdString()};
    const std::vector<std::string_view> views(owned.begin(), owned.end());
    ParseResult parsed = parseArguments(views, 0);
    Resolved r;
    r.error = resolvePlace(parsed.options, cities, QString(), r.note, memory);
    r.placeName = parsed.options.placeName;
    r.zone = parsed.options.zone;
    r.lat = parsed.options.place.latitude;
    r.lon = parsed.options.place.longitude;
    return r;
}

bool sameCity(const City &a, const City &b)
{
    return a.name == b.name && a.region == b.region && a.country == b.country && a.lat == b.lat && a.lon == b.lon
        && a.tz == b.tz && a.population == b.population && a.match == b.match;
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

// Names from all over the list, in the forms people type them: the answer recalled is the one
// the list gave, note included, and the list is not searched for it again. With
// NOORVALE_EVERY_CITY=1 every city a two-letter start finds (the whole list but a few names in
// other scripts), by its name and by its name and region: about 50,000 lookups, minutes.
TEST(CityMemory, ARememberedNameGetsTheListsOwnAnswerWithoutASearch)
{
    CountingSource cities;
    QSet<QString> names{"London", "london ontario", "São Paulo", "sao paulo", "Makkah", "جاكارتا", "Zürich",
                        "Springfield", "new york", "Texas", "Londn"};
    const bool everyCity = qEnvironmentVariableIntValue("NOORVALE_EVERY_CITY") == 1;
    const int stepA = everyCity ? 1 : 2, stepB = everyCity ? 1 : 5;
    for (char a = 'a'; a <= 'z'; a = char(a + stepA)) {
        for (char b = 'a'; b <= 'z'; b = char(b + stepB)) {
            for (const City &c : cities.list.search(QString(QLatin1Char(a)) + QLatin1Char(b), everyCity ? 1 << 20 : 2)) {
                if (everyCity)
                    names << c.name << c.name + u' ' + c.region;
                else
                    names << c.name << c.name + u' ' + c.country << c.name.left(4);
            }
        }
    }
    ASSERT_GT(names.size(), 200);
    RecordProperty("names", int(names.size()));

    QTemporaryDir cache;
    const CityMemory memory(cache.filePath("last-city.json"), cities.list.sourceFiles());
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        const Resolved looked = resolve(name, cities, &memory);
        const int searches = cities.searches;
        const Resolved recalled = resolve(name, cities, &memory);
        EXPECT_EQ(recalled, looked) << recalled.placeName << " vs " << looked.placeName;
        // Only a name that found a city is kept: a failure is looked up again, and said again.
        EXPECT_EQ(cities.searches, searches + (looked.error.empty() ? 0 : 1));
    }
}

TEST(CityMemory, ForgetsOnAChangedSourceAnotherNameOrADamagedFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("cache/Noorvale/last-city.json"), source = dir.filePath("list");
    write(source, "one list");
    const CityMemory memory(file, {source, dir.filePath("not there")});
    const test::CannedCitySource cities;
    const CityChoice london = chooseCity(cities, "London");
    ASSERT_TRUE(london.city);

    memory.remember("London", london);
    const std::optional<CityChoice> recalled = memory.recall("London");
    ASSERT_TRUE(recalled && recalled->city);
    EXPECT_TRUE(sameCity(*recalled->city, *london.city));
    ASSERT_EQ(recalled->others.size(), london.others.size());
    for (std::size_t i = 0; i < london.others.size(); ++i)
        EXPECT_TRUE(sameCity(recalled->others[i], london.others[i]));
    EXPECT_FALSE(memory.recall("london")) << "another text is another question";

    write(source, "another list");
    EXPECT_FALSE(memory.recall("London")) << "the list changed";
    memory.remember("London", london);
    ASSERT_TRUE(memory.recall("London"));
    write(dir.filePath("not there"), "now it is");
    EXPECT_FALSE(memory.recall("London")) << "a source that appeared";
    QFile::remove(dir.filePath("not there"));

    for (const QByteArray &damaged : {QByteArray("{not json"), QByteArray(""), QByteArray(300 * 1024, ' '),
                                      QByteArray(R"({"format":1,"stamp":[],"names":[{"name":"London"}]})")}) {
        write(file, damaged);
        EXPECT_FALSE(memory.recall("London")) << damaged.left(20).toStdString();
    }
    // A remembered city read back out of range is no city: the name is looked up again.
    memory.remember("London", london);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray text = f.readAll();
    f.close();
    write(file, text.replace("\"lat\":51.5", "\"lat\":951.5"));
    EXPECT_FALSE(memory.recall("London"));

    // The latest eight names are kept.
    const QStringList several{"Houston", "Makkah", "Jakarta", "London", "Jeddah", "Londonderry", "East London",
                              "Sao Paulo", "London Ontario"};
    for (const QString &name : several) {
        const CityChoice choice = chooseCity(cities, name);
        ASSERT_TRUE(choice.city) << name.toStdString();
        memory.remember(name, choice);
    }
    EXPECT_FALSE(memory.recall(several.front()));
    for (const QString &name : several.sliced(1))
        EXPECT_TRUE(memory.recall(name)) << name.toStdString();
}

// The real program: the second call answers from what the first remembered, so what the
// memory holds is what it prints.
TEST(CliCity, TheProgramAnswersARememberedNameFromItsMemory)
{
    QTemporaryDir cache;
    const QStringList args{"--city", "Jakarta", "--next", "--format", "waybar"};
    const test::Result first = test::runExecutable(args, {}, cache.path());
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    const QString file = cache.filePath("Noorvale/last-city.json");
    ASSERT_TRUE(QFile::exists(file));
    const test::Result second = test::runExecutable(args, {}, cache.path());
    EXPECT_EQ(second.out, first.out);
    EXPECT_EQ(second.err, first.err);

    // A city put in its place under the same name is what the program then shows.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray text = f.readAll();
    f.close();
    ASSERT_TRUE(text.contains("\"name\":\"Jakarta\",\"population\""));
    write(file, text.replace("\"name\":\"Jakarta\",\"population\"", "\"name\":\"Jakarta Remembered\",\"population\""));
    const test::Result third = test::runExecutable(args, {}, cache.path());
    EXPECT_TRUE(third.out.contains("Jakarta Remembered")) << third.out.toStdString();
}
