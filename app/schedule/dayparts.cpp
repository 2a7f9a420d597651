// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/schedule/dayparts.h"

#include "app/settings/settings.h"
#include "engine/civil.h"

#include <algorithm>

namespace noorvale {

namespace {

// Turns three days of prayer times into two sorted lists, prayer spans and windows of the day, and
// answers which of them holds or follows a given instant. The constructor does all the
// calculation: it derives the neighbouring days from today's coordinates and parameters, collects
// the spans day by day and sorts them. The lookups then only scan the lists and rely on that
// order. Yesterday is included because its Isha can still be running after midnight.
constexpr std::int64_t minuteMs = 60'000;

// When the prayer's time runs out: Fajr at sunrise, Dhuhr at Asr, Asr at sunset, Maghrib at
// Isha, Isha at the middle of the night or at the next Fajr.
Instant endOf(Prayer prayer, const PrayerTimes &day, const PrayerTimes &next, DayParts::IshaEnd ishaEnd)
{
    switch (prayer) {
    case Prayer::Fajr: return day.sunrise;
    case Prayer::Dhuhr: return day.asr;
    case Prayer::Asr: return day.sunset;
    case Prayer::Maghrib: return day.isha;
    case Prayer::Isha:
        return ishaEnd == DayParts::IshaEnd::Fajr ? next.fajr : SunnahTimes(day).middleOfTheNight;
    default: return Instant::invalid();
    }
}

} // namespace

DayParts::Options DayParts::optionsOf(const Settings &settings)
{
    // Any stored value other than "fajr" means the middle of the night.
    return {.sunriseMinutes = settings.makruhSunrise(),
            .zawalMinutes = settings.makruhZawal(),
            .sunsetMinutes = settings.makruhSunset(),
            .ishaEnd = settings.ishaEnds() == QLatin1String("fajr") ? IshaEnd::Fajr : IshaEnd::MiddleOfTheNight};
}

DayParts::DayParts(const PrayerTimes &today, const Options &options)
{
    const CalculationParameters &p = today.calculationParameters;
    m_days = {PrayerTimes(today.coordinates, addDays(today.date, -1), p), today,
              PrayerTimes(today.coordinates, addDays(today.date, 1), p)};
    // Needed only as the day after tomorrow's Isha, which may last until the next Fajr; it adds no
    // spans of its own.
    const PrayerTimes afterTomorrow(today.coordinates, addDays(today.date, 2), p);

    for (std::size_t d = 0; d < m_days.size(); ++d) {
        const PrayerTimes &day = m_days[d];
        const PrayerTimes &next = d + 1 < m_days.size() ? m_days[d + 1] : afterTomorrow;
        for (Prayer prayer : {Prayer::Fajr, Prayer::Dhuhr, Prayer::Asr, Prayer::Maghrib, Prayer::Isha}) {
            const Instant at = day.timeForPrayer(prayer);
            if (at.isValid())
                m_prayers.push_back({prayer, at, endOf(prayer, day, next, options.ishaEnd)});
        }

        // With the default lengths, sunrise at 06:00 and Dhuhr at 12:00 give Sunrise 06:00 to
        // 06:15, Duha 06:15 to 11:55 and Zawal 11:55 to 12:00; a sunset at 18:00 gives Sunset
        // 17:45 to 18:00.
        const Instant risen = day.sunrise.plusMs(options.sunriseMinutes * minuteMs);
        const Instant zawal = day.dhuhr.plusMs(-options.zawalMinutes * minuteMs);
        if (day.sunrise.isValid())
            m_windows.push_back({Window::Sunrise, day.sunrise, risen});
        if (risen < zawal)
            m_windows.push_back({Window::Duha, risen, zawal});
        if (day.dhuhr.isValid())
            m_windows.push_back({Window::Zawal, zawal, day.dhuhr});
        if (day.sunset.isValid())
            m_windows.push_back({Window::Sunset, day.sunset.plusMs(-options.sunsetMinutes * minuteMs), day.sunset});
    }
    std::stable_sort(m_prayers.begin(), m_prayers.end(),
                     [](const PrayerSpan &a, const PrayerSpan &b) { return a.from < b.from; });
    std::stable_sort(m_windows.begin(), m_windows.end(), [](const Span &a, const Span &b) { return a.from < b.from; });
}

std::optional<DayParts::Span> DayParts::windowAt(Instant now) const
{
    // The end is exclusive, so where two windows meet the later one holds: at 06:15 sharp, a
    // Sunrise window ending then has given way to Duha.
    for (const Span &s : m_windows)
        if (s.from <= now && now < s.until)
            return s;
    return std::nullopt;
}

std::optional<DayParts::Span> DayParts::nextWindow(Instant now, bool makruhOnly) const
{
    // A window that begins exactly at now is not the next one; windowAt() already reports it.
    for (const Span &s : m_windows)
        if (s.from > now && (!makruhOnly || isMakruh(s.window)))
            return s;
    return std::nullopt;
}

std::optional<DayParts::PrayerSpan> DayParts::prayerAt(Instant now) const
{
    // The latest prayer that has begun; its time may already have run out.
    const PrayerSpan *current = nullptr;
    for (const PrayerSpan &s : m_prayers)
        if (s.from <= now)
            current = &s;
    // With Fajr at 05:00 and sunrise at 06:15, Fajr is still the latest to have begun at 07:00,
    // but its time is over, so the answer is none.
    if (!current || !(now < current->until))
        return std::nullopt;
    return *current;
}

} // namespace noorvale
