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

// Compares with the spellings Settings::alertName gives, so a renamed alert needs no change here.
// It differs from isAlertName in the third entry: None passes and Notify is refused, since this
// list serves the quietAlert row, where silence is one of the possible answers. The comparison is
// exact, including upper and lower case.
bool isQuietAlertName(const QString &name)
{
    for (Settings::Alert a : {Settings::Alert::Adhan, Settings::Alert::Chime, Settings::Alert::None})
        if (name == Settings::alertName(a))
            return true;
    return false;
}

// The temporary std::string lives only until the end of this expression. That is enough, because
// the pointer that comes back is compared with null and not kept.
bool isHighLatitudeRule(const QString &id) { return highLatitudeChoice(id.toStdString()) != nullptr; }

// Both words must match exactly: "Fajr" with a capital is refused, and text() then reads the
// ishaEnds member as its fallback, "middle".
bool isIshaEnd(const QString &end) { return end == QLatin1String("middle") || end == QLatin1String("fajr"); }

// The check behind the alert row. None is left out, so a stored name for silence does not count as
// a prayer's own alert, while Notify does. That row has no fallback, so text() returns an empty
// string for a refused name and its caller has to handle that case.
bool isAlertName(const QString &name)
{
    for (Settings::Alert a : {Settings::Alert::Adhan, Settings::Alert::Chime, Settings::Alert::Notify})
        if (name == Settings::alertName(a))
            return true;
    return false;
}

// Puts the same value under each obligatory prayer's key: perPrayer(0) starts all the adjustments
// at 0 and perPrayer(true) starts all the bells on. Rows such as iqamah are kept per prayer too
// but give no initial object, so a new record lacks them until something is set.
QJsonObject perPrayer(const QJsonValue &each)
{
    QJsonObject o;
    for (const PrayerInfo &p : OBLIGATORY)
        o.insert(QLatin1String(p.key), each);
    return o;
}

// Turns the default place into the JSON form that the location row holds as its initial value. The
// four keys are part of the saved format, so renaming one here would no longer match the records
// already written.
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
    // Built once, on the first call, because the rows hold QJsonValue and QString values made at
    // run time. Row n must describe the member whose enum value is n, since row() indexes by that
    // value and does not compare .member. The size is fixed by Member::All: a row too many does
    // not compile, but a row too few does, and leaves a last row with a null key and default
    // rules. A new member therefore needs its row at the same place as in the enum.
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
        {.member = Member::Digits, .key = "digits", .kind = K::String, .valid = Settings::isDigitSet,
         .fallback = QString::fromLatin1(Settings::digitSets[0]),
         .meaning = "The digits numbers are shown in: latin (0–9), persian (۰–۹), bengali (০–৯) or arabic (٠–٩)."},
        {.member = Member::MuteUntil, .key = "muteUntil", .kind = K::Whole, .low = 1, .high = lastInstantMs,
         .fallback = 0, .write = Write::ZeroRemoves,
         .meaning = "Until when the adhan stays silent, in ms since the epoch; 0: not muted."},
        {.member = Member::Makruh, .key = "makruh", .kind = K::OffUnlessTrue,
         .meaning = "The times voluntary prayer is disliked, and Duha, as a line on the dashboard."},
        {.member = Member::MakruhSunrise, .key = "makruhSunrise", .kind = K::Whole, .low = 10, .high = 20,
         .fallback = 15, .write = Write::Clamped, .meaning = "Minutes after sunrise that are disliked."},
        {.member = Member::MakruhZawal, .key = "makruhZawal", .kind = K::Whole, .low = 1, .high = 15,
         .fallback = 5, .write = Write::Clamped, .meaning = "Minutes before Dhuhr (the zawal) that are disliked."},
        {.member = Member::MakruhSunset, .key = "makruhSunset", .kind = K::Whole, .low = 5, .high = 30,
         .fallback = 15, .write = Write::Clamped, .meaning = "Minutes before sunset that are disliked."},
        {.member = Member::TimeLeft, .key = "timeLeft", .kind = K::OffUnlessTrue,
         .meaning = "\"Fajr ends in 32 min\" on the dashboard."},
        {.member = Member::IshaEnds, .key = "ishaEnds", .kind = K::String, .valid = isIshaEnd, .fallback = "middle",
         .meaning = "Where Isha's time ends: middle (of the night) or fajr."},
        {.member = Member::EndsLead, .key = "endsLead", .kind = K::Whole, .low = 0, .high = 60,
         .fallback = 0, .meaning = "Minutes before a prayer's time runs out for a notice; 0: none."},
        {.member = Member::Suhoor, .key = "suhoor", .kind = K::OffUnlessTrue,
         .meaning = "A notice before Fajr on the days of Ramadan."},
        {.member = Member::SuhoorLead, .key = "suhoorLead", .kind = K::Whole, .low = 15, .high = 120,
         .choices = Settings::suhoorLeads, .fallback = 30, .meaning = "Minutes before Fajr for the Suhoor notice."},
        {.member = Member::Iftar, .key = "iftar", .kind = K::OffUnlessTrue,
         .meaning = "A notice at Maghrib on the days of Ramadan, with the dua for breaking the fast."},
        {.member = Member::SunnahFasts, .key = "sunnahFasts", .kind = K::OffUnlessTrue,
         .meaning = "The Suhoor and Iftar notices on the sunnah fasts too."},
        {.member = Member::TravelPrompt, .key = "travelPrompt", .kind = K::OffUnlessTrue,
         .meaning = "Offer a city of the computer's new time zone when it differs from the place's."},
        {.member = Member::TravelZone, .key = "travelZone", .kind = K::String, .fallback = "",
         .meaning = "The computer's time zone last asked about; none: none yet."},
        {.member = Member::QuietAlert, .key = "quietAlert", .kind = K::String, .valid = isQuietAlertName,
         .fallback = "adhan",
         .meaning = "While the desktop's do-not-disturb is on, the adhan gives way to: chime or none; adhan: "
                    "do-not-disturb is not followed."},
        {.member = Member::MicChime, .key = "micChime", .kind = K::OffUnlessTrue,
         .meaning = "While a microphone is in use, a short chime instead of the adhan."},
        {.member = Member::LiveCalendar, .key = "liveCalendar", .kind = K::OffUnlessTrue,
         .meaning = "Keep prayer-times.ics in the data folder with the next 60 days."},
        {.member = Member::LiveCalendarMinutes, .key = "liveCalendarMinutes", .kind = K::Whole, .low = 0,
         .high = 60, .choices = Settings::leadChoices, .fallback = 15,
         .meaning = "How long each event of that file lasts, in minutes."},
        {.member = Member::Offline, .key = "offline", .kind = K::OffUnlessTrue,
         .meaning = "Work offline: no request at all (verses, city search, network detection)."},
        {.member = Member::CustomAngles, .key = "customAngles", .kind = K::Object,
         .meaning = "The custom method: fajr and isha angles (degrees) or ishaInterval (minutes after "
                    "sunset) in place of those of the method base, while it is chosen; none: the method's own."},
        {.member = Member::TimesSource, .key = "timesSource", .kind = K::Object,
         .meaning = "The timetable the times follow: name (the user's) and settings (the members set for it); "
                    "shown while those members are unchanged."},
        {.member = Member::IqamahTimes, .key = "iqamahTimes", .kind = K::List,
         .meaning = "Fixed iqamah clock times: {from, to, fajr … isha as HH:MM}; a later range wins."},
        {.member = Member::MatchUndo, .key = "matchUndo", .kind = K::Object,
         .meaning = "The settings a matched timetable replaced, for one undo; null: was absent."},
    }};
    // The array has static storage, so the references from row() and the span from members() stay
    // valid after the call and can be kept.
    return rows;
}

} // namespace

// The span covers the whole table without copying it, in enum order, which lets a caller walk the
// record's members without naming them.
std::span<const MemberRow> members() { return table(); }

// The cast enum value is the index, so this is a direct lookup and not a search. Member::All is
// one past the last row, and at() throws std::out_of_range for it instead of reading beyond the
// array.
const MemberRow &row(Member member) { return table().at(static_cast<std::size_t>(member)); }

QString key(Member member)
{
    // Member::All has to be caught before row() is called, because the lookup would throw for it.
    return member == Member::All ? QString() : QString::fromLatin1(row(member).key);
}

// Reads by the row's kind, with no use of its fallback: for the two strict kinds the default is
// built into the test itself. Both look at the JSON type first, so a value of another type counts
// the same as a missing one.
bool flag(const MemberRow &member, const QJsonValue &stored)
{
    switch (member.kind) {
    // Only a stored boolean false turns this off. The number 0, the string "false", null and a
    // missing member all read as on.
    case Kind::OnUnlessFalse: return !(stored.isBool() && !stored.toBool());
    // The mirror case: only a stored boolean true turns this on, so the number 1 or the string
    // "true" reads as off.
    case Kind::OffUnlessTrue: return stored.isBool() && stored.toBool();
    default: return Settings::truthy(stored);
    }
}

// Works in two steps: the stored value is first brought to a string as far as the kind allows,
// then the row's own check decides whether that string counts. The fallback is used when a String
// member holds another type or when the check refuses the text. A Text member without a check that
// is missing comes out empty.
QString text(const MemberRow &member, const QJsonValue &stored)
{
    QString t;
    // The order of the branches matters. A String member leaves with its fallback before numbers
    // and flags are considered, so only the other kinds turn 12.5 into "12.5" or true into "true".
    if (stored.isString())
        t = stored.toString();
    else if (member.kind == Kind::String)
        return member.fallback.toString();
    else if (stored.isDouble())
        t = QString::number(stored.toDouble());
    else if (stored.isBool())
        t = stored.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // The check also sees the empty string left by a missing, null, object or array value of a
    // Text member. Rows without a check skip this, so whatever text was stored is passed on, known
    // or not.
    if (member.valid && !member.valid(t))
        return member.fallback.toString();
    return t;
}

// Both bounds are inclusive and nothing is pulled into range: with 0 to 60, a stored 60 is kept
// while 61 gives no value, not 60. A string such as "45" is not converted either. The bounds are
// parameters so that a number without a row of its own can be checked the same way.
std::optional<double> numberWithin(const QJsonValue &stored, double low, double high)
{
    if (!stored.isDouble())
        return std::nullopt;
    const double d = stored.toDouble();
    return d >= low && d <= high ? std::optional(d) : std::nullopt; // NaN fails both
}

// Takes the bounds from the row and leaves the fallback to the caller, who sees an empty result.
// It suits only rows that set low and high: both default to 0, so on any other row 0 is the one
// number that would pass.
std::optional<double> number(const MemberRow &member, const QJsonValue &stored)
{
    return numberWithin(stored, member.low, member.high);
}

std::optional<qint64> whole(const MemberRow &member, const QJsonValue &stored)
{
    // The range check comes first because converting a double that does not fit into qint64 is
    // undefined behaviour. The widest range in the table ends at lastInstantMs, far inside qint64,
    // so the cast below is defined.
    const std::optional<double> d = number(member, stored);
    // A fraction is refused, not rounded: for 15.5 the floor is 15, the two differ, and the result
    // is empty. A 15.0 passes as 15.
    if (!d || std::floor(*d) != *d)
        return std::nullopt;
    const auto w = static_cast<qint64>(*d);
    // An empty list of choices means that any whole number in range will do. Where there is a
    // list, the range test has already run, so low and high must enclose the choices. The textSize
    // row takes them from the first and last entries of its list, which therefore has to stay in
    // ascending order.
    if (!member.choices.empty() && std::ranges::find(member.choices, w) == member.choices.end())
        return std::nullopt;
    return w;
}

// The optional and the QJsonValue inside it say different things: an empty optional means do not
// touch the record, while a present but undefined value means take the member out. A caller has to
// test the optional first.
std::optional<QJsonValue> written(const MemberRow &member, qint64 value)
{
    switch (member.write) {
    // No range is applied here. A value outside low and high is passed on as it is, and whole()
    // then treats it as missing when it is read back.
    case Write::AsGiven: return QJsonValue(value);
    case Write::Clamped:
        // std::clamp needs three arguments of one type, hence the casts of the double bounds,
        // which are whole numbers in the rows that use this. With hijriAdjust's -2 to 2, a 5 is
        // stored as 2 and a -3 as -2.
        return QJsonValue(std::clamp(value, static_cast<qint64>(member.low), static_cast<qint64>(member.high)));
    case Write::OnlyChoices:
        if (std::ranges::find(member.choices, value) == member.choices.end())
            return std::nullopt;
        return QJsonValue(value);
    case Write::ZeroRemoves:
        // Zero and negative values give undefined, so an unmuted record has no muteUntil at all.
        // That fits the row's low of 1: a stored 0 would not be read as an instant either.
        return value > 0 ? QJsonValue(static_cast<double>(value)) : QJsonValue(QJsonValue::Undefined);
    }
    // Reached only if write holds something outside the enum. The switch has no default, so a
    // compiler can warn when a new Write value is added without a case.
    return std::nullopt;
}

} // namespace noorvale::settingsschema
