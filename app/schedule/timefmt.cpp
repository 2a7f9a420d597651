// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/schedule/timefmt.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

namespace noorvale::timefmt {

std::optional<QTimeZone> resolveZone(const QString &name)
{
    // Zone names are letters, digits and _ + - / (and : in the fixed-offset forms). Qt opens the
    // file of that name under the zone folder, so a name with ".." or a leading "/" could make it
    // read anything, a FIFO included; and an empty name would mean the computer's own zone.
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9_+:-]+(/[A-Za-z0-9_+:-]+)*$"));
    if (name.size() > 64 || !shape.match(name).hasMatch())
        return std::nullopt;
    QTimeZone z(name.toUtf8());
    return z.isValid() ? std::optional(z) : std::nullopt;
}

QTimeZone zone(const QString &ianaName)
{
    return resolveZone(ianaName).value_or(QTimeZone::utc());
}

QString fmt(Instant t, bool hour24, bool withSeconds, const QTimeZone &z)
{
    if (!t.isValid())
        return QStringLiteral("—");
    return fmtTime(QDateTime::fromMSecsSinceEpoch(t.ms(), z).time(), hour24, withSeconds);
}

QString fmtTime(const QTime &time, bool hour24, bool withSeconds)
{
    const QString ss = withSeconds ? QStringLiteral(":%1").arg(time.second(), 2, 10, QLatin1Char('0')) : QString();
    if (hour24)
        return QStringLiteral("%1:%2%3").arg(time.hour(), 2, 10, QLatin1Char('0')).arg(time.minute(), 2, 10, QLatin1Char('0')).arg(ss);
    const int h12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1:%2%3 %4")
        .arg(h12)
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(ss, time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

int utcOffset(const QTimeZone &zone, qint64 ms)
{
    return zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()));
}

DateComponents ymd(qint64 ms, const QTimeZone &z)
{
    const QDate d = QDateTime::fromMSecsSinceEpoch(ms, z).date();
    return {d.year(), d.month(), d.day()};
}

QString gregorianLong(qint64 ms, const QTimeZone &z)
{
    static const QLocale enUS(QLocale::English, QLocale::UnitedStates);
    return enUS.toString(QDateTime::fromMSecsSinceEpoch(ms, z).date(), QStringLiteral("dddd, MMMM d, yyyy"));
}

QString countdown(qint64 remainingMs)
{
    const qint64 s = std::max<qint64>(remainingMs, 0) / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString elapsed(qint64 ms)
{
    const qint64 s = std::max<qint64>(ms, 0) / 1000;
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

} // namespace noorvale::timefmt
