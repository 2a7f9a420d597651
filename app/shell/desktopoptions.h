// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QVariantList>

namespace noorvale {

class I18n;
class LiveCalendar;
class Settings;

// The settings panel's DESKTOP section: what the program takes from the computer around it (its
// time zone, do-not-disturb, a microphone in use), the calendar file it keeps for other
// programs, and working offline. Each applies at once.
class DesktopOptions : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool travelPrompt READ travelPrompt WRITE setTravelPrompt NOTIFY changed)
    // "adhan" (do-not-disturb not followed), "chime" or "none".
    Q_PROPERTY(QString quietAlert READ quietAlert WRITE setQuietAlert NOTIFY changed)
    Q_PROPERTY(QVariantList quietOptions READ quietOptions NOTIFY changed)
    Q_PROPERTY(bool micChime READ micChime WRITE setMicChime NOTIFY changed)
    Q_PROPERTY(bool liveCalendar READ liveCalendar WRITE setLiveCalendar NOTIFY changed)
    Q_PROPERTY(int liveCalendarMinutes READ liveCalendarMinutes WRITE setLiveCalendarMinutes NOTIFY changed)
    Q_PROPERTY(QVariantList minuteOptions READ minuteOptions NOTIFY changed)
    // Where the calendar file is, for the user to subscribe to.
    Q_PROPERTY(QString liveCalendarPath READ liveCalendarPath CONSTANT)
    Q_PROPERTY(bool offline READ offline WRITE setOffline NOTIFY changed)
public:
    DesktopOptions(Settings &settings, I18n &i18n, LiveCalendar &calendar, QObject *parent = nullptr);

    bool travelPrompt() const;
    void setTravelPrompt(bool on);
    QString quietAlert() const;
    void setQuietAlert(const QString &alert);
    QVariantList quietOptions() const;
    bool micChime() const;
    void setMicChime(bool on);
    bool liveCalendar() const;
    void setLiveCalendar(bool on);
    int liveCalendarMinutes() const;
    void setLiveCalendarMinutes(int minutes);
    QVariantList minuteOptions() const;
    QString liveCalendarPath() const;
    bool offline() const;
    void setOffline(bool on);

signals:
    void changed();

private:
    Settings &m_settings;
    I18n &m_i18n;
    LiveCalendar &m_calendar;
};

} // namespace noorvale
