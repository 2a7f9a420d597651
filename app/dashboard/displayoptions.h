// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QVariantList>

namespace noorvale {

class Clock;
class I18n;
class Settings;

// The settings panel's display options: the Hijri adjustment, the high-latitude rule, the night's
// Sunnah times and the began line. Each applies at once, like the place: the dashboard, the
// calendars and the reminders follow.
class DisplayOptions : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int hijriAdjust READ hijriAdjust WRITE setHijriAdjust NOTIFY changed)
    Q_PROPERTY(QString highLatRule READ highLatRule WRITE setHighLatRule NOTIFY changed)
    Q_PROPERTY(bool sunnahTimes READ sunnahTimes WRITE setSunnahTimes NOTIFY changed)
    Q_PROPERTY(bool sinceAdhan READ sinceAdhan WRITE setSinceAdhan NOTIFY changed)
    Q_PROPERTY(QVariantList highLatOptions READ highLatOptions NOTIFY changed)
    // -2 … +2 days, {value, text}; 0 is the Umm al-Qura date.
    Q_PROPERTY(QVariantList hijriAdjustOptions READ hijriAdjustOptions NOTIFY changed)
public:
    DisplayOptions(Clock &clock, Settings &settings, I18n &i18n, QObject *parent = nullptr);

    int hijriAdjust() const;
    void setHijriAdjust(int days);
    QString highLatRule() const;
    void setHighLatRule(const QString &rule);
    bool sunnahTimes() const;
    void setSunnahTimes(bool on);
    bool sinceAdhan() const;
    void setSinceAdhan(bool on);
    QVariantList highLatOptions() const;
    QVariantList hijriAdjustOptions() const;

signals:
    void changed();

private:
    Clock &m_clock;
    Settings &m_settings;
    I18n &m_i18n;
};

} // namespace noorvale
