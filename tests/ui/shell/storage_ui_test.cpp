// SPDX-License-Identifier: GPL-3.0-or-later
#include "uifixture.h"

using namespace noorvale;
using namespace noorvale::test;

// Taps that cannot be saved still count on screen; the line at the top says why, once, and
// goes when saving works again, which a toast says.
TEST(StorageUi, AFullDiskIsSaidOnceAtTheTopAndAgainWhenSavingWorks)
{
    UiFixture f;
    f.click("nav_tasbih");
    ASSERT_TRUE(f.shown("tasbihView"));
    EXPECT_FALSE(f.shown("storageNotice"));
    f.host.failWrites = true;
    int said = 0;
    // Connected before the first failing tap, so the count covers all three; three separate
    // announcements would leave it at 3.
    QObject::connect(&f.app->storageNotice, &StorageNotice::changed, [&] { ++said; });
    for (int i = 0; i < 3; ++i)
        f.click("tasbihTap");
    EXPECT_EQ(f.text("tasbihCount"), "3");
    ASSERT_TRUE(f.shown("storageNotice"));
    EXPECT_EQ(f.text("storageNoticeText"),
              "Changes cannot be saved (No space left on device): what you change now is lost when Noorvale closes.");
    EXPECT_EQ(said, 1) << "said once, not at every tap";
    // Above the view, on screen, not cut.
    QQuickItem *bar = f.item("storageNotice");
    // The bar's own rectangle starts at 0,0, so it is mapped to scene coordinates before being
    // compared with the window's area.
    const QRectF onScreen = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
    EXPECT_TRUE(QRectF(0, 0, f.window->width(), f.window->height()).contains(onScreen));
    // A text whose implicit height exceeds its real height is cut off; the 1 allows for rounding.
    EXPECT_LE(f.item("storageNoticeText")->implicitHeight(), f.item("storageNoticeText")->height() + 1);

    f.host.failWrites = false;
    f.click("tasbihTap");
    EXPECT_FALSE(f.shown("storageNotice"));
    EXPECT_EQ(f.text("toastText"), "Changes are saved again");
    // Three unsaved taps plus this one make 4: the save writes the whole count, not just the last
    // tap.
    EXPECT_EQ(f.stored().value("tasbih").toObject().value("count"), 4);
}

TEST(StorageUi, ARecordThatCouldNotBeReadIsSaidAtStartUntilClosed)
{
    UiFixture f;
    // 1e309 is past the largest double, about 1.8e308, while the theme beside it is still
    // readable. The fixture has already started once, so the restart is needed to read this
    // record.
    f.host.storage["nv"] = R"({"eula":true,"theme":"light","volume":1e309})";
    f.restart();
    ASSERT_TRUE(f.shown("storageNotice"));
    const QString kept = f.host.kept.begin()->first;
    EXPECT_EQ(f.text("storageNoticeText"), "Part of your settings could not be read; the file is kept as " + kept
                                               + ". Noorvale uses what it could read.");
    EXPECT_EQ(f.app->shell.theme(), "light");
    f.click("storageNoticeClose");
    EXPECT_FALSE(f.shown("storageNotice"));
    // Closing only hid the notice in the running program; a new start on the same storage shows
    // that the problem itself is gone.
    f.restart();
    EXPECT_FALSE(f.shown("storageNotice")) << "said once: the record read is saved";
}
