// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/host.h"

#include <QAudioFormat>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <vector>

class QAudioSink;
class QIODevice;

namespace noorvale {

// Plays synthesized tones on one shared QAudioSink. A sound that starts while another is still
// sounding is mixed into the samples not yet handed to the sink, so both are heard (the new one
// at most one sink buffer, about 0.15 s, late). Without a device nothing happens.
class TonePlayer : public QObject
{
    Q_OBJECT
public:
    explicit TonePlayer(QObject *parent = nullptr);

    void play(const std::vector<Tone> &tones); // synthesize and play on the one shared output

private:
    bool ensureSink();
    void feed();
    void stopSink();
    void dropSink();

    QAudioSink *m_sink = nullptr;
    QIODevice *m_io = nullptr; // the running stream; null while stopped
    QAudioFormat m_format;
    std::vector<float> m_pending; // mono samples not yet handed to the sink
    qint64 m_writtenFrames = 0;   // since the stream started
    QTimer m_feedTimer;
    QElapsedTimer m_sinceLastWrite;
    QElapsedTimer m_sincePlayedOut; // invalid until the sink reports everything played
};

} // namespace noorvale
