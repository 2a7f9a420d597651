// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dashboard/dashboardextras.h"

#include "app/i18n/i18n.h"
#include "app/schedule/clock.h"
#include "app/schedule/hijri.h"
#include "app/schedule/timefmt.h"
#include "app/settings/prayers.h"
#include "app/settings/settings.h"

#include <QDate>


namespace noorvale {

namespace {

QString ruleKey(HighLatitudeRule rule)
{
    switch (rule) {
    case HighLatitudeRule::MiddleOfTheNight: return QStringLiteral("byMiddle");
    case HighLatitudeRule::SeventhOfTheNight: return QStringLiteral("bySeventh");
    case HighLatitudeRule::TwilightAngle: return QStringLiteral("byTwilight");
    }
    return {};
}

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
    connect(&m_clock, &Clock::computed, this, &DashboardExtras::render);
    connect(&m_clock, &Clock::ticked, this, &DashboardExtras::onTick);
    connect(&m_i18n, &I18n::languageChanged, this, &DashboardExtras::render);
    // Jumu'ah, the iqamah offsets and the display options are set elsewhere; the dashboard
    // follows them at once.
    connect(&m_settings, &Settings::changed, this, [this](Settings::Member member) {
        using M = Settings::Member;
        if (member == M::Jumuah || member == M::Iqamah || member == M::SunnahTimes)
            render();
        if (member == M::SinceAdhan)
            refreshLines();
    });
}

QString DashboardExtras::prayerName(Prayer prayer, Instant at) const
{
    return m_i18n.t(nameKey(prayer, m_clock.isJumuah(prayer, at)));
}

void DashboardExtras::render()
{
    const std::optional<PrayerTimes> &times = m_clock.times();
    if (!times)
        return;
    QVariantMap cards;
    for (const PrayerInfo &info : PRAYERS) {
        QVariantMap card;
        const Instant at = times->timeForPrayer(info.prayer);
        if (m_clock.isJumuah(info.prayer, at)) {
            card.insert("english", m_i18n.t(QStringLiteral("jumuah")));
            card.insert("arabic", QStringLiteral("الجمعة"));
        }
        const std::optional<int> iqamah = info.prayer == Prayer::Sunrise ? std::nullopt
                                                                          : m_settings.iqamah(info.prayer);
        if (iqamah && at.isValid()) {
            QString time = m_clock.fmt(at.plusMinutes(*iqamah));
            // "1:47 PM" is one left-to-right run inside a right-to-left line (else: "PM 1:47").
            if (m_i18n.rtl())
                time = QChar(0x202A) + time + QChar(0x202C);
            card.insert("iqamah", m_i18n.t(QStringLiteral("iqamahAt")).arg(time));
        }
        const bool moved = (info.prayer == Prayer::Fajr && times->fajrByNightPortion)
            || (info.prayer == Prayer::Isha && times->ishaByNightPortion);
        if (moved && m_settings.highLatRuleChosen()) {
            card.insert("note", m_i18n.t(ruleKey(times->calculationParameters.highLatitudeRule))
                                    .arg(m_i18n.t(nameKey(info.prayer))));
            card.insert("noteTip", m_i18n.t(QStringLiteral("byRuleTip")));
        }
        cards.insert(QLatin1String(info.key), card);
    }
    m_cards = cards;

    m_lastNight.reset();
    m_tonight.reset();
    if (m_settings.sunnahTimes()) {
        const CalculationParameters p = times->calculationParameters;
        const PrayerTimes yesterday(times->coordinates, shifted(times->date, -1), p);
        const PrayerTimes tomorrow(times->coordinates, shifted(times->date, 1), p);
        m_lastNight = night(yesterday, *times);
        m_tonight = night(*times, tomorrow);
    }
    m_showLastNight = false;
    m_since.clear();
    m_nextName.clear();
    m_minute = -1; // the next tick, which shows the new timeline, refreshes the lines too
    refreshLines();
    emit changed();
}

DashboardExtras::Night DashboardExtras::night(const PrayerTimes &evening, const PrayerTimes &morning) const
{
    const SunnahTimes sunnah(evening);
    Night n;
    n.fajr = morning.fajr;
    n.lines.append(QVariantMap{{"key", "middleNight"},
                               {"label", m_i18n.t(QStringLiteral("middleNight"))},
                               {"time", m_clock.fmt(sunnah.middleOfTheNight)}});
    n.lines.append(QVariantMap{{"key", "lastThird"},
                               {"label", m_i18n.t(QStringLiteral("lastThird"))},
                               {"time", m_clock.fmt(sunnah.lastThirdOfTheNight)}});
    // Imsak belongs to a fasting day: the Hijri date (as the user reckons it) of that Fajr.
    if (morning.fajr.isValid()) {
        const qint64 fajrMs = morning.fajr.ms();
        const std::optional<HijriDate> h =
            hijri::dateAt(fajrMs, timefmt::utcOffset(m_clock.zone(), fajrMs), m_settings.hijriAdjust());
        if (h && h->month == 9)
            n.lines.append(QVariantMap{{"key", "imsak"},
                                       {"label", m_i18n.t(QStringLiteral("imsak"))},
                                       {"time", m_clock.fmt(morning.fajr.plusMs(-imsakBeforeFajrMs))}});
    }
    return n;
}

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
    const qint64 nextAt = next && next->at.isValid() ? next->at.ms() : -1;
    if (minute == m_minute && nextAt == m_nextAt)
        return;
    m_minute = minute;
    m_nextAt = nextAt;
    refreshLines();
}

void DashboardExtras::refreshLines()
{
    bool dirty = false;
    const std::optional<Timeline::Entry> next = m_clock.nextPrayer();
    const QString name = next && m_clock.isJumuah(next->prayer, next->at) ? m_i18n.t(QStringLiteral("jumuah"))
                                                                          : m_clock.nextName();
    if (name != m_nextName) {
        m_nextName = name;
        dirty = true;
    }
    const QString since = sinceText();
    if (since != m_since) {
        m_since = since;
        dirty = true;
    }
    // Until today's Fajr the night in progress is last night's.
    const std::optional<PrayerTimes> &times = m_clock.times();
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
    const std::optional<std::size_t> next = m_clock.timeline().nextIndex(now);
    if (!next || *next == 0)
        return {};
    const Timeline::Entry &prev = m_clock.timeline().entries()[*next - 1];
    if (!prev.at.isValid() || now < prev.at)
        return {};
    // Fajr's time ends at sunrise; from then until Dhuhr no prayer is running.
    const std::optional<PrayerTimes> &times = m_clock.times();
    if (prev.prayer == Prayer::Fajr && times && times->sunrise.isValid() && prev.at < times->sunrise
        && now >= times->sunrise)
        return {};
    const qint64 ms = now.ms() - prev.at.ms();
    const QString name = prayerName(prev.prayer, prev.at);
    if (ms < 60'000)
        return m_i18n.t(QStringLiteral("beganNow")).arg(name);
    return m_i18n.t(QStringLiteral("beganAgo")).arg(name, duration(ms));
}

QString DashboardExtras::duration(qint64 ms) const
{
    const qint64 minutes = ms / 60'000;
    const qint64 h = minutes / 60, m = minutes % 60;
    const QString mins = m_i18n.t(QStringLiteral("minutesShort")).arg(m);
    if (h == 0)
        return mins;
    const QString hours = m_i18n.t(QStringLiteral("hoursShort")).arg(h);
    return m == 0 ? hours : hours + QLatin1Char(' ') + mins;
}

} // namespace noorvale
