// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/mediaaudio.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QDir>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QMetaEnum>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace noorvale {

namespace {

const QString NO_DEVICE = QStringLiteral("no audio output device");

// ":/a/b.mp3" is a Qt resource (GStreamer reads qrc: URLs through Qt), anything else a file.
QUrl urlFor(const QString &path)
{
    if (!path.startsWith(u':'))
        return QUrl::fromLocalFile(path);
    QUrl url;
    url.setScheme(QStringLiteral("qrc"));
    url.setPath(path.mid(1));
    return url;
}

} // namespace

MediaAudio::MediaAudio(QString assetRoot, QObject *parent)
    : QObject(parent)
    , m_assetRoot(std::move(assetRoot))
{}

// The player and its output come into being at the first adhan or preview, not at start: the
// media backend loads its whole plugin set, memory a tray clock would carry all day for nothing.
void MediaAudio::ensurePlayer()
{
    if (!m_output) {
        m_output = new QAudioOutput(this);
        m_output->setVolume(m_volume);
        m_output->setMuted(m_muted);
    }
    if (!m_player)
        makePlayer();
}

void MediaAudio::makePlayer()
{
    m_player = new QMediaPlayer(this);
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
        if (error == QMediaPlayer::NoError)
            return;
        if (m_failure.isEmpty()) {
            m_failure = errorName(error);
            raise(false);
        }
        finishPending({false, m_failure});
    });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            raise(true);
        settle();
    });
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, &MediaAudio::settle);
}

void MediaAudio::setSource(const QString &source)
{
    finishPending({false, QStringLiteral("aborted")});
    ensurePlayer();
    if (!m_failure.isEmpty() || m_player->mediaStatus() == QMediaPlayer::InvalidMedia) {
        // A failed GStreamer pipeline keeps posting errors for a while, and they would arrive
        // as errors of the next source: start over with a fresh player.
        m_player->disconnect(this);
        m_player->setAudioOutput(nullptr);
        m_player->deleteLater();
        makePlayer();
    } else {
        // QMediaPlayer ignores a source equal to its current one; setting it again must reload.
        m_player->setSource(QUrl());
    }
    m_source = source;
    ++m_generation;
    m_failure.clear();
    if (!source.isEmpty())
        m_player->setSource(urlFor(QDir::isAbsolutePath(source) ? source : m_assetRoot + source));
}

QString MediaAudio::source() const
{
    return m_source;
}

void MediaAudio::setVolume(double volume)
{
    if (std::isnan(volume))
        return;
    m_volume = static_cast<float>(std::clamp(volume, 0.0, 1.0));
    if (m_output)
        m_output->setVolume(m_volume);
}

void MediaAudio::setMuted(bool muted)
{
    m_muted = muted;
    if (m_output)
        m_output->setMuted(muted);
}

void MediaAudio::play(std::function<void(const PlayOutcome &)> done)
{
    if (QMediaDevices::audioOutputs().isEmpty()) {
        // Without a device Qt "plays" silently to the end; refuse instead of pretending.
        reply(std::move(done), {false, NO_DEVICE});
        return;
    }
    if (m_source.isEmpty()) {
        reply(std::move(done), {false, QStringLiteral("no source")});
        return;
    }
    if (!m_failure.isEmpty()) {
        reply(std::move(done), {false, m_failure});
        return;
    }
    ensurePlayer();
    // The output keeps the device it was made with; follow the current default between plays.
    if (m_player->playbackState() != QMediaPlayer::PlayingState &&
        m_output->device() != QMediaDevices::defaultAudioOutput())
        m_output->setDevice(QMediaDevices::defaultAudioOutput());
    if (done)
        m_pending.push_back(std::move(done));
    m_player->play();
    settle();
}

void MediaAudio::pause()
{
    finishPending({false, QStringLiteral("aborted")});
    if (m_player && m_player->playbackState() == QMediaPlayer::PlayingState)
        m_player->pause();
}

void MediaAudio::rewind()
{
    if (m_player)
        m_player->setPosition(0);
}

void MediaAudio::setHandlers(std::function<void()> onEnded, std::function<void()> onError)
{
    m_onEnded = std::move(onEnded);
    m_onError = std::move(onError);
}

// Answers pending play requests once the player has really started (or failed).
void MediaAudio::settle()
{
    if (m_pending.empty() || !m_player)
        return;
    const QMediaPlayer::MediaStatus status = m_player->mediaStatus();
    if (!m_failure.isEmpty() || status == QMediaPlayer::InvalidMedia) {
        finishPending({false, m_failure.isEmpty() ? QStringLiteral("unknown error") : m_failure});
        return;
    }
    const bool playing = m_player->playbackState() == QMediaPlayer::PlayingState &&
                         (status == QMediaPlayer::BufferedMedia || status == QMediaPlayer::BufferingMedia);
    if (playing || status == QMediaPlayer::EndOfMedia)
        finishPending({true, {}});
}

void MediaAudio::finishPending(const PlayOutcome &outcome)
{
    std::vector<std::function<void(const PlayOutcome &)>> pending;
    pending.swap(m_pending);
    for (auto &done : pending)
        reply(std::move(done), outcome);
}

void MediaAudio::reply(std::function<void(const PlayOutcome &)> done, const PlayOutcome &outcome)
{
    if (!done)
        return;
    QMetaObject::invokeMethod(
        this, [done = std::move(done), outcome] { done(outcome); }, Qt::QueuedConnection);
}

void MediaAudio::raise(bool ended)
{
    const quint64 generation = m_generation;
    QMetaObject::invokeMethod(
        this,
        [this, ended, generation] {
            if (generation != m_generation)
                return;
            // A copy: the handler may replace the handlers while it runs.
            const std::function<void()> handler = ended ? m_onEnded : m_onError;
            if (handler)
                handler();
        },
        Qt::QueuedConnection);
}

QString MediaAudio::errorName(QMediaPlayer::Error error)
{
    const char *name = QMetaEnum::fromType<QMediaPlayer::Error>().valueToKey(error);
    return name ? QString::fromLatin1(name) : QStringLiteral("unknown error");
}

} // namespace noorvale
