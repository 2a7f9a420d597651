// SPDX-License-Identifier: GPL-3.0-or-later
// The spans between the prayer instants: the disliked windows, Duha, and how long each prayer's
// time lasts, at a few places and seasons, and where the sun does not rise or set.
#include "app/schedule/dayparts.h"
#include "support/civiltime.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace noorvale;
using namespace noorvale::test;
using W = DayParts::Window;

namespace {

QString hm(Instant t, const char *zone)
{
    return t.isValid() ? QDateTime::fromMSecsSinceEpoch(t.ms(), QTimeZone(zone)).toString("HH:mm") : "—";
}

// The windows of the middle day, "sunrise 07:32-07:47 duha 07:47-13:27 …".
QString todaysWindows(const DayParts &parts, const char *zone)
{
    QStringList out;
    const PrayerTimes &today = parts.days()[1];
    const Instant start = today.fajr.isValid() ? today.fajr.plusMs(-3 * 3600'000) : today.dhuhr.plusMs(-12 * 3600'000);
    const Instant end = start.plusMs(24 * 3600'000);
    static const char *names[] = {"sunrise", "duha", "zawal", "sunset"};
    for (const DayParts::Span &s : parts.windows())
        if (s.from >= start && s.from < end)
            out << QString("%1 %2-%3").arg(names[static_cast<int>(s.window)], hm(s.from, zone), hm(s.until, zone));
    return out.join(' ');
}

struct Place
{
    const char *name;
    double lat, lon;
    const char *zone;
};
constexpr Place houston{"Houston", 29.7604, -95.3698, "America/Chicago"};
constexpr Place mecca{"Mecca", 21.4225, 39.8262, "Asia/Riyadh"};
constexpr Place london{"London", 51.5074, -0.1278, "Europe/London"};
constexpr Place tromso{"Tromsø", 69.6492, 18.9553, "Europe/Oslo"};

DayParts partsOn(const Place &p, int y, int m, int d, const DayParts::Options &o = {},
                 CalculationParameters params = CalculationMethod::NorthAmerica())
{
    return DayParts(PrayerTimes({p.lat, p.lon}, {y, m, d}, params), o);
}

} // namespace

TEST(DayParts, EachWindowFromItsOwnBoundAtPlacesAndSeasons)
{
    struct Case
    {
        Place place;
        int y, m, d;
        DayParts::Options options;
    };
    const Case cases[] = {
        {houston, 2025, 3, 14, {}},
        {houston, 2025, 12, 21, {}},
        {mecca, 2025, 6, 21, {}},
        {london, 2025, 6, 21, {.sunriseMinutes = 20, .zawalMinutes = 10, .sunsetMinutes = 25}},
        {london, 2025, 12, 21, {.sunriseMinutes = 10, .zawalMinutes = 1, .sunsetMinutes = 5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.place.name << " " << c.y << "-" << c.m << "-" << c.d);
        const DayParts parts = partsOn(c.place, c.y, c.m, c.d, c.options);
        const PrayerTimes &t = parts.days()[1];
        const auto plus = [](Instant i, int minutes) { return i.plusMs(minutes * 60'000LL); };
        // Sunrise and sunset, not Fajr or Maghrib; Dhuhr as the method and adjustments place it.
        const QString expected =
            QString("sunrise %1-%2 duha %2-%3 zawal %3-%4 sunset %5-%6")
                .arg(hm(t.sunrise, c.place.zone), hm(plus(t.sunrise, c.options.sunriseMinutes), c.place.zone),
                     hm(plus(t.dhuhr, -c.options.zawalMinutes), c.place.zone), hm(t.dhuhr, c.place.zone),
                     hm(plus(t.sunset, -c.options.sunsetMinutes), c.place.zone), hm(t.sunset, c.place.zone));
        EXPECT_EQ(todaysWindows(parts, c.place.zone), expected);
        // Three days of them, in time order, never running backwards.
        ASSERT_EQ(parts.windows().size(), 12u);
        for (std::size_t i = 0; i < parts.windows().size(); ++i) {
            EXPECT_LT(parts.windows()[i].from, parts.windows()[i].until);
            if (i > 0) {
                EXPECT_LE(parts.windows()[i - 1].until, parts.windows()[i].from);
            }
        }
    }
    // The dashboard's example: Houston's sunrise on 14 March 2025 is 7:32 AM, Dhuhr 1:32 PM.
    EXPECT_EQ(todaysWindows(partsOn(houston, 2025, 3, 14), houston.zone).left(45),
              "sunrise 07:32-07:47 duha 07:47-13:27 zawal 13");
}

// North of the polar circle the sun stays up all of June and down in December: no sunrise or
// sunset window, no Duha; the zawal before Dhuhr remains.
TEST(DayParts, WindowsThatDoNotExistWhereTheSunDoesNotRiseOrSet)
{
    for (int month : {6, 12}) {
        SCOPED_TRACE(month);
        const DayParts parts = partsOn(tromso, 2025, month, 21, {}, CalculationMethod::MuslimWorldLeague());
        EXPECT_FALSE(parts.days()[1].sunrise.isValid());
        EXPECT_FALSE(parts.days()[1].sunset.isValid());
        ASSERT_EQ(parts.windows().size(), 3u);
        for (const DayParts::Span &s : parts.windows())
            EXPECT_EQ(s.window, W::Zawal);
        // Fajr's time has no end where there is no sunrise; Asr's none where there is no sunset.
        for (const DayParts::PrayerSpan &p : parts.prayers())
            if (p.prayer == Prayer::Fajr || p.prayer == Prayer::Asr) {
                EXPECT_FALSE(p.until.isValid());
            }
        EXPECT_FALSE(parts.prayerAt(parts.days()[1].dhuhr.plusMs(-60'000)).has_value());
    }
    // Just south of the circle in December the sun is up for a short while only: the sunrise
    // window runs into the zawal, and there is no time for Duha.
    const Place bodo{"Bodø", 67.28, 14.40, "Europe/Oslo"};
    const DayParts shortDay = partsOn(bodo, 2025, 12, 18, {.sunriseMinutes = 20, .zawalMinutes = 15},
                                      CalculationMethod::MuslimWorldLeague());
    const PrayerTimes &t = shortDay.days()[1];
    ASSERT_TRUE(t.sunrise.isValid());
    ASSERT_GT(t.sunrise.plusMs(35 * 60'000), t.dhuhr) << "the test needs a day this short";
    EXPECT_EQ(todaysWindows(shortDay, bodo.zone).count("duha"), 0);
    EXPECT_EQ(todaysWindows(shortDay, bodo.zone).count("sunrise"), 1);
}

TEST(DayParts, WhichWindowAndWhichIsNext)
{
    const DayParts parts = partsOn(houston, 2025, 3, 14);
    const PrayerTimes &t = parts.days()[1];
    struct Case
    {
        Instant now;
        std::optional<W> in;
        std::optional<W> nextMakruh;
    };
    const Case cases[] = {
        {t.fajr, std::nullopt, W::Sunrise},
        {t.sunrise, W::Sunrise, W::Zawal},           // the first minute is in it
        {t.sunrise.plusMs(15 * 60'000), W::Duha, W::Zawal}, // its end is not
        {t.dhuhr.plusMs(-60'000), W::Zawal, W::Sunset},
        {t.dhuhr, std::nullopt, W::Sunset},
        {t.sunset.plusMs(-60'000), W::Sunset, W::Sunrise}, // tomorrow's
        {t.isha, std::nullopt, W::Sunrise},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(hm(c.now, houston.zone).toStdString());
        const std::optional<DayParts::Span> in = parts.windowAt(c.now);
        EXPECT_EQ(in ? std::optional(in->window) : std::nullopt, c.in);
        const std::optional<DayParts::Span> next = parts.nextWindow(c.now, true);
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(next->window, *c.nextMakruh);
        EXPECT_GT(next->from, c.now);
    }
    EXPECT_EQ(parts.nextWindow(t.fajr, false)->window, W::Sunrise);
    EXPECT_EQ(parts.nextWindow(t.sunrise, false)->window, W::Duha);
}

// Houston, 14 March 2025: Fajr 6:27, sunrise 7:32, Dhuhr 1:32 PM, Asr 4:56 PM, sunset and Maghrib
// 7:29 PM, Isha 8:35 PM; the middle of that night, halfway to the next Fajr (6:25), is 12:57 AM.
TEST(DayParts, EachPrayersTimeRunsUntilItsEndAcrossMidnight)
{
    struct Case
    {
        int day, hour, minute;
        DayParts::IshaEnd ishaEnd;
        std::optional<Prayer> prayer;
        const char *until;
    };
    using E = DayParts::IshaEnd;
    const Case cases[] = {
        {14, 6, 40, E::MiddleOfTheNight, Prayer::Fajr, "07:32"},
        {14, 7, 40, E::MiddleOfTheNight, std::nullopt, ""}, // after sunrise until Dhuhr: none
        {14, 13, 40, E::MiddleOfTheNight, Prayer::Dhuhr, "16:56"},
        {14, 17, 0, E::MiddleOfTheNight, Prayer::Asr, "19:29"},
        {14, 19, 50, E::MiddleOfTheNight, Prayer::Maghrib, "20:35"},
        {14, 23, 50, E::MiddleOfTheNight, Prayer::Isha, "00:57"},
        {15, 0, 30, E::MiddleOfTheNight, Prayer::Isha, "00:57"}, // across midnight
        {15, 0, 57, E::MiddleOfTheNight, std::nullopt, ""},
        {15, 2, 0, E::MiddleOfTheNight, std::nullopt, ""},
        {15, 2, 0, E::Fajr, Prayer::Isha, "06:25"},
        {14, 6, 0, E::Fajr, Prayer::Isha, "06:27"}, // last night's Isha until today's Fajr
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << " " << c.hour << ":" << c.minute);
        const DayParts parts = partsOn(houston, 2025, 3, 14, {.ishaEnd = c.ishaEnd});
        const auto now = Instant::fromMs(at(houston.zone, 2025, 3, c.day, c.hour, c.minute));
        const std::optional<DayParts::PrayerSpan> p = parts.prayerAt(now);
        EXPECT_EQ(p ? std::optional(p->prayer) : std::nullopt, c.prayer);
        if (p) {
            EXPECT_EQ(hm(p->until, houston.zone), c.until);
        }
    }
}
