// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/calendar/livecalendar.h"

#include "app/i18n/i18n.h"
#include "app/schedule/clock.h"
#include "app/schedule/ics.h"
#include "app/settings/prayers.h"
#include "app/settings/settings.h"

#include <QRegularExpression>

namespace noorvale {

namespace {
// The stamp says when the file was made, not what it holds.
QByteArray withoutStamps(const QByteArray &ics)
{
    // Multiline mode lets ^ match at the start of each line, and the line's CRLF goes with it, so
    // no blank line stays behind.
    static const QRegularExpression stamp(QStringLiteral("^DTSTAMP:[^\\r\\n]*\\r\\n"),
                                          QRegularExpression::MultilineOption);
    return QString::fromUtf8(ics).remove(stamp).toUtf8();
}
} // namespace

LiveCalendar::LiveCalendar(Storage &storage, Timers &timers, Settings &settings, I18n &i18n, Clock &clock,
                           QObject *parent)
    : QObject(parent)
    , m_storage(storage)
    , m_timers(timers)
    , m_settings(settings)
    , m_i18n(i18n)
    , m_clock(clock)
{
    // A new day, place, method, rule or adjustment reaches the file through a new timeline.
    connect(&m_clock, &Clock::computed, this, &LiveCalendar::update);
    // The event names are translated, so a new language changes the file's content.
    connect(&m_i18n, &I18n::languageChanged, this, &LiveCalendar::update);
    connect(&m_settings, &Settings::changed, this, [this](Settings::Member member) {
        using M = Settings::Member;
        if (member == M::LiveCalendar && !m_settings.liveCalendar()) {
            m_storage.removeDataFile(QString::fromLatin1(fileName));
            // Forgotten with the file: otherwise switching on again with unchanged events would
            // look up to date and write nothing.
            m_written.clear();
            return;
        }
        if (member == M::LiveCalendar || member == M::LiveCalendarMinutes || member == M::Jumuah)
            update();
    });
}

QByteArray LiveCalendar::text() const
{
    const Location l = m_settings.location();
    IcsInput in{.place = {l.lat, l.lon}, .method = m_settings.method().toStdString(),
                 .madhab = m_settings.madhab().toStdString()};
    in.days.reserve(days);
    PrayerTimesRun run({l.lat, l.lon}, m_clock.ymd(), m_clock.params());
    // advance runs after each entry, so the first of the 60 days is the clock's current day.
    for (int d = 0; d < days; ++d, run.advance())
        in.days.push_back({run.today().date, run.today()});
    for (std::size_t i = 0; i < OBLIGATORY.size(); ++i)
        in.names[i] = m_i18n.t(nameKey(OBLIGATORY[i].prayer)).toStdString();
    if (m_settings.jumuah())
        in.jumuahName = m_i18n.t(nameKey(Prayer::Dhuhr, true)).toStdString();
    in.durationMinutes = m_settings.liveCalendarMinutes();
    // The current time goes into the text, so two calls can differ while the events are the same;
    // update therefore compares without the stamps.
    const std::string ics = formatIcs(in, m_timers.now());
    return QByteArray(ics.data(), qsizetype(ics.size()));
}

void LiveCalendar::update()
{
    // Until the clock has computed times there is nothing to write, and a file already there stays
    // as it is.
    if (!m_settings.liveCalendar() || !m_clock.times())
        return;
    const QByteArray ics = text();
    const QByteArray events = withoutStamps(ics);
    if (events == m_written)
        return;
    // Remembered only after a successful write, so a failed one is tried again at the next update.
    // m_written is empty at start, so the first update of a run writes the file.
    if (m_storage.writeDataFile(QString::fromLatin1(fileName), ics))
        m_written = events;
}

} // namespace noorvale
