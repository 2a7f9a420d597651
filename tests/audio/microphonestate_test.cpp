// SPDX-License-Identifier: GPL-3.0-or-later
#include "audiotest.h"
#include "host/microphonestate.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <optional>

namespace noorvale::test {
namespace {

// A program recording from a source of the private server, as a call or a recorder does.
class Recording
{
public:
    // Both waits are needed: parec may be running before the server lists its stream, and a state
    // asked in between would see no recording. The count covers the whole server, so a stream left
    // over from before would satisfy it at once.
    explicit Recording(const QString &device, const QStringList &extra = {})
    {
        m_parec.setProcessEnvironment(pulse().environment());
        m_parec.setStandardOutputFile(QProcess::nullDevice());
        m_parec.start(QStringLiteral("parec"), QStringList{QStringLiteral("--device=") + device, QStringLiteral("--raw")} + extra);
        m_started = m_parec.waitForStarted(10000) && waitUntil([] { return outputs() > 0; }, 20000);
    }
    ~Recording()
    {
        m_parec.kill();
        m_parec.waitForFinished(5000);
        // Killing the program is not enough. Until the server has dropped the stream, the next
        // answer could still count it and the next Recording could take it for its own.
        waitUntil([] { return outputs() == 0; }, 10000);
    }
    bool started() const { return m_started; }
    static int outputs()
    {
        // The short list has one line per stream, so after trimming the count is the newlines plus
        // one: "a\nb" gives 2. An empty list has no newline either and needs its own 0.
        const QByteArray list =
            pulse().run(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("source-outputs")});
        return int(list.trimmed().isEmpty() ? 0 : list.trimmed().count('\n') + 1);
    }

private:
    QProcess m_parec;
    bool m_started = false;
};

std::optional<bool> answerOf(MicrophoneState &state)
{
    // Stays empty when no answer comes within five seconds. An empty optional equals neither true
    // nor false, so a missing answer fails the caller's comparison.
    std::optional<bool> answer;
    state.ask([&answer](bool on) {
        EXPECT_FALSE(answer) << "answered twice";
        answer = on;
    });
    waitUntil([&] { return answer.has_value(); }, 5000);
    spin(50); // a second answer would come now
    return answer;
}

} // namespace

TEST(MicrophoneState, ARecordingFromAMicrophoneAndNothingElse)
{
    if (!pulseFailure().isEmpty())
        GTEST_SKIP() << pulseFailure().toStdString();
    MicrophoneState state;
    EXPECT_EQ(answerOf(state), false) << "nothing records";
    {
        Recording monitor(QStringLiteral("test.monitor"));
        ASSERT_TRUE(monitor.started());
        EXPECT_EQ(answerOf(state), false) << "what the computer plays is no microphone";
    }
    {
        Recording meter(QStringLiteral("mic"), {QStringLiteral("--property=application.id=org.PulseAudio.pavucontrol")});
        ASSERT_TRUE(meter.started());
        EXPECT_EQ(answerOf(state), false) << "a level meter records nobody";
    }
    {
        Recording call(QStringLiteral("mic"));
        ASSERT_TRUE(call.started());
        EXPECT_EQ(answerOf(state), true);
    }
    EXPECT_EQ(answerOf(state), false) << "the call is over";
}

TEST(MicrophoneState, NoSoundServerIsNoMicrophone)
{
    MicrophoneState state("unix:/nonexistent/pulse/native");
    EXPECT_EQ(answerOf(state), false);
}

} // namespace noorvale::test
