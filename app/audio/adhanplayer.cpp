// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/audio/adhanplayer.h"

#include "app/core/toast.h"
#include "app/schedule/timefmt.h"
#include "app/settings/reciters.h"
#include "app/settings/settings.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace noorvale {

// Plays a recorded adhan, or a synthesized chime when the voice is a beep or its recording fails,
// and publishes the state a small player shows. playAthan numbers each start in m_attempt; the
// handlers it registers hold that number, so replies to an older start are dropped. Failures meet
// in fail, which shows a message, chimes and schedules the reset, while a normal end hands over to
// startDua or clears the playing state. setPlaying owns the elapsed timer and ends a fade when
// playing turns off. The functions for own recordings change what a voice plays, then rebuild the
// chip list.
std::vector<Tone> chimeTones(double volumePercent)
{
    // A hand-edited volume beyond 0..100 must not overdrive the output.
    const double peak = std::clamp(volumePercent, 0.0, 100.0) / 100 * 0.25;
    std::vector<Tone> tones;
    // Pairs of frequency in Hz and start in seconds. The notes overlap, as the third begins at
    // 0.36 while the first lasts to 0.95; at a peak of 0.25 or less apiece their sum stays within
    // 0.75, below the 1.0 at which synthesizeTones clips.
    const double notes[3][2] = {{659.25, 0.0}, {783.99, 0.18}, {987.77, 0.36}};
    for (const auto &n : notes) {
        const double t = n[1];
        // The gain climbs to the peak in 0.04 s and decays until 0.9 s; the tone stops 0.05 s
        // later, when the cut is barely audible. The decay aims at 0.0001 because an exponential
        // ramp cannot reach 0: valueAt would hold the peak instead.
        tones.push_back({n[0], t, t + 0.95,
                         {{GainPoint::Kind::Set, 0, t},
                          {GainPoint::Kind::Linear, peak, t + 0.04},
                          {GainPoint::Kind::Exponential, 0.0001, t + 0.9}}});
    }
    return tones;
}

std::vector<Tone> tapTones()
{
    // Starts at its full gain of 0.16 with no rise and has decayed before the stop at 0.1 s. The
    // volume setting plays no part in this level.
    return {{880, 0, 0.1, {{GainPoint::Kind::Set, 0.16, 0}, {GainPoint::Kind::Exponential, 0.0001, 0.09}}}};
}

AdhanPlayer::AdhanPlayer(AudioOut &audio, Timers &timers, Desktop &desktop, Settings &settings, Toast &toast,
                         QObject *parent)
    : QObject(parent)
    , m_audio(audio)
    , m_timers(timers)
    , m_desktop(desktop)
    , m_settings(settings)
    , m_toast(toast)
{
    // The slider always shows the stored volume, whoever changed it.
    connect(&m_settings, &Settings::changed, this, [this](Settings::Member member) {
        if (Settings::touches(member, Settings::Member::Volume))
            emit volumeChanged();
    });
}

AdhanPlayer::~AdhanPlayer()
{
    // Both interval callbacks capture this, so a tick after destruction would touch freed memory.
    m_timers.clearTimer(m_elapsedTimer);
    m_timers.clearTimer(m_fadeTimer);
}

void AdhanPlayer::stopFade()
{
    m_timers.clearTimer(m_fadeTimer);
    m_fadeTimer = 0;
}

QString AdhanPlayer::sourceFor(const QString &voiceId)
{
    // Looked up at each start, so an imported or removed recording counts from the next play on.
    // The user's own file wins over the bundled one.
    if (const std::optional<QString> own = m_audio.userRecording(voiceId))
        return *own;
    return QStringLiteral("audio/") + voiceId + QStringLiteral(".mp3");
}

void AdhanPlayer::setNowPlaying(const QString &name)
{
    if (m_nowPlaying == name)
        return;
    m_nowPlaying = name;
    emit nowPlayingChanged();
}

void AdhanPlayer::playAthan(const QString &voiceId, bool thenDua, bool fadeIn)
{
    // A fade left over from an earlier start would go on writing its volume over this one.
    stopFade();
    const Reciter &r = reciterFor(voiceId);
    const QString name = QString::fromUtf8(r.name);
    setNowPlaying(name);
    // Raised before the beep branch, so a beep also retires the handlers of a recording started
    // earlier.
    const quint64 attempt = ++m_attempt;

    if (r.beep) {
        setPlaying(true);
        chime();
        // The chime's last note stops at 0.36 + 0.95 = 1.31 s, so a delay of 1.8 s outlasts it.
        m_timers.setTimeout(beepMs, [this] { setPlaying(false); });
        return;
    }

    // Built from the id of the entry found, not from voiceId, so the audio matches the name shown
    // even where the two ids differ.
    m_audio.audioSetSource(sourceFor(QString::fromUtf8(r.id)));
    // The output takes 0 to 1, so a stored 70 becomes 0.7. A fade has to begin at 0 here, as its
    // first step comes 250 ms later.
    m_audio.audioSetVolume(fadeIn ? 0.0 : std::clamp(m_settings.volume(), 0.0, 100.0) / 100);
    if (fadeIn) {
        // Cubic: loudness is heard on a logarithmic scale, so a straight ramp would sound as a
        // jump in its first second. The set volume is read at each step; moving the slider ends it.
        const qint64 fadeStart = m_timers.now();
        // The factor comes from the clock, not from counting steps, so a late tick catches up.
        // With the volume at 80, 5 s in gives f = 0.5 and an output of 0.8 * 0.125 = 0.1. The last
        // step writes the full volume before it ends the fade.
        m_fadeTimer = m_timers.setInterval(fadeStepMs, [this, fadeStart] {
            const double f = std::min(1.0, double(m_timers.now() - fadeStart) / fadeInMs);
            m_audio.audioSetVolume(std::clamp(m_settings.volume(), 0.0, 100.0) / 100 * f * f * f);
            if (f >= 1)
                stopFade();
        });
    }
    const qint64 startedAt = m_timers.now();
    m_audio.audioSetHandlers(
        [this, attempt, thenDua, name, startedAt] {
            if (attempt != m_attempt)
                return;
            // A recording whose header lies "plays" to its end at once and reports no error: an
            // adhan that is over within a second is a broken one, and the chime stands in for it.
            if (m_timers.now() - startedAt < shortestPlayMs) {
                fail(attempt, name + QStringLiteral(" audio unavailable — playing a notification chime instead"));
                return;
            }
            // The dua setting is read when the adhan ends, so a change made while it plays still
            // counts.
            if (thenDua && m_settings.dua())
                startDua(attempt);
            else
                setPlaying(false);
        },
        [this, attempt, name] {
            fail(attempt, name + QStringLiteral(" audio unavailable — playing a notification chime instead"));
        });
    // Set before the reply to audioPlay arrives, because stop does nothing unless m_playing is
    // true.
    setPlaying(true);
    m_audio.audioPlay([this, attempt, name](const PlayOutcome &outcome) {
        if (outcome.started)
            return;
        const QString reason = outcome.reason.isEmpty() ? QStringLiteral("unknown error") : outcome.reason;
        fail(attempt, QStringLiteral("Couldn't play %1 (%2) — playing a chime instead").arg(name, reason));
    });
}

void AdhanPlayer::fail(quint64 attempt, const QString &message)
{
    // A bad file can reach this through both the error handler and the reply to audioPlay; the
    // second report ends here, giving one message and one chime. Attempts count from 1, so the
    // initial m_failedAttempt of 0 matches none.
    if (attempt != m_attempt || attempt == m_failedAttempt)
        return;
    m_failedAttempt = attempt;
    stopFade();
    m_toast.show(message);
    chime();
    m_timers.setTimeout(failureResetMs, [this] { setPlaying(false); });
}

void AdhanPlayer::startDua(quint64 attempt)
{
    // End, error and failed start of the dua all finish the same way, without message or chime.
    // The dua keeps the adhan's attempt number, so a new playAthan retires it too.
    const auto quietStop = [this, attempt] {
        if (attempt == m_attempt)
            setPlaying(false);
    };
    // Replaced before the source changes: the adhan's own end handler, if left in place, would
    // start the dua again when the dua ends.
    m_audio.audioSetHandlers(quietStop, quietStop);
    m_audio.audioSetSource(QStringLiteral("audio/dua.mp3"));
    m_audio.audioPlay([quietStop](const PlayOutcome &outcome) {
        if (!outcome.started)
            quietStop();
    });
}

void AdhanPlayer::chime()
{
    // At volume 0 the envelope would still settle at its final 0.0001 for the last 0.05 s of a
    // note, which is 20 * log10(0.0001) = -80 dB.
    if (m_settings.volume() <= 0)
        return; // silent, and not even a −80 dB tail
    m_audio.playTones(chimeTones(m_settings.volume()));
}

void AdhanPlayer::tapSound()
{
    m_audio.playTones(tapTones());
}

void AdhanPlayer::setPlaying(bool p)
{
    // Not done when playing turns on, because playAthan has by then started the fade of the new
    // recording.
    if (!p)
        stopFade();
    if (m_playing != p) {
        m_playing = p;
        emit playingChanged();
    }
    // Reached even when the state did not change: a start over a running adhan must drop the old
    // interval, or two would write m_elapsed, and count from 0:00 again.
    m_timers.clearTimer(m_elapsedTimer);
    m_elapsedTimer = 0;
    if (p) {
        const qint64 start = m_timers.now();
        m_elapsedTimer = m_timers.setInterval(elapsedStepMs, [this, start] {
            m_elapsed = timefmt::elapsed(m_timers.now() - start);
            emit elapsedChanged();
        });
    }
    m_elapsed = QStringLiteral("0:00");
    emit elapsedChanged();
}

void AdhanPlayer::stop()
{
    if (!m_playing)
        return;
    m_audio.audioPause();
    m_audio.audioRewind();
    setPlaying(false);
}

void AdhanPlayer::playButton()
{
    // A start by the button has no dua and, by the default argument, no fade.
    if (m_playing)
        stop();
    else
        playAthan(m_settings.reciter(), false);
}

void AdhanPlayer::setVolume(int volume)
{
    volume = std::clamp(volume, 0, 100);
    // A later fade step would multiply the new volume by f cubed and pull the output down again.
    stopFade(); // the user's hand takes over
    m_settings.setVolume(volume); // the slider follows through changed()
    m_audio.audioSetVolume(volume / 100.0);
}

int AdhanPlayer::volume() const
{
    // Rounded and limited for display: a stored 49.6 shows as 50, a stored 130 as 100.
    return static_cast<int>(std::lround(std::clamp(m_settings.volume(), 0.0, 100.0)));
}

void AdhanPlayer::renderReciters()
{
    const QString current = m_settings.reciter();
    QVariantList chips;
    for (const Reciter &r : RECITERS) {
        const QString id = QString::fromUtf8(r.id);
        // A beep voice is never marked custom, and no recording is looked up for it.
        chips.append(QVariantMap{{"id", id},
                                 {"name", QString::fromUtf8(r.name)},
                                 {"active", id == current},
                                 {"beep", r.beep},
                                 {"custom", !r.beep && m_audio.userRecording(id).has_value()}});
    }
    m_reciters = chips;
    emit recitersChanged();
}

void AdhanPlayer::selectReciter(const QString &voiceId)
{
    // An unknown id must not reach the stored settings.
    if (!isReciterId(voiceId))
        return;
    m_settings.setReciter(voiceId);
    renderReciters();
    setNowPlaying(QString::fromUtf8(reciterFor(voiceId).name));
}

void AdhanPlayer::chooseRecording(const QString &voiceId)
{
    const Reciter &r = reciterFor(voiceId);
    // A beep has no file to replace, and an id that differs from the entry found would store a
    // recording under the wrong voice.
    if (r.beep || voiceId != QLatin1String(r.id))
        return;
    // The chooser may answer after the player is gone; the QPointer is null by then and the answer
    // is dropped.
    QPointer<AdhanPlayer> self(this);
    m_desktop.chooseFile(QStringLiteral("Choose an adhan recording"), QStringLiteral("Audio"),
                         {QStringLiteral("*.mp3"), QStringLiteral("*.ogg"), QStringLiteral("*.wav"), QStringLiteral("*.flac")},
                         [self, voiceId](const ChosenFile &chosen) {
                             if (!self)
                                 return;
                             // A chooser that opened but gave an empty path changes nothing and
                             // shows no message.
                             if (!chosen.opened)
                                 self->m_toast.show(QStringLiteral("Couldn't open the file chooser"));
                             else if (!chosen.path.isEmpty())
                                 self->useOwnRecording(voiceId, QUrl::fromLocalFile(chosen.path));
                         });
}

void AdhanPlayer::useOwnRecording(const QString &voiceId, const QUrl &file)
{
    const Reciter &r = reciterFor(voiceId);
    // Checked again because QML can call this directly, without chooseRecording.
    if (r.beep || voiceId != QLatin1String(r.id))
        return;
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    const QString name = QString::fromUtf8(r.name);
    // The store's error is asked for after a failed import: a text there means storing failed, an
    // empty one that the file was not usable.
    if (m_audio.importUserRecording(voiceId, path))
        m_toast.show(QStringLiteral("%1 now plays your recording").arg(name));
    else if (const QString why = m_audio.recordingStoreError(); !why.isEmpty())
        m_toast.show(QStringLiteral("Couldn't store the recording (%1) — %2 keeps what it played").arg(why, name));
    else
        m_toast.show(QStringLiteral("Couldn't use that file — choose an MP3, OGG, WAV or FLAC recording"));
    renderReciters();
}

void AdhanPlayer::resetRecording(const QString &voiceId)
{
    m_audio.removeUserRecording(voiceId);
    m_toast.show(QStringLiteral("%1 is back to the built-in recording").arg(QString::fromUtf8(reciterFor(voiceId).name)));
    renderReciters();
}

} // namespace noorvale
