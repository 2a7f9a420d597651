/*
 * Builds the prayer schedule of the chosen place and keeps the dashboard's values current.
 * compute() turns the settings into the times of yesterday, today and tomorrow, sorts them into
 * one sequence, then redraws the cards and Hijri strip and calls the hooks that are set. tick()
 * reads that sequence for the clock, countdown and ring, and dateCheck() rebuilds it when the
 * place's day changes. The controls write a setting first and then refresh what depends on it.
 * compute() must have run once before the controls or the date check do anything.
 */
#include "schedule.h"

#include "hijri.h"
#include "i18n.h"
#include "prayers.h"
#include "reciters.h"
#include "settings.h"
#include "timefmt.h"
#include "toast.h"

#include <QDateTime>
#include <QJsonObject>
#include <QScopedValueRollback>

#include <algorithm>

namespace noorvale {

namespace {

Prayer prayerOf(const QString &key)
{
    // An unknown key gives Prayer::None.
    static const QHash<QString, Prayer> map{{"fajr", Prayer::Fajr}, {"sunrise", Prayer::Sunrise},
                                            {"dhuhr", Prayer::Dhuhr}, {"asr", Prayer::Asr},
                                            {"maghrib", Prayer::Maghrib}, {"isha", Prayer::Isha}};
    return map.value(key, Prayer::None);
}

} // namespace

Schedule::Schedule(Host &host, Settings &settings, I18n &i18n, Toast &toast, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_settings(settings)
    , m_i18n(i18n)
    , m_toast(toast)
{
    // An empty member means the whole record may have changed, location included. Only the cached
    // zone is dropped here; the times stay until the next compute().
    connect(&m_settings, &Settings::changed, this, [this](const QString &member) {
        if (member.isEmpty() || member == QLatin1String("location"))
            m_zone.reset();
    });
}

Schedule::~Schedule()
{
    // Both timers' callbacks hold this object's pointer, so neither may outlive it.
    m_host.clearTimer(m_tickTimer);
    m_host.clearTimer(m_dateTimer);
}

QTimeZone Schedule::zone() const
{
    // Looked up once and kept, because each tick asks for the zone several times; the settings
    // connection above clears it when the place changes.
    if (!m_zone)
        m_zone = timefmt::zone(m_settings.location().tz);
    return *m_zone;
}

// The day is the place's, not the computer's: at 23:30 UTC on 1 March it is already 2 March in a
// zone three hours ahead.
DateComponents Schedule::ymd() const { return timefmt::ymd(m_host.now(), zone()); }

QString Schedule::fmt(Instant t, bool withSeconds) const
{
    return timefmt::fmt(t, m_settings.hour24(), withSeconds, zone());
}

CalculationParameters Schedule::params() const
{
    const Location l = m_settings.location();
    const std::string method = m_settings.method().toStdString();
    const std::string madhab = m_settings.madhab().toStdString();
    ParamsInput in{.method = method, .madhab = madhab, .latitude = l.lat, .longitude = l.lon};
    // Every key the stored record holds reaches the parameters; a value that is not a number counts as 0.
    const QJsonObject adjust = m_settings.value("adjust").toObject();
    // A key missing from the record leaves its slot empty, which stays distinct from a stored
    // adjustment of 0.
    const auto take = [&](const char *key, std::optional<double> &slot) {
        if (adjust.contains(QLatin1String(key)))
            slot = m_settings.adjust(QLatin1String(key));
    };
    take("fajr", in.adjust.fajr);
    take("sunrise", in.adjust.sunrise);
    take("dhuhr", in.adjust.dhuhr);
    take("asr", in.adjust.asr);
    take("maghrib", in.adjust.maghrib);
    take("isha", in.adjust.isha);
    return noorvale::params(in);
}

void Schedule::compute()
{
    // compute ends with a tick, and a tick may compute: never the one inside the other.
    const QScopedValueRollback<bool> computing(m_computing, true);
    const Location l = m_settings.location();
    const Coordinates coords{l.lat, l.lon};
    const CalculationParameters p = params();
    const DateComponents today = ymd();

    // Yesterday gives the ring a starting point before today's first prayer, and tomorrow gives
    // the countdown a target after today's last one. Only today's times go on the cards.
    const PrayerTimes days[3] = {PrayerTimes(coords, addDays(today, -1), p), PrayerTimes(coords, today, p),
                                 PrayerTimes(coords, addDays(today, 1), p)};
    m_times = days[1];
    m_seq.clear();
    for (const PrayerTimes &day : days)
        for (const char *key : OBLIG)
            m_seq.push_back({QLatin1String(key), day.timeForPrayer(prayerOf(QLatin1String(key)))});
    // Events that do not happen at this place sort last: they are never next and never armed.
    std::stable_sort(m_seq.begin(), m_seq.end(), [](const Entry &a, const Entry &b) {
        if (a.at.isValid() != b.at.isValid())
            return a.at.isValid();
        return a.at < b.at;
    });

    // Built on the first compute only, since the table of methods does not change. Sizes are
    // passed along with the data, so no terminating null is relied on.
    if (m_methodOptions.isEmpty())
        for (const MethodChoice &m : METHODS)
            m_methodOptions.append(QVariantMap{{"id", QString::fromUtf8(m.id.data(), qsizetype(m.id.size()))},
                                               {"label", QString::fromUtf8(shortLabel(m.label).data(),
                                                                           qsizetype(shortLabel(m.label).size()))}});
    m_method = m_settings.method();
    m_madhab = m_settings.madhab();
    m_locLabel = l.name;
    m_setLoc = l.name + QStringLiteral(" · ") + l.tz;

    // The steps from here on read m_times and m_seq, so both must be complete by now. Each hook
    // may be unset and is then skipped.
    renderGrid();
    if (renderQiblah)
        renderQiblah();
    renderHijriStrip();
    emit computed();
    if (scheduleReminders)
        scheduleReminders();
    tick();
    if (refreshCalendar)
        refreshCalendar();
}

std::optional<std::size_t> Schedule::nextIndex() const
{
    if (m_seq.empty())
        return std::nullopt;
    const Instant now = Instant::fromMs(m_host.now());
    // Strictly later: a prayer whose instant is exactly now has come, and the one after it is
    // next.
    for (std::size_t i = 0; i < m_seq.size(); ++i)
        if (m_seq[i].at > now)
            return i;
    // All past: the last entry that exists (invalid entries sort last).
    for (std::size_t i = m_seq.size(); i-- > 0;)
        if (m_seq[i].at.isValid())
            return i;
    // Reached only when no entry has a valid time. A sequence that is not empty therefore always
    // gives an index, which tick() relies on.
    return m_seq.size() - 1;
}

// Ignores muting, and can return an entry already past when nothing lies ahead, so callers must
// not take its time to be in the future.
std::optional<Schedule::Entry> Schedule::nextPrayer() const
{
    const auto i = nextIndex();
    return i ? std::optional<Entry>(m_seq[*i]) : std::nullopt;
}

// Unlike nextPrayer(), skips muted prayers and returns nothing rather than a past entry.
std::optional<Schedule::Entry> Schedule::nextEnabledPrayer() const
{
    const Instant now = Instant::fromMs(m_host.now());
    for (const Entry &e : m_seq)
        if (e.at > now && m_settings.prayerEnabled(e.key))
            return e;
    return std::nullopt;
}

void Schedule::renderGrid()
{
    if (!m_times)
        return;
    const std::optional<Entry> next = nextPrayer();
    QVariantList cards;
    for (const PrayerInfo &info : PRAYERS) {
        const QString key = QLatin1String(info.key);
        const bool informational = key == QLatin1String("sunrise");
        const bool enabled = !informational && m_settings.prayerEnabled(key);
        const double adjust = m_settings.adjust(key);
        // Only a positive value needs its sign added: 5 shows as "+5 min", -3 as "-3 min", 2.5 as
        // "+2.5 min" and 0 as "0 min".
        const QString adjustText = (adjust > 0 ? QStringLiteral("+") : QString())
            + QString::number(adjust, 'g', QLocale::FloatingPointShortest) + QStringLiteral(" min");
        // Matched by key alone, so once today's last prayer is past, tomorrow's first one marks
        // the card of the same name.
        const bool isNext = next && next->key == key;
        QString reciter = m_settings.reciterPer(key);
        if (reciter.isEmpty())
            reciter = m_settings.reciter();
        // Sunrise is never enabled, so its tip is chosen before the enabled test; otherwise it
        // would read as muted and offer a click that toggleBell ignores.
        cards.append(QVariantMap{
            {"key", key},
            {"arabic", QString::fromUtf8(info.arabic)},
            {"english", QString::fromUtf8(info.english)},
            {"time", fmt(m_times->timeForPrayer(prayerOf(key)))},
            {"isNext", isNext},
            {"badge", isNext ? m_i18n.t(QStringLiteral("next")) : QString()},
            {"informational", informational},
            {"enabled", enabled},
            {"bell", enabled ? QStringLiteral("🔔") : QStringLiteral("🔕")},
            {"bellTip", informational ? QStringLiteral("Informational only, no reminder")
                        : enabled    ? QStringLiteral("Notifications & Adhan on — click to mute")
                                     : QStringLiteral("Muted — click to turn back on")},
            {"adjust", adjustText},
            {"reciter", informational ? QString() : reciter},
        });
    }
    m_grid = cards;
    emit gridChanged();
}

void Schedule::renderHijriStrip()
{
    const qint64 now = m_host.now();
    // The offset is taken for this very instant, so it follows daylight saving time.
    const int offset = hijri::utcOffsetAt(zone(), now);
    const std::optional<QString> month = hijri::shortMonth(now, offset);
    const std::optional<HijriDate> date = hijri::dateAt(now, offset);
    if (!month || !date)
        return; // both keep what they showed
    m_hijriMonth = *month;
    m_hijriStrip.clear();
    // The fourth of the seven cells is today, with three on each side.
    const std::array<int, 7> days = hijri::stripDays(date->day);
    for (int i = 0; i < 7; ++i)
        m_hijriStrip.append(QVariantMap{{"day", days[i]}, {"today", i == 3}});
}

void Schedule::tick()
{
    const qint64 nowMs = m_host.now();
    const Instant now = Instant::fromMs(nowMs);
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(nowMs, zone());
    m_clock = timefmt::fmtTime(local.time(), m_settings.hour24(), true);
    // Both date lines change only with the place's day: made once per day, not every second.
    const int offset = local.offsetFromUtc();
    // The offset is compared too, because a daylight saving change moves it in the middle of a
    // day.
    if (local.date() != m_linesDate || offset != m_linesOffset) {
        m_gregDate = timefmt::gregorianLong(nowMs, zone());
        const std::optional<QString> h = hijri::longDate(nowMs, offset);
        if (h)
            m_hijriDate = *h; // else the line keeps its text, and the next tick tries again
        // On failure an invalid date is stored. It never equals a real one, so the next tick
        // enters this block again.
        m_linesDate = h ? local.date() : QDate();
        m_linesOffset = offset;
    }

    if (m_seq.empty()) {
        emit ticked();
        return;
    }
    const std::size_t i = *nextIndex();
    const Entry &n = m_seq[i];
    // The first entry has none before it, so the ring starts six hours (21,600,000 ms) ahead of
    // it.
    const Instant prev = i > 0 ? m_seq[i - 1].at : n.at.plusMs(-21'600'000);

    m_countdown = timefmt::countdown(n.at.isValid() ? n.at.ms() - nowMs : 0);
    m_nextName = englishName(n.key);
    m_nextAt = fmt(n.at);
    const double span = n.at.secondsSince(prev);
    // Without a positive span the ring keeps its last position, and nothing is divided by zero.
    if (span > 0) {
        // The offset shrinks as the prayer nears. From 12:00 to 15:00 the span is 10800 s; at
        // 14:15, 8100 s have passed, so the fraction is 0.75 and a quarter of ringLength remains.
        // The clamp holds the ring at its end when the entry is already past.
        const double fraction = std::clamp(now.secondsSince(prev) / span, 0.0, 1.0);
        m_ringOffset = ringLength * (1 - fraction);
    }
    emit ticked();

    // Everything past: rebuilt when the schedule is from an earlier day (after a long sleep). A
    // schedule made today with nothing ahead (a place across the date line from its zone, or
    // hand-edited adjustments) would come out the same: it stays until the date check's next day.
    if (now >= n.at && !m_computing && m_times && !(ymd() == m_times->date))
        compute();
}

// tick() rebuilds only when nothing lies ahead, but at midnight tomorrow's prayers still do. This
// check moves the schedule to the new day.
void Schedule::dateCheck()
{
    if (!m_times)
        return;
    const DateComponents d = ymd();
    if (d.day != m_times->date.day || d.month != m_times->date.month)
        compute();
}

void Schedule::start()
{
    // Clearing the old ids first lets start() be called again without two sets of timers running.
    // It computes nothing itself: until compute() has run, a tick updates only the clock and date
    // lines.
    m_host.clearTimer(m_tickTimer);
    m_host.clearTimer(m_dateTimer);
    m_tickTimer = m_host.setInterval(tickMs, [this] { tick(); });
    m_dateTimer = m_host.setInterval(dateCheckMs, [this] { dateCheck(); });
}

// The dashboard's controls act only once the schedule exists (never behind the agreement gate),
// only on a value of their table, and only on a real change.
void Schedule::selectMethod(const QString &id)
{
    if (!m_times || !isMethodId(id) || id == m_settings.method())
        return;
    // Written before compute(), which reads the method back from the settings.
    m_settings.update(QStringLiteral("method"), id);
    compute();
}

void Schedule::selectMadhab(const QString &madhab)
{
    if (!m_times || !isMadhab(madhab) || madhab == m_settings.madhab())
        return;
    m_settings.update(QStringLiteral("madhab"), madhab);
    compute();
}

void Schedule::toggleBell(const QString &key)
{
    if (!m_times || !prayerInfo(key) || key == QLatin1String("sunrise"))
        return;
    const bool nowEnabled = !m_settings.prayerEnabled(key);
    // The whole object is read, changed in one key and written back, so the other prayers keep
    // their state. Muting moves no prayer time, so the cards and reminders are refreshed without a
    // compute().
    QJsonObject enabled = m_settings.value("prayerEnabled").toObject();
    enabled.insert(key, nowEnabled);
    m_settings.update(QStringLiteral("prayerEnabled"), enabled);
    renderGrid();
    if (scheduleReminders)
        scheduleReminders();
    m_toast.show(englishName(key) + (nowEnabled ? QStringLiteral(" reminders on") : QStringLiteral(" muted")));
}

void Schedule::selectPrayerReciter(const QString &key, const QString &reciterId)
{
    if (!m_times || !prayerInfo(key) || key == QLatin1String("sunrise") || !isReciterId(reciterId))
        return;
    // Choosing the voice the card already shows (the default one) must not pin it.
    const QString shown = m_settings.reciterPer(key).isEmpty() ? m_settings.reciter() : m_settings.reciterPer(key);
    if (reciterId == shown)
        return;
    QJsonObject per = m_settings.value("reciterPer").toObject();
    per.insert(key, reciterId);
    m_settings.update(QStringLiteral("reciterPer"), per);
}

} // namespace noorvale
