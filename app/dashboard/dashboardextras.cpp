// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dashboard/dashboardextras.h"

#include "app/i18n/i18n.h"
#include "app/mosque/iqamahtimes.h"
#include "app/schedule/clock.h"
#include "app/schedule/hijri.h"
#include "app/schedule/timefmt.h"
#include "app/settings/prayers.h"
#include "app/settings/settings.h"

#include <QDate>

#include <algorithm>


namespace noorvale {

namespace {

// Builds the extra dashboard content around the clock's timeline: a card per prayer, the night's
// Sunnah lines and the short status lines. A new timeline, a language change or a relevant setting
// runs render(), which rebuilds cards, nights and day parts and then calls refreshLines(). Clock
// ticks go through onTick(), which calls refreshLines() only when the minute or the next prayer
// has changed. The line texts are cached in members, so refreshLines() can compare new with old
// and signal only on a difference. It reads what render() prepared, so those parts must be in
// place first.
QString ruleKey(HighLatitudeRule rule)
{
    // The ids are only marked for the translation tools here; the caller looks the text up, so it
    // follows the current language.
    switch (rule) {
    case HighLatitudeRule::MiddleOfTheNight: 
        //% "%1 by middle of the night"
        return QStringLiteral(QT_TRID_NOOP("byMiddle"));
    case HighLatitudeRule::SeventhOfTheNight: 
        //% "%1 by seventh of the night"
        return QStringLiteral(QT_TRID_NOOP("bySeventh"));
    case HighLatitudeRule::TwilightAngle: 
        //% "%1 by twilight angle"
        return QStringLiteral(QT_TRID_NOOP("byTwilight"));
    }
    // Reached only by a value outside the three cases; the empty string then stands for no key.
    return {};
}

// Going through QDate carries month and year ends and leap days: 1 March 2027 shifted by -1 gives
// 28 February 2027.
DateComponents shifted(const DateComponents &d, int days)
{
    const QDate q = QDate(d.year, d.month, d.day).addDays(days);
    return {q.year(), q.month(), q.day()};
}

} // namespace

DashboardExtras::DashboardExtras(Clock &clock, Settings &settings, I18n &i18n, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_settings(settings)
    , m_i18n(i18n)
{
    // The cards and night lines hold finished, translated text, so a new language needs the same
    // full rebuild as a new timeline.
    connect(&m_clock, &Clock::computed, this, &DashboardExtras::render);
    connect(&m_clock, &Clock::ticked, this, &DashboardExtras::onTick);
    connect(&m_i18n, &I18n::languageChanged, this, &DashboardExtras::render);
    // Jumu'ah, the iqamah offsets and the display options are set elsewhere; the dashboard
    // follows them at once.
    connect(&m_settings, &Settings::changed, this, [this](Settings::Member member) {
        using M = Settings::Member;
        // These options change what render() builds or stores: cards, nights or day parts. An
        // option that feeds one of those must be listed here to show at once.
        static constexpr M rendering[] = {M::Jumuah,      M::Iqamah,      M::SunnahTimes, M::Makruh,  M::MakruhSunrise,
                                          M::MakruhZawal, M::MakruhSunset, M::TimeLeft,    M::IshaEnds,
                                          M::IqamahTimes};
        if (std::ranges::find(rendering, member) != std::end(rendering))
            render();
        // The began line is worked out from the timeline alone, so refreshing the lines is enough
        // and the cards stay as they are.
        if (member == M::SinceAdhan)
            refreshLines();
    });
}

// The instant matters as well as the prayer: isJumuah() needs both to tell whether this one goes
// by the Jumu'ah name.
QString DashboardExtras::prayerName(Prayer prayer, Instant at) const
{
    return m_i18n.t(nameKey(prayer, m_clock.isJumuah(prayer, at)));
}

// Without a timeline nothing is touched and the previous values stay. Otherwise everything derived
// from the old timeline is replaced before the lines are refreshed.
void DashboardExtras::render()
{
    const std::optional<PrayerTimes> &times = m_clock.times();
    if (!times)
        return;
    QVariantMap cards;
    const IqamahTimes fixed(m_settings.iqamahTimes());
    for (const PrayerInfo &info : PRAYERS) {
        QVariantMap card;
        const Instant at = times->timeForPrayer(info.prayer);
        if (m_clock.isJumuah(info.prayer, at)) {
            //% "Jumu'ah"
            card.insert("english", qtTrId("jumuah"));
            card.insert("arabic", QStringLiteral("الجمعة"));
        }
        // Sunrise has no iqamah, so resolve() is skipped and an empty result takes its place. The
        // other prayers pass their start, their end and the user's own iqamah setting.
        const IqamahTimes::Resolved iqamah =
            info.prayer == Prayer::Sunrise
            ? IqamahTimes::Resolved{}
            : fixed.resolve(info.prayer, times->date, at, IqamahTimes::endOf(*times, info.prayer), m_settings.iqamah(info.prayer),
                            m_clock.zone());
        // "1:47 PM" is one left-to-right run inside a right-to-left line (else: "PM 1:47").
        const auto ltr = [this](const QString &t) { return m_i18n.rtl() ? QChar(0x202A) + t + QChar(0x202C) : t; };
        // A valid time wins; a problem text is set only when there is no time. With neither, the
        // card gets no iqamah entry at all.
        if (iqamah.at.isValid())
            //% "Iqamah %1"
            card.insert("iqamah", qtTrId("iqamahAt").arg(ltr(m_clock.fmt(iqamah.at))));
        else if (iqamah.problem != IqamahTimes::Resolved::Problem::None)
            card.insert("iqamahProblem", IqamahTimes::problemText(iqamah, info.prayer, [this](Instant t) {
                            return m_clock.fmt(t);
                        }));
        // Only Fajr and Isha can be moved by a portion of the night, and each has its own flag in
        // the day's times.
        const bool moved = (info.prayer == Prayer::Fajr && times->fajrByNightPortion)
            || (info.prayer == Prayer::Isha && times->ishaByNightPortion);
        // The note also needs a rule that counts as chosen in the settings; a moved time alone
        // does not show it.
        if (moved && m_settings.highLatRuleChosen()) {
            // The rule text has a slot for the prayer, which gives "Fajr by middle of the night".
            card.insert("note", m_i18n.t(ruleKey(times->calculationParameters.highLatitudeRule))
                                    .arg(m_i18n.t(nameKey(info.prayer))));
            //% "Here the sky does not get dark enough for the method's angle, so this time follows the high-latitude rule."
            card.insert("noteTip", qtTrId("byRuleTip"));
        }
        // Inserted even when empty, so each prayer's key is present in the map.
        cards.insert(QLatin1String(info.key), card);
    }
    m_cards = cards;

    // Cleared before the setting is checked, so turning the Sunnah times off empties the list.
    m_lastNight.reset();
    m_tonight.reset();
    if (m_settings.sunnahTimes()) {
        // A night spans two dates, so the neighbouring days are calculated with today's place and
        // parameters. On 10 March, last night runs from the 9th to the Fajr of the 10th, and
        // tonight from the 10th to the Fajr of the 11th.
        const CalculationParameters p = times->calculationParameters;
        const PrayerTimes yesterday(times->coordinates, shifted(times->date, -1), p);
        const PrayerTimes tomorrow(times->coordinates, shifted(times->date, 1), p);
        m_lastNight = night(yesterday, *times);
        m_tonight = night(*times, tomorrow);
    }
    // One object serves both the makruh line and the time left, so it is built when either is on.
    // When both are off it stays empty and both lines are blank.
    m_parts.reset();
    if (m_settings.makruh() || m_settings.timeLeft())
        m_parts.emplace(*times, DayParts::optionsOf(m_settings));
    m_showLastNight = false;
    m_since.clear();
    m_makruh.clear();
    m_timeLeft.clear();
    m_nextName.clear();
    m_minute = -1; // the next tick, which shows the new timeline, refreshes the lines too
    refreshLines();
    // Needed even though refreshLines() may have signalled already: it looks only at the lines and
    // the choice of night, not at new cards or new night contents.
    emit changed();
}

// The middle and the last third are derived from the evening's day; the morning's day supplies the
// Fajr and, in Ramadan, Imsak.
DashboardExtras::Night DashboardExtras::night(const PrayerTimes &evening, const PrayerTimes &morning) const
{
    const SunnahTimes sunnah(evening);
    Night n;
    n.fajr = morning.fajr;
    n.lines.append(QVariantMap{{"key", "middleNight"},
                               //% "Middle of the night"
                               {"label", qtTrId("middleNight")},
                               {"time", m_clock.fmt(sunnah.middleOfTheNight)}});
    n.lines.append(QVariantMap{{"key", "lastThird"},
                               //% "Last third of the night"
                               {"label", qtTrId("lastThird")},
                               {"time", m_clock.fmt(sunnah.lastThirdOfTheNight)}});
    // Imsak belongs to a fasting day: the Hijri date (as the user reckons it) of that Fajr.
    if (morning.fajr.isValid()) {
        // The offset is taken at Fajr itself, so a clock change during the night cannot shift the
        // date.
        const qint64 fajrMs = morning.fajr.ms();
        const std::optional<HijriDate> h =
            hijri::dateAt(fajrMs, timefmt::utcOffset(m_clock.zone(), fajrMs), m_settings.hijriAdjust());
        // Month 9 is Ramadan. Imsak is Fajr less ten minutes: a Fajr at 5:12 gives 5:02. If no
        // Hijri date is found, the line is left out.
        if (h && h->month == 9)
            n.lines.append(QVariantMap{{"key", "imsak"},
                                       //% "Imsak"
                                       {"label", qtTrId("imsak")},
                                       {"time", m_clock.fmt(morning.fajr.plusMs(-imsakBeforeFajrMs))}});
    }
    return n;
}

// Both nights are unset while the option is off, so the list is then empty whichever one is
// picked.
QVariantList DashboardExtras::sunnah() const
{
    const std::optional<Night> &n = m_showLastNight ? m_lastNight : m_tonight;
    return n ? n->lines : QVariantList{};
}

// The lines change when a minute turns or the next prayer does; the other second ticks do nothing.
void DashboardExtras::onTick()
{
    const qint64 minute = m_clock.nowMs() / 60'000;
    const std::optional<Timeline::Entry> next = m_clock.nextPrayer();
    // -1 stands for no next prayer or one without a valid time, so that state compares like any
    // other.
    const qint64 nextAt = next && next->at.isValid() ? next->at.ms() : -1;
    // The minute alone is not enough: if a prayer begins at 12:30:20, the next prayer changes
    // within minute 12:30 and the lines must follow at once.
    if (minute == m_minute && nextAt == m_nextAt)
        return;
    m_minute = minute;
    m_nextAt = nextAt;
    refreshLines();
}

// Each value is compared with the one last shown, and however many differ, one signal goes out at
// the end.
void DashboardExtras::refreshLines()
{
    bool dirty = false;
    const std::optional<Timeline::Entry> next = m_clock.nextPrayer();
    //% "Jumu'ah"
    const QString name = next && m_clock.isJumuah(next->prayer, next->at) ? qtTrId("jumuah")
                                                                          : m_clock.nextName();
    if (name != m_nextName) {
        m_nextName = name;
        dirty = true;
    }
    for (auto [line, text] : {std::pair{&m_since, sinceText()}, {&m_makruh, makruhText()}, {&m_timeLeft, timeLeftText()}})
        if (text != *line) {
            *line = text;
            dirty = true;
        }
    // Until today's Fajr the night in progress is last night's.
    const std::optional<PrayerTimes> &times = m_clock.times();
    // At the very instant of Fajr the comparison is already false, and the list moves on to the
    // coming night.
    const bool lastNight = times && Instant::fromMs(m_clock.nowMs()) < times->fajr;
    if (lastNight != m_showLastNight) {
        m_showLastNight = lastNight;
        dirty = true;
    }
    if (dirty)
        emit changed();
}

QString DashboardExtras::sinceText() const
{
    if (!m_settings.sinceAdhan())
        return {};
    const Instant now = Instant::fromMs(m_clock.nowMs());
    // The entry just before the next one is the prayer that began last. At index 0 there is none
    // before it, so the line stays blank.
    const std::optional<std::size_t> next = m_clock.timeline().nextIndex(now);
    if (!next || *next == 0)
        return {};
    const Timeline::Entry &prev = m_clock.timeline().entries()[*next - 1];
    if (!prev.at.isValid() || now < prev.at)
        return {};
    // Fajr's time ends at sunrise; from then until Dhuhr no prayer is running.
    const std::optional<PrayerTimes> &times = m_clock.times();
    // Checking that this Fajr lies before the sunrise keeps another day's later Fajr from being
    // hidden. With Fajr at 5:10 and sunrise at 6:30, the line reads 1 h 19 min at 6:29 and is
    // blank from 6:30.
    if (prev.prayer == Prayer::Fajr && times && times->sunrise.isValid() && prev.at < times->sunrise
        && now >= times->sunrise)
        return {};
    const qint64 ms = now.ms() - prev.at.ms();
    const QString name = prayerName(prev.prayer, prev.at);
    // Under a minute duration() would give "0 min", so this case has its own wording.
    if (ms < 60'000)
        //% "%1 began just now"
        return qtTrId("beganNow").arg(name);
    //% "%1 began %2 ago"
    return qtTrId("beganAgo").arg(name, duration(ms));
}

QString DashboardExtras::makruhText() const
{
    if (!m_parts || !m_settings.makruh())
        return {};
    const Instant now = Instant::fromMs(m_clock.nowMs());
    // "7:47 AM" is one left-to-right run inside a right-to-left line.
    const auto time = [this](Instant t) {
        return m_i18n.rtl() ? QChar(0x202A) + m_clock.fmt(t) + QChar(0x202C) : m_clock.fmt(t);
    };
    // A window in progress takes precedence and shows its end; only outside one is the next
    // window's start shown.
    if (const std::optional<DayParts::Span> in = m_parts->windowAt(now)) {
        if (DayParts::isMakruh(in->window))
            //% "Makruh until %1"
            return qtTrId("makruhUntil").arg(time(in->until));
        //% "Duha until %1"
        return qtTrId("duhaUntil").arg(time(in->until));
    }
    if (const std::optional<DayParts::Span> next = m_parts->nextWindow(now, false)) {
        if (DayParts::isMakruh(next->window))
            //% "Makruh from %1"
            return qtTrId("makruhFrom").arg(time(next->from));
        //% "Duha from %1"
        return qtTrId("duhaFrom").arg(time(next->from));
    }
    // No window is running and none is still to come, so the line is blank.
    return {};
}

// The rounding adds 59,999 ms before dividing: 61,000 ms left becomes 120,999, which divides to 2
// and shows "2 min". The name is taken at the span's start, so a Friday can show Jumu'ah.
QString DashboardExtras::timeLeftText() const
{
    if (!m_parts || !m_settings.timeLeft())
        return {};
    const Instant now = Instant::fromMs(m_clock.nowMs());
    const std::optional<DayParts::PrayerSpan> p = m_parts->prayerAt(now);
    if (!p)
        return {};
    // Whole minutes, rounded up: "1 min" until the very end, never "0 min" while time remains.
    const qint64 left = (p->until.ms() - now.ms() + 59'999) / 60'000 * 60'000;
    //% "%1 ends in %2"
    return qtTrId("endsIn").arg(prayerName(p->prayer, p->from), duration(left));
}

QString DashboardExtras::duration(qint64 ms) const
{
    // Seconds are dropped: 3,900,000 ms is 65 minutes and gives "1 h 5 min", while 7,200,000 ms
    // gives just "2 h".
    const qint64 minutes = ms / 60'000;
    const qint64 h = minutes / 60, m = minutes % 60;
    //% "%n min"
    const QString mins = qtTrId("minutesShort", int(m));
    if (h == 0)
        return mins;
    //% "%n h"
    const QString hours = qtTrId("hoursShort", int(h));
    return m == 0 ? hours : hours + QLatin1Char(' ') + mins;
}

} // namespace noorvale
