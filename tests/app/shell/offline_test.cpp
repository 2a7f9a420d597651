// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/content/qurantext.h"
#include "appfixture.h"
#include "support/cannedcitysource.h"

#include <gtest/gtest.h>

using namespace noorvale;
using namespace noorvale::test;

namespace {
const qint64 start = at(chicago, 2025, 6, 21, 12, 0);
constexpr auto pending = AppFixture::StartFetch::Pending;

// Everything that would ask the network: the verse at start and its rotation, "Next verse", a
// city typed, "detect from network".
void useEverything(AppFixture &f, const CannedCitySource &cities)
{
    f.app->location.setCitySource(&cities);
    f.app->verse.nextVerse();
    f.app->location.input("Lond");
    f.host.advance(LocationSearch::debounceMs + 10);
    f.app->location.detect();
    f.host.advance(VerseCard::periodMs * 3);
}
} // namespace

TEST(WorkOffline, NothingIsSentAndTheBuiltInTextAndCitiesServe)
{
    CannedCitySource cities;
    AppFixture f(start, {{"eula", true}, {"offline", true}}, pending);
    useEverything(f, cities);
    EXPECT_TRUE(f.host.requests.empty());
    EXPECT_EQ(f.app->verse.stVerse(), "Working offline · built-in");
    EXPECT_NE(f.app->verse.verseAr(), "…") << "a verse of the built-in text is shown";
    ASSERT_FALSE(f.app->location.results().isEmpty());
    EXPECT_EQ(f.app->location.results().first().toMap().value("name").toString(), "London");
    EXPECT_TRUE(f.app->location.message().isEmpty()) << "no \"searching…\" for a search never sent";
    EXPECT_EQ(f.app->toast.text(), "Working offline: search a city or type coordinates");
}

// The same steps online ask the three services: what the test above counts is real.
TEST(WorkOffline, OnlineTheSameStepsAskEveryService)
{
    CannedCitySource cities;
    AppFixture f(start, {{"eula", true}}, pending);
    useEverything(f, cities);
    QStringList paths;
    for (const auto &r : f.host.requests)
        paths << r.url.path().section('/', 0, 2);
    EXPECT_TRUE(paths.contains("/v1/ayah"));
    EXPECT_TRUE(paths.contains("/v1/search"));
    EXPECT_TRUE(paths.contains("/json/"));
}

// A request made while offline by any feature is refused without going out, and answered.
TEST(WorkOffline, TheGateRefusesWhatAFeatureForgot)
{
    AppFixture f(start, {{"eula", true}});
    f.host.requests.clear();
    bool offline = true;
    OfflineNetwork gate(f.host, f.host, [&] { return offline; });
    std::optional<HttpReply> reply;
    gate.httpGet(QUrl("https://example.org/"), [&](const HttpReply &r) { reply = r; });
    EXPECT_FALSE(reply) << "answered later, as a request is";
    f.host.advance(1);
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->ok);
    EXPECT_TRUE(f.host.requests.empty());
    offline = false;
    gate.httpGet(QUrl("https://example.org/"), [](const HttpReply &) {});
    EXPECT_EQ(f.host.requests.size(), 1u);
}

// Switched on while the program runs: from then on nothing goes out.
TEST(WorkOffline, SwitchedOnWhileRunning)
{
    CannedCitySource cities;
    AppFixture f(start, {{"eula", true}});
    f.app->desktopOptions.setOffline(true);
    EXPECT_TRUE(f.app->settings.offline());
    f.host.requests.clear();
    useEverything(f, cities);
    EXPECT_TRUE(f.host.requests.empty());
}
