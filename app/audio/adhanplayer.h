// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/host.h"

#include <QObject>
#include <QUrl>
#include <QVariantList>

namespace noorvale {

class Settings;
class Toast;

// The chime and the tasbih tap as tone lists for the shared output.
std::vector<Tone> chimeTones(double volumePercent);
std::vector<Tone> tapTones();

// The adhan player: the prayer-time adhan (optionally followed by the dua), previews, the beep
// voice, the synthesized chime whenever a recording cannot play, and the small player of the
// settings panel (play/stop, elapsed time, wave, volume, voice chips).
class AdhanPlayer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(QString nowPlaying READ nowPlaying NOTIFY nowPlayingChanged)
    Q_PROPERTY(QString elapsed READ elapsed NOTIFY elapsedChanged)
    Q_PROPERTY(int volume READ volume NOTIFY volumeChanged)
    Q_PROPERTY(QVariantList reciters READ reciters NOTIFY recitersChanged)
public:
    static constexpr qint64 beepMs = 1800;
    static constexpr qint64 failureResetMs = 2500;
    static constexpr qint64 elapsedStepMs = 500;
    static constexpr qint64 shortestPlayMs = 1000; // an adhan ending sooner did not play
    static constexpr qint64 fadeInMs = 10'000;     // from silence to the set volume
    static constexpr qint64 fadeStepMs = 250;

    AdhanPlayer(AudioOut &audio, Timers &timers, Desktop &desktop, Settings &settings, Toast &toast,
                QObject *parent = nullptr);
    ~AdhanPlayer() override;

    // fadeIn: the recording rises from silence to the set volume over fadeInMs.
    void playAthan(const QString &voiceId, bool thenDua, bool fadeIn = false);
    void chime();
    void tapSound();
    void setPlaying(bool p);
    // Stops a playing recording as the play button does (also the notification's "Stop adhan").
    void stop();

    Q_INVOKABLE void playButton();
    Q_INVOKABLE void setVolume(int volume);
    Q_INVOKABLE void selectReciter(const QString &voiceId);
    // "Use my own recording…": the desktop's file chooser, then useOwnRecording with the file.
    Q_INVOKABLE void chooseRecording(const QString &voiceId);
    Q_INVOKABLE void useOwnRecording(const QString &voiceId, const QUrl &file);
    Q_INVOKABLE void resetRecording(const QString &voiceId);
    void renderReciters();

    bool playing() const { return m_playing; }
    QString nowPlaying() const { return m_nowPlaying; }
    QString elapsed() const { return m_elapsed; }
    int volume() const; // the stored volume, as the slider shows it
    QVariantList reciters() const { return m_reciters; }

signals:
    void playingChanged();
    void nowPlayingChanged();
    void elapsedChanged();
    void volumeChanged();
    void recitersChanged();

private:
    QString sourceFor(const QString &voiceId);
    void startDua(quint64 attempt);
    void fail(quint64 attempt, const QString &message);
    void setNowPlaying(const QString &name);
    void stopFade();

    AudioOut &m_audio;
    Timers &m_timers;
    Desktop &m_desktop;
    Settings &m_settings;
    Toast &m_toast;
    bool m_playing = false;
    QString m_nowPlaying = QStringLiteral("Adhan — Voice 1");
    QString m_elapsed = QStringLiteral("0:00");
    QVariantList m_reciters;
    TimerId m_elapsedTimer = 0;
    TimerId m_fadeTimer = 0;
    quint64 m_attempt = 0;       // the playAthan whose handlers and replies still count
    quint64 m_failedAttempt = 0; // one failure per attempt: the element reports a bad file twice
};

} // namespace noorvale
