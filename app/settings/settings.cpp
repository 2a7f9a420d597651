// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/settings.h"

#include "app/core/host.h"
#include "app/settings/lenientjson.h"
#include "app/settings/methods.h"
#include "app/settings/prayers.h"
#include "app/settings/settingsschema.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>
#include <optional>

namespace noorvale {

namespace schema = settingsschema;
using Member = Settings::Member;

// Keeps the settings as one JSON object in memory, reads it from Storage under a single key and
// writes it back whole. Until load() runs, the record is the defaults. A getter fetches the raw
// value and lets the member's schema row convert it, with a fallback for what is unusable; most
// setters go through set(), which changes the record, saves and then announces the change. Setters
// that touch several members insert them directly first, so that one save and one signal cover
// them together.
Settings::Settings(Storage &storage, QObject *parent)
    : QObject(parent)
    , m_storage(storage)
    , m_record(defaults())
{}

// A row without an initial value is left out, so a fresh record lacks that member and its getter
// answers from the row's fallback.
QJsonObject Settings::defaults()
{
    QJsonObject record;
    for (const schema::MemberRow &m : schema::members())
        if (!m.initial.isUndefined())
            record.insert(QLatin1String(m.key), m.initial);
    return record;
}

Location Settings::defaultLocation()
{
    return {QStringLiteral("Houston, Texas"), 29.7604, -95.3698, QStringLiteral("America/Chicago")};
}

QString Settings::key(Member member) { return schema::key(member); }

namespace {
// The stored object's members copied one by one over the default object.
QJsonObject merged(QJsonObject base, const QJsonValue &stored)
{
    // A stored value that is not an object converts to an empty one, which leaves the defaults as
    // they are. The copy goes one level deep: a nested object replaces the default's as a whole.
    const QJsonObject over = stored.toObject();
    for (auto it = over.begin(); it != over.end(); ++it)
        base.insert(it.key(), it.value());
    return base;
}
} // namespace

void Settings::load()
{
    m_record = defaults();
    const std::optional<QString> text = m_storage.storageGet(QString::fromLatin1(storageKey));
    // No stored record reads as an empty object, so a first start counts as readable and nothing
    // is kept aside.
    const QByteArray bytes = text.value_or(QStringLiteral("{}")).toUtf8();
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    std::optional<QJsonObject> stored;
    const bool whole = error.error == QJsonParseError::NoError && doc.isObject();
    if (whole)
        stored = doc.object();
    else
        stored = LenientJson::readObject(bytes); // not JSON, null, an array or a scalar: nothing

    if (stored) {
        // Copies every stored key, unknown ones too, over the defaults. This replaces object
        // members whole, so the loop after it rebuilds those marked merged from their initial
        // object, which brings back the keys the stored one lacks.
        for (auto it = stored->begin(); it != stored->end(); ++it)
            m_record.insert(it.key(), it.value());
        for (const schema::MemberRow &m : schema::members())
            if (m.merged)
                m_record.insert(QLatin1String(m.key), merged(m.initial.toObject(), stored->value(QLatin1String(m.key))));
    }
    // An empty file holds nothing to lose.
    if (!whole && !bytes.trimmed().isEmpty()) {
        // The copy must exist before anything is written, because save() replaces the stored text.
        // Without a copy, m_mayOverwrite stays false and each later save() reports a failure
        // instead of writing.
        const std::optional<QString> kept = m_storage.storageKeep(QString::fromLatin1(storageKey));
        m_mayOverwrite = kept.has_value();
        emit unreadableKept(kept.value_or(QString()), !stored);
        if (kept)
            save(); // the record as read, so the next start reads it as it is now
    }
    emit changed(Member::All); // whatever shows a member follows the loaded record
}

void Settings::save()
{
    QString failure;
    if (!m_mayOverwrite) {
        failure = QStringLiteral("the settings file that could not be read could not be kept aside either");
    } else {
        const QByteArray json = QJsonDocument(m_record).toJson(QJsonDocument::Compact);
        if (!m_storage.storageSet(QString::fromLatin1(storageKey), QString::fromUtf8(json))) {
            failure = m_storage.storageError();
            if (failure.isEmpty())
                failure = QStringLiteral("the settings file could not be written");
        }
    }
    // Only the step between working and failing is announced. A second failure in a row returns
    // here, keeps the first reason and emits nothing; so does a success after a success.
    if (failure.isEmpty() == m_saveFailure.isEmpty())
        return; // no change to tell
    m_saveFailure = failure;
    if (failure.isEmpty())
        emit saveRecovered();
    else
        emit saveFailed(failure);
}

void Settings::set(Member member, const QJsonValue &v)
{
    // Inserting an undefined value removes the key, which is how a setter clears its member. The
    // signal comes after the save, so a slot already reads the new value, even when the write
    // failed.
    m_record.insert(key(member), v);
    save();
    emit changed(member);
}

void Settings::setFor(Member member, Prayer prayer, const QJsonValue &v)
{
    // A member that is missing or not an object becomes an empty object here, so the write
    // replaces an unusable value with one that holds just this prayer.
    QJsonObject members = value(member).toObject();
    members.insert(prayerKey(prayer), v);
    set(member, members);
}

void Settings::setWhole(Member member, qint64 v)
{
    // When the row yields nothing to store for this number, the old value stays, and there is
    // neither a save nor a signal.
    if (const std::optional<QJsonValue> stored = schema::written(schema::row(member), v))
        set(member, *stored);
}

// Undefined when the member is not an object or has no entry for the prayer; the schema's readers
// then decide what that means.
QJsonValue Settings::value(Member member, Prayer prayer) const
{
    return value(member).toObject().value(prayerKey(prayer));
}

bool Settings::flag(Member member) const { return schema::flag(schema::row(member), value(member)); }

bool Settings::flag(Member member, Prayer prayer) const
{
    return schema::flag(schema::row(member), value(member, prayer));
}

QString Settings::text(Member member) const { return schema::text(schema::row(member), value(member)); }

QString Settings::text(Member member, Prayer prayer) const
{
    return schema::text(schema::row(member), value(member, prayer));
}

// The row's fallback stands in when the stored value is missing or unusable, so callers get a
// number in any case.
double Settings::number(Member member) const
{
    const schema::MemberRow &m = schema::row(member);
    return schema::number(m, value(member)).value_or(m.fallback.toDouble());
}

qint64 Settings::whole(Member member) const
{
    const schema::MemberRow &m = schema::row(member);
    return schema::whole(m, value(member)).value_or(static_cast<qint64>(m.fallback.toDouble()));
}

void Settings::setLocation(const Location &l)
{
    set(Member::Location, QJsonObject{{"name", l.name}, {"lat", l.lat}, {"lon", l.lon}, {"tz", l.tz}});
}

// Inserts straight into the record rather than calling the single setters, each of which would
// save and signal on its own.
void Settings::setPreferences(const Preferences &p)
{
    m_record.insert(key(Member::Method), p.method);
    m_record.insert(key(Member::Madhab), p.madhab);
    m_record.insert(key(Member::Lang), p.lang);
    m_record.insert(key(Member::Hour24), p.hour24);
    m_record.insert(key(Member::Athan), p.athan);
    m_record.insert(key(Member::Dua), p.dua);
    m_record.insert(key(Member::Notify), p.notify);
    // Keys the program does not write (a hand-added "sunrise") stay as they are.
    QJsonObject adjust = value(Member::Adjust).toObject();
    // p.adjust is matched by position, not by key: index 2 is Asr, because OBLIGATORY skips
    // Sunrise. Changing the order of either side would store minutes under the wrong prayer.
    for (std::size_t i = 0; i < OBLIGATORY.size(); ++i)
        adjust.insert(QLatin1String(OBLIGATORY[i].key), p.adjust[i]);
    m_record.insert(key(Member::Adjust), adjust);
    save(); // one write for the whole change
    emit changed(Member::All);
}

bool Settings::truthy(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::Bool: return v.toBool();
    // NaN compares unequal to 0, so without the second test it would count as on.
    case QJsonValue::Double: return v.toDouble() != 0 && !std::isnan(v.toDouble());
    case QJsonValue::String: return !v.toString().isEmpty();
    case QJsonValue::Array:
    case QJsonValue::Object: return true;
    default: return false;
    }
}

Location Settings::location() const
{
    // Taken whole as stored; a member that is missing, of the wrong type or out of range takes
    // the default's, so a hand-edited record still yields a usable place.
    const Location d = defaultLocation();
    // If the member is not an object, this is empty and all four fields come from the default
    // place.
    const QJsonObject o = value(Member::Location).toObject();
    Location l;
    const QJsonValue name = o.value("name"), tz = o.value("tz");
    l.name = name.isString() ? name.toString() : d.name;
    l.lat = schema::numberWithin(o.value("lat"), -90, 90).value_or(d.lat);
    l.lon = schema::numberWithin(o.value("lon"), -180, 180).value_or(d.lon);
    l.tz = tz.isString() ? tz.toString() : d.tz;
    return l;
}

double Settings::adjust(Prayer prayer) const
{
    const schema::MemberRow &m = schema::row(Member::Adjust);
    return schema::number(m, value(Member::Adjust, prayer)).value_or(m.fallback.toDouble());
}

// Asks whether the key exists before reading it, because adjust() answers with the fallback for a
// missing key and would make "not set" look like a number. A key with an unusable value does count
// as set, to that fallback.
ParamsInput::Adjust Settings::adjustments() const
{
    const QJsonObject stored = value(Member::Adjust).toObject();
    ParamsInput::Adjust a;
    for (const PrayerInfo &p : PRAYERS)
        if (stored.contains(QLatin1String(p.key)))
            a.*p.adjust = adjust(p.prayer);
    return a;
}

void Settings::setVerses(const QJsonArray &verses)
{
    m_record.insert(key(Member::Verses), verses);
    // The index points into the list just replaced, so it goes back to the start in the same save.
    // The signal names Verses only.
    m_record.insert(key(Member::VerseIdx), 0);
    save();
    emit changed(Member::Verses);
}

bool Settings::jumuahAt(Prayer prayer, Instant at, const QTimeZone &zone) const
{
    // The weekday is taken in the place's zone, not in UTC: at UTC+13, Dhuhr at 12:30 on Friday is
    // 23:30 on Thursday in UTC. An invalid instant is ruled out before it is converted.
    return prayer == Prayer::Dhuhr && at.isValid() && jumuah()
        && QDateTime::fromMSecsSinceEpoch(at.ms(), zone).date().dayOfWeek() == Qt::Friday;
}

std::optional<int> Settings::iqamah(Prayer prayer) const
{
    // No fallback is applied, unlike in whole(), because a missing value has its own meaning here.
    const std::optional<qint64> minutes = schema::whole(schema::row(Member::Iqamah), value(Member::Iqamah, prayer));
    return minutes ? std::optional(static_cast<int>(*minutes)) : std::nullopt;
}

void Settings::setIqamah(Prayer prayer, std::optional<int> minutes)
{
    // Undefined makes setFor drop the prayer's key, which iqamah() then reads as nothing.
    setFor(Member::Iqamah, prayer, minutes ? QJsonValue(*minutes) : QJsonValue(QJsonValue::Undefined));
}

// Three cases stay apart: no array gives the 5-minute notice, an empty array gives no notice, and
// an array with nothing usable gives the 5-minute notice again. A stored [10, 5, 10] drops the
// repeat and comes back as 5, 10.
std::vector<int> Settings::leadTimes(Prayer prayer) const
{
    const QJsonValue v = value(Member::LeadTimes, prayer);
    if (!v.isArray())
        return {5};
    const schema::MemberRow &each = schema::row(Member::LeadTimes);
    const QJsonArray stored = v.toArray();
    std::vector<int> minutes;
    for (const QJsonValue &m : stored) {
        const std::optional<qint64> lead = schema::whole(each, m);
        if (lead && std::ranges::find(minutes, *lead) == minutes.end())
            minutes.push_back(static_cast<int>(*lead));
    }
    if (minutes.empty() && !stored.isEmpty())
        return {5}; // nothing usable in it: not a choice of "none"
    std::ranges::sort(minutes);
    return minutes;
}

// Stores what it is given, only sorted; repeats and unusable values are dropped when leadTimes()
// reads them. An empty vector is written as an empty array, which means no notice.
void Settings::setLeadTimes(Prayer prayer, std::vector<int> minutes)
{
    std::ranges::sort(minutes);
    QJsonArray leads;
    for (int m : minutes)
        leads.append(m);
    setFor(Member::LeadTimes, prayer, leads);
}

// These strings are the stored form: setAlert() and setQuietAlert() write them, and the readers
// compare against the same function. Changing one orphans the values already stored.
QString Settings::alertName(Alert alert)
{
    switch (alert) {
    case Alert::Adhan: return QStringLiteral("adhan");
    case Alert::Chime: return QStringLiteral("chime");
    case Alert::Notify: return QStringLiteral("notify");
    case Alert::None: break;
    }
    return QStringLiteral("none");
}

Settings::Alert Settings::alert(Prayer prayer) const
{
    if (!prayerEnabled(prayer))
        return Alert::None;
    const QString stored = text(Member::Alert, prayer);
    for (Alert a : {Alert::Adhan, Alert::Chime, Alert::Notify})
        if (stored == alertName(a))
            return a;
    // "none" with the prayer unmuted means the bell turned it back on.
    return athan() ? Alert::Adhan : Alert::Notify;
}

// Puts the enabled flag into the record without saving, then lets setFor write both members in one
// save. Setting the flag through setPrayerEnabled() would save and signal in between, while the
// two disagree.
void Settings::setAlert(Prayer prayer, Alert alert)
{
    QJsonObject enabled = value(Member::PrayerEnabled).toObject();
    enabled.insert(prayerKey(prayer), alert != Alert::None);
    m_record.insert(key(Member::PrayerEnabled), enabled);
    setFor(Member::Alert, prayer, alertName(alert));
}

// Only "chime" and "none" are recognised; any other text, "notify" included, reads as Adhan.
Settings::Alert Settings::quietAlert() const
{
    const QString stored = text(Member::QuietAlert);
    for (Alert a : {Alert::Chime, Alert::None})
        if (stored == alertName(a))
            return a;
    return Alert::Adhan;
}

void Settings::setQuietAlert(Alert alert)
{
    if (alert == Alert::Notify)
        alert = Alert::None; // while quiet, a notification only is silence
    set(Member::QuietAlert, alertName(alert));
}

// The stored text must equal what highLatRule() makes of it. A missing member fails the first
// test, and a text the schema replaces with its fallback fails the second. Choosing the fallback
// rule explicitly does count as chosen.
bool Settings::highLatRuleChosen() const
{
    const QJsonValue v = value(Member::HighLatRule);
    return v.isString() && v.toString() == highLatRule();
}

OwnAngles Settings::customAngles() const
{
    const QJsonObject o = value(Member::CustomAngles).toObject();
    OwnAngles own;
    // The angles belong to the method named in base. Under another method the result is empty, but
    // the stored values remain and apply again once that method is chosen.
    if (o.value("base").toString() != method())
        return own;
    own.fajr = schema::numberWithin(o.value("fajr"), 0.5, 30);
    own.isha = schema::numberWithin(o.value("isha"), 0.5, 30);
    own.ishaInterval = schema::numberWithin(o.value("ishaInterval"), 1, 180);
    // With isha 17 and ishaInterval 90 both stored, only the 17 is returned.
    if (own.isha)
        own.ishaInterval.reset(); // an angle and an interval at once: the angle, as the engine would
    return own;
}

// Null removes a member here, whereas set() would store it as null; this lets the null entries of
// a matchUndo record take absent members back out. The save and the signal follow even for an
// empty list.
void Settings::setMembers(const QList<std::pair<Member, QJsonValue>> &values)
{
    for (const auto &[member, v] : values) {
        if (v.isUndefined() || v.isNull())
            m_record.remove(key(member));
        else
            m_record.insert(key(member), v);
    }
    save();
    emit changed(Member::All);
}

bool Settings::isDigitSet(const QString &name)
{
    return std::any_of(std::begin(digitSets), std::end(digitSets), [&](const char *d) { return name == QLatin1String(d); });
}

} // namespace noorvale
