// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/location/citylistlifetime.h"
#include "app/shell/views.h"
#include "appfixture.h"

#include <gtest/gtest.h>

using namespace noorvale;
using namespace noorvale::test;

namespace {
struct Lifetime
{
    AppFixture f{houston(20, 14, 0)};
    int loads = 0;
    int releases = 0;
    // The list comes last because its callbacks count into the members above and it uses the app
    // in f: members are built in this order and destroyed in reverse.
    CityListLifetime list{f.host, f.app->shell, [this] { ++loads; }, [this] { ++releases; }};
    void open(const char *view) { f.app->shell.openView(QString::fromLatin1(view)); }
    void close(const char *view) { f.app->shell.closeView(QString::fromLatin1(view)); }
};
} // namespace

TEST(CityListLifetime, ReadOnceTheSettingsAreDrawnAndGivenBackWhenTheyClose)
{
    Lifetime l;
    l.f.host.advance(60'000);
    EXPECT_EQ(l.loads, 0) << "never on the start-up path";

    l.open(views::settings);
    // Stopping one millisecond short and then adding it pins the delay exactly.
    l.f.host.advance(CityListLifetime::loadDelayMs - 1);
    EXPECT_EQ(l.loads, 0) << "the panel is drawn first";
    l.f.host.advance(1);
    EXPECT_EQ(l.loads, 1);
    // Another view over the settings keeps the list.
    l.open(views::calendar);
    l.close(views::calendar);
    // A minute is far past the delay, so a second load started by opening or closing the calendar
    // would show here.
    l.f.host.advance(60'000);
    EXPECT_EQ(l.loads, 1);
    EXPECT_EQ(l.releases, 0);

    l.close(views::settings);
    // No time is advanced after the close, so the release has to happen within the closing call
    // itself.
    EXPECT_EQ(l.releases, 1);
    l.f.host.advance(60'000);
    EXPECT_EQ(l.loads, 1);

    l.open(views::settings);
    l.f.host.advance(CityListLifetime::loadDelayMs);
    EXPECT_EQ(l.loads, 2) << "read again at the next opening";
}

TEST(CityListLifetime, SettingsClosedBeforeTheListIsReadNeverReadIt)
{
    Lifetime l;
    l.open(views::settings);
    // Closing halfway through the delay must cancel the pending load; the minute that follows
    // would let a forgotten timer fire.
    l.f.host.advance(CityListLifetime::loadDelayMs / 2);
    l.close(views::settings);
    l.f.host.advance(60'000);
    EXPECT_EQ(l.loads, 0);
    // Other views alone never read it.
    l.open(views::tools);
    l.f.host.advance(60'000);
    EXPECT_EQ(l.loads, 0);
}
