// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QTimeZone>

namespace noorvale::test {

// Milliseconds of a civil time in a zone.
inline qint64 at(const char *zone, int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone(zone)).toMSecsSinceEpoch();
}

} // namespace noorvale::test
