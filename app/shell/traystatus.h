// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/host.h"
#include "app/schedule/timeline.h"

#include <QObject>

namespace noorvale {

class AdhanMute;
class AdhanPlayer;
class Clock;
class I18n;
class Settings;

// What the tray tells while the window is hidden: the next prayer and how far off it is in the
// tooltip, today's five times and the mute and stop commands in the menu. The tooltip counts in
// minutes, so it is made again at the clock's first tick of each minute (no timer of its own), and
// whenever a time, the language, the mute or the player changes; the host hears of it only when
// something differs.
class TrayStatus : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 minuteMs = 60'000;

    TrayStatus(Timers &timers, Desktop &desktop, Settings &settings, I18n &i18n, Clock &clock, AdhanMute &mute,
               AdhanPlayer &player, QObject *parent = nullptr);
    ~TrayStatus() override;

    void update();
    // What the tray shows at this moment.
    TrayMenu menu() const;

private:
    QString prayerName(const Timeline::Entry &entry) const;
    QString inMinutes(qint64 ms) const;
    QString time(Instant t) const;

    Timers &m_timers;
    Desktop &m_desktop;
    Settings &m_settings;
    I18n &m_i18n;
    Clock &m_clock;
    AdhanMute &m_mute;
    AdhanPlayer &m_player;
    qint64 m_minute = 0; // of the last update, in minutes since the epoch
    TrayMenu m_shown;
    bool m_shownOnce = false;
};

} // namespace noorvale
