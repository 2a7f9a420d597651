// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/settings/methods.h"
#include "engine/prayertimes.h"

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
// is out of range counts as missing, so a hand-edited record cannot break anything.
class Settings : public QObject
{
    Q_OBJECT
public:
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

    const QJsonObject &record() const { return m_s; }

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

    // Each setter writes its member, saves the whole record and announces changed(member).
    void setEula(bool accepted);
    void setTheme(const QString &theme);
    static constexpr const char *defaultTheme = "dark"; // a new record's theme
    void setMethod(const QString &methodId);
    void setMadhab(const QString &madhab);
    void setLocation(const Location &location);
    void setPrayerEnabled(Prayer prayer, bool enabled);
    void setReciter(const QString &voiceId);
    void setReciterPer(Prayer prayer, const QString &voiceId);
    void setVolume(int percent);
    void setPreferences(const Preferences &preferences); // announces changed("")

    bool eula() const;
    QString theme() const;
    QString lang() const;
    bool hour24() const;
    QString method() const;
    QString madhab() const;
    Location location() const;
    // The stored adjustment of a prayer in minutes; 0 when absent, not a number or beyond a day.
    double adjust(Prayer prayer) const;
    // The adjustments as the parameters take them: every key the record holds (as adjust() reads
    // it), nothing for a key it does not hold.
    ParamsInput::Adjust adjustments() const;
    // Muted only when the member is exactly false.
    bool prayerEnabled(Prayer prayer) const;
    QString reciter() const;
    QString reciterPer(Prayer prayer) const; // "" when absent or empty
    bool athan() const;
    bool dua() const;
    bool notify() const;
    double volume() const; // percent, 0..100 as stored; 70 for anything else
    QJsonObject tasbih() const;
    void setTasbih(const QJsonObject &tasbih);
    QJsonArray verses() const; // as stored; each reader checks its elements
    // The new verse cache, with verseIdx back to 0, in one save.
    void setVerses(const QJsonArray &verses);
    int verseIdx() const; // 0 when not a whole number ≥ 0
    // Not saved here: it reaches storage with the next save of any member.
    void setVerseIdx(int idx);
    // Whether the city search also asks the geocoding service: on unless stored exactly false.
    bool searchOnline() const;
    void setSearchOnline(bool on);

    // Friday's Dhuhr announced as Jumu'ah, with its own notice: off unless stored exactly true,
    // so a record without it keeps Dhuhr as it always was.
    bool jumuah() const;
    void setJumuah(bool on);
    // Minutes before Jumu'ah for its notice: one of leadChoices, 45 for anything else.
    int jumuahLead() const;
    void setJumuahLead(int minutes);
    // Whether this prayer at this instant is Jumu'ah: Dhuhr on a Friday at the place (whose zone
    // is given), when the setting is on.
    bool jumuahAt(Prayer prayer, Instant at, const QTimeZone &zone) const;
    static constexpr std::array<int, 7> leadChoices{5, 10, 15, 20, 30, 45, 60};
    // Minutes from the adhan to the iqamah of a prayer, 0..60; nothing (off) when absent or
    // not such a whole number.
    std::optional<int> iqamah(Prayer prayer) const;
    void setIqamah(Prayer prayer, std::optional<int> minutes);

    // reminders: lead times, how each prayer alerts, the Fajr voice, fade-in, the iqamah notice
    // Minutes before a prayer for its notices, ascending, each one of leadChoices. Without a
    // usable member the single 5-minute notice; a stored empty list means no notice.
    std::vector<int> leadTimes(Prayer prayer) const;
    void setLeadTimes(Prayer prayer, std::vector<int> minutes);
    enum class Alert { Adhan, Chime, Notify, None };
    static QString alertName(Alert alert); // "adhan", "chime", "notify", "none"
    // A muted prayer (prayerEnabled false) is None whatever else is stored. Otherwise the stored
    // "adhan", "chime" or "notify"; without one, what an older record means: the adhan when
    // `athan` is on, else a notification only. `athan` off silences every prayer's sound.
    Alert alert(Prayer prayer) const;
    // Writes prayerEnabled too (None is muted, anything else is not), so the card's bell and an
    // older program read the record the same way. Announces changed("alert").
    void setAlert(Prayer prayer, Alert alert);
    // Fajr's voice when Fajr has no voice of its own; "" (also for an unknown id) = reciter.
    QString fajrReciter() const;
    void setFajrReciter(const QString &voiceId);
    // The adhan at a prayer rises from silence: off unless stored exactly true.
    bool fadeIn() const;
    void setFadeIn(bool on);
    // Minutes before the iqamah for its notice, 0..60 whole; 0 (also for anything else) = none.
    int iqamahLead() const;
    void setIqamahLead(int minutes);
    // dashboard extras
    // Days added to every Hijri date shown, for places that sight the moon: -2..2, 0 (the
    // Umm al-Qura date) for anything else.
    int hijriAdjust() const;
    void setHijriAdjust(int days);
    // An id of HIGH_LATITUDE_RULES; the first ("auto", the rule recommended for the place) for
    // anything else.
    QString highLatRule() const;
    void setHighLatRule(const QString &rule);
    // The middle and last third of the night (and Imsak in Ramadan) on the dashboard: off unless
    // stored exactly true.
    bool sunnahTimes() const;
    void setSunnahTimes(bool on);
    // Whether the user picked a high-latitude rule at all: only then do the cards say which
    // rule set a time, so a record without the choice shows what it always showed.
    bool highLatRuleChosen() const;
    // "Dhuhr began 12 min ago" on the dashboard: off unless stored exactly true.
    bool sinceAdhan() const;
    void setSinceAdhan(bool on);

    // The size of every text and of the layout around it, in percent: one of textSizes (100 when
    // absent or anything else, so an older record shows what it always showed).
    static constexpr int textSizes[] = {100, 115, 130, 150};
    int textSize() const;
    void setTextSize(int percent); // a size not among textSizes is not stored

    // mute and tray
    // Until when the adhan stays silent, in ms since the epoch; 0 (not muted) when absent, not a
    // whole positive number, or beyond any date. Whether that moment is still ahead is the
    // reader's question.
    qint64 muteUntil() const;
    void setMuteUntil(qint64 ms); // 0 removes the member

    // A flag stored as anything: false, 0, NaN, "", null and a missing member are off, every
    // other value (any object or array too) is on.
    static bool truthy(const QJsonValue &v);

signals:
    void changed(const QString &member);
    // The stored record could not be read as a whole; it is kept under keptAs (empty: it could
    // not be kept). nothingRead: the defaults stand in for all of it.
    void unreadableKept(const QString &keptAs, bool nothingRead);
    void saveFailed(const QString &reason);
    void saveRecovered();

private:
    // set + save, the one way every setter changes the record.
    void update(const QString &member, const QJsonValue &value);
    QString string(const char *member) const;
    Storage &m_storage;
    QJsonObject m_s;
    QString m_saveFailure;
    bool m_mayOverwrite = true; // false: the unreadable record could not be kept aside
};

} // namespace noorvale
