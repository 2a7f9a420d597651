// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/location/travel.h"
#include "app/noorvale.h"
#include "support/cannedcitysource.h"
#include "support/civiltime.h"
#include "support/fakehost.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <memory>

using namespace noorvale;
using namespace noorvale::test;

namespace {

std::vector<CannedCitySource::Place> places()
{
    std::vector<CannedCitySource::Place> list = CannedCitySource::defaultPlaces();
    const auto add = [&list](const char *name, const char *region, const char *country, double lat, double lon,
                             const char *tz, quint32 population) {
        list.push_back({City{QString::fromUtf8(name), QString::fromUtf8(region), QString::fromUtf8(country), lat, lon,
                             QString::fromUtf8(tz), population},
                        {}});
    };
    // More populous than Istanbul would be: the zone's namesake is offered all the same.
    add("Ankara", "Ankara", "Türkiye", 39.91987, 32.85427, "Europe/Istanbul", 99'000'000);
    add("Istanbul", "Istanbul", "Türkiye", 41.01384, 28.94966, "Europe/Istanbul", 14'804'116);
    add("Izmir", "Izmir", "Türkiye", 38.41273, 27.13838, "Europe/Istanbul", 2'500'603);
    add("Kolkata", "West Bengal", "India", 22.56263, 88.36304, "Asia/Kolkata", 4'631'392);
    return list;
}

// The program in Houston on a computer whose zone the test moves, with the question on or off.
struct TravelFixture
{
    explicit TravelFixture(QJsonObject stored) : host(at("America/Chicago", 2025, 6, 21, 12, 0))
    {
        host.storage["nv"] = QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact));
        start();
    }
    // As a restart does: a new program on the same record and computer.
    void start()
    {
        app.reset();
        app = std::make_unique<Noorvale>(host);
        app->travel.setCityOfZone([this](const QString &tz) { return cities.ofZone(tz); });
        app->start();
    }
    void moveTo(const QString &zone)
    {
        host.systemZone = zone;
        host.clockChanged();
    }
    QJsonObject stored() const { return QJsonDocument::fromJson(host.storage.at("nv").toUtf8()).object(); }

    CannedCitySource cities{places()};
    FakeHost host;
    std::unique_ptr<Noorvale> app;
};

const QJsonObject travelOn{{"eula", true}, {"travelPrompt", true}};

} // namespace

TEST(Travel, AsksOnceForTheNewZoneAndKeepsThePlaceOnNo)
{
    TravelFixture f(travelOn);
    EXPECT_TRUE(f.host.confirmTexts.isEmpty()) << "the computer is where the place is";

    f.moveTo("Europe/Istanbul");
    ASSERT_EQ(f.host.confirmTexts.size(), 1);
    EXPECT_EQ(f.host.confirmTexts[0], "Your computer is now on Europe/Istanbul time. Use Istanbul for prayer times?");
    EXPECT_EQ(f.host.confirmButtons[0], "Use Istanbul|Keep Houston");
    EXPECT_EQ(f.app->settings.location().name, "Houston, Texas") << "never changed without a yes";

    // The same zone again (a wake-up, a clock set, a restart): not asked again.
    f.moveTo("Europe/Istanbul");
    f.start();
    EXPECT_EQ(f.host.confirmTexts.size(), 1);

    // Another journey asks anew.
    f.moveTo("Asia/Kolkata");
    ASSERT_EQ(f.host.confirmTexts.size(), 2);
    EXPECT_EQ(f.host.confirmButtons[1], "Use Kolkata|Keep Houston");
}

TEST(Travel, AYesTakesTheCityOfTheZone)
{
    TravelFixture f(travelOn);
    f.host.confirmAnswers = {true};
    f.moveTo("Europe/Istanbul");
    const Location l = f.app->settings.location();
    EXPECT_EQ(l.name, "Istanbul, Istanbul");
    EXPECT_EQ(l.tz, "Europe/Istanbul");
    EXPECT_DOUBLE_EQ(l.lat, 41.01384);
    EXPECT_EQ(f.app->clock.zone().id(), "Europe/Istanbul") << "the times follow at once";
    EXPECT_EQ(f.stored().value("location").toObject().value("name").toString(), "Istanbul, Istanbul");
    // Now the zones agree: nothing more to ask.
    f.moveTo("Europe/Istanbul");
    EXPECT_EQ(f.host.confirmTexts.size(), 1);
}

TEST(Travel, NeverAskedWhereTheZonesAgreeOrTheQuestionIsOff)
{
    struct Case
    {
        const char *name;
        QJsonObject stored;
        const char *systemZone;
    };
    const Case cases[] = {
        {"the same zone", travelOn, "America/Chicago"},
        {"the same zone under an older name", travelOn, "US/Central"},
        {"a zone without built-in cities", travelOn, "Etc/GMT-3"},
        {"an unknown zone", travelOn, ""},
        {"the question off (an older record)", {{"eula", true}}, "Europe/Istanbul"},
        {"the question switched off", {{"eula", true}, {"travelPrompt", false}}, "Europe/Istanbul"},
    };
    for (const Case &c : cases) {
        TravelFixture f(c.stored);
        f.moveTo(QString::fromUtf8(c.systemZone));
        f.moveTo(QString::fromUtf8(c.systemZone));
        EXPECT_TRUE(f.host.confirmTexts.isEmpty()) << c.name;
        EXPECT_EQ(f.app->settings.location().name, "Houston, Texas") << c.name;
    }
}

// A computer already set elsewhere when the question is switched on (the user follows Makkah's
// times from Houston on purpose) is not asked about the zone it is in, only about the next one.
TEST(Travel, SwitchingOnRemembersTheZoneTheComputerIsIn)
{
    TravelFixture f({{"eula", true}});
    f.host.systemZone = "Europe/Istanbul";
    f.app->desktopOptions.setTravelPrompt(true);
    f.host.clockChanged();
    f.start();
    EXPECT_TRUE(f.host.confirmTexts.isEmpty());
    EXPECT_EQ(f.stored().value("travelZone").toString(), "Europe/Istanbul");
    f.moveTo("Asia/Kolkata");
    EXPECT_EQ(f.host.confirmTexts.size(), 1);
}

// Home again, the next journey to the same zone is a journey of its own.
TEST(Travel, BackHomeTheNextJourneyAsksAgain)
{
    TravelFixture f(travelOn);
    f.moveTo("Europe/Istanbul");
    f.moveTo("America/Chicago");
    f.moveTo("Europe/Istanbul");
    EXPECT_EQ(f.host.confirmTexts.size(), 2);
}

TEST(Travel, TheZoneStandsForItsNamesakeElseItsMostPopulousCity)
{
    CannedCitySource cities(places());
    EXPECT_EQ(cities.ofZone("Europe/Istanbul")->name, "Istanbul");
    EXPECT_EQ(cities.ofZone("America/Chicago")->name, "Houston") << "no Chicago in the list: the most populous";
    EXPECT_EQ(cities.ofZone("America/Sao_Paulo")->name, "São Paulo");
    EXPECT_FALSE(cities.ofZone("Etc/GMT-3"));
    EXPECT_FALSE(cities.ofZone(""));
    EXPECT_TRUE(Travel::sameZone("Asia/Calcutta", "Asia/Kolkata"));
    EXPECT_FALSE(Travel::sameZone("America/Winnipeg", "America/Chicago")) << "the same offsets, another zone";
}
