/*
 * Checks the four voice recordings by asking the command line tools soxi and sox about them and
 * reading their printed answers. The fixture finds both tools first and skips the test when one is
 * missing. The tests then look at format and length, at loudness, at differences between the
 * voices, and at whether the script makes the same files again. Helpers that fail return an empty
 * value, which the tests must check before they use it.
 */
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>

namespace {

const QStringList voices{"yahya", "mustafa", "yusuf", "awaab"};

QString recording(const QString &voice)
{
    return QDir(QStringLiteral(NOORVALE_RECORDINGS_DIR)).filePath(voice + ".mp3");
}

// Runs a tool to completion; its output (both channels), or nothing (and a failure) when it
// could not run or reported an error.
std::optional<QString> run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    // sox writes the stats report to its error channel, so without merging the caller would get an
    // empty text.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // waitForFinished() also returns false when the program never started, so that case, a run
    // over two minutes, a crash and a nonzero exit code all end here.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << qPrintable(program) << " " << qPrintable(arguments.join(' '))
                      << " failed: " << qPrintable(process.errorString()) << "\n"
                      << process.readAll().toStdString();
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAll()).trimmed();
}

// A level in dBFS from the report of sox's stats effect ("Pk lev dB", "RMS lev dB").
std::optional<double> level(const QString &stats, const QString &name)
{
    // Allows exactly one value up to the end of the line, as in "Pk lev dB      -3.01", which
    // gives -3.01. A report with a column for each channel does not match, so the recording must
    // be mono.
    const QRegularExpression line("^" + QRegularExpression::escape(name) + R"(\s+(-?[0-9.]+|-inf)\s*$)",
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(stats);
    if (!match.hasMatch())
        return std::nullopt;
    // sox prints -inf for pure silence. As minus infinity it fails the lower limits in the
    // loudness test.
    return match.captured(1) == "-inf" ? -INFINITY : match.captured(1).toDouble();
}

// SHA-256 in hex; empty when the file cannot be read.
std::string digest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex().toStdString();
}

class Recordings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_soxi = QStandardPaths::findExecutable("soxi");
        m_sox = QStandardPaths::findExecutable("sox");
        // A skip in SetUp() keeps the test body from running, so the tests can use both paths
        // without checking them.
        if (m_soxi.isEmpty() || m_sox.isEmpty())
            GTEST_SKIP() << "sox is not installed (scripts/setup installs it): the placeholder "
                            "recordings cannot be checked";
    }

    std::optional<double> duration(const QString &voice)
    {
        const auto text = run(m_soxi, {"-D", recording(voice)});
        if (!text)
            return std::nullopt;
        // Output that is no number is reported here and also returned as nothing, so it cannot
        // pass for a length of 0 seconds.
        bool ok = false;
        const double seconds = text->toDouble(&ok);
        EXPECT_TRUE(ok) << "soxi -D said: " << qPrintable(*text);
        return ok ? std::optional(seconds) : std::nullopt;
    }

    QString m_soxi;
    QString m_sox;
};

TEST_F(Recordings, AreMonoMp3sOfTwentyToFortySeconds)
{
    for (const QString &voice : voices) {
        SCOPED_TRACE(voice.toStdString());
        ASSERT_TRUE(QFile::exists(recording(voice))) << qPrintable(recording(voice));
        EXPECT_EQ(run(m_soxi, {"-t", recording(voice)}).value_or(""), "mp3");
        EXPECT_EQ(run(m_soxi, {"-c", recording(voice)}).value_or(""), "1");
        const int rate = run(m_soxi, {"-r", recording(voice)}).value_or("").toInt();
        EXPECT_TRUE(rate == 44100 || rate == 48000) << rate;
        const QString bitrate = run(m_soxi, {"-B", recording(voice)}).value_or("");
        // soxi gives the bit rate with a unit, such as "128k"; without its last letter that is
        // 128. Other units or an empty answer become 0 and fail the lower limit.
        const int kbps = bitrate.chopped(bitrate.endsWith('k') ? 1 : 0).toInt();
        EXPECT_GE(kbps, 96) << qPrintable(bitrate);
        EXPECT_LE(kbps, 128) << qPrintable(bitrate);
        const auto seconds = duration(voice);
        ASSERT_TRUE(seconds.has_value());
        EXPECT_GE(*seconds, 20.0);
        EXPECT_LE(*seconds, 40.0);
    }
}

TEST_F(Recordings, AreAudibleAndWellBelowClipping)
{
    for (const QString &voice : voices) {
        SCOPED_TRACE(voice.toStdString());
        // The output -n throws the sound away, so only the report of the stats effect comes back.
        const auto stats = run(m_sox, {recording(voice), "-n", "stats"});
        ASSERT_TRUE(stats.has_value());
        const auto peak = level(*stats, "Pk lev dB");
        const auto rms = level(*stats, "RMS lev dB");
        ASSERT_TRUE(peak.has_value() && rms.has_value()) << qPrintable(*stats);
        EXPECT_LT(*peak, -1.0) << "peak in dBFS";
        EXPECT_GT(*peak, -12.0) << "peak in dBFS: normalised, not left quiet";
        EXPECT_GT(*rms, -30.0) << "RMS in dBFS: a phrase, not near-silence";
    }
}

TEST_F(Recordings, AreFourDifferentPhrases)
{
    std::map<QString, double> seconds;
    std::map<QString, std::string> digests;
    for (const QString &voice : voices) {
        const auto d = duration(voice);
        ASSERT_TRUE(d.has_value()) << qPrintable(voice);
        seconds[voice] = *d;
        digests[voice] = digest(recording(voice));
        ASSERT_FALSE(digests[voice].empty()) << qPrintable(voice);
    }
    for (qsizetype i = 0; i < voices.size(); ++i) {
        // Starting j after i compares each pair once: six pairs for four voices.
        for (qsizetype j = i + 1; j < voices.size(); ++j) {
            const QString &a = voices[i];
            const QString &b = voices[j];
            // The lengths must differ by more than half a second, so the same phrase encoded twice
            // is noticed even though its digest has changed.
            EXPECT_GT(std::abs(seconds[a] - seconds[b]), 0.5) << qPrintable(a + " and " + b);
            EXPECT_NE(digests[a], digests[b]) << qPrintable(a + " and " + b);
        }
    }
}

TEST_F(Recordings, AreTheSameOnEveryRun)
{
    // Checked here and not in SetUp(), because only this test makes recordings; the others run
    // without lame.
    if (QStandardPaths::findExecutable("lame").isEmpty())
        GTEST_SKIP() << "lame is not installed (scripts/setup installs it): cannot remake the recordings";
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    ASSERT_TRUE(run("bash", {QStringLiteral(NOORVALE_RECORDINGS_SCRIPT), out.path()}).has_value());
    for (const QString &voice : voices) {
        SCOPED_TRACE(voice.toStdString());
        const std::string again = digest(QDir(out.path()).filePath(voice + ".mp3"));
        ASSERT_FALSE(again.empty());
        // Equal digests mean equal bytes, so a change in the encoder's output fails here just as a
        // change of phrase does.
        EXPECT_EQ(again, digest(recording(voice)));
    }
}

} // namespace
