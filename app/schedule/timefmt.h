// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/civil.h"
#include "engine/instant.h"

#include <QString>
#include <QTimeZone>

#include <optional>

namespace noorvale {

// Times and dates of the place, in fixed en-US patterns whatever the interface language.
namespace timefmt {

// "5:07 PM" … from clock fields already in the place's zone.
QString fmtTime(const QTime &time, bool hour24, bool withSeconds);

// The zone a name stands for, if the system's zone database (or Qt's fixed "UTC+05:30" forms)
// resolves it: also the backward names Qt does not list ("Asia/Calcutta", "US/Eastern",
// "Etc/UTC"). A name is never followed out of the database: no "..", no absolute path.
std::optional<QTimeZone> resolveZone(const QString &name);

// A zone for the stored name; an unknown or empty name gives UTC so every date stays defined.
QTimeZone zone(const QString &ianaName);

// "5:07 PM", "5:07:09 PM" on a 12-hour clock; "17:07", "09:05:33" on a 24-hour clock; "—" for an
// invalid instant.
QString fmt(Instant t, bool hour24, bool withSeconds, const QTimeZone &zone);

// Offset from UTC of the zone at ms, in seconds (what the Hijri calendar and the CLI's local
// times are given, so that ICU never sees a zone name).
int utcOffset(const QTimeZone &zone, qint64 ms);

// The civil date of the instant in the zone.
DateComponents ymd(qint64 ms, const QTimeZone &zone);

// "Sunday, December 14, 2025".
QString gregorianLong(qint64 ms, const QTimeZone &zone);

// HH:MM:SS of a duration (whole hours, at least two digits each).
QString countdown(qint64 remainingMs);

// "0:07", "12:30" — minutes unpadded.
QString elapsed(qint64 ms);

} // namespace timefmt
} // namespace noorvale
