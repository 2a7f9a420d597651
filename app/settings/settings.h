// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/settings/methods.h"
#include "engine/prayertimes.h"
#include "engine/timetablefit.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTimeZone>

#include <array>
#include <optional>
#include <vector>

namespace noorvale {

class Storage;

struct Location
{
    QString name;
    double lat = 0;
    double lon = 0;
    QString tz;
};

// The one settings record of the running program. Stored as one JSON text under the key "nv";
// members the program does not know are carried along and written back by every save. Values are
// never validated on load: each reader converts leniently at the moment of use, and a number that
// is out of range counts as missing, so a hand-edited record cannot break anything. What each
// member is, how it is read and how it is written is its row of the schema (settingsschema.cpp).
class Settings : public QObject
{
    Q_OBJECT
public:
    // The record's members, in the schema's order.
    enum class Member {
        Eula, Theme, Lang, Hour24, Method, Madhab, Location, Adjust, PrayerEnabled, Reciter, ReciterPer,
        Athan, Dua, Notify, Volume, Tasbih, Verses, VerseIdx, SearchOnline,
        Jumuah, JumuahLead, Iqamah,                                                    // Jumu'ah, iqamah
        LeadTimes, Alert, FajrReciter, FadeIn, IqamahLead,                             // reminders
        HijriAdjust, HighLatRule, SunnahTimes, SinceAdhan,                             // dashboard
        TextSize, Digits,                                                              // display
        MuteUntil,                                                                     // mute
        Makruh, MakruhSunrise, MakruhZawal, MakruhSunset, TimeLeft, IshaEnds, EndsLead,  // the day's spans
        Suhoor, SuhoorLead, Iftar, SunnahFasts,                                        // fasting
        TravelPrompt, TravelZone, QuietAlert, MicChime, LiveCalendar, LiveCalendarMinutes, Offline, // desktop
        CustomAngles, TimesSource, IqamahTimes, MatchUndo,                             // mosque
        All, // not a member: the whole record may have changed (loaded, or the panel saved)
    };
    Q_ENUM(Member)
    // Whether an announced change may have changed a member: the member's own, or the whole record's.
    static bool touches(Member changed, Member member) { return changed == member || changed == Member::All; }

    explicit Settings(Storage &storage, QObject *parent = nullptr);

    static QJsonObject defaults();
    static Location defaultLocation();
    static constexpr const char *storageKey = "nv";

    // Reads the stored record (once, at start). Of a record that is not a JSON object, or one Qt
    // refuses as a whole (a number beyond a double's range, a member nested too deep), what can
    // be read is taken (see LenientJson; nothing: the defaults), and the stored text is kept
    // beside it (unreadableKept) before the record as read replaces it. Where it cannot be kept,
    // nothing is saved over it.
    void load();
    // Writes the whole record; the record in memory stays authoritative when the write fails.
    // The first failure says why (saveFailed), the first success after it says so (saveRecovered).
    void save();
    // Why saving fails now; empty while it works.
    QString saveFailure() const { return m_saveFailure; }

    const QJsonObject &record() const { return m_record; }

    // What the settings panel saves at once, with one write.
    struct Preferences
    {
        QString method;
        QString madhab;
        QString lang;
        bool hour24 = false;
        bool athan = true;
        bool dua = true;
        bool notify = true;
        std::array<double, 5> adjust{}; // minutes, in the order of OBLIGATORY
    };

    static constexpr const char *defaultTheme = "dark"; // a new record's theme
    static constexpr std::array<int, 7> leadChoices{5, 10, 15, 20, 30, 45, 60};
    static constexpr int textSizes[] = {100, 115, 130, 150};
    enum class Alert { Adhan, Chime, Notify, None };
    static QString alertName(Alert alert); // "adhan", "chime", "notify", "none"

    // Each member's reads, by the rules of its row. Each setter writes its member, saves the whole
    // record and announces changed(member).
    bool eula() const { return flag(Member::Eula); }
    void setEula(bool accepted) { set(Member::Eula, accepted); }
    QString theme() const { return text(Member::Theme); }
    void setTheme(const QString &theme) { set(Member::Theme, theme); }
    QString lang() const { return text(Member::Lang); }
    bool hour24() const { return flag(Member::Hour24); }
    QString method() const { return text(Member::Method); }
    void setMethod(const QString &methodId) { set(Member::Method, methodId); }
    QString madhab() const { return text(Member::Madhab); }
    void setMadhab(const QString &madhab) { set(Member::Madhab, madhab); }
    Location location() const;
    void setLocation(const Location &location);
    double adjust(Prayer prayer) const;
    // The adjustments as the parameters take them: every key the record holds (as adjust() reads
    // it), nothing for a key it does not hold.
    ParamsInput::Adjust adjustments() const;
    bool prayerEnabled(Prayer prayer) const { return flag(Member::PrayerEnabled, prayer); }
    void setPrayerEnabled(Prayer prayer, bool enabled) { setFor(Member::PrayerEnabled, prayer, enabled); }
    QString reciter() const { return text(Member::Reciter); }
    void setReciter(const QString &voiceId) { set(Member::Reciter, voiceId); }
    QString reciterPer(Prayer prayer) const { return text(Member::ReciterPer, prayer); }
    void setReciterPer(Prayer prayer, const QString &voiceId) { setFor(Member::ReciterPer, prayer, voiceId); }
    bool athan() const { return flag(Member::Athan); }
    bool dua() const { return flag(Member::Dua); }
    bool notify() const { return flag(Member::Notify); }
    double volume() const { return number(Member::Volume); }
    void setVolume(int percent) { setWhole(Member::Volume, percent); }
    void setPreferences(const Preferences &preferences); // announces changed(Member::All)
    QJsonObject tasbih() const { return value(Member::Tasbih).toObject(); }
    void setTasbih(const QJsonObject &tasbih) { set(Member::Tasbih, tasbih); }
    QJsonArray verses() const { return value(Member::Verses).toArray(); }
    // The new verse cache, with verseIdx back to 0, in one save.
    void setVerses(const QJsonArray &verses);
    int verseIdx() const { return static_cast<int>(whole(Member::VerseIdx)); }
    // Not saved here: it reaches storage with the next save of any member.
    void setVerseIdx(int idx) { m_record.insert(key(Member::VerseIdx), idx); }
    bool searchOnline() const { return flag(Member::SearchOnline); }
    void setSearchOnline(bool on) { set(Member::SearchOnline, on); }

    bool jumuah() const { return flag(Member::Jumuah); }
    void setJumuah(bool on) { set(Member::Jumuah, on); }
    int jumuahLead() const { return static_cast<int>(whole(Member::JumuahLead)); }
    void setJumuahLead(int minutes) { setWhole(Member::JumuahLead, minutes); }
    // Whether this prayer at this instant is Jumu'ah: Dhuhr on a Friday at the place (whose zone
    // is given), when the setting is on.
    bool jumuahAt(Prayer prayer, Instant at, const QTimeZone &zone) const;
    // Nothing: no iqamah for the prayer.
    std::optional<int> iqamah(Prayer prayer) const;
    void setIqamah(Prayer prayer, std::optional<int> minutes);

    // Ascending, each one of leadChoices. Without a usable member the single 5-minute notice; a
    // stored empty list means no notice.
    std::vector<int> leadTimes(Prayer prayer) const;
    void setLeadTimes(Prayer prayer, std::vector<int> minutes);
    // A muted prayer (prayerEnabled false) is None whatever else is stored. Otherwise the stored
    // "adhan", "chime" or "notify"; without one, what an older record means: the adhan when
    // `athan` is on, else a notification only. `athan` off silences every prayer's sound.
    Alert alert(Prayer prayer) const;
    // Writes prayerEnabled too (None is muted, anything else is not), so the card's bell and an
    // older program read the record the same way. Announces changed(Member::Alert).
    void setAlert(Prayer prayer, Alert alert);
    // "" when Fajr takes the common voice.
    QString fajrReciter() const { return text(Member::FajrReciter); }
    void setFajrReciter(const QString &voiceId) { set(Member::FajrReciter, voiceId); }
    bool fadeIn() const { return flag(Member::FadeIn); }
    void setFadeIn(bool on) { set(Member::FadeIn, on); }
    int iqamahLead() const { return static_cast<int>(whole(Member::IqamahLead)); }
    void setIqamahLead(int minutes) { setWhole(Member::IqamahLead, minutes); }

    int hijriAdjust() const { return static_cast<int>(whole(Member::HijriAdjust)); }
    void setHijriAdjust(int days) { setWhole(Member::HijriAdjust, days); }
    QString highLatRule() const { return text(Member::HighLatRule); }
    void setHighLatRule(const QString &rule) { set(Member::HighLatRule, rule); }
    // Whether the user picked a high-latitude rule at all: only then do the cards say which
    // rule set a time, so a record without the choice shows what it always showed.
    bool highLatRuleChosen() const;
    bool sunnahTimes() const { return flag(Member::SunnahTimes); }
    void setSunnahTimes(bool on) { set(Member::SunnahTimes, on); }
    bool sinceAdhan() const { return flag(Member::SinceAdhan); }
    void setSinceAdhan(bool on) { set(Member::SinceAdhan, on); }

    int textSize() const { return static_cast<int>(whole(Member::TextSize)); }
    void setTextSize(int percent) { setWhole(Member::TextSize, percent); } // a size not among textSizes is not stored
    // The digits numbers are shown in, by name; the first, the default, is 0–9.
    static constexpr const char *digitSets[] = {"latin", "persian", "bengali", "arabic"};
    static bool isDigitSet(const QString &name);
    QString digits() const { return text(Member::Digits); }
    void setDigits(const QString &name) { set(Member::Digits, name); }

    // Whether that moment is still ahead is the reader's question.
    qint64 muteUntil() const { return whole(Member::MuteUntil); }
    void setMuteUntil(qint64 ms) { setWhole(Member::MuteUntil, ms); } // 0 removes the member

    static constexpr int suhoorLeads[] = {15, 30, 45, 60, 90, 120};
    bool makruh() const { return flag(Member::Makruh); }
    void setMakruh(bool on) { set(Member::Makruh, on); }
    // Minutes after sunrise, before Dhuhr and before sunset that voluntary prayer is disliked.
    int makruhSunrise() const { return static_cast<int>(whole(Member::MakruhSunrise)); }
    void setMakruhSunrise(int minutes) { setWhole(Member::MakruhSunrise, minutes); }
    int makruhZawal() const { return static_cast<int>(whole(Member::MakruhZawal)); }
    void setMakruhZawal(int minutes) { setWhole(Member::MakruhZawal, minutes); }
    int makruhSunset() const { return static_cast<int>(whole(Member::MakruhSunset)); }
    void setMakruhSunset(int minutes) { setWhole(Member::MakruhSunset, minutes); }
    bool timeLeft() const { return flag(Member::TimeLeft); }
    void setTimeLeft(bool on) { set(Member::TimeLeft, on); }
    // "middle" (of the night) or "fajr".
    QString ishaEnds() const { return text(Member::IshaEnds); }
    void setIshaEnds(const QString &end) { set(Member::IshaEnds, end); }
    int endsLead() const { return static_cast<int>(whole(Member::EndsLead)); } // 0: no notice
    void setEndsLead(int minutes) { setWhole(Member::EndsLead, minutes); }

    bool suhoor() const { return flag(Member::Suhoor); }
    void setSuhoor(bool on) { set(Member::Suhoor, on); }
    int suhoorLead() const { return static_cast<int>(whole(Member::SuhoorLead)); } // before Fajr
    void setSuhoorLead(int minutes) { setWhole(Member::SuhoorLead, minutes); }
    bool iftar() const { return flag(Member::Iftar); }
    void setIftar(bool on) { set(Member::Iftar, on); }
    bool sunnahFasts() const { return flag(Member::SunnahFasts); }
    void setSunnahFasts(bool on) { set(Member::SunnahFasts, on); }
    // Asks, once for each zone the computer moves to, whether to take a city of that zone.
    bool travelPrompt() const { return flag(Member::TravelPrompt); }
    void setTravelPrompt(bool on) { set(Member::TravelPrompt, on); }
    // The computer's zone last asked about (or seen when the question was switched on); "" none.
    QString travelZone() const { return text(Member::TravelZone); }
    void setTravelZone(const QString &zone) { set(Member::TravelZone, zone); }
    // What the adhan gives way to while the desktop's do-not-disturb is on; Adhan: it is not followed.
    Alert quietAlert() const;
    void setQuietAlert(Alert alert); // Adhan, Chime or None
    bool micChime() const { return flag(Member::MicChime); }
    void setMicChime(bool on) { set(Member::MicChime, on); }
    bool liveCalendar() const { return flag(Member::LiveCalendar); }
    void setLiveCalendar(bool on) { set(Member::LiveCalendar, on); }
    int liveCalendarMinutes() const { return static_cast<int>(whole(Member::LiveCalendarMinutes)); }
    void setLiveCalendarMinutes(int minutes) { setWhole(Member::LiveCalendarMinutes, minutes); }
    // No request at all: the built-in Quran text and city list serve instead.
    bool offline() const { return flag(Member::Offline); }
    void setOffline(bool on) { set(Member::Offline, on); }

    // The custom method: angles (or an Isha interval) that replace those of the method they were
    // found with, while that method stays chosen; none stored, the method's own.
    OwnAngles customAngles() const;
    // Whose timetable the times follow ({name, settings}: the members as they were set for it).
    QJsonObject timesSource() const { return value(Member::TimesSource).toObject(); }
    // Fixed iqamah clock times by date range, as stored (app/mosque reads them).
    QJsonArray iqamahTimes() const { return value(Member::IqamahTimes).toArray(); }
    void setIqamahTimes(const QJsonArray &ranges) { set(Member::IqamahTimes, ranges); }
    // What "Use these settings" replaced: the members' former values, null for one that was absent.
    QJsonObject matchUndo() const { return value(Member::MatchUndo).toObject(); }
    // Several members in one save, announced as changed(Member::All); an undefined or null value
    // removes its member.
    void setMembers(const QList<std::pair<Member, QJsonValue>> &values);
    static QString memberKey(Member member) { return key(member); }

    // A flag stored as anything: false, 0, NaN, "", null and a missing member are off, every
    // other value (any object or array too) is on.
    static bool truthy(const QJsonValue &v);

signals:
    void changed(Settings::Member member);
    // The stored record could not be read as a whole; it is kept under keptAs (empty: it could
    // not be kept). nothingRead: the defaults stand in for all of it.
    void unreadableKept(const QString &keptAs, bool nothingRead);
    void saveFailed(const QString &reason);
    void saveRecovered();

private:
    static QString key(Member member);
    QJsonValue value(Member member) const { return m_record.value(key(member)); }
    QJsonValue value(Member member, Prayer prayer) const;
    // Read by the member's row; a member whose value is unusable reads as its fallback.
    bool flag(Member member) const;
    bool flag(Member member, Prayer prayer) const;
    QString text(Member member) const;
    QString text(Member member, Prayer prayer) const;
    double number(Member member) const;
    qint64 whole(Member member) const;
    // set + save + changed(member), the one way every setter changes the record; an undefined
    // value removes the member.
    void set(Member member, const QJsonValue &value);
    // The prayer's value within the member's object (undefined removes it), the other keys kept.
    void setFor(Member member, Prayer prayer, const QJsonValue &value);
    // As the member's row writes a whole number: as given, clamped, only a choice, or removed at 0.
    void setWhole(Member member, qint64 value);

    Storage &m_storage;
    QJsonObject m_record;
    QString m_saveFailure;
    bool m_mayOverwrite = true; // false: the unreadable record could not be kept aside
};

} // namespace noorvale
