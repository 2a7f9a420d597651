// SPDX-License-Identifier: GPL-3.0-or-later
#include "audiotest.h"

#include "dsp.h"
#include "host/mediaaudio.h"
#include "host/toneplayer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/prctl.h>

namespace noorvale::test {

namespace {

// A test that dies must not leave its server running.
void dieWithParent()
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
}

} // namespace

// Asks the server to quit, and kills it if it has not gone after five seconds. This runs before
// the members are destroyed, so the server has normally ended when m_dir removes the folder that
// holds its socket.
PulseServer::~PulseServer()
{
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000))
            m_daemon.kill();
        m_daemon.waitForFinished(2000);
    }
}

// Checks for the tools, builds a private runtime and home folder, launches the server in them and
// polls until it answers. Each failure returns its reason at once. PULSE_SERVER is set for this
// process last, so it changes only when the server is ready.
QString PulseServer::start()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (daemon.isEmpty())
        return QStringLiteral("no pulseaudio binary on PATH (package pulseaudio)");
    for (const char *tool : {"pactl", "parec"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return QStringLiteral("no %1 on PATH (package pulseaudio-utils)").arg(QString::fromLatin1(tool));
    }
    // Short path: the socket path must fit a sockaddr_un.
    m_dir = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/nv-audio-XXXXXX"));
    if (!m_dir->isValid())
        return QStringLiteral("cannot create a temporary directory");
    const QString runtime = m_dir->filePath(QStringLiteral("run"));
    const QString home = m_dir->filePath(QStringLiteral("home"));
    QDir().mkpath(runtime);
    QDir().mkpath(home);
    // XDG_RUNTIME_DIR is meant to be accessible to its owner alone.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The protocol module is loaded without a socket name, so it listens at its default place
    // below the runtime folder, which is this path.
    const QString server = QStringLiteral("unix:") + runtime + QStringLiteral("/pulse/native");

    m_env = QProcessEnvironment::systemEnvironment();
    m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    m_env.insert(QStringLiteral("HOME"), home);
    m_env.insert(QStringLiteral("PULSE_SERVER"), server);
    // Keeps the server away from the session bus of the desktop the tests run on.
    m_env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));

    m_daemon.setProcessEnvironment(m_env);
    m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_daemon.setStandardOutputFile(QProcess::nullDevice());
    m_daemon.setChildProcessModifier(dieWithParent);
    // With -n the default startup script is skipped, so just the modules named here are loaded.
    // Staying in the foreground keeps the server a child that m_daemon can watch and stop, and the
    // idle time of -1 keeps it alive between tests, when no client is connected.
    m_daemon.start(daemon, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                            QStringLiteral("--log-level=error"),
                            QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1"),
                            QStringLiteral("--load=module-null-sink sink_name=test"),
                            QStringLiteral("--load=module-null-source source_name=mic")});
    if (!m_daemon.waitForStarted(10000))
        return QStringLiteral("pulseaudio did not start: ") + m_daemon.errorString();

    QElapsedTimer waited;
    waited.start();
    // A started process may not have its socket or sink yet. Finding the sink "test" as the
    // default shows that the modules are loaded and that the answer comes from this server.
    for (;;) {
        QProcess info;
        info.setProcessEnvironment(m_env);
        info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
        if (info.waitForFinished(10000) && info.exitStatus() == QProcess::NormalExit && info.exitCode() == 0 &&
            info.readAllStandardOutput().contains("Default Sink: test"))
            break;
        if (m_daemon.state() == QProcess::NotRunning)
            return QStringLiteral("pulseaudio exited at start (code %1)").arg(m_daemon.exitCode());
        if (waited.elapsed() > 30000)
            return QStringLiteral("pulseaudio did not answer pactl info within 30 s");
        QThread::msleep(50);
    }
    // Qt Multimedia and GStreamer connect to the server named here on first use.
    qputenv("PULSE_SERVER", server.toLocal8Bit());
    return {};
}

// Blocks for up to 20 seconds and reports no exit status: a program that cannot start yields empty
// output, which callers read as nothing found.
QByteArray PulseServer::run(const QString &program, const QStringList &args) const
{
    QProcess p;
    p.setProcessEnvironment(m_env);
    p.start(program, args);
    p.waitForFinished(20000);
    return p.readAllStandardOutput();
}

int PulseServer::sinkInputsOfThisProcess() const
{
    const QByteArray out = run(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
    // The closing quote is part of the search text, so process 41 does not match the streams of
    // process 412.
    const QByteArray mine = "application.process.id = \"" + QByteArray::number(QCoreApplication::applicationPid()) + '"';
    return static_cast<int>(out.count(mine));
}

PulseServer &pulse()
{
    // Built on the first call and destroyed when the program exits, which stops the server.
    static PulseServer server;
    return server;
}

const QString &pulseFailure()
{
    // A static is initialised once, so start() runs a single time and later calls repeat its
    // answer. Call this before relying on pulse(), which does not start the server itself.
    static const QString failure = pulse().start();
    return failure;
}

MonitorRecorder::MonitorRecorder(int rate)
    : m_rate(rate)
{
}

MonitorRecorder::~MonitorRecorder()
{
    if (m_parec.state() != QProcess::NotRunning) {
        m_parec.kill();
        m_parec.waitForFinished(5000);
    }
}

// Needs a running server. It waits for any recording stream in the server's list, so it expects no
// other recorder to be open.
bool MonitorRecorder::start()
{
    m_parec.setProcessEnvironment(pulse().environment());
    m_parec.setChildProcessModifier(dieWithParent);
    m_parec.start(QStringLiteral("parec"),
                  {QStringLiteral("--latency-msec=20"), QStringLiteral("--device=test.monitor"),
                   QStringLiteral("--format=float32le"), QStringLiteral("--channels=1"),
                   QStringLiteral("--rate=%1").arg(m_rate), QStringLiteral("--raw")});
    if (!m_parec.waitForStarted(10000))
        return false;
    // Connected once the server lists its recording stream.
    return waitUntil(
        [] {
            return !pulse().run(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"),
                                                         QStringLiteral("source-outputs")})
                        .trimmed()
                        .isEmpty();
        },
        20000);
}

std::vector<float> MonitorRecorder::stop()
{
    // SIGINT lets parec write out what it holds.
    ::kill(static_cast<pid_t>(m_parec.processId()), SIGINT);
    m_parec.waitForFinished(10000);
    const QByteArray raw = m_parec.readAllStandardOutput();
    // The division drops an incomplete last sample: 10 bytes give 2 floats.
    std::vector<float> samples(static_cast<std::size_t>(raw.size()) / sizeof(float));
    std::memcpy(samples.data(), raw.constData(), samples.size() * sizeof(float));
    return samples;
}

// Asks pred before the first wait, and once more after the deadline, so a condition met during the
// last sleep still counts. Events are handled between the questions, which is what lets queued
// callbacks arrive; pred itself may run many times.
bool waitUntil(const std::function<bool()> &pred, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!pred()) {
        if (deadline.hasExpired())
            return pred();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

void spin(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

QString assetDir()
{
    return QStringLiteral(NOORVALE_TEST_ASSETS);
}

// With no server at all: play is refused with a reason, tones do nothing, nothing crashes.
int runWithoutDevice()
{
    MediaAudio audio(assetDir());
    int errors = 0;
    audio.setHandlers({}, [&] { ++errors; });
    audio.setSource(TEST_MP3);
    bool answered = false;
    PlayOutcome outcome;
    audio.play([&](const PlayOutcome &o) {
        answered = true;
        outcome = o;
    });
    // A timeout is not handled here: it shows as answered=0 in the printed line.
    waitUntil([&] { return answered; }, 20000);
    TonePlayer tones;
    tones.play(chimeTones(100));
    spin(300);
    std::printf("answered=%d started=%d reason=%s errors=%d\n", answered, outcome.started,
                qPrintable(outcome.reason), errors);
    // The parent test judges the printed text; the exit code tells it that the process got this
    // far without crashing.
    return 0;
}

} // namespace noorvale::test
