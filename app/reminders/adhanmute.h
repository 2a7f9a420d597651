// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/host.h"
#include "engine/instant.h"

#include <QObject>

#include <optional>

namespace noorvale {

class AdhanPlayer;
class Clock;
class I18n;
class Settings;

// Silence for a while: the adhan is muted for an hour or until the next Fajr, while the
// notifications still come. The end is stored, so a restart keeps the silence, and a timer at
// the end brings what shows back by itself.
class AdhanMute : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool muted READ muted NOTIFY changed)
    // "Adhan muted until 5:42 AM"; "" when not muted.
    Q_PROPERTY(QString mutedUntil READ mutedUntil NOTIFY changed)
    // "Mute the adhan until Fajr" (Fajr comes today) or "… until tomorrow's Fajr"; "" when no
    // Fajr is ahead in the timeline.
    Q_PROPERTY(QString muteFajrLabel READ muteFajrLabel NOTIFY changed)
    // The same choice where "Mute the adhan" stands before it: "Until Fajr" …
    Q_PROPERTY(QString muteFajrShort READ muteFajrShort NOTIFY changed)
public:
    static constexpr qint64 hourMs = 3'600'000;
    // Longer than any mute offered (the next Fajr is less than two days away): a stored end
    // further ahead was not set by the program and is not obeyed.
    static constexpr qint64 longestMs = 48 * hourMs;

    AdhanMute(Timers &timers, Settings &settings, I18n &i18n, Clock &clock, AdhanPlayer &player,
              QObject *parent = nullptr);
    ~AdhanMute() override;

    // Whether the stored mute silences an adhan due now.
    static bool mutedAt(const Settings &settings, qint64 nowMs);

    // Each also stops an adhan that is playing: whoever mutes wants silence now.
    Q_INVOKABLE void muteForHour();
    Q_INVOKABLE void muteUntilFajr();
    Q_INVOKABLE void resume();

    // Reads the stored end and the timeline again (after a compute, a change of language or
    // clock format) and re-arms the end.
    void refresh();

    bool muted() const { return m_muted; }
    QString mutedUntil() const { return m_mutedUntil; }
    QString muteFajrLabel() const { return m_muteFajrLabel; }
    QString muteFajrShort() const { return m_muteFajrShort; }
    // The first Fajr after now in the clock's timeline.
    std::optional<Instant> nextFajr() const;

signals:
    void changed();

private:
    void muteUntil(qint64 ms);

    Timers &m_timers;
    Settings &m_settings;
    I18n &m_i18n;
    Clock &m_clock;
    AdhanPlayer &m_player;
    TimerId m_endTimer = 0;
    bool m_muted = false;
    QString m_mutedUntil;
    QString m_muteFajrLabel;
    QString m_muteFajrShort;
};

} // namespace noorvale
