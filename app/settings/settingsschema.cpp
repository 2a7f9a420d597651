// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/settingsschema.h"

#include "app/settings/methods.h"
#include "app/settings/prayers.h"
#include "app/settings/reciters.h"

#include <QJsonObject>

#include <algorithm>
#include <array>
#include <cmath>

namespace noorvale::settingsschema {

namespace {

bool isHighLatitudeRule(const QString &id) { return highLatitudeChoice(id.toStdString()) != nullptr; }

bool isAlertName(const QString &name)
{
    for (Settings::Alert a : {Settings::Alert::Adhan, Settings::Alert::Chime, Settings::Alert::Notify})
        if (name == Settings::alertName(a))
            return true;
    return false;
}

QJsonObject perPrayer(const QJsonValue &each)
{
    QJsonObject o;
    for (const PrayerInfo &p : OBLIGATORY)
        o.insert(QLatin1String(p.key), each);
    return o;
}

QJsonObject locationObject(const Location &l)
{
    return {{"name", l.name}, {"lat", l.lat}, {"lon", l.lon}, {"tz", l.tz}};
}

// Up to the year 9999: far beyond any mute, and exact in a double.
constexpr double lastInstantMs = 253'402'300'799'000.0;

// The record's members. A member a release added has no initial value, so a record saved
// without it stays as it was, and its fallback is what the program did before it existed.
const std::array<MemberRow, static_cast<std::size_t>(Member::All)> &table()
{
    using K = Kind;
    static const std::array<MemberRow, static_cast<std::size_t>(Member::All)> rows{{
        {.member = Member::Eula, .key = "eula", .kind = K::Flag, .initial = false,
         .meaning = "The licence agreement was accepted; nothing is computed before."},
        {.member = Member::Theme, .key = "theme", .kind = K::Text, .initial = Settings::defaultTheme,
         .meaning = "The colour theme: dark, green or light."},
        {.member = Member::Lang, .key = "lang", .kind = K::Text, .initial = "en",
         .meaning = "The interface language's code."},
        {.member = Member::Hour24, .key = "hour24", .kind = K::Flag, .initial = false,
         .meaning = "Times on the 24-hour clock."},
        {.member = Member::Method, .key = "method", .kind = K::Text,
         .initial = QString::fromUtf8(METHODS.front().id),
         .meaning = "The calculation method's id (an unknown one computes as the first)."},
        {.member = Member::Madhab, .key = "madhab", .kind = K::Text,
         .initial = QString::fromUtf8(MADHABS.front().id), .meaning = "The Asr rule: shafi or hanafi."},
        {.member = Member::Location, .key = "location", .kind = K::Object,
         .initial = locationObject(Settings::defaultLocation()),
         .meaning = "The place: name, lat (-90..90), lon (-180..180) and tz, replaced whole; a member "
                    "missing or unusable takes the default place's."},
        {.member = Member::Adjust, .key = "adjust", .kind = K::Number, .perPrayer = true,
         .initial = perPrayer(0), .low = -maxAdjustmentMinutes, .high = maxAdjustmentMinutes, .fallback = 0,
         .merged = true, .meaning = "Minutes added to each prayer's computed time."},
        {.member = Member::PrayerEnabled, .key = "prayerEnabled", .kind = K::OnUnlessFalse, .perPrayer = true,
         .initial = perPrayer(true), .merged = true, .meaning = "A prayer's bell; muted only by exactly false."},
        {.member = Member::Reciter, .key = "reciter", .kind = K::Text, .initial = "yahya",
         .meaning = "The adhan's voice."},
        {.member = Member::ReciterPer, .key = "reciterPer", .kind = K::String, .perPrayer = true,
         .initial = QJsonObject{}, .fallback = "",
         .meaning = "A prayer's own voice, replaced whole; none: the common one."},
        {.member = Member::Athan, .key = "athan", .kind = K::Flag, .initial = true,
         .meaning = "The adhan at each prayer; off silences every prayer's sound."},
        {.member = Member::Dua, .key = "dua", .kind = K::Flag, .initial = true,
         .meaning = "The dua after the adhan."},
        {.member = Member::Notify, .key = "notify", .kind = K::Flag, .initial = true,
         .meaning = "Desktop notifications of the prayers and their notices."},
        {.member = Member::Volume, .key = "volume", .kind = K::Number, .initial = 70, .low = 0, .high = 100,
         .fallback = 70, .meaning = "The adhan's volume in percent."},
        {.member = Member::Tasbih, .key = "tasbih", .kind = K::Object,
         .initial = QJsonObject{{"phrase", "subhanallah"}, {"count", 0}, {"target", 33}, {"cycles", 0}, {"sound", true}},
         .merged = true, .meaning = "The tasbih counter's whole state (phrase, count, target, cycles, sound)."},
        {.member = Member::Verses, .key = "verses", .kind = K::List, .initial = QJsonArray{},
         .meaning = "The last verses fetched, for when the network is gone."},
        {.member = Member::VerseIdx, .key = "verseIdx", .kind = K::Whole, .initial = 0, .low = 0, .high = 1e6,
         .fallback = 0, .meaning = "The cached verse shown next."},
        {.member = Member::SearchOnline, .key = "searchOnline", .kind = K::OnUnlessFalse,
         .meaning = "The city search also asks the geocoding service."},
        {.member = Member::Jumuah, .key = "jumuah", .kind = K::OffUnlessTrue,
         .meaning = "Friday's Dhuhr announced as Jumu'ah, with its own notice."},
        {.member = Member::JumuahLead, .key = "jumuahLead", .kind = K::Whole, .low = 0, .high = 60,
         .choices = Settings::leadChoices, .fallback = 45, .meaning = "Minutes before Jumu'ah for its notice."},
        {.member = Member::Iqamah, .key = "iqamah", .kind = K::Whole, .perPrayer = true, .low = 0, .high = 60,
         .meaning = "Minutes from a prayer's adhan to its iqamah; none: off."},
        {.member = Member::LeadTimes, .key = "leadTimes", .kind = K::List, .perPrayer = true, .low = 0,
         .high = 60, .choices = Settings::leadChoices,
         .meaning = "Minutes before a prayer for its notices; an empty list: none, none stored: 5."},
        {.member = Member::Alert, .key = "alert", .kind = K::String, .perPrayer = true, .valid = isAlertName,
         .meaning = "How a prayer alerts: adhan, chime or notify; none stored: the adhan while athan is on."},
        {.member = Member::FajrReciter, .key = "fajrReciter", .kind = K::Text, .valid = isReciterId,
         .fallback = "", .meaning = "Fajr's voice when Fajr has none of its own; none: the common one."},
        {.member = Member::FadeIn, .key = "fadeIn", .kind = K::OffUnlessTrue,
         .meaning = "The adhan at a prayer rises from silence."},
        {.member = Member::IqamahLead, .key = "iqamahLead", .kind = K::Whole, .low = 0, .high = 60,
         .fallback = 0, .meaning = "Minutes before the iqamah for its notice; 0: none."},
        {.member = Member::HijriAdjust, .key = "hijriAdjust", .kind = K::Whole, .low = -2, .high = 2,
         .fallback = 0, .write = Write::Clamped,
         .meaning = "Days added to every Hijri date shown, for places that sight the moon."},
        {.member = Member::HighLatRule, .key = "highLatRule", .kind = K::String, .valid = isHighLatitudeRule,
         .fallback = QString::fromUtf8(HIGH_LATITUDE_RULES.front().id),
         .meaning = "The high-latitude rule; auto: the one recommended for the place."},
        {.member = Member::SunnahTimes, .key = "sunnahTimes", .kind = K::OffUnlessTrue,
         .meaning = "The middle and last third of the night (and Imsak in Ramadan) on the dashboard."},
        {.member = Member::SinceAdhan, .key = "sinceAdhan", .kind = K::OffUnlessTrue,
         .meaning = "\"Dhuhr began 12 min ago\" on the dashboard."},
        {.member = Member::TextSize, .key = "textSize", .kind = K::Whole, .low = Settings::textSizes[0],
         .high = std::end(Settings::textSizes)[-1], .choices = Settings::textSizes, .fallback = Settings::textSizes[0],
         .write = Write::OnlyChoices,
         .meaning = "The size of every text and of the layout around it, in percent."},
        {.member = Member::MuteUntil, .key = "muteUntil", .kind = K::Whole, .low = 1, .high = lastInstantMs,
         .fallback = 0, .write = Write::ZeroRemoves,
         .meaning = "Until when the adhan stays silent, in ms since the epoch; 0: not muted."},
    }};
    return rows;
}

} // namespace

std::span<const MemberRow> members() { return table(); }

const MemberRow &row(Member member) { return table().at(static_cast<std::size_t>(member)); }

QString key(Member member)
{
    return member == Member::All ? QString() : QString::fromLatin1(row(member).key);
}

bool flag(const MemberRow &member, const QJsonValue &stored)
{
    switch (member.kind) {
    case Kind::OnUnlessFalse: return !(stored.isBool() && !stored.toBool());
    case Kind::OffUnlessTrue: return stored.isBool() && stored.toBool();
    default: return Settings::truthy(stored);
    }
}

QString text(const MemberRow &member, const QJsonValue &stored)
{
    QString t;
    if (stored.isString())
        t = stored.toString();
    else if (member.kind == Kind::String)
        return member.fallback.toString();
    else if (stored.isDouble())
        t = QString::number(stored.toDouble());
    else if (stored.isBool())
        t = stored.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (member.valid && !member.valid(t))
        return member.fallback.toString();
    return t;
}

std::optional<double> numberWithin(const QJsonValue &stored, double low, double high)
{
    if (!stored.isDouble())
        return std::nullopt;
    const double d = stored.toDouble();
    return d >= low && d <= high ? std::optional(d) : std::nullopt; // NaN fails both
}

std::optional<double> number(const MemberRow &member, const QJsonValue &stored)
{
    return numberWithin(stored, member.low, member.high);
}

std::optional<qint64> whole(const MemberRow &member, const QJsonValue &stored)
{
    const std::optional<double> d = number(member, stored);
    if (!d || std::floor(*d) != *d)
        return std::nullopt;
    const auto w = static_cast<qint64>(*d);
    if (!member.choices.empty() && std::ranges::find(member.choices, w) == member.choices.end())
        return std::nullopt;
    return w;
}

std::optional<QJsonValue> written(const MemberRow &member, qint64 value)
{
    switch (member.write) {
    case Write::AsGiven: return QJsonValue(value);
    case Write::Clamped:
        return QJsonValue(std::clamp(value, static_cast<qint64>(member.low), static_cast<qint64>(member.high)));
    case Write::OnlyChoices:
        if (std::ranges::find(member.choices, value) == member.choices.end())
            return std::nullopt;
        return QJsonValue(value);
    case Write::ZeroRemoves:
        return value > 0 ? QJsonValue(static_cast<double>(value)) : QJsonValue(QJsonValue::Undefined);
    }
    return std::nullopt;
}

} // namespace noorvale::settingsschema
