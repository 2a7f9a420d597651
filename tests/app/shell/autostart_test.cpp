// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/autostart.h"
#include "appfixture.h"

#include <gtest/gtest.h>

using namespace noorvale;
using namespace noorvale::test;

TEST(StartAtLogin, TheBoxWritesTheEntryAtOnceAndShowsItAsItIs)
{
    AppFixture f(at("America/Chicago", 2025, 6, 21, 12, 0));
    Autostart &a = f.app->autostart;
    EXPECT_FALSE(a.active());
    int changed = 0;
    QObject::connect(&a, &Autostart::activeChanged, [&] { ++changed; });

    a.setActive(true);
    EXPECT_TRUE(f.host.autostart) << "written without the panel's Save";
    EXPECT_TRUE(a.active());
    EXPECT_EQ(f.app->toast.text(), "Noorvale will start when you log in");
    EXPECT_FALSE(f.stored().contains("autostart")) << "the entry is the truth, not the record";

    // Removed by hand while the program runs: the panel's next opening shows it off.
    f.host.autostart = false;
    f.app->shell.openView("settings");
    EXPECT_FALSE(a.active());

    // A change that fails says so and leaves the box as the entry is.
    f.host.autostartWritable = false;
    changed = 0;
    a.setActive(true);
    EXPECT_FALSE(a.active());
    EXPECT_FALSE(f.host.autostart);
    EXPECT_EQ(f.app->toast.text(), "Couldn't change the start at login");
    EXPECT_EQ(changed, 1) << "the box is told to go back";

    f.host.autostartWritable = true;
    a.setActive(true);
    a.setActive(false);
    EXPECT_FALSE(f.host.autostart);
    EXPECT_EQ(f.app->toast.text(), "Noorvale will no longer start when you log in");
}
