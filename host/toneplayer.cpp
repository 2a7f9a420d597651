// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/toneplayer.h"

#include "app/audio/tonesynth.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>
#include <cmath>
#include <limits>

namespace noorvale {

namespace {

constexpr int FEED_INTERVAL_MS = 20;
// A fresh PulseAudio stream loses its first few tens of milliseconds (measured on the null
// sink); silence in front keeps the attack of the sound.
constexpr double LEAD_IN_SECONDS = 0.15;
// The sink reports "played" when the server has taken the data; the device still holds some.
constexpr qint64 TAIL_MARGIN_MS = 300;
// A stream that takes no data or never reports it played (server stalled) is given up.
constexpr qint64 STALL_LIMIT_MS = 5000;

} // namespace

TonePlayer::TonePlayer(QObject *parent)
    : QObject(parent)
{
    m_feedTimer.setInterval(FEED_INTERVAL_MS);
    connect(&m_feedTimer, &QTimer::timeout, this, &TonePlayer::feed);
}

void TonePlayer::play(const std::vector<Tone> &tones)
{
    if (!ensureSink())
        return;
    const int rate = m_format.sampleRate();
    const std::vector<float> samples = synthesizeTones(tones, rate);
    if (samples.empty())
        return;

    std::size_t offset = 0;
    if (!m_io) {
        m_io = m_sink->start();
        if (!m_io || m_sink->error() != QAudio::NoError) {
            dropSink();
            return;
        }
        m_writtenFrames = 0;
        m_pending.assign(static_cast<std::size_t>(std::lround(LEAD_IN_SECONDS * rate)), 0.0f);
        offset = m_pending.size();
    }
    // Trailing silence of one sink buffer: a stream starts only once its buffer is full, and
    // it pushes the tail of the sound out of the buffer.
    const auto bufferFrames = static_cast<std::size_t>(m_sink->bufferSize() / m_format.bytesPerFrame());
    m_pending.resize(std::max(m_pending.size(), offset + samples.size() + bufferFrames), 0.0f);
    for (std::size_t i = 0; i < samples.size(); ++i)
        m_pending[offset + i] += samples[i];

    m_sincePlayedOut.invalidate();
    m_sinceLastWrite.start();
    feed();
    m_feedTimer.start();
}

bool TonePlayer::ensureSink()
{
    if (m_sink)
        return true;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    const int rate = device.minimumSampleRate() <= 48000 && 48000 <= device.maximumSampleRate()
                         ? 48000
                         : device.preferredFormat().sampleRate();
    for (const int channels : {1, 2}) {
        for (const QAudioFormat::SampleFormat sampleFormat : {QAudioFormat::Float, QAudioFormat::Int16}) {
            QAudioFormat format;
            format.setSampleRate(rate);
            format.setChannelCount(channels);
            format.setSampleFormat(sampleFormat);
            if (device.isFormatSupported(format)) {
                m_format = format;
                m_sink = new QAudioSink(device, format, this);
                return true;
            }
        }
    }
    return false;
}

void TonePlayer::feed()
{
    if (!m_io)
        return;
    if (m_sink->error() == QAudio::OpenError || m_sink->error() == QAudio::FatalError ||
        m_sink->error() == QAudio::IOError) {
        dropSink();
        return;
    }
    const int channels = m_format.channelCount();
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(m_sink->bytesFree() / m_format.bytesPerFrame()),
                                             m_pending.size());
    if (count > 0) {
        QByteArray bytes(static_cast<qsizetype>(count) * m_format.bytesPerFrame(), Qt::Uninitialized);
        for (std::size_t i = 0; i < count; ++i) {
            const float v = std::clamp(m_pending[i], -1.0f, 1.0f);
            for (int c = 0; c < channels; ++c) {
                const auto at = static_cast<qsizetype>(i) * channels + c;
                if (m_format.sampleFormat() == QAudioFormat::Float)
                    reinterpret_cast<float *>(bytes.data())[at] = v;
                else
                    reinterpret_cast<qint16 *>(bytes.data())[at] =
                        static_cast<qint16>(std::lround(v * std::numeric_limits<qint16>::max()));
            }
        }
        const qint64 written = m_io->write(bytes);
        const auto taken = static_cast<std::size_t>(std::max<qint64>(written, 0) / m_format.bytesPerFrame());
        m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(taken));
        m_writtenFrames += static_cast<qint64>(taken);
        if (taken > 0)
            m_sinceLastWrite.start();
    }
    if (m_sinceLastWrite.elapsed() >= STALL_LIMIT_MS) {
        stopSink();
        return;
    }
    if (!m_pending.empty())
        return;

    // Everything is handed over: stop once it has been played out and the device had time
    // to sound it, not when the sink first goes idle (that cuts the tail).
    const qint64 writtenUs = m_writtenFrames * 1'000'000 / m_format.sampleRate();
    if (m_sink->processedUSecs() >= writtenUs && !m_sincePlayedOut.isValid())
        m_sincePlayedOut.start();
    if (m_sincePlayedOut.isValid() && m_sincePlayedOut.elapsed() >= TAIL_MARGIN_MS)
        stopSink();
}

void TonePlayer::stopSink()
{
    m_feedTimer.stop();
    m_pending.clear();
    m_io = nullptr;
    if (m_sink)
        m_sink->stop();
}

// A sink that failed is made again on the next play, with the device that is the default then.
void TonePlayer::dropSink()
{
    stopSink();
    m_sink->deleteLater();
    m_sink = nullptr;
}

} // namespace noorvale
