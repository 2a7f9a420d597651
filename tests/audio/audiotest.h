// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

namespace noorvale::test {

// A private PulseAudio server with one null sink "test" and one null source "mic" (a microphone
// that hears nothing), owned by this test process.
class PulseServer
{
public:
    ~PulseServer();

    // Starts the server and points this process (PULSE_SERVER) at it. Empty on success,
    // else why the machine cannot provide an audio stack.
    QString start();

    // Sink inputs (playback streams) that this process has open on the server.
    int sinkInputsOfThisProcess() const;
    // pactl/parec with the server's environment; their standard output.
    QByteArray run(const QString &program, const QStringList &args) const;
    QProcessEnvironment environment() const { return m_env; }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QProcess m_daemon;
    QProcessEnvironment m_env;
};

// The process-wide server, started on first use; pulseFailure() says why it could not start.
PulseServer &pulse();
const QString &pulseFailure();

// Records the null sink's monitor as mono float at the given rate.
class MonitorRecorder
{
public:
    explicit MonitorRecorder(int rate);
    ~MonitorRecorder();
    bool start(); // true once the recording stream is connected
    std::vector<float> stop();

private:
    int m_rate;
    QProcess m_parec;
};

// Runs the event loop until pred holds or timeoutMs passes; pred's last answer.
bool waitUntil(const std::function<bool()> &pred, int timeoutMs);
// Runs the event loop for ms milliseconds.
void spin(int ms);

// The test MP3 (2 s, 440 Hz) generated at build time: its folder (the asset root of the
// tests, ending in '/') and its asset path inside it.
QString assetDir();
inline const QString TEST_MP3 = QStringLiteral("audio/tone.mp3");

// Child-process mode of the test binary: plays with no audio server at all.
inline constexpr const char *NO_DEVICE_CHILD = "NOORVALE_AUDIO_TEST_NO_DEVICE_CHILD";
int runWithoutDevice();

} // namespace noorvale::test
