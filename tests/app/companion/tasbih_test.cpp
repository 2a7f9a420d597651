// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/companion/tasbih.h"
#include "appfixture.h"

#include <gtest/gtest.h>

using namespace noorvale;
using namespace noorvale::test;

namespace {

// Taps, retargets and resets a counter inside a whole application, and reads the outcome both from
// its getters and from the record it leaves in storage. A tap raises the count until it reaches
// the target; then the count returns to 0 and the cycles grow by one. A test that needs another
// beginning hands the fixture a stored record, which is read at start. Sounds, writes and toasts
// are observed through the fixture.
const qint64 start = at("America/Chicago", 2025, 6, 21, 12, 0);

// Keys left out of t take their defaults: a record without a target counts to 33.
QJsonObject withTasbih(QJsonObject t) { return {{"eula", true}, {"tasbih", t}}; }

// A missing record reads as an empty object, whose count is 0; the taps are therefore compared
// from 1 on.
QJsonObject storedTasbih(const AppFixture &f) { return f.stored().value("tasbih").toObject(); }

} // namespace

TEST(Tasbih, TheThirtyThirdTapCompletesACycleAndEveryTapIsSaved)
{
    AppFixture f(start);
    Tasbih &t = f.app->tasbih;
    EXPECT_EQ(t.count(), 0);
    EXPECT_EQ(t.tasbihTarget(), "of 33");
    // The offset is the part of the ring still open, ringLength × (1 − count / target): the full
    // length at 0, 1/33 of it at 32 and nothing at 33.
    EXPECT_DOUBLE_EQ(t.ringOffset(), Tasbih::ringLength);
    for (int i = 1; i <= 32; ++i) {
        const int writes = f.host.writes;
        t.tasbihTick();
        ASSERT_EQ(f.host.writes, writes + 1) << "tap " << i;
        ASSERT_EQ(storedTasbih(f).value("count").toInt(), i);
    }
    EXPECT_NEAR(t.ringOffset(), Tasbih::ringLength * (1 - 32.0 / 33), 1e-9);
    EXPECT_FALSE(f.app->toast.shown());
    // The getter never shows 33 here: this tap takes the count from 32 straight to 0.
    t.tasbihTick();
    EXPECT_EQ(t.count(), 0);
    EXPECT_EQ(t.cycles(), 1);
    EXPECT_EQ(t.tasbihCycles(), "1 cycle completed");
    EXPECT_EQ(f.app->toast.text(), "Cycle complete — count reset");
    // Comparing the whole object also catches a key too many or too few.
    EXPECT_EQ(storedTasbih(f), (QJsonObject{{"phrase", "subhanallah"}, {"count", 0}, {"target", 33}, {"cycles", 1}, {"sound", true}}));
}

TEST(Tasbih, ChangingTheTargetKeepsTheCountWithinIt)
{
    AppFixture lowered(start, withTasbih({{"count", 50}, {"target", 99}, {"cycles", 2}}));
    Tasbih &t = lowered.app->tasbih;
    // A count of 50 is cut to 33, not set to 0, and the cut itself completes no cycle.
    t.setTarget(33);
    EXPECT_EQ(t.count(), 33);
    EXPECT_DOUBLE_EQ(t.ringOffset(), 0); // full
    EXPECT_EQ(t.cycles(), 2);
    // The cut left the count on the target itself, so a check for exactly 33 after a tap would
    // miss 34 and the count would run on.
    t.tasbihTick(); // 34 ≥ 33
    EXPECT_EQ(t.count(), 0);
    EXPECT_EQ(t.cycles(), 3);

    AppFixture raised(start, withTasbih({{"count", 10}, {"target", 33}}));
    raised.app->tasbih.setTarget(1000);
    EXPECT_EQ(raised.app->tasbih.count(), 10);
    EXPECT_EQ(raised.app->tasbih.tasbihTarget(), "of 1000");
    EXPECT_EQ(storedTasbih(raised).value("target").toInt(), 1000);
}

TEST(Tasbih, ResetAndAnotherPhraseLeaveTheCyclesAlone)
{
    AppFixture f(start, withTasbih({{"count", 12}, {"cycles", 4}}));
    Tasbih &t = f.app->tasbih;
    t.choosePhrase("astaghfirullah");
    EXPECT_EQ(t.phrase(), "astaghfirullah");
    EXPECT_EQ(t.dhikrTr(), "Astaghfirullah");
    EXPECT_EQ(t.dhikrEn(), "I seek forgiveness from Allah");
    EXPECT_EQ(t.count(), 12);
    EXPECT_EQ(t.cycles(), 4);
    t.choosePhrase("nonsense"); // no such phrase: nothing changes
    EXPECT_EQ(t.phrase(), "astaghfirullah");
    t.resetCount();
    EXPECT_EQ(t.count(), 0);
    EXPECT_EQ(t.cycles(), 4);
    EXPECT_EQ(t.tasbihCycles(), "4 cycles completed");
    EXPECT_EQ(storedTasbih(f).value("phrase").toString(), "astaghfirullah");
}

TEST(Tasbih, CyclesLineInTheLanguagesSingularOnlyForOne)
{
    struct Case { const char *lang; int cycles; const char *line; const char *target; };
    const Case cases[] = {
        {"en", 0, "0 cycles completed", "of 33"},
        {"en", 1, "1 cycle completed", "of 33"},
        {"en", 2, "2 cycles completed", "of 33"},
        {"tr", 1, "1 tur tamamlandı", "/ 33"},
        {"fr", 2, "2 cycles terminés", "sur 33"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + std::to_string(c.cycles));
        // Language and cycles are read from storage at start, so each case needs an application of
        // its own.
        AppFixture f(start, {{"eula", true}, {"lang", c.lang}, {"tasbih", QJsonObject{{"cycles", c.cycles}}}});
        EXPECT_EQ(f.app->tasbih.tasbihCycles(), QString::fromUtf8(c.line));
        EXPECT_EQ(f.app->tasbih.tasbihTarget(), c.target);
    }
}

TEST(Tasbih, TheTapSoundFollowsTheBoxAndIsRememberedAfterARestart)
{
    AppFixture f(start);
    f.app->tasbih.tasbihTick();
    ASSERT_EQ(f.host.toneCalls.size(), 1u);
    ASSERT_EQ(f.host.toneCalls[0].size(), 1u);
    EXPECT_DOUBLE_EQ(f.host.toneCalls[0][0].frequencyHz, 880);
    EXPECT_DOUBLE_EQ(f.host.toneCalls[0][0].stopSeconds, 0.1);

    f.app->tasbih.setSound(false);
    f.app->tasbih.tasbihTick();
    EXPECT_EQ(f.host.toneCalls.size(), 1u);

    // A new run of the program on the same storage.
    f.app.reset();
    // The old application has to be gone first: assignment alone would build the new one while the
    // old one still used the same host.
    f.app = std::make_unique<Noorvale>(f.host);
    f.app->start();
    EXPECT_FALSE(f.app->tasbih.sound());
    // Both taps count, the silent one too.
    EXPECT_EQ(f.app->tasbih.count(), 2);
    f.app->tasbih.tasbihTick();
    EXPECT_EQ(f.host.toneCalls.size(), 1u);
}

TEST(Tasbih, AHandEditedRecordShowsTheDefaults)
{
    // Each bad field falls back by itself: a number for the phrase, a word for the count, a target
    // of 0 and negative cycles. The valid sound setting stands beside them.
    AppFixture f(start, withTasbih({{"phrase", 7}, {"count", "many"}, {"target", 0}, {"cycles", -3}, {"sound", false}}));
    Tasbih &t = f.app->tasbih;
    EXPECT_EQ(t.phrase(), "subhanallah");
    EXPECT_EQ(t.count(), 0);
    EXPECT_EQ(t.target(), 33);
    EXPECT_EQ(t.cycles(), 0);
    // With a target of 0 this tap would already complete a cycle; the default makes it 1 of 33,
    // and the save replaces the bad target.
    t.tasbihTick();
    EXPECT_EQ(t.count(), 1);
    EXPECT_EQ(storedTasbih(f).value("target").toInt(), 33);
}
