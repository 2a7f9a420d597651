// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/schedule/hijri.h"

#include "app/schedule/timefmt.h"

#include <QTimeZone>
#include <QDateTime>

#include <unicode/calendar.h>
#include <unicode/dtptngen.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace noorvale {

// Converts instants to Umm al-Qura dates and texts through ICU. The date and text functions first
// move the instant by the user's day adjustment, then read it at a fixed UTC offset, as a calendar
// date or through a formatter kept between calls. ICU failures come back as an empty optional;
// hijriOf(), which uses the machine's zone, turns that into an exception. The month table,
// isoText() and stripDays() need no ICU.
const std::array<const char *, 12> HIJRI_MONTHS = {
    "Muharram", "Safar",   "Rabi' al-Awwal", "Rabi' al-Thani", "Jumada al-Awwal", "Jumada al-Thani",
    "Rajab",    "Sha'ban", "Ramadan",        "Shawwal",        "Dhul-Qi'dah",     "Dhul-Hijjah",
};

namespace hijri {

namespace {

const icu::Locale &umalquraLocale()
{
    static const icu::Locale locale("en@calendar=islamic-umalqura");
    return locale;
}

// Formatters are costly to build and the dashboard asks every second: keep one per skeleton.
class Formatter
{
public:
    explicit Formatter(const char *skeleton)
    {
        // A failure at any step leaves m_format null, and format() then answers with nullopt.
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::DateTimePatternGenerator> generator(
            icu::DateTimePatternGenerator::createInstance(umalquraLocale(), status));
        if (U_FAILURE(status))
            return;
        const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(skeleton), status);
        if (U_FAILURE(status))
            return;
        auto format = std::make_unique<icu::SimpleDateFormat>(pattern, umalquraLocale(), status);
        if (U_FAILURE(status))
            return;
        m_format = std::move(format);
    }

    std::optional<QString> format(qint64 ms, int offsetSeconds)
    {
        if (!m_format)
            return std::nullopt;
        // The formatter is shared between calls, so the offset is set each time, or the last
        // caller's would remain. ICU takes ownership of the zone and counts in milliseconds: 10800
        // s becomes 10800000.
        m_format->adoptTimeZone(new icu::SimpleTimeZone(offsetSeconds * 1000, "offset"));
        icu::UnicodeString out;
        m_format->format(static_cast<UDate>(ms), out);
        if (out.isBogus() || out.isEmpty())
            return std::nullopt;
        // Both character types hold UTF-16 units, and the QString copies them before out goes
        // away. The length is passed because the buffer need not end in a zero.
        return QString(reinterpret_cast<const QChar *>(out.getBuffer()), out.length());
    }

private:
    std::unique_ptr<icu::SimpleDateFormat> m_format;
};

} // namespace

// Values outside the range are cut to it: an adjustment of 5 moves the instant by 2 days,
// 172800000 ms.
qint64 adjusted(qint64 ms, int adjustDays) { return ms + qint64(std::clamp(adjustDays, -2, 2)) * 86'400'000; }

std::optional<HijriDate> dateAt(qint64 ms, int utcOffsetSeconds, int adjustDays)
{
    ms = adjusted(ms, adjustDays);
    UErrorCode status = U_ZERO_ERROR;
    // The calendar takes ownership of the zone, so it must not be deleted here.
    std::unique_ptr<icu::Calendar> cal(icu::Calendar::createInstance(
        new icu::SimpleTimeZone(utcOffsetSeconds * 1000, "offset"), umalquraLocale(), status));
    if (U_FAILURE(status) || !cal)
        return std::nullopt;
    cal->setTime(static_cast<UDate>(ms), status);
    HijriDate d;
    d.year = cal->get(UCAL_YEAR, status);
    // ICU counts months from 0, so Ramadan arrives as 8 and is stored as 9.
    d.month = cal->get(UCAL_MONTH, status) + 1;
    d.day = cal->get(UCAL_DATE, status);
    // One check covers the calls above, because ICU functions do nothing once status holds an
    // error.
    if (U_FAILURE(status))
        return std::nullopt;
    return d;
}

std::optional<QString> longDate(qint64 ms, int utcOffsetSeconds, int adjustDays)
{
    static Formatter formatter("yMMMMd");
    return formatter.format(adjusted(ms, adjustDays), utcOffsetSeconds);
}

std::optional<QString> shortMonth(qint64 ms, int utcOffsetSeconds, int adjustDays)
{
    static Formatter formatter("MMM");
    return formatter.format(adjusted(ms, adjustDays), utcOffsetSeconds);
}

QString isoText(const HijriDate &d)
{
    return QStringLiteral("%1-%2-%3")
        .arg(d.year, 4, 10, QLatin1Char('0'))
        .arg(d.month, 2, 10, QLatin1Char('0'))
        .arg(d.day, 2, 10, QLatin1Char('0'));
}

std::array<int, 7> stripDays(int t)
{
    std::array<int, 7> days{};
    for (int i = 0; i < 7; ++i) {
        const int d = t - 3 + i;
        // Adding 30 keeps the remainder from going negative: t = 2 starts at d = -1, which gives
        // 28 % 30 + 1 = 29, so the strip reads 29, 30, 1, 2, 3, 4, 5.
        days[i] = ((d - 1 + 30) % 30) + 1;
    }
    return days;
}

} // namespace hijri

HijriDate hijriOf(qint64 ms, int adjustDays)
{
    // The machine's offset of the instant itself: the moved instant keeps the same civil hour.
    const auto d = hijri::dateAt(ms, timefmt::utcOffset(QTimeZone::systemTimeZone(), ms), adjustDays);
    if (!d)
        throw std::runtime_error("The Umm al-Qura calendar is unavailable");
    return *d;
}

} // namespace noorvale
