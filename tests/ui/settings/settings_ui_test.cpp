// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/i18n/translations.h"
#include "uifixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace noorvale;
using namespace noorvale::test;

// Works the settings panel through its controls and its backing object, then compares the stored
// record, the frame and the reopened panel. Most fields are edits that wait for Save and are
// dropped by Close, while the theme, the volume and the voices act at once. The later tests cover
// the player's recordings with the host's chooser, and the geometry and text direction in
// left-to-right and right-to-left languages.
TEST(SettingsPanel, AdjustmentsAreReadAsNumbersAndLimitedOnSave)
{
    UiFixture f;
    // What is typed, the number the record must then give, and the label on the prayer's card.
    struct Case { const char *typed; double stored; const char *label; };
    // 45 and -40 are cut to the limits of 30 and -30, a fraction is kept, and text that is no
    // number counts as 0.
    for (const Case &c : {Case{"45", 30, "+30 min"}, Case{"-40", -30, "-30 min"}, Case{"", 0, "0 min"},
                          Case{"2.5", 2.5, "+2.5 min"}, Case{"abc", 0, "0 min"}}) {
        SCOPED_TRACE(c.typed);
        // Save closes the panel, so each round opens it again. The fixture is shared: the empty
        // text comes after a stored -30 and must replace it.
        f.click("btnSettingsGear");
        f.type("adj_fajr", QString::fromUtf8(c.typed));
        f.click("settingsSave");
        EXPECT_FALSE(f.shown("settings"));
        EXPECT_EQ(f.stored().value("adjust").toObject().value("fajr").toDouble(), c.stored);
        EXPECT_EQ(f.card("fajr").value("adjust"), c.label);
        EXPECT_EQ(f.text("toastText"), "Settings saved");
    }
    // The spinner steps within −30..30.
    f.click("btnSettingsGear");
    f.type("adj_isha", "29");
    // The first click goes from 29 to 30, the second has to stay there.
    f.click("adjUp_isha");
    f.click("adjUp_isha");
    EXPECT_EQ(f.text("adj_isha"), "30");
    // From a fraction the spinner steps to the next whole minute, as a number input does.
    f.type("adj_isha", "2.6");
    // Up from 2.6 gives 3, not 3.6, and Down from 2.6 gives 2, not 1.6.
    f.click("adjUp_isha");
    EXPECT_EQ(f.text("adj_isha"), "3");
    f.type("adj_isha", "2.6");
    f.click("adjDown_isha");
    EXPECT_EQ(f.text("adj_isha"), "2");
    // The key goes to the item with the focus, so this also needs the field to have it after a
    // click on its spinner button.
    f.key(Qt::Key_Up); // the field's own arrow keys step too
    EXPECT_EQ(f.text("adj_isha"), "3");
    f.click("settingsClose");
}

TEST(SettingsPanel, CloseDropsEditsAndReopeningShowsTheSavedValues)
{
    UiFixture f;
    f.click("btnSettingsGear");
    // This sets the panel's pending choice; the language in use must not follow it before Save.
    f.app->settingsPanel.setProperty("lang", "ar"); // as the select does on a choice
    f.click("set24h");
    f.type("adj_asr", "7");
    f.click("settingsClose");
    EXPECT_FALSE(f.app->i18n.rtl());
    EXPECT_EQ(f.stored().value("lang").toString(), QString());
    EXPECT_EQ(f.card("asr").value("adjust"), "0 min");
    f.click("btnSettingsGear");
    EXPECT_EQ(f.prop("selLang", "displayText"), "English");
    EXPECT_FALSE(f.prop("set24h", "checked").toBool());
    EXPECT_EQ(f.text("adj_asr"), "0");
}

TEST(SettingsPanel, AThemePickedThenClosedStays)
{
    UiFixture f;
    f.click("btnSettingsGear");
    // A swatch acts at once, unlike the edits in the test above, so closing without Save must not
    // take it back.
    f.click("themeSwatch_light");
    f.click("settingsClose");
    EXPECT_EQ(f.app->shell.theme(), "light");
    EXPECT_EQ(f.stored().value("theme"), "light");
}

TEST(SettingsPanel, SavingArabicMirrorsTheFrameAndTranslatesEveryKeyedText)
{
    UiFixture f;
    QQuickItem *sidebar = f.item("sidebar");
    // Measured before the switch, so that the way back to English can be held to the very same
    // place.
    const qreal sidebarLeft = sidebar->mapToScene({0, 0}).x();
    f.click("btnSettingsGear");
    f.app->settingsPanel.setProperty("lang", "ar");
    f.click("settingsSave");

    // The expected texts come from the translation table itself: a new wording does not break the
    // test, a text that fails to follow the language does.
    const TranslationRecord ar = I18N().value("ar");
    EXPECT_TRUE(f.app->i18n.rtl());
    EXPECT_EQ(f.text("greeting"), ar.value("greeting"));
    EXPECT_EQ(f.text("todaysPrayers"), ar.value("todaysPrayers"));
    EXPECT_EQ(f.card("dhuhr").value("badge"), ar.value("next"));
    EXPECT_EQ(f.prop("stNotify", "text"), notifyStatusText("ar", true));
    // Mirroring carries the sidebar's left edge past the window's middle and brings the right
    // column's before it.
    EXPECT_GT(sidebar->mapToScene({0, 0}).x(), f.window->width() / 2) << "navigation on the right";
    EXPECT_LT(f.item("qiblahCard")->mapToScene({0, 0}).x(), f.window->width() / 2) << "right column on the left";
    // Texts the program keeps in English stay English.
    EXPECT_EQ(f.text("toastText"), "Settings saved");
    EXPECT_EQ(f.card("dhuhr").value("english"), "Dhuhr");

    f.click("btnSettingsGear");
    f.app->settingsPanel.setProperty("lang", "en");
    f.click("settingsSave");
    EXPECT_FALSE(f.app->i18n.rtl());
    EXPECT_EQ(f.text("greeting"), "Assalamu alaikum");
    EXPECT_DOUBLE_EQ(sidebar->mapToScene({0, 0}).x(), sidebarLeft);
}

TEST(SettingsPanel, AStoredUnknownLanguageShowsEnglishLeftToRight)
{
    UiFixture f({{"eula", true}, {"lang", "de"}});
    EXPECT_FALSE(f.app->i18n.rtl());
    // The unknown code is kept as stored; only the texts and the direction fall back.
    EXPECT_EQ(f.app->i18n.lang(), "de");
    EXPECT_EQ(f.text("greeting"), "Assalamu alaikum");
    // A key without a translation comes back as itself.
    EXPECT_EQ(f.app->i18n.t("no-such-key"), "no-such-key");
    EXPECT_EQ(f.prop("stNotify", "text"), "On");
}

TEST(SettingsPanel, SaveWritesEveryFieldAndRecomputes)
{
    UiFixture f;
    f.click("btnSettingsGear");
    f.app->settingsPanel.setProperty("method", "makkah");
    f.app->settingsPanel.setProperty("madhab", "hanafi");
    // Each click flips a switch from its default: the 24-hour clock goes on, the other three go
    // off.
    f.click("set24h");
    f.click("setNotify");
    f.click("setAthan");
    f.click("setDua");
    f.click("settingsSave");
    const QJsonObject s = f.stored();
    EXPECT_EQ(s.value("method"), "makkah");
    EXPECT_EQ(s.value("madhab"), "hanafi");
    EXPECT_EQ(s.value("hour24"), true);
    EXPECT_EQ(s.value("notify"), false);
    EXPECT_EQ(s.value("athan"), false);
    EXPECT_EQ(s.value("dua"), false);
    // One text proves two settings: the new method's Isha and the 24-hour format.
    EXPECT_EQ(f.card("isha").value("time"), "21:55");
    EXPECT_EQ(f.prop("stNotify", "text"), "Off");
    EXPECT_EQ(f.prop("stAthan", "text"), "Manual only");
    EXPECT_EQ(f.prop("methodLabel", "displayText"), "Umm al-Qura, Makkah");
    // Opened again, the selects must be filled from the record that was just saved.
    f.click("btnSettingsGear");
    EXPECT_EQ(f.prop("selMethod", "displayText"), "Umm al-Qura, Makkah");
    EXPECT_EQ(f.prop("selMadhab", "displayText"), "Hanafi");
}

TEST(SettingsPanel, LinksOpenTheProjectPages)
{
    UiFixture f;
    f.click("supportBtn");
    f.click("linkWebsite");
    f.click("linkYoutube");
    // Fatal on a wrong count, because the lines below index the list.
    ASSERT_EQ(f.host.urls.size(), 3u);
    EXPECT_TRUE(f.host.urls[0].toString().endsWith("/support"));
    EXPECT_EQ(f.host.urls[0].toString(), f.host.urls[1].toString() + "/support");
    EXPECT_TRUE(f.host.urls[2].toString().contains("youtube"));
}

TEST(SettingsPanel, TheVolumeSliderShowsTheStoredVolumeAndSavesItsMoves)
{
    UiFixture f({{"eula", true}, {"volume", 35}});
    f.click("btnSettingsGear");
    EXPECT_DOUBLE_EQ(f.prop("volume", "value").toDouble(), 35);
    // The player is changed directly, so the slider has to follow a value it did not set itself,
    // and the volume is stored without Save.
    f.app->player.setVolume(60); // as a move of the slider does
    f.settle();
    EXPECT_DOUBLE_EQ(f.prop("volume", "value").toDouble(), 60);
    EXPECT_EQ(f.stored().value("volume"), 60);
}

// The line under the player names the chosen voice and its recording; a beep has none.
TEST(SettingsPanel, TheRecordingLineFollowsTheChosenVoice)
{
    UiFixture f;
    f.click("btnSettingsGear");
    EXPECT_EQ(f.text("voiceNote"), "Adhan — Voice 1 plays the built-in recording");
    EXPECT_FALSE(f.prop("resetRecording", "visible").toBool());
    f.click("reciter_mustafa");
    EXPECT_EQ(f.text("voiceNote"), "Adhan — Voice 2 plays the built-in recording");
    // The recording is given to one voice by its id; the reset button appears only while the
    // chosen voice has one.
    f.app->player.useOwnRecording("mustafa", QUrl::fromLocalFile("/home/me/adhan.ogg"));
    f.settle();
    EXPECT_EQ(f.text("voiceNote"), "Adhan — Voice 2 plays your recording");
    EXPECT_TRUE(f.prop("resetRecording", "visible").toBool());
    f.click("reciter_beep");
    // For the beep the whole line goes, not just its text.
    EXPECT_FALSE(f.prop("voiceLine", "visible").toBool());
}

namespace {
// Qt's QML modules as a machine has them that lacks one: links to all the others.
QString qmlModulesWithout(const QTemporaryDir &dir, const QString &missing)
{
    // The mirror starts from the modules of the Qt that the test runs with.
    const QString system = QLibraryInfo::path(QLibraryInfo::QmlImportsPath);
    // A std::function, because the lambda has to call itself for the folders on the way to the
    // missing module.
    const std::function<void(const QString &)> mirror = [&](const QString &rel) {
        // The root needs no folder of its own: the temporary directory is already there.
        if (!rel.isEmpty())
            QDir(dir.path()).mkpath(rel);
        for (const QFileInfo &entry : QDir(system + '/' + rel).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            // No leading slash at the root, or the paths would never equal the one that is left
            // out.
            const QString sub = rel.isEmpty() ? entry.fileName() : rel + '/' + entry.fileName();
            if (sub == missing)
                continue;
            // Only the parents of the missing module become real folders; everything else is
            // linked whole. For Qt/labs/folderlistmodel these are Qt and Qt/labs. The added slash
            // keeps a sibling whose name merely begins the same from counting as a parent.
            if (missing.startsWith(sub + '/'))
                mirror(sub);
            else
                QFile::link(entry.filePath(), dir.filePath(sub));
        }
    };
    mirror(QString());
    return dir.path();
}
} // namespace

// "Use my own recording…" opens the desktop's chooser through the host, also on a machine
// without Qt.labs.folderlistmodel (Qt Quick's own file dialog needs it, and took the program
// down where it was missing); the file chosen becomes the voice's recording, and a chooser that
// cannot be shown is said.
TEST(SettingsPanel, UseMyOwnRecordingOpensTheDesktopsChooser)
{
    // Declared before the fixture, so it is destroyed after it and the links last as long as the
    // fixture does.
    QTemporaryDir modules;
    // The path is static: it must be set before the fixture is built, and it is cleared straight
    // after so that later fixtures do not inherit it.
    UiFixture::qtQmlModules = qmlModulesWithout(modules, "Qt/labs/folderlistmodel");
    UiFixture f;
    UiFixture::qtQmlModules.clear();
    // Makes sure the module is really absent; otherwise the rest would prove nothing about such a
    // machine.
    ASSERT_FALSE(QFileInfo::exists(modules.filePath("Qt/labs/folderlistmodel/qmldir")));
    f.click("btnSettingsGear");
    f.click("reciter_mustafa");
    // The first value says whether the chooser could be shown, the second is the file picked.
    // Shown with no file means cancelled.
    f.host.chooserAnswer = {true, "/home/me/My Adhan.ogg"};
    f.click("useOwnRecording");
    ASSERT_EQ(f.host.choosers.size(), 1u);
    EXPECT_EQ(f.host.choosers[0].title, "Choose an adhan recording");
    EXPECT_EQ(f.host.choosers[0].filterName, "Audio");
    EXPECT_EQ(f.host.choosers[0].patterns, QStringList({"*.mp3", "*.ogg", "*.wav", "*.flac"}));
    // The path kept is not the one picked: it is named after the voice and has the picked file's
    // extension.
    EXPECT_EQ(f.host.userRecordings["mustafa"], "/data/recordings/mustafa.ogg");
    EXPECT_EQ(f.text("toastText"), "Adhan — Voice 2 now plays your recording");
    EXPECT_EQ(f.text("voiceNote"), "Adhan — Voice 2 plays your recording");

    f.host.chooserAnswer = {true, {}}; // cancelled
    f.click("reciter_yusuf");
    f.click("useOwnRecording");
    // count() only looks, while [] would add the entry whose absence is checked.
    EXPECT_FALSE(f.host.userRecordings.count("yusuf"));
    f.host.chooserAnswer = {false, {}};
    f.click("useOwnRecording");
    EXPECT_EQ(f.text("toastText"), "Couldn't open the file chooser");
    // One chooser for each click, the cancelled one and the one that failed included.
    EXPECT_EQ(f.host.choosers.size(), 3u);
}

TEST(SettingsPanel, ThePlayerShowsAllFortyBarsAndTheVolumeFillsFromTheStartSide)
{
    for (const char *lang : {"en", "ar", "ur"}) {
        SCOPED_TRACE(lang);
        UiFixture f({{"eula", true}, {"lang", lang}, {"volume", 70}});
        for (int width : {1024, 1280}) {
            // The same window is resized for the second width, which is why the panel is closed at
            // the end of each round.
            f.window->resize(width, 820);
            f.click("btnSettingsGear");
            (void)f.window->grabWindow();
            QQuickItem *wave = f.item("wave");
            ASSERT_NE(wave, nullptr);
            auto *bars = qobject_cast<QQuickItem *>(f.findIn("wave", "bars"));
            ASSERT_NE(bars, nullptr);
            int whole = 0;
            for (QQuickItem *bar : bars->childItems()) {
                // Measured against the wave's own box, so a bar that sticks out on either side is
                // not counted as whole.
                const QRectF r = bar->mapRectToItem(wave, QRectF(0, 0, bar->width(), bar->height()));
                // Child items can include helpers that draw nothing, such as a Repeater; only
                // rectangles are bars.
                if (bar->inherits("QQuickRectangle") && r.left() >= 0 && r.right() <= wave->width())
                    ++whole;
            }
            EXPECT_EQ(whole, 40) << width;

            QQuickItem *fill = f.item("volumeFill");
            const qreal track = fill->parentItem()->width();
            EXPECT_NEAR(fill->width(), 0.7 * track, 1);
            const bool rtl = QByteArray(lang) != "en";
            // x is counted from the track's left in both directions. On a track of 200 a volume of
            // 70 fills 140, starting at 0 in English and at 60 in Arabic.
            EXPECT_NEAR(fill->x(), rtl ? 0.3 * track : 0, 1) << "the fill starts at the " << (rtl ? "right" : "left");

            // The chosen language keeps its padding from the box's border on either side.
            QQuickItem *select = f.item("selLang");
            auto *shown = select->property("contentItem").value<QQuickItem *>();
            const QRectF box = select->mapRectToScene(QRectF(0, 0, select->width(), select->height()));
            // contentWidth is the width of the text itself; the item around it can be wider and
            // would hide text that touches the border.
            const qreal textWidth = shown->property("contentWidth").toReal();
            const QRectF item = shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height()));
            // The text's left edge is worked out from the side it is aligned to: back from the
            // right edge when mirrored, otherwise in from the left.
            const qreal textLeft = rtl ? item.right() - shown->property("rightPadding").toReal() - textWidth
                                       : item.left() + shown->property("leftPadding").toReal();
            EXPECT_GE(textLeft - box.left(), 8);
            EXPECT_GE(box.right() - (textLeft + textWidth), 8);
            f.click("settingsClose");
        }
    }
}

TEST(RightToLeft, EveryTextAlignsRightAndKeyedParagraphsRunRightToLeft)
{
    for (const char *lang : {"ar", "ur"}) {
        SCOPED_TRACE(lang);
        UiFixture f({{"eula", true}, {"lang", lang}});
        (void)f.window->grabWindow();
        // isRightToLeft() goes by the first character with a strong direction, so a paragraph that
        // opens with a Latin word needs a direction mark before it.
        const QString body = f.text("supportBody");
        EXPECT_TRUE(body.contains("Noorvale")) << "the paragraph that begins with a Latin word";
        EXPECT_TRUE(body.isRightToLeft()) << "runs right to left";
        // The effective alignment includes mirroring; the plain property would give only the value
        // that was set.
        for (const char *name : {"supportBody", "greeting", "trayNote", "todaysPrayers"})
            EXPECT_EQ(f.prop(name, "effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight)) << name;
        // English-only text aligns right too.
        EXPECT_EQ(f.prop("verseRef", "effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight));

        // The Hijri strip runs from the right: its first day is the rightmost.
        auto *strip = f.item("hijriStrip");
        QList<QQuickItem *> days;
        // Child items come in the order they were added, so the first rectangle is the first day
        // wherever it is placed.
        for (QQuickItem *c : strip->childItems())
            if (c->inherits("QQuickRectangle"))
                days << c;
        ASSERT_EQ(days.size(), 7);
        EXPECT_GT(days.first()->x(), days.last()->x());
    }
    UiFixture en;
    EXPECT_FALSE(en.text("supportBody").startsWith(QChar(0x200F))) << "left to right stays untouched";
}

TEST(SettingsPanel, AFrenchLabelTakesANoBreakSpaceBeforeItsColon)
{
    UiFixture f({{"eula", true}, {"lang", "fr"}});
    f.click("btnSettingsGear");
    // Put together from the translated word, so only the space and the colon are fixed here.
    EXPECT_EQ(f.text("currentLabel"), f.app->i18n.t("current") + QString::fromUtf8("\u00A0: "));
    UiFixture en;
    en.click("btnSettingsGear");
    EXPECT_EQ(en.text("currentLabel"), "Current: ");
}
