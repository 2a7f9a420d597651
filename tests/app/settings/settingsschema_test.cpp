// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/settings.h"
#include "app/settings/settingsschema.h"
#include "support/fakehost.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace noorvale;
using noorvale::test::FakeHost;
using Member = Settings::Member;

// A member is found by its place in the table, so the rows must follow the enum one for one.
TEST(SettingsSchema, OneRowPerMemberInTheEnumsOrderEachWithItsOwnName)
{
    const auto rows = settingsschema::members();
    // All stands last in the enum, so its value is the number of real members. A wrong count stops
    // the test here, before rows are matched to places.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(Member::All));
    std::set<std::string> keys;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].key);
        EXPECT_EQ(static_cast<std::size_t>(rows[i].member), i);
        // insert reports false for a name already in the set. Two members under one name would
        // overwrite each other in the stored object.
        EXPECT_TRUE(keys.insert(rows[i].key).second) << "two members stored under one name";
        // More than ten characters are asked for, so an empty or one-word meaning does not get
        // through.
        EXPECT_GT(std::string(rows[i].meaning).size(), 10u);
        EXPECT_EQ(settingsschema::key(rows[i].member), QLatin1String(rows[i].key));
    }
    // All has no row of its own, so its name is empty instead of a read past the end of the table.
    EXPECT_EQ(settingsschema::key(Member::All), QString());
}

// What a new record holds is what its members read: no initial value falls to a fallback.
TEST(SettingsSchema, EveryInitialValueReadsAsItself)
{
    using K = settingsschema::Kind;
    for (const settingsschema::MemberRow &m : settingsschema::members()) {
        SCOPED_TRACE(m.key);
        // A row with no initial value is not part of a new record, and a per-prayer row holds a
        // value for each prayer, which the single-value readers below do not take.
        if (m.initial.isUndefined() || m.perPrayer)
            continue;
        switch (m.kind) {
        // The three kinds of flag share one reader; here it only has to return the initial value
        // unchanged.
        case K::Flag:
        case K::OnUnlessFalse:
        case K::OffUnlessTrue: EXPECT_EQ(settingsschema::flag(m, m.initial), m.initial.toBool()); break;
        case K::Text:
        case K::String: EXPECT_EQ(settingsschema::text(m, m.initial), m.initial.toString()); break;
        case K::Number: EXPECT_EQ(settingsschema::number(m, m.initial), m.initial.toDouble()); break;
        case K::Whole: EXPECT_EQ(settingsschema::whole(m, m.initial), m.initial.toInteger()); break;
        // Objects and lists are checked for their shape only, not their contents.
        case K::Object: EXPECT_TRUE(m.initial.isObject()); break;
        case K::List: EXPECT_TRUE(m.initial.isArray()); break;
        }
    }
    // A separate pass, because it must also reach rows without an initial value, which the first
    // loop skips. Reading the fallback has to give the fallback itself, so it must be among the
    // row's own choices.
    for (const settingsschema::MemberRow &m : settingsschema::members()) {
        if (!m.choices.empty() && !m.perPrayer) {
            EXPECT_EQ(settingsschema::whole(m, m.fallback), m.fallback.toInteger()) << m.key << ": not a choice";
        }
    }
}

// Each setter announces the member it wrote, so that a subscriber listening for one hears it.
TEST(SettingsSchema, EachSetterAnnouncesItsOwnMember)
{
    FakeHost host;
    Settings s(host);
    s.load();
    struct Case
    {
        std::function<void()> set;
        Member announced;
    };
    // All cases share one Settings and run in order. The preferences write several members at once
    // and so announce All. Setting the verses to an empty list, which a new record already holds,
    // must still announce, and so must clearing the mute with 0.
    const Case cases[] = {
        {[&] { s.setEula(true); }, Member::Eula},
        {[&] { s.setTheme("light"); }, Member::Theme},
        {[&] { s.setMethod("mwl"); }, Member::Method},
        {[&] { s.setMadhab("hanafi"); }, Member::Madhab},
        {[&] { s.setLocation({"Leeds", 53.8, -1.55, "Europe/London"}); }, Member::Location},
        {[&] { s.setPrayerEnabled(Prayer::Asr, false); }, Member::PrayerEnabled},
        {[&] { s.setReciter("beep"); }, Member::Reciter},
        {[&] { s.setReciterPer(Prayer::Asr, "beep"); }, Member::ReciterPer},
        {[&] { s.setVolume(40); }, Member::Volume},
        {[&] { s.setPreferences({}); }, Member::All},
        {[&] { s.setTasbih(QJsonObject{{"count", 3}}); }, Member::Tasbih},
        {[&] { s.setVerses(QJsonArray{}); }, Member::Verses},
        {[&] { s.setSearchOnline(false); }, Member::SearchOnline},
        {[&] { s.setJumuah(true); }, Member::Jumuah},
        {[&] { s.setJumuahLead(30); }, Member::JumuahLead},
        {[&] { s.setIqamah(Prayer::Asr, 10); }, Member::Iqamah},
        {[&] { s.setLeadTimes(Prayer::Asr, {10}); }, Member::LeadTimes},
        {[&] { s.setAlert(Prayer::Asr, Settings::Alert::Chime); }, Member::Alert},
        {[&] { s.setFajrReciter("beep"); }, Member::FajrReciter},
        {[&] { s.setFadeIn(true); }, Member::FadeIn},
        {[&] { s.setIqamahLead(5); }, Member::IqamahLead},
        {[&] { s.setHijriAdjust(1); }, Member::HijriAdjust},
        {[&] { s.setHighLatRule("middle"); }, Member::HighLatRule},
        {[&] { s.setSunnahTimes(true); }, Member::SunnahTimes},
        {[&] { s.setSinceAdhan(true); }, Member::SinceAdhan},
        {[&] { s.setTextSize(115); }, Member::TextSize},
        {[&] { s.setMuteUntil(1'750'536'000'000); }, Member::MuteUntil},
        {[&] { s.setMuteUntil(0); }, Member::MuteUntil},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(settingsschema::key(c.announced).toStdString());
        std::vector<Member> announced;
        const QMetaObject::Connection heard =
            QObject::connect(&s, &Settings::changed, [&](Member m) { announced.push_back(m); });
        c.set();
        // The lambda holds a reference to this turn's list, so it must be disconnected before the
        // list goes out of scope; otherwise the next setter would write to a dead vector.
        QObject::disconnect(heard);
        // Comparing the whole list asks for exactly one signal: silence, a second signal or
        // another member's name each fail.
        EXPECT_EQ(announced, std::vector<Member>{c.announced});
    }
}
