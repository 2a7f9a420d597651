// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/content/content.h"
#include "appfixture.h"

#include <random>
#include <set>

#include <gtest/gtest.h>

using namespace noorvale;
using namespace noorvale::test;

namespace {

// Runs the dua list, the name card and the two reference views inside a whole application that
// AppFixture builds at one fixed moment, and checks what their getters return. The shell opens and
// closes the views, and an opening puts a view back to its first state. Clipboard, clock and
// random numbers come from f.host, so a test has to set them before the call that uses them.
// Within a test each step builds on the state left by the one before.
const qint64 start = at("America/Chicago", 2025, 6, 21, 12, 0);

// Keeps the order of the list, so a comparison checks the sequence of the categories as well as
// which ones are shown.
QStringList shownCats(const Duas &view)
{
    QStringList out;
    for (const QVariant &c : view.duaList())
        out.append(c.toMap().value("cat").toString());
    return out;
}

} // namespace

TEST(Duas, SearchFindsSituationsByKeywordsAndTitlesOnly)
{
    AppFixture f(start);
    Duas &view = f.app->duas;
    f.app->shell.navigate("dua");
    EXPECT_EQ(view.duaList().size(), 21);
    // The last row takes its expected value from the view itself, so the table has to be built
    // before the first search, while all 21 categories are still listed. It also runs right after
    // a search that finds nothing, which shows that an empty text brings the full list back.
    const std::pair<const char *, QStringList> cases[] = {
        {"toilet", {"bathroom"}},
        {"bismillah", {"eating"}},
        {"enter", {"bathroom", "home", "mosque"}},
        {"RAMADAN", {"fast"}},
        {"  RaMaDaN ", {"fast"}},
        {"thirst", {}}, // only inside a translation
        {"", shownCats(view)},
    };
    for (const auto &[q, cats] : cases) {
        view.search(q);
        EXPECT_EQ(shownCats(view), cats) << q;
        EXPECT_EQ(view.duaSearch(), q);
    }
    // A chip shows its one category and leaves the search text as it is.
    view.search("toilet");
    // Chips count from 0. The search for toilet alone would leave bathroom in the list, so rain
    // shows that the chip replaces the filter.
    view.chooseChip(7);
    EXPECT_EQ(shownCats(view), QStringList{"rain"});
    EXPECT_EQ(view.duaSearch(), "toilet");

    // Every opening starts over; closed, the list is given back.
    f.app->shell.closeView("duaView");
    EXPECT_TRUE(view.duaList().isEmpty());
    f.app->shell.navigate("dua");
    EXPECT_EQ(view.duaSearch(), "");
    EXPECT_EQ(view.duaList().size(), 21);
}

TEST(Duas, ChipsReadTheirShortLabelsTheEnteringOnesToldApartByIcon)
{
    AppFixture f(start);
    const QVariantList chips = f.app->duas.chips();
    // ASSERT, because first() and last() below may not be called on an empty list.
    ASSERT_EQ(chips.size(), 21);
    // Equal icons fall together in a set, so two entering chips with the same icon would leave
    // fewer than three.
    std::set<QString> enteringIcons;
    for (const QVariant &c : chips)
        if (c.toMap().value("label").toString() == "Entering")
            enteringIcons.insert(c.toMap().value("icon").toString());
    EXPECT_EQ(enteringIcons, (std::set<QString>{"🚽", "🏠", "🕌"}));
    EXPECT_EQ(chips.last().toMap().value("label").toString(), "Hajj");
    EXPECT_EQ(chips.first().toMap().value("label").toString(), "Before");

    // The view was not opened in this test: choosing a chip fills the list by itself.
    f.app->duas.chooseChip(7);
    ASSERT_EQ(f.app->duas.duaList().size(), 1);
    const QVariantMap rain = f.app->duas.duaList().first().toMap();
    EXPECT_EQ(rain.value("title").toString(), "When it rains");
    ASSERT_EQ(rain.value("items").toList().size(), 1);
    EXPECT_EQ(rain.value("items").toList().first().toMap().value("when").toString(), "");
    // With 21 chips the last index is 20, so 21 is the first one past the end.
    f.app->duas.chooseChip(21); // no such chip
    EXPECT_EQ(f.app->duas.duaList().size(), 1);
}

TEST(Duas, CopyGivesThreeParagraphsAndAToast)
{
    AppFixture f(start);
    const DuaItem &beforeEating = DUAS()[0].items[0];
    ASSERT_EQ(beforeEating.when, "Before eating");
    // The first number is the category, the second the item in it, both from 0.
    f.app->duas.copyDua(0, 0);
    EXPECT_EQ(f.host.clipboard, beforeEating.ar + "\n\n" + beforeEating.tr + "\n\n" + beforeEating.en);
    // A blank line inside one of the texts would give more than three parts.
    EXPECT_EQ(f.host.clipboard.split("\n\n").size(), 3);
    EXPECT_EQ(f.app->toast.text(), "Copied to clipboard");

    // The toast of the first copy has to run out, or shown() would say nothing about the failed
    // one.
    f.host.advance(Toast::durationMs + 1);
    f.host.clipboardFails = true;
    f.app->duas.copyDua(0, 1);
    EXPECT_FALSE(f.app->toast.shown());
    f.host.clipboardFails = false;
    // The clipboard works again by now, so a copy made for a bad index would show in the
    // comparison below.
    f.app->duas.copyDua(0, 2); // out of range: nothing
    f.app->duas.copyDua(-1, 0);
    EXPECT_EQ(f.host.clipboard, beforeEating.ar + "\n\n" + beforeEating.tr + "\n\n" + beforeEating.en);
}

TEST(NameOfAllah, AThousandClicksNeverShowTheSamePositionTwiceInARow)
{
    AppFixture f(start);
    NameOfAllahCard &card = f.app->nameOfAllah;
    EXPECT_GE(card.nameOfAllahIdx(), 0); // a name from the first moment
    // Random numbers that often repeat the last position, as a real source sometimes does.
    std::mt19937 gen(14);
    std::uniform_int_distribution<int> pos(0, 98);
    for (int i = 0; i < 3000; ++i) {
        const int p = i % 3 == 0 ? card.nameOfAllahIdx() : pos(gen);
        // Aims at the middle of one of 99 equal slices, so that rounding cannot tip it into the
        // next: position 48 gives 48.5 / 99, about 0.4899.
        f.host.randoms.push_back((p + 0.5) / 99);
    }
    std::set<int> seen;
    int previous = card.nameOfAllahIdx();
    QString previousTr = card.nameOfAllahTr();
    for (int click = 0; click < 1000; ++click) {
        card.renderNameOfAllah();
        const int now = card.nameOfAllahIdx();
        ASSERT_NE(now, previous) << "click " << click;
        ASSERT_EQ(card.nameOfAllahTr(), NAMES99()[now].tr);
        // Positions 48 and 65 share one transliteration, so the same text twice in a row is right
        // for this pair, in either order.
        if (card.nameOfAllahTr() == previousTr) {
            EXPECT_EQ(card.nameOfAllahTr(), "Al-Majid");
            EXPECT_EQ(std::set<int>({now, previous}), (std::set<int>{48, 65}));
        }
        seen.insert(now);
        previous = now;
        previousTr = card.nameOfAllahTr();
    }
    EXPECT_GT(seen.size(), 90u);

    // A source stuck on one number still moves on.
    f.host.randoms.assign(200, (previous + 0.5) / 99);
    // All 200 numbers point at the position now shown, so waiting for a different number would not
    // help.
    card.renderNameOfAllah();
    EXPECT_NE(card.nameOfAllahIdx(), previous);
}

TEST(ReferenceViews, PrayersAndGuidesOpenOnTheirFirstSection)
{
    AppFixture f(start);
    PrayerReference &prayers = f.app->prayerReference;
    f.app->shell.navigate("prayers");
    EXPECT_EQ(prayers.heading(), "🕌 Daily");
    ASSERT_EQ(prayers.chips().size(), 6);
    EXPECT_EQ(prayers.chips().last().toMap().value("title").toString(), "Other");
    prayers.chooseChip(3);
    EXPECT_EQ(prayers.heading(), "🌙 Ramadan");
    EXPECT_EQ(prayers.rows().first().toStringList(), (QStringList{"Taraweeh", "8 or 20", "After Isha during Ramadan"}));
    // Closed while Ramadan is chosen; closed on Daily, the next opening would not show a reset.
    f.app->shell.closeView("prayersView");
    f.app->shell.navigate("prayers");
    EXPECT_EQ(prayers.heading(), "🕌 Daily");
    EXPECT_EQ(prayers.cols(), (QStringList{"Prayer", "Fard", "Common Sunnah / Additional"}));
    EXPECT_EQ(prayers.rows().size(), 5);

    // This section has no table: its entries come from others() and rows() stays empty.
    prayers.chooseChip(5);
    EXPECT_EQ(prayers.heading(), "🤲 Other Voluntary Salah");
    EXPECT_TRUE(prayers.rows().isEmpty());
    ASSERT_EQ(prayers.others().size(), 3);
    EXPECT_EQ(prayers.others().first().toMap().value("name").toString(), "Salat al-Hajah");

    Guides &guides = f.app->guides;
    f.app->shell.navigate("guides");
    EXPECT_EQ(guides.heading(), "💧 Wudu");
    guides.chooseChip(6);
    EXPECT_EQ(guides.heading(), "🕋 Hajj & Umrah");
    const QVariantList steps = guides.steps();
    ASSERT_EQ(steps.size(), 6);
    EXPECT_EQ(steps.first().toMap().value("number").toInt(), 1);
    EXPECT_EQ(steps.last().toMap().value("number").toInt(), 6);
    EXPECT_EQ(steps.last().toMap().value("title").toString(), "Hajj-specific (Dhul-Hijjah)");
    f.app->shell.closeView("guidesView");
    f.app->shell.navigate("guides");
    EXPECT_EQ(guides.heading(), "💧 Wudu");
    EXPECT_EQ(guides.steps().size(), 10);
}
