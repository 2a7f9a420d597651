// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/settings/settings.h"

#include <QJsonValue>
#include <QString>

#include <optional>
#include <span>

namespace noorvale::settingsschema {

using Member = Settings::Member;

// How a stored value is read. Nothing is refused on load: each read takes what it can use and
// the member's fallback for the rest, so a hand-edited record cannot break anything.
enum class Kind {
    Flag,          // false, 0, NaN, "", null and a missing member are off; any other value is on
    OnUnlessFalse, // on unless stored exactly false
    OffUnlessTrue, // off unless stored exactly true
    Text,          // a string, or a number or flag as its text
    String,        // a string, nothing else
    Number,        // a number within [low, high]
    Whole,         // a whole number within [low, high], and one of the choices where there are any
    Object,        // an object, read member by member by its own getter
    List,          // an array, each element checked by whoever reads it
};

// How a setter stores what it is given.
enum class Write {
    AsGiven,
    Clamped,     // brought into [low, high]
    OnlyChoices, // a value that is not one of the choices is not stored
    ZeroRemoves, // 0 (or less) removes the member
};

// One member of the record.
struct MemberRow
{
    Member member;
    const char *key; // its name in the file
    Kind kind;       // of its value, or of each prayer's value where perPrayer
    bool perPrayer = false; // an object of prayer key → value
    QJsonValue initial = QJsonValue::Undefined; // what a new record holds; undefined: absent until set
    double low = 0, high = 0;                   // Number and Whole
    std::span<const int> choices = {};          // Whole
    bool (*valid)(const QString &) = nullptr;   // Text and String: the values that count (null: all)
    QJsonValue fallback = QJsonValue::Undefined; // what a missing or unusable value reads as
    bool merged = false; // on load, a stored object is laid over the initial one member by member
    Write write = Write::AsGiven;
    const char *meaning = "";
};

// Every member, in the order of Settings::Member.
std::span<const MemberRow> members();
const MemberRow &row(Member member);
// The name in the file; "" for Member::All.
QString key(Member member);

// A stored value read by its member's rules.
bool flag(const MemberRow &member, const QJsonValue &stored);
QString text(const MemberRow &member, const QJsonValue &stored);
std::optional<double> number(const MemberRow &member, const QJsonValue &stored);
// A stored number within [low, high]; anything else (a string, infinity, 1e308) counts as missing.
std::optional<double> numberWithin(const QJsonValue &stored, double low, double high);
std::optional<qint64> whole(const MemberRow &member, const QJsonValue &stored);
// What a setter stores for a whole number by the member's write: undefined removes the member,
// nothing leaves the record as it is.
std::optional<QJsonValue> written(const MemberRow &member, qint64 value);

} // namespace noorvale::settingsschema
