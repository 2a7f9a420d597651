// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/settings.h"

#include "app/core/host.h"
#include "app/settings/lenientjson.h"
#include "app/settings/methods.h"
#include "app/settings/prayers.h"
#include "app/settings/reciters.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>
#include <optional>

namespace noorvale {

Settings::Settings(Storage &storage, QObject *parent)
    : QObject(parent)
    , m_storage(storage)
    , m_s(defaults())
{}

QJsonObject Settings::defaults()
{
    QJsonObject adjust, enabled;
    for (const PrayerInfo &p : OBLIGATORY) {
        adjust.insert(QLatin1String(p.key), 0);
        enabled.insert(QLatin1String(p.key), true);
    }
    const Location l = defaultLocation();
    return QJsonObject{
        {"eula", false},
        {"theme", defaultTheme},
        {"lang", "en"},
        {"hour24", false},
        {"method", QString::fromUtf8(METHODS.front().id)},
        {"madhab", QString::fromUtf8(MADHABS.front().id)},
        {"location", QJsonObject{{"name", l.name}, {"lat", l.lat}, {"lon", l.lon}, {"tz", l.tz}}},
        {"adjust", adjust},
        {"prayerEnabled", enabled},
        {"reciter", "yahya"},
        {"reciterPer", QJsonObject{}},
        {"athan", true},
        {"dua", true},
        {"notify", true},
        {"volume", 70},
        {"tasbih", QJsonObject{{"phrase", "subhanallah"}, {"count", 0}, {"target", 33}, {"cycles", 0}, {"sound", true}}},
        {"verses", QJsonArray{}},
        {"verseIdx", 0},
    };
}

Location Settings::defaultLocation()
{
    return {QStringLiteral("Houston, Texas"), 29.7604, -95.3698, QStringLiteral("America/Chicago")};
}

namespace {
// The stored object's members copied one by one over the default object.
QJsonObject merged(QJsonObject base, const QJsonValue &stored)
{
    const QJsonObject over = stored.toObject();
    for (auto it = over.begin(); it != over.end(); ++it)
        base.insert(it.key(), it.value());
    return base;
}
} // namespace

void Settings::load()
{
    const QJsonObject d = defaults();
    m_s = d;
    const std::optional<QString> text = m_storage.storageGet(QString::fromLatin1(storageKey));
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
        for (auto it = stored->begin(); it != stored->end(); ++it)
            m_s.insert(it.key(), it.value());
        m_s.insert("adjust", merged(d.value("adjust").toObject(), stored->value("adjust")));
        m_s.insert("prayerEnabled", merged(d.value("prayerEnabled").toObject(), stored->value("prayerEnabled")));
        m_s.insert("tasbih", merged(d.value("tasbih").toObject(), stored->value("tasbih")));
        m_s.insert("location", stored->contains("location") ? stored->value("location") : d.value("location"));
    }
    // An empty file holds nothing to lose.
    if (!whole && !bytes.trimmed().isEmpty()) {
        const std::optional<QString> kept = m_storage.storageKeep(QString::fromLatin1(storageKey));
        m_mayOverwrite = kept.has_value();
        emit unreadableKept(kept.value_or(QString()), !stored);
        if (kept)
            save(); // the record as read, so the next start reads it as it is now
    }
    emit changed(QString()); // whatever shows a member follows the loaded record
}

void Settings::save()
{
    QString failure;
    if (!m_mayOverwrite) {
        failure = QStringLiteral("the settings file that could not be read could not be kept aside either");
    } else {
        const QByteArray json = QJsonDocument(m_s).toJson(QJsonDocument::Compact);
        if (!m_storage.storageSet(QString::fromLatin1(storageKey), QString::fromUtf8(json))) {
            failure = m_storage.storageError();
            if (failure.isEmpty())
                failure = QStringLiteral("the settings file could not be written");
        }
    }
    if (failure.isEmpty() == m_saveFailure.isEmpty())
        return; // no change to tell
    m_saveFailure = failure;
    if (failure.isEmpty())
        emit saveRecovered();
    else
        emit saveFailed(failure);
}

void Settings::update(const QString &member, const QJsonValue &v)
{
    m_s.insert(member, v);
    save();
    emit changed(member);
}

void Settings::setEula(bool accepted) { update(QStringLiteral("eula"), accepted); }
void Settings::setTheme(const QString &theme) { update(QStringLiteral("theme"), theme); }
void Settings::setMethod(const QString &methodId) { update(QStringLiteral("method"), methodId); }
void Settings::setMadhab(const QString &madhab) { update(QStringLiteral("madhab"), madhab); }
void Settings::setReciter(const QString &voiceId) { update(QStringLiteral("reciter"), voiceId); }
void Settings::setVolume(int percent) { update(QStringLiteral("volume"), percent); }

void Settings::setLocation(const Location &l)
{
    update(QStringLiteral("location"), QJsonObject{{"name", l.name}, {"lat", l.lat}, {"lon", l.lon}, {"tz", l.tz}});
}

void Settings::setPrayerEnabled(Prayer prayer, bool enabled)
{
    QJsonObject members = m_s.value("prayerEnabled").toObject();
    members.insert(prayerKey(prayer), enabled);
    update(QStringLiteral("prayerEnabled"), members);
}

void Settings::setReciterPer(Prayer prayer, const QString &voiceId)
{
    QJsonObject members = m_s.value("reciterPer").toObject();
    members.insert(prayerKey(prayer), voiceId);
    update(QStringLiteral("reciterPer"), members);
}

void Settings::setPreferences(const Preferences &p)
{
    m_s.insert("method", p.method);
    m_s.insert("madhab", p.madhab);
    m_s.insert("lang", p.lang);
    m_s.insert("hour24", p.hour24);
    m_s.insert("athan", p.athan);
    m_s.insert("dua", p.dua);
    m_s.insert("notify", p.notify);
    // Keys the program does not write (a hand-added "sunrise") stay as they are.
    QJsonObject adjust = m_s.value("adjust").toObject();
    for (std::size_t i = 0; i < OBLIGATORY.size(); ++i)
        adjust.insert(QLatin1String(OBLIGATORY[i].key), p.adjust[i]);
    m_s.insert("adjust", adjust);
    save(); // one write for the whole change
    emit changed(QString());
}

bool Settings::truthy(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::Bool: return v.toBool();
    case QJsonValue::Double: return v.toDouble() != 0 && !std::isnan(v.toDouble());
    case QJsonValue::String: return !v.toString().isEmpty();
    case QJsonValue::Array:
    case QJsonValue::Object: return true;
    default: return false;
    }
}

QString Settings::string(const char *member) const
{
    const QJsonValue v = m_s.value(QLatin1String(member));
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toDouble());
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

bool Settings::eula() const { return truthy(m_s.value("eula")); }
QString Settings::theme() const { return string("theme"); }
QString Settings::lang() const { return string("lang"); }
bool Settings::hour24() const { return truthy(m_s.value("hour24")); }
QString Settings::method() const { return string("method"); }
QString Settings::madhab() const { return string("madhab"); }
QString Settings::reciter() const { return string("reciter"); }
bool Settings::athan() const { return truthy(m_s.value("athan")); }
bool Settings::dua() const { return truthy(m_s.value("dua")); }
bool Settings::notify() const { return truthy(m_s.value("notify")); }

namespace {
// A stored number within [low, high]; anything else (a string, infinity, 1e308) counts as missing.
std::optional<double> numberIn(const QJsonValue &v, double low, double high)
{
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    return d >= low && d <= high ? std::optional(d) : std::nullopt; // NaN fails both
}
} // namespace

Location Settings::location() const
{
    // Taken whole as stored; a member that is missing, of the wrong type or out of range takes
    // the default's, so a hand-edited record still yields a usable place.
    const Location d = defaultLocation();
    const QJsonObject o = m_s.value("location").toObject();
    Location l;
    const QJsonValue name = o.value("name"), tz = o.value("tz");
    l.name = name.isString() ? name.toString() : d.name;
    l.lat = numberIn(o.value("lat"), -90, 90).value_or(d.lat);
    l.lon = numberIn(o.value("lon"), -180, 180).value_or(d.lon);
    l.tz = tz.isString() ? tz.toString() : d.tz;
    return l;
}

double Settings::adjust(Prayer prayer) const
{
    const QJsonValue v = m_s.value("adjust").toObject().value(prayerKey(prayer));
    return numberIn(v, -maxAdjustmentMinutes, maxAdjustmentMinutes).value_or(0.0);
}

ParamsInput::Adjust Settings::adjustments() const
{
    const QJsonObject stored = m_s.value("adjust").toObject();
    ParamsInput::Adjust a;
    for (const PrayerInfo &p : PRAYERS)
        if (stored.contains(QLatin1String(p.key)))
            a.*p.adjust = adjust(p.prayer);
    return a;
}

bool Settings::prayerEnabled(Prayer prayer) const
{
    const QJsonValue v = m_s.value("prayerEnabled").toObject().value(prayerKey(prayer));
    return !(v.isBool() && !v.toBool());
}

QString Settings::reciterPer(Prayer prayer) const
{
    const QJsonValue v = m_s.value("reciterPer").toObject().value(prayerKey(prayer));
    return v.isString() ? v.toString() : QString();
}

double Settings::volume() const
{
    return numberIn(m_s.value("volume"), 0, 100).value_or(70.0);
}

QJsonObject Settings::tasbih() const { return m_s.value("tasbih").toObject(); }

void Settings::setTasbih(const QJsonObject &tasbih) { update(QStringLiteral("tasbih"), tasbih); }

QJsonArray Settings::verses() const { return m_s.value("verses").toArray(); }

void Settings::setVerses(const QJsonArray &verses)
{
    m_s.insert("verses", verses);
    m_s.insert("verseIdx", 0);
    save();
    emit changed(QStringLiteral("verses"));
}

int Settings::verseIdx() const
{
    const std::optional<double> i = numberIn(m_s.value("verseIdx"), 0, 1e6);
    return i && std::floor(*i) == *i ? static_cast<int>(*i) : 0;
}

void Settings::setVerseIdx(int idx) { m_s.insert("verseIdx", idx); }
bool Settings::searchOnline() const
{
    const QJsonValue v = m_s.value("searchOnline");
    return !(v.isBool() && !v.toBool());
}

void Settings::setSearchOnline(bool on) { update(QStringLiteral("searchOnline"), on); }

bool Settings::jumuah() const
{
    const QJsonValue v = m_s.value("jumuah");
    return v.isBool() && v.toBool();
}

void Settings::setJumuah(bool on) { update(QStringLiteral("jumuah"), on); }

namespace {
std::optional<int> wholeIn(const QJsonValue &v, int low, int high)
{
    const std::optional<double> d = numberIn(v, low, high);
    return d && std::floor(*d) == *d ? std::optional(static_cast<int>(*d)) : std::nullopt;
}
} // namespace

int Settings::jumuahLead() const
{
    const std::optional<int> m = wholeIn(m_s.value("jumuahLead"), 0, 60);
    return m && std::ranges::find(leadChoices, *m) != leadChoices.end() ? *m : 45;
}

void Settings::setJumuahLead(int minutes) { update(QStringLiteral("jumuahLead"), minutes); }

bool Settings::jumuahAt(Prayer prayer, Instant at, const QTimeZone &zone) const
{
    return prayer == Prayer::Dhuhr && at.isValid() && jumuah()
        && QDateTime::fromMSecsSinceEpoch(at.ms(), zone).date().dayOfWeek() == Qt::Friday;
}

std::optional<int> Settings::iqamah(Prayer prayer) const
{
    return wholeIn(m_s.value("iqamah").toObject().value(prayerKey(prayer)), 0, 60);
}

void Settings::setIqamah(Prayer prayer, std::optional<int> minutes)
{
    QJsonObject members = m_s.value("iqamah").toObject();
    if (minutes)
        members.insert(prayerKey(prayer), *minutes);
    else
        members.remove(prayerKey(prayer));
    update(QStringLiteral("iqamah"), members);
}

// reminders
std::vector<int> Settings::leadTimes(Prayer prayer) const
{
    const QJsonValue v = m_s.value("leadTimes").toObject().value(prayerKey(prayer));
    if (!v.isArray())
        return {5};
    const QJsonArray stored = v.toArray();
    std::vector<int> minutes;
    for (const QJsonValue &m : stored) {
        const std::optional<int> lead = wholeIn(m, 0, 60);
        if (lead && std::ranges::find(leadChoices, *lead) != leadChoices.end()
            && std::ranges::find(minutes, *lead) == minutes.end())
            minutes.push_back(*lead);
    }
    if (minutes.empty() && !stored.isEmpty())
        return {5}; // nothing usable in it: not a choice of "none"
    std::ranges::sort(minutes);
    return minutes;
}

void Settings::setLeadTimes(Prayer prayer, std::vector<int> minutes)
{
    std::ranges::sort(minutes);
    QJsonArray leads;
    for (int m : minutes)
        leads.append(m);
    QJsonObject members = m_s.value("leadTimes").toObject();
    members.insert(prayerKey(prayer), leads);
    update(QStringLiteral("leadTimes"), members);
}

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
    const QJsonValue v = m_s.value("alert").toObject().value(prayerKey(prayer));
    for (Alert a : {Alert::Adhan, Alert::Chime, Alert::Notify})
        if (v.isString() && v.toString() == alertName(a))
            return a;
    // "none" with the prayer unmuted means the bell turned it back on.
    return athan() ? Alert::Adhan : Alert::Notify;
}

void Settings::setAlert(Prayer prayer, Alert alert)
{
    const QString key = prayerKey(prayer);
    QJsonObject modes = m_s.value("alert").toObject();
    modes.insert(key, alertName(alert));
    QJsonObject enabled = m_s.value("prayerEnabled").toObject();
    enabled.insert(key, alert != Alert::None);
    m_s.insert("prayerEnabled", enabled);
    update(QStringLiteral("alert"), modes);
}

QString Settings::fajrReciter() const
{
    const QString id = string("fajrReciter");
    return isReciterId(id) ? id : QString();
}

void Settings::setFajrReciter(const QString &voiceId) { update(QStringLiteral("fajrReciter"), voiceId); }

bool Settings::fadeIn() const
{
    const QJsonValue v = m_s.value("fadeIn");
    return v.isBool() && v.toBool();
}

void Settings::setFadeIn(bool on) { update(QStringLiteral("fadeIn"), on); }

int Settings::iqamahLead() const { return wholeIn(m_s.value("iqamahLead"), 0, 60).value_or(0); }

void Settings::setIqamahLead(int minutes) { update(QStringLiteral("iqamahLead"), minutes); }

// dashboard extras
int Settings::hijriAdjust() const { return wholeIn(m_s.value("hijriAdjust"), -2, 2).value_or(0); }

void Settings::setHijriAdjust(int days) { update(QStringLiteral("hijriAdjust"), std::clamp(days, -2, 2)); }

QString Settings::highLatRule() const
{
    const QJsonValue v = m_s.value("highLatRule");
    if (v.isString() && highLatitudeChoice(v.toString().toStdString()))
        return v.toString();
    return QString::fromUtf8(HIGH_LATITUDE_RULES.front().id);
}

void Settings::setHighLatRule(const QString &rule) { update(QStringLiteral("highLatRule"), rule); }

bool Settings::sunnahTimes() const
{
    const QJsonValue v = m_s.value("sunnahTimes");
    return v.isBool() && v.toBool();
}

void Settings::setSunnahTimes(bool on) { update(QStringLiteral("sunnahTimes"), on); }

bool Settings::highLatRuleChosen() const
{
    const QJsonValue v = m_s.value("highLatRule");
    return v.isString() && v.toString() == highLatRule();
}

bool Settings::sinceAdhan() const
{
    const QJsonValue v = m_s.value("sinceAdhan");
    return v.isBool() && v.toBool();
}

void Settings::setSinceAdhan(bool on) { update(QStringLiteral("sinceAdhan"), on); }

int Settings::textSize() const
{
    const std::optional<int> percent = wholeIn(m_s.value("textSize"), textSizes[0], std::end(textSizes)[-1]);
    return percent && std::ranges::count(textSizes, *percent) ? *percent : textSizes[0];
}

void Settings::setTextSize(int percent)
{
    if (std::ranges::count(textSizes, percent))
        update(QStringLiteral("textSize"), percent);
}

// mute and tray
qint64 Settings::muteUntil() const
{
    // Up to the year 9999: far beyond any mute, and exact in a double.
    const std::optional<double> ms = numberIn(m_s.value("muteUntil"), 1, 253'402'300'799'000.0);
    return ms && std::floor(*ms) == *ms ? static_cast<qint64>(*ms) : 0;
}

void Settings::setMuteUntil(qint64 ms)
{
    if (ms > 0) {
        update(QStringLiteral("muteUntil"), static_cast<double>(ms));
        return;
    }
    m_s.remove(QStringLiteral("muteUntil"));
    save();
    emit changed(QStringLiteral("muteUntil"));
}

} // namespace noorvale
