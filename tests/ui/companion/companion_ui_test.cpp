// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/content/qurantext.h"
#include "uifixture.h"

#include <QQuickItem>

using namespace noorvale;
using namespace noorvale::test;

namespace {

// Every text the window shows, for a look for leftover stand-in wording.
void collectTexts(QQuickItem *item, QStringList &out)
{
    // An item counts as invisible when any ancestor is hidden, so returning here skips whole
    // closed views along with their children.
    if (!item || !item->isVisible())
        return;
    // Asking an item for a property it lacks yields an invalid QVariant, which sorts out layouts,
    // rectangles and the like without knowing their types.
    const QVariant text = item->property("text");
    if (text.isValid())
        out.append(text.toString());
    for (QQuickItem *child : item->childItems())
        collectTexts(child, out);
}

// Looks for the part within each single text, case-sensitively. A phrase spread over two items is
// not found.
bool showsText(UiFixture &f, const QString &part)
{
    QStringList texts;
    collectTexts(f.window->contentItem(), texts);
    for (const QString &t : texts)
        if (t.contains(part))
            return true;
    return false;
}

// A Space key that the keyboard repeats while it is held down.
void repeatedSpace(UiFixture &f, int times)
{
    // What QTest does for one key, with the auto-repeat flag set on all presses but the first.
    const QString space = QStringLiteral(" ");
    for (int i = 0; i < times; ++i) {
        const bool repeat = i > 0;
        // The key is offered as a shortcut first and sent as a key press only if no shortcut took
        // it; sending both could count one press twice.
        if (!qt_sendShortcutOverrideEvent(f.window, ulong(i), Qt::Key_Space, Qt::NoModifier, space, repeat))
            qt_handleKeyEvent(f.window, QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, space, repeat);
        QCoreApplication::processEvents();
    }
    // One release ends the whole series, as with a key really held down: 30 times means 30 presses
    // and a single release.
    qt_handleKeyEvent(f.window, QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, space);
    f.settle();
}

} // namespace

TEST(CompanionUi, TheVerseCardOnAFirstStartWithoutNetworkShowsABuiltInVerse)
{
    UiFixture f; // its start finds no network
    // Verse numbers start at 1, hence the added one: with 10 verses, 0.5 would give int(5) + 1 =
    // 6.
    const int n = 1 + int(0.5 * QuranText::VerseCount); // the fake's random number
    const QuranVerse v = *QuranText::verse(n);
    EXPECT_EQ(f.text("verseAr"), v.ar);
    EXPECT_EQ(f.text("verseTr"), v.tr);
    EXPECT_EQ(f.text("verseEn"), v.en);
    EXPECT_EQ(f.text("stVerse"), "Offline · built-in");
    EXPECT_TRUE(f.shown("verseAr"));
    f.click("verseCopy");
    EXPECT_TRUE(f.host.clipboard.startsWith(v.ar + "\n"));
    EXPECT_EQ(f.app->toast.text(), "Verse copied");
    f.click("verseNext");
    // Answered requests stay in this list too, so a size of 1 shows that the click sent exactly
    // one and the start left none.
    ASSERT_EQ(f.host.requests.size(), 1u);
    EXPECT_TRUE(f.host.requests[0].url.path().startsWith("/v1/ayah/"));

    // Arabic verse text reads right to left, in Amiri, and is not cut: it wraps within its card.
    QQuickItem *ar = f.item("verseAr");
    EXPECT_EQ(ar->property("font").value<QFont>().family(), "Amiri");
    EXPECT_LE(ar->property("contentWidth").toReal(), ar->width() + 0.5);
    EXPECT_FALSE(ar->property("truncated").toBool());
}

TEST(CompanionUi, NoViewOrCardSaysItsContentIsStillToCome)
{
    UiFixture f;
    EXPECT_FALSE(showsText(f, "will appear here"));
    // Only a change of name is checked, so the first one has to be read before the click.
    const QString before = f.text("nameOfAllahTr");
    EXPECT_FALSE(before.isEmpty());
    f.click("nameOfAllahCard");
    EXPECT_NE(f.text("nameOfAllahTr"), before);
    for (const char *nav : {"dua", "prayers", "tasbih", "guides"}) {
        SCOPED_TRACE(nav);
        f.click(QStringLiteral("nav_") + nav);
        EXPECT_FALSE(showsText(f, "coming in a later update"));
        // Closes the view again, so that the next navigation button can be reached and the next
        // search sees only its own view.
        f.key(Qt::Key_Escape);
    }
}

TEST(CompanionUi, SpaceCountsExceptInTheTargetListAndTheSoundBox)
{
    UiFixture f;
    f.click("nav_tasbih");
    ASSERT_TRUE(f.shown("tasbihView"));
    f.click("tasbihTap");
    EXPECT_EQ(f.text("tasbihCount"), "1");
    f.key(Qt::Key_Space);
    EXPECT_EQ(f.text("tasbihCount"), "2");

    // A focused chip counts once and is not pressed.
    f.item("dhikrChip_allahuakbar")->forceActiveFocus();
    // Space normally presses a focused chip, which would select its phrase. The count going to 3
    // with the phrase unchanged shows that the key went to the counter instead.
    f.key(Qt::Key_Space);
    EXPECT_EQ(f.text("tasbihCount"), "3");
    EXPECT_EQ(f.app->tasbih.phrase(), "subhanallah");

    // Held down, every repeat counts.
    repeatedSpace(f, 30);
    EXPECT_EQ(f.text("tasbihCount"), "0"); // 33 reached: a cycle
    EXPECT_EQ(f.text("tasbihCycles"), "1 cycle completed");

    f.item("tasbihTargetSel")->forceActiveFocus();
    f.key(Qt::Key_Space);
    EXPECT_EQ(f.app->tasbih.count(), 0);
    // Space may have opened the list. Escape is sent only in that case, since with no popup open
    // it would close the tasbih view itself.
    if (f.popupOpen("tasbihTargetSel"))
        f.key(Qt::Key_Escape);
    f.item("tasbihSound")->forceActiveFocus();
    f.key(Qt::Key_Space);
    EXPECT_EQ(f.app->tasbih.count(), 0);

    f.choose("tasbihTargetSel", "99");
    EXPECT_EQ(f.text("tasbihTarget"), "of 99");
    f.click("dhikrChip_lailaha");
    EXPECT_EQ(f.app->tasbih.phrase(), "lailaha");
    EXPECT_EQ(f.text("dhikrEn"), "There is no god but Allah");

    // Closed, Space counts no more.
    f.key(Qt::Key_Escape);
    EXPECT_FALSE(f.shown("tasbihView"));
    // The current count is noted instead of assumed, so the check holds whatever the change of
    // target and phrase did to it.
    const int count = f.app->tasbih.count();
    f.key(Qt::Key_Space);
    EXPECT_EQ(f.app->tasbih.count(), count);
}

TEST(CompanionUi, DuaSearchAndCopyAsAUserDoes)
{
    UiFixture f;
    f.click("nav_dua");
    f.type("duaSearch", "toilet");
    // The search word appears in neither card's object name, so the match must come from what the
    // bathroom card holds.
    EXPECT_TRUE(f.shown("duaCard_bathroom"));
    EXPECT_FALSE(f.shown("duaCard_eating"));
    f.click(qobject_cast<QQuickItem *>(f.findIn("dua_bathroom_1", "copy")));
    EXPECT_EQ(f.app->toast.text(), "Copied to clipboard");
    EXPECT_TRUE(f.host.clipboard.contains("\n\n"));
    f.key(Qt::Key_Escape);
    f.click("nav_dua");
    // Reopening must start with an empty search; the eating card, filtered out before, shows that
    // the list is whole again.
    EXPECT_EQ(f.text("duaSearch"), "");
    EXPECT_TRUE(f.shown("duaCard_eating"));
}

TEST(CompanionUi, PrayersAndGuidesShowTheirFirstSectionOnEveryOpening)
{
    UiFixture f;
    f.click("nav_prayers");
    EXPECT_EQ(f.text("prayersHeading"), "Daily");
    // Another section is chosen before closing; without that, "Daily" on reopening would prove
    // nothing.
    f.click("prayersChip_3");
    EXPECT_EQ(f.text("prayersHeading"), "Ramadan");
    f.click("prayersClose");
    f.click("nav_prayers");
    EXPECT_EQ(f.text("prayersHeading"), "Daily");
    f.key(Qt::Key_Escape);

    f.click("nav_guides");
    EXPECT_EQ(f.text("guideHeading"), "Wudu");
    EXPECT_TRUE(f.shown("guideStep_10"));
    f.click("guideChip_2");
    EXPECT_EQ(f.text("guideHeading"), "How to pray Salah");
    // The first guide reached step 10, yet here even step 3 is not shown: the steps of the guide
    // left behind must be gone.
    EXPECT_FALSE(f.shown("guideStep_3"));
}
