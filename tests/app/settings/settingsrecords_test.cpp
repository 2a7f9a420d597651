// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/prayers.h"
#include "app/settings/settings.h"
#include "app/settings/settingsschema.h"
#include "support/fakehost.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace noorvale;
using noorvale::test::FakeHost;

namespace {

// Every typed read of the record, as one JSON text.
QByteArray reads(const Settings &s)
{
    // QJsonObject keeps its keys sorted, so the order of these rows does not reach the text.
    // Adding, dropping or renaming a key does, and changes the read and steps digests of every
    // golden record.
    QJsonObject o{
        {"eula", s.eula()},
        {"theme", s.theme()},
        {"lang", s.lang()},
        {"hour24", s.hour24()},
        {"method", s.method()},
        {"madhab", s.madhab()},
        {"location", QJsonArray{s.location().name, s.location().lat, s.location().lon, s.location().tz}},
        {"reciter", s.reciter()},
        {"athan", s.athan()},
        {"dua", s.dua()},
        {"notify", s.notify()},
        {"volume", s.volume()},
        {"tasbih", s.tasbih()},
        {"verses", s.verses().size()},
        {"verseIdx", s.verseIdx()},
        {"searchOnline", s.searchOnline()},
        {"jumuah", s.jumuah()},
        {"jumuahLead", s.jumuahLead()},
        {"fajrReciter", s.fajrReciter()},
        {"fadeIn", s.fadeIn()},
        {"iqamahLead", s.iqamahLead()},
        {"hijriAdjust", s.hijriAdjust()},
        {"highLatRule", s.highLatRule()},
        {"highLatRuleChosen", s.highLatRuleChosen()},
        {"sunnahTimes", s.sunnahTimes()},
        {"sinceAdhan", s.sinceAdhan()},
        {"textSize", s.textSize()},
        {"muteUntil", QString::number(s.muteUntil())},
        // Friday 2025-06-20, 13:00 UTC.
        {"jumuahAt", s.jumuahAt(Prayer::Dhuhr, Instant::fromMs(1'750'424'400'000), QTimeZone::utc())},
    };
    const ParamsInput::Adjust a = s.adjustments();
    QJsonObject perPrayer;
    for (const PrayerInfo &p : PRAYERS) {
        // The prayer's row holds a pointer to its own field of the adjustments. An empty field is
        // written as null, which keeps "no adjustment given" apart from an adjustment of 0.
        const std::optional<double> adjusted = a.*p.adjust;
        QJsonObject q{{"adjust", s.adjust(p.prayer)},
                      {"adjustments", adjusted ? QJsonValue(*adjusted) : QJsonValue()},
                      {"enabled", s.prayerEnabled(p.prayer)},
                      {"reciterPer", s.reciterPer(p.prayer)}};
        // Sunrise gets only the reads above; iqamah, lead times and alert are asked of the other
        // prayers alone.
        if (p.prayer != Prayer::Sunrise) {
            const std::optional<int> iqamah = s.iqamah(p.prayer);
            QJsonArray leads;
            for (int m : s.leadTimes(p.prayer))
                leads.append(m);
            // Null stands for no iqamah, so it cannot be mistaken for one 0 minutes after.
            q.insert("iqamah", iqamah ? QJsonValue(*iqamah) : QJsonValue());
            q.insert("leadTimes", leads);
            q.insert("alert", Settings::alertName(s.alert(p.prayer)));
        }
        perPrayer.insert(QLatin1String(p.key), q);
    }
    o.insert("prayers", perPrayer);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// The three stages are kept apart so that a mismatch tells whether loading, reading or setting
// changed.
struct Outcome
{
    QByteArray loaded; // what is stored once the record is read and saved again as it is
    QByteArray read;   // every typed read
    QByteArray steps;  // what each setter stores and announces, one after the other
};

// Takes one stored text through load, save, every typed read and then every setter, on a fresh
// host built from the same fixed number, so that the outcome varies with the text alone.
Outcome run(const QString &stored)
{
    FakeHost host(1'750'500'000'000);
    host.storage["nv"] = stored;
    Settings s(host);
    QStringList announced;
    // Connected before the load, so signals from load and save land in the list too; they are
    // cleared before the first setter and never reach the outcome.
    QObject::connect(&s, &Settings::changed, [&](Settings::Member m) { announced << settingsschema::key(m); });
    s.load();
    Outcome out;
    s.save();
    out.loaded = host.storage["nv"].toUtf8();
    // Only the names of what the host kept are recorded, not the texts.
    for (const auto &[name, text] : host.kept)
        out.loaded += "\nkept " + name.toUtf8();
    // Has to come before the setters, which change the same Settings.
    out.read = reads(s);

    // The setters run in this order on one Settings, and each stored text carries what earlier
    // steps left: the method goes to "mwl" with the preferences and to "karachi" near the end.
    // Adding, removing or moving a step therefore changes the steps digest of every record.
    const std::function<void()> setters[] = {
        [&] { s.setTheme("green"); },
        [&] { s.setVolume(55); },
        [&] { s.setLocation({"Leeds", 53.8, -1.55, "Europe/London"}); },
        [&] { s.setPrayerEnabled(Prayer::Asr, false); },
        [&] { s.setReciter("beep"); },
        [&] { s.setReciterPer(Prayer::Isha, "awaab"); },
        [&] {
            // The adjustments mix positive, negative, zero and fractional minutes, so the way each
            // is written as a number is pinned as well.
            s.setPreferences({.method = "mwl", .madhab = "hanafi", .lang = "ar", .hour24 = true, .athan = false,
                              .dua = false, .notify = true, .adjust = {2, -1, 0, 0.5, 30}});
        },
        [&] { s.setTasbih(QJsonObject{{"phrase", "alhamdulillah"}, {"count", 7}}); },
        [&] { s.setVerses(QJsonArray{QJsonObject{{"ref", "1:1"}}}); },
        [&] {
            // The explicit save makes sure the index is in the stored text taken for this step,
            // whether or not the setter writes by itself.
            s.setVerseIdx(3);
            s.save();
        },
        [&] { s.setSearchOnline(false); },
        [&] { s.setJumuah(true); },
        [&] { s.setJumuahLead(30); },
        [&] { s.setIqamah(Prayer::Fajr, 15); },
        [&] { s.setIqamah(Prayer::Isha, std::nullopt); },
        [&] { s.setLeadTimes(Prayer::Asr, {30, 5}); },
        [&] { s.setAlert(Prayer::Maghrib, Settings::Alert::Chime); },
        [&] { s.setAlert(Prayer::Fajr, Settings::Alert::None); },
        [&] { s.setFajrReciter("yusuf"); },
        [&] { s.setFadeIn(true); },
        [&] { s.setIqamahLead(10); },
        [&] { s.setHijriAdjust(1); },
        [&] { s.setHighLatRule("seventh"); },
        [&] { s.setSunnahTimes(true); },
        [&] { s.setSinceAdhan(true); },
        [&] { s.setTextSize(125); },
        [&] { s.setTextSize(130); },
        [&] { s.setMuteUntil(1'750'536'000'000); },
        [&] { s.setMuteUntil(0); },
        [&] { s.setMethod("karachi"); },
        [&] { s.setMadhab("shafi"); },
        [&] { s.setEula(true); },
    };
    for (const std::function<void()> &set : setters) {
        // Leaves each step with only its own announcements.
        announced.clear();
        set();
        // Each step adds three lines: the stored text, the announced names and the host's count of
        // writes. The count is not reset here, so one extra write raises the number in every later
        // step too.
        out.steps += host.storage["nv"].toUtf8() + '\n' + announced.join(',').toUtf8() + '\n'
            + QByteArray::number(host.writes) + '\n';
    }
    // Reads everything once more, to show that the values set can be read back from the same
    // object and not only seen in the stored text.
    out.steps += reads(s);
    return out;
}

QString digest(const QByteArray &bytes)
{
    // Keeps 32 of the 64 hex digits, which is 128 bits: enough to tell texts apart while the
    // golden file stays short.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(32));
}

} // namespace

// A stored record is read, written back and changed by every setter exactly as before, to the
// byte. The records are every one the other tests store (gathered by running them), and what the
// program made of each is kept as digests in the golden file. After a change that is meant to
// alter the stored file, rewrite the digests:
//   NOORVALE_UPDATE_GOLDEN=1 build/bin/app_tests --gtest_filter='SettingsRecords.*'
TEST(SettingsRecords, EveryStoredRecordIsReadWrittenAndChangedAsBefore)
{
    const QString path = QStringLiteral(NOORVALE_GOLDEN_DIR "/settings-records.json");
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
    QJsonArray records = QJsonDocument::fromJson(in.readAll()).array();
    in.close();
    // A file that does not parse gives an empty array, and the loop below would then pass without
    // checking anything.
    ASSERT_GT(records.size(), 200);

    // Being set is enough: an empty value or 0 also rewrites the digests.
    const bool update = qEnvironmentVariableIsSet("NOORVALE_UPDATE_GOLDEN");
    for (QJsonValueRef r : records) {
        QJsonObject record = r.toObject();
        const QString stored = record.value("stored").toString();
        SCOPED_TRACE(stored.left(120).toStdString());
        const Outcome out = run(stored);
        if (update) {
            record.insert("loaded", digest(out.loaded));
            record.insert("read", digest(out.read));
            record.insert("steps", digest(out.steps));
            // The reference points into the array, so this assignment puts the new digests in the
            // records written out below; "stored" is left as it was.
            r = record;
            continue;
        }
        // The full text is printed on failure, since a digest cannot show what differs. These are
        // expectations, not assertions, so the remaining stages and records are still compared.
        EXPECT_EQ(record.value("loaded").toString(), digest(out.loaded)) << out.loaded.toStdString();
        EXPECT_EQ(record.value("read").toString(), digest(out.read)) << out.read.toStdString();
        EXPECT_EQ(record.value("steps").toString(), digest(out.steps)) << out.steps.toStdString();
    }
    if (update) {
        // Opened for writing only after every record has been run, because truncating empties the
        // file at once.
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        out.write(QJsonDocument(records).toJson(QJsonDocument::Indented));
        // Reported as skipped rather than passed, as a rewriting run has compared nothing.
        GTEST_SKIP() << "rewrote " << path.toStdString();
    }
}

// The defaults as a new record writes them, byte for byte: its members and their order.
TEST(SettingsRecords, ANewRecordIsWrittenAsBefore)
{
    FakeHost host;
    Settings s(host);
    s.load();
    s.save();
    // The keys come out sorted, as QJsonObject writes them. Members with no initial value, such as
    // searchOnline, must not appear until something sets them.
    EXPECT_EQ(host.storage.at("nv").toStdString(),
              R"({"adjust":{"asr":0,"dhuhr":0,"fajr":0,"isha":0,"maghrib":0},"athan":true,"dua":true,"eula":false,)"
              R"("hour24":false,"lang":"en","location":{"lat":29.7604,"lon":-95.3698,"name":"Houston, Texas",)"
              R"("tz":"America/Chicago"},"madhab":"shafi","method":"isna","notify":true,"prayerEnabled":{"asr":true,)"
              R"("dhuhr":true,"fajr":true,"isha":true,"maghrib":true},"reciter":"yahya","reciterPer":{},"tasbih":)"
              R"({"count":0,"cycles":0,"phrase":"subhanallah","sound":true,"target":33},"theme":"dark","verseIdx":0,)"
              R"("verses":[],"volume":70})");
}
