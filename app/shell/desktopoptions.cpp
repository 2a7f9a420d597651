// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/desktopoptions.h"

#include "app/calendar/livecalendar.h"
#include "app/i18n/i18n.h"
#include "app/settings/settings.h"

#include <algorithm>

namespace noorvale {

// Gives QML the desktop options as a thin layer over the settings record: each option is read from
// and written to the record, and no value is kept here. The setters emit nothing themselves; the
// record's own signal comes back through the constructor's connections and goes out as the one
// changed(). The settings, texts and calendar are held by reference, so they must outlive this
// object.
DesktopOptions::DesktopOptions(Settings &settings, I18n &i18n, LiveCalendar &calendar, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_i18n(i18n)
    , m_calendar(calendar)
{
    // The option lists hold translated texts, so QML has to read them again after a language
    // switch.
    connect(&m_i18n, &I18n::languageChanged, this, &DesktopOptions::changed);
    // Settings names the member that changed, and a member outside this list is dropped. An option
    // added to this class needs its member here, or QML keeps showing the old value.
    connect(&m_settings, &Settings::changed, this, [this](Settings::Member member) {
        using M = Settings::Member;
        static constexpr M shown[] = {M::All,  M::TravelPrompt, M::QuietAlert, M::MicChime, M::LiveCalendar,
                                      M::LiveCalendarMinutes, M::Offline};
        if (std::ranges::find(shown, member) != std::end(shown))
            emit changed();
    });
}

bool DesktopOptions::travelPrompt() const { return m_settings.travelPrompt(); }

void DesktopOptions::setTravelPrompt(bool on)
{
    if (on != travelPrompt())
        m_settings.setTravelPrompt(on);
}

QString DesktopOptions::quietAlert() const { return Settings::alertName(m_settings.quietAlert()); }

void DesktopOptions::setQuietAlert(const QString &alert)
{
    // The text is compared with the names of these three alerts; one that matches none leaves the
    // setting as it was.
    for (Settings::Alert a : {Settings::Alert::Adhan, Settings::Alert::Chime, Settings::Alert::None})
        if (alert == Settings::alertName(a) && a != m_settings.quietAlert())
            m_settings.setQuietAlert(a);
}

QVariantList DesktopOptions::quietOptions() const
{
    //% "Play the adhan all the same"
    const QString ignore = qtTrId("quietIgnore");
    //% "A short chime instead"
    const QString chime = qtTrId("quietChime");
    //% "Silence (the notification only)"
    const QString silence = qtTrId("quietSilence");
    // Each value must equal a name from Settings::alertName, since setQuietAlert ignores other
    // texts.
    return {
        QVariantMap{{"value", "adhan"}, {"text", ignore}},
        QVariantMap{{"value", "chime"}, {"text", chime}},
        QVariantMap{{"value", "none"}, {"text", silence}},
    };
}

bool DesktopOptions::micChime() const { return m_settings.micChime(); }

void DesktopOptions::setMicChime(bool on)
{
    if (on != micChime())
        m_settings.setMicChime(on);
}

bool DesktopOptions::liveCalendar() const { return m_settings.liveCalendar(); }

void DesktopOptions::setLiveCalendar(bool on)
{
    if (on != liveCalendar())
        m_settings.setLiveCalendar(on);
}

int DesktopOptions::liveCalendarMinutes() const { return m_settings.liveCalendarMinutes(); }

void DesktopOptions::setLiveCalendarMinutes(int minutes)
{
    // Only a lead time from Settings::leadChoices is stored; another number, or the one already
    // set, changes nothing and brings no signal.
    if (minutes != liveCalendarMinutes() && std::ranges::find(Settings::leadChoices, minutes) != Settings::leadChoices.end())
        m_settings.setLiveCalendarMinutes(minutes);
}

QVariantList DesktopOptions::minuteOptions() const
{
    QVariantList options;
    // The value is text although the property is an int: a choice of 10 gives "10".
    for (int m : Settings::leadChoices)
        options.append(QVariantMap{{"value", QString::number(m)}, {"text", m_i18n.t(QStringLiteral("minutesShort"), m)}});
    return options;
}

QString DesktopOptions::liveCalendarPath() const { return m_calendar.path(); }

bool DesktopOptions::offline() const { return m_settings.offline(); }

void DesktopOptions::setOffline(bool on)
{
    if (on != offline())
        m_settings.setOffline(on);
}

} // namespace noorvale
