// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>

#include <functional>

namespace noorvale {

// Whether some program records from a microphone now: a recording stream on a source of the
// sound server (PulseAudio, or PipeWire's PulseAudio service) that is not a monitor of an
// output, not paused and not a level meter. Asked at a prayer's instant over a connection made
// for the question and closed after it, on the program's event loop.
class MicrophoneState : public QObject
{
    Q_OBJECT
public:
    static constexpr int answerTimeoutMs = 1000;

    // server: the sound server's address; empty: the one the environment names.
    explicit MicrophoneState(QByteArray server = {}, QObject *parent = nullptr);
    ~MicrophoneState() override;

    // answer exactly once, later on the event loop; false where there is no sound server.
    void ask(std::function<void(bool)> answer);

private:
    struct Query;
    QByteArray m_server;
};

} // namespace noorvale
