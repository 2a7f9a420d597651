// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/host.h"
#include "app/noorvale.h"
#include "app/settings/settings.h"
#include "host/filestorage.h"
#include "host/qthost.h"
#include "support/filesizelimit.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>

using namespace noorvale;

namespace {

// A record whose size changes from write to write (the verse cache grows and shrinks) and that
// carries its own check: every verse entry repeats the sequence number.
QJsonObject record(int seq)
{
    QJsonArray verses;
    for (int i = 0; i < seq % 61; ++i)
        verses.append(QJsonObject{{"n", seq}, {"ar", QString(300 + seq % 97, QChar(0x0627))}, {"en", QString(200, 'e')}});
    QJsonObject s = Settings::defaults();
    s.insert("eula", true);
    s.insert("seq", seq);
    s.insert("verses", verses);
    return s;
}

bool complete(const QJsonObject &s)
{
    if (!s.contains("seq") || s.value("eula") != true)
        return false;
    const int seq = s.value("seq").toInt();
    const QJsonArray verses = s.value("verses").toArray();
    if (verses.size() != seq % 61)
        return false;
    for (const QJsonValue &v : verses)
        if (v.toObject().value("n").toInt() != seq)
            return false;
    return true;
}

// The child: saves as fast as it can until it is killed, saying so after its first save.
int writer(const QString &dir)
{
    FileStorage storage(dir);
    for (int seq = 1;; ++seq) {
        storage.set("nv", QString::fromUtf8(QJsonDocument(record(seq)).toJson(QJsonDocument::Compact)));
        if (seq == 1) {
            std::fputs("saving\n", stdout);
            std::fflush(stdout);
        }
    }
}

// The child: saves a record of `bytes` bytes `times` times; the exit status tells whether the
// last save succeeded.
int saver(const QString &dir, int bytes, int times)
{
    FileStorage storage(dir);
    bool ok = false;
    for (int i = 0; i < times; ++i)
        ok = storage.set("nv", QString(bytes, 'x'));
    return ok ? 0 : 1;
}

// The child: the user picks a recording for the voice "mustafa" in Settings; prints what the
// window says.
int importer(const QString &dataDir, const QString &file)
{
    qputenv("NOORVALE_VERSE_API", "http://127.0.0.1:9"); // nothing leaves the machine
    QtHost host(dataDir);
    Noorvale core(host);
    core.player.useOwnRecording("mustafa", QUrl::fromLocalFile(file));
    std::fputs(qPrintable(core.toast.text()), stdout);
    return core.toast.text().endsWith("now plays your recording") ? 0 : 1;
}

// 2025-06-21 at noon in Houston: the day a kept record is named after.
constexpr qint64 june21 = 1'750'525'200'000;

// The child: the whole program's logic on the real storage of dir, started; then three tasbih
// taps. Prints what the window's notice line says.
int starter(const QString &dir)
{
    qputenv("NOORVALE_VERSE_API", "http://127.0.0.1:9"); // nothing leaves the machine
    QtHost host(dir, [] { return june21; });
    Noorvale core(host);
    core.start();
    for (int i = 0; i < 3; ++i)
        core.tasbih.tasbihTick();
    std::fputs(qPrintable(core.storageNotice.text()), stdout);
    return core.settings.eula() ? 0 : 1;
}

using test::fileBytes;
using test::runWithFileSizeLimit;

QStringList allEntries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A file of the given bytes in dir; its path.
QString written(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return f.fileName();
}

} // namespace

TEST(FileStorage, AFullDiskKeepsThePreviousRecordAndSaysSoOnce)
{
    QTemporaryDir dir;
    FileStorage storage(dir.path());
    const QString before = QString::fromUtf8(QJsonDocument(QJsonObject{{"eula", true}, {"theme", "light"}})
                                                 .toJson(QJsonDocument::Compact));
    ASSERT_TRUE(storage.set("nv", before));

    // Three saves of a record larger than the file system lets through.
    const auto c = runWithFileSizeLimit(64, {"--save", dir.path(), "500", "3"});
    EXPECT_EQ(c.exitCode, 1) << "the failed save is reported as failed";
    EXPECT_EQ(fileBytes(dir.filePath("nv.json")), before.toUtf8());
    EXPECT_EQ(allEntries(dir.path()), QStringList{"nv.json"}) << "no temporary file is left behind";
    EXPECT_EQ(c.err.count("could not save"), 1) << c.err.toStdString();
    EXPECT_TRUE(c.err.contains("File too large")) << c.err.toStdString();

    // A record that fits is saved as usual under the same limit.
    EXPECT_EQ(runWithFileSizeLimit(64, {"--save", dir.path(), "40", "1"}).exitCode, 0);
    EXPECT_EQ(fileBytes(dir.filePath("nv.json")), QByteArray(40, 'x'));
}

TEST(QtHost, AFullDiskKeepsThePreviousRecording)
{
    QTemporaryDir data, elsewhere;
    const auto file = [&](const QString &name, const QByteArray &bytes) { return written(elsewhere, name, bytes); };
    {
        QtHost host(data.path());
        ASSERT_TRUE(host.importUserRecording("mustafa", file("old.mp3", "ID3-old")).has_value());
    }
    const QString recordings = data.filePath("recordings");
    const auto c = runWithFileSizeLimit(4096, {"--import", data.path(), file("new.mp3", QByteArray(100000, 'n'))});
    EXPECT_EQ(c.exitCode, 1);
    EXPECT_EQ(allEntries(recordings), QStringList{"mustafa.mp3"});
    EXPECT_EQ(fileBytes(recordings + "/mustafa.mp3"), "ID3-old");
    EXPECT_EQ(c.err.count("could not store the recording"), 1) << c.err.toStdString();
    // The window names the real reason, not the file's kind.
    EXPECT_EQ(c.out.toStdString(), "Couldn't store the recording (File too large) — Adhan — Voice 2 keeps what it played");
}

TEST(FileStorage, OnlyARegularFileIsReadAndNothingBlocks)
{
    QTemporaryDir dir;
    FileStorage storage(dir.path());
    const QString nv = dir.filePath("nv.json");
    const auto getInTime = [&] {
        // Read on another thread: a reader stuck on a FIFO is released by opening its other end.
        auto pending = std::async(std::launch::async, [&] { return storage.get("nv"); });
        if (pending.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            const int fd = ::open(QFile::encodeName(nv).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            ADD_FAILURE() << "reading blocked";
        }
        return pending.get();
    };

    struct Case { const char *what; std::function<void()> make; };
    const Case cases[] = {
        {"a symlink to /dev/zero", [&] { QFile::link("/dev/zero", nv); }},
        {"a FIFO", [&] { ::mkfifo(QFile::encodeName(nv).constData(), 0600); }},
        {"a folder", [&] { QDir(dir.path()).mkdir("nv.json"); }},
    };
    for (const Case &c : cases) {
        c.make();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(getInTime().has_value()) << c.what;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("not a regular file"), std::string::npos) << c.what << ": " << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.what;
        QFile::remove(nv);
        QDir(dir.path()).rmdir("nv.json");
    }

    // A symlink to a regular file is read; nothing at all is silence, not a complaint.
    QTemporaryDir elsewhere;
    QFile target(elsewhere.filePath("kept.json"));
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.write("{\"theme\":\"green\"}");
    target.close();
    ASSERT_TRUE(QFile::link(target.fileName(), nv));
    EXPECT_EQ(storage.get("nv").value_or(""), "{\"theme\":\"green\"}");
    QFile::remove(nv);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(storage.get("nv").has_value());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(FileStorage, ARecordBeyondTheLimitIsNotReadAndKeptAside)
{
    QTemporaryDir dir;
    FileStorage storage(dir.path());
    const QString nv = dir.filePath("nv.json");
    const auto fill = [&](qint64 bytes) {
        QFile f(nv);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(bytes, ' '));
    };
    fill(FileStorage::maxFileBytes);
    EXPECT_EQ(storage.get("nv").value_or("").size(), FileStorage::maxFileBytes) << "the limit itself is read";

    fill(FileStorage::maxFileBytes + 1);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(storage.get("nv").has_value());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("larger than"), std::string::npos) << err;
    EXPECT_EQ(QFileInfo(nv).size(), FileStorage::maxFileBytes + 1);
    // Kept aside at once: the next save replaces nv.json.
    const QString kept = dir.filePath("nv.json.unreadable-" + QDate::currentDate().toString(Qt::ISODate));
    EXPECT_NE(err.find("kept it as " + kept.toStdString()), std::string::npos) << err;
    ASSERT_TRUE(storage.set("nv", "{}"));
    EXPECT_EQ(QFileInfo(kept).size(), FileStorage::maxFileBytes + 1);
}

TEST(FileStorage, SavingThroughASymlinkReplacesTheLinkNotItsTarget)
{
    QTemporaryDir dir, elsewhere;
    FileStorage storage(dir.path());
    const QString nv = dir.filePath("nv.json");
    QFile target(elsewhere.filePath("precious.txt"));
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.write("precious");
    target.close();
    ASSERT_TRUE(QFile::link(target.fileName(), nv));

    EXPECT_TRUE(storage.set("nv", "{}"));
    EXPECT_EQ(fileBytes(target.fileName()), "precious");
    EXPECT_FALSE(QFileInfo(nv).isSymLink());
    EXPECT_EQ(fileBytes(nv), "{}");
}

namespace {
int mode(const QString &path)
{
    struct stat st{};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}
} // namespace

TEST(FileStorage, TheDataFolderAndItsFilesArePrivate)
{
    const mode_t oldMask = ::umask(022); // the usual desktop umask: new files world-readable
    QTemporaryDir parent;

    // Made by the first save.
    const QString fresh = parent.filePath("fresh/Noorvale");
    FileStorage(fresh).set("nv", "{}");
    EXPECT_EQ(mode(fresh), 0700);
    EXPECT_EQ(mode(fresh + "/nv.json"), 0600);

    // Left wide open by an older version: tightened by the next save.
    const QString old = parent.filePath("old");
    QDir().mkpath(old);
    ::chmod(QFile::encodeName(old).constData(), 0755);
    QFile record(old + "/nv.json");
    ASSERT_TRUE(record.open(QIODevice::WriteOnly));
    record.write("{}");
    record.close();
    ::chmod(QFile::encodeName(record.fileName()).constData(), 0644);
    FileStorage(old).set("nv", "{\"theme\":\"light\"}");
    EXPECT_EQ(mode(old), 0700);
    EXPECT_EQ(mode(old + "/nv.json"), 0600);

    // A recording imported before any save: its folders and the copy are private too.
    const QString data = parent.filePath("data/Noorvale");
    const QString source = parent.filePath("adhan.mp3");
    QFile f(source);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ID3-recording");
    f.close();
    ::chmod(QFile::encodeName(source).constData(), 0644);
    QtHost host(data);
    ASSERT_TRUE(host.importUserRecording("mustafa", source).has_value());
    EXPECT_EQ(mode(data), 0700);
    EXPECT_EQ(mode(data + "/recordings"), 0700);
    EXPECT_EQ(mode(data + "/recordings/mustafa.mp3"), 0600);
    ::umask(oldMask);
}

TEST(QtHost, ARecordingBehindASymlinkIsCheckedAsTheFileItLeadsTo)
{
    QTemporaryDir data, elsewhere;
    QtHost host(data.path());
    const auto file = [&](const QString &name, const QByteArray &bytes) { return written(elsewhere, name, bytes); };
    const auto link = [&](const QString &target, const QString &name) {
        QFile::link(target, elsewhere.filePath(name));
        return elsewhere.filePath(name);
    };
    const QString recordings = data.filePath("recordings");

    // The kind is the real file's: a link named .mp3 to a text file is no recording.
    EXPECT_FALSE(host.importUserRecording("mustafa", link(file("notes.txt", "private"), "adhan.mp3")).has_value());
    const QString fifo = elsewhere.filePath("pipe.mp3");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(host.importUserRecording("mustafa", link(fifo, "fifo.mp3")).has_value());
    EXPECT_FALSE(host.importUserRecording("mustafa", link("/dev/zero", "zero.mp3")).has_value());
    QFile big(elsewhere.filePath("long.wav"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(64LL * 1024 * 1024 + 1)); // sparse
    big.close();
    EXPECT_FALSE(host.importUserRecording("mustafa", link(big.fileName(), "big.wav")).has_value());
    EXPECT_TRUE(QDir(recordings).entryList(QDir::Files).isEmpty());

    // A link to a recording brings the recording, stored under its own kind.
    const std::optional<QString> stored = host.importUserRecording("mustafa", link(file("real.mp3", "ID3-real"), "adhan.ogg"));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, recordings + "/mustafa.mp3");
    EXPECT_EQ(fileBytes(*stored), "ID3-real");
    EXPECT_FALSE(QFileInfo(*stored).isSymLink());
}

TEST(FileStorage, KilledWhileSavingNeverLeavesATornRecord)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FileStorage storage(dir.path());
    int killedWithRecord = 0;
    int furthestSeq = 0; // the most saves a writer made before its kill
    for (int round = 0; round < 60; ++round) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--writer", dir.path()});
        ASSERT_TRUE(child.waitForStarted());
        // Killed at a random moment among the saves, however long a loaded machine takes to start it.
        ASSERT_TRUE(child.waitForReadyRead(20000)) << "round " << round;
        QThread::msleep(QRandomGenerator::global()->bounded(0, 40));
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        child.waitForFinished();

        const std::optional<QString> text = storage.get("nv");
        ASSERT_TRUE(text.has_value()) << "round " << round;
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(text->toUtf8(), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << "round " << round << ": " << text->left(80).toStdString();
        ASSERT_TRUE(complete(doc.object())) << "round " << round;
        furthestSeq = std::max(furthestSeq, doc.object().value("seq").toInt());
        ++killedWithRecord;
    }
    EXPECT_EQ(killedWithRecord, 60);
    // Some kill came after several saves: not only ever between the first and the second, which
    // the last round alone may be on a loaded machine.
    EXPECT_GT(furthestSeq, 1);
}

// A kill between creating the new file and renaming it leaves the new file behind; the next
// start removes such files, and nothing else of the folder.
TEST(QtHost, TheFilesOfASaveCutShortAreRemovedAtStart)
{
    QTemporaryDir dir;
    FileStorage storage(dir.path());
    ASSERT_TRUE(storage.set("nv", "{\"eula\":true}"));
    QDir(dir.path()).mkdir("recordings");
    const QStringList leftovers{".nv.json.tmp-0badc0de", "recordings/.mustafa.mp3.tmp-12345678"};
    const QStringList kept{"nv.json", "notes.tmp-0badc0de", ".nv.json.tmp-notours", ".nv.json.tmp-0badc0de.bak",
                           "recordings/mustafa.mp3"};
    for (const QString &name : leftovers + kept.mid(1))
        written(dir, name, "x");
    QFile::link(dir.filePath("nv.json"), dir.filePath(".nv.json.tmp-00000001")); // the link goes, not its target

    QtHost host(dir.path());
    for (const QString &name : leftovers + QStringList{".nv.json.tmp-00000001"})
        EXPECT_FALSE(QFileInfo(dir.filePath(name)).exists() || QFileInfo(dir.filePath(name)).isSymLink()) << name.toStdString();
    for (const QString &name : kept)
        EXPECT_TRUE(QFile::exists(dir.filePath(name))) << name.toStdString();
    EXPECT_EQ(fileBytes(dir.filePath("nv.json")), "{\"eula\":true}");
}

// A valid record that Qt's parser refuses as a whole (1e309): the program starts on what it can
// read, and the file as it was stays beside the new one, also on a full disk, where only the
// link to it can be made and nothing replaces it.
TEST(QtHost, ARecordQtRefusesIsKeptBesideTheNewOne)
{
    const QByteArray record = R"({"eula":true,"volume":1e309,"theme":"light","tasbih":{"count":7}})";
    const QString keptName = "nv.json.unreadable-2025-06-21";
    {
        QTemporaryDir dir;
        written(dir, "nv.json", record);
        const auto c = runWithFileSizeLimit(1 << 20, {"--start", dir.path()});
        EXPECT_EQ(c.exitCode, 0) << "the agreement was read: " << c.err.toStdString();
        EXPECT_EQ(fileBytes(dir.filePath(keptName)), record);
        const QJsonObject now = QJsonDocument::fromJson(fileBytes(dir.filePath("nv.json"))).object();
        EXPECT_EQ(now.value("theme"), "light");
        EXPECT_EQ(now.value("volume"), 70);
        EXPECT_EQ(now.value("tasbih").toObject().value("count"), 10) << "three taps on the seven read";
        EXPECT_EQ(c.out.toStdString(), ("Part of your settings could not be read; the file is kept as " + dir.filePath(keptName)
                                        + ". Noorvale uses what it could read.").toStdString());
        EXPECT_EQ(QFileInfo(dir.filePath(keptName)).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    }
    {
        QTemporaryDir dir;
        written(dir, "nv.json", record);
        const auto c = runWithFileSizeLimit(16, {"--start", dir.path()});
        EXPECT_EQ(c.exitCode, 0) << c.err.toStdString();
        EXPECT_EQ(fileBytes(dir.filePath(keptName)), record);
        EXPECT_EQ(fileBytes(dir.filePath("nv.json")), record) << "no save got through";
        EXPECT_TRUE(c.out.contains("the file is kept as " + dir.filePath(keptName))) << c.out.toStdString();
        EXPECT_EQ(c.out.count("Changes cannot be saved (File too large)"), 1) << c.out.toStdString();
    }
}

// A full disk shows in the window, once, with the system's reason; the taps stay counted in
// memory.
TEST(QtHost, AFullDiskIsSaidInTheWindow)
{
    QTemporaryDir dir;
    written(dir, "nv.json", R"({"eula":true})");
    const auto c = runWithFileSizeLimit(16, {"--start", dir.path()});
    EXPECT_EQ(c.exitCode, 0) << c.err.toStdString();
    EXPECT_EQ(c.out.toStdString(), "Changes cannot be saved (File too large): what you change now is lost when Noorvale closes.");
    EXPECT_EQ(fileBytes(dir.filePath("nv.json")), R"({"eula":true})");
}

TEST(FileStorage, KeysAreFileNamesInTheFolderAndNothingElse)
{
    QTemporaryDir dir;
    FileStorage storage(dir.path());
    EXPECT_TRUE(storage.set("nv", "{\"a\":1}"));
    EXPECT_TRUE(QFile::exists(dir.filePath("nv.json")));
    EXPECT_EQ(storage.get("nv").value_or(""), "{\"a\":1}");
    EXPECT_FALSE(storage.get("missing").has_value());
    for (const char *bad : {"../nv", "a/b", "", ".hidden", "nv.json/.."})
        EXPECT_FALSE(storage.set(bad, "x")) << bad;
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"nv.json"});

    // A folder that cannot be written: the write fails and says so.
    FileStorage readOnly("/proc/noorvale-cannot-exist");
    EXPECT_FALSE(readOnly.set("nv", "x"));
}

TEST(QtHost, UserRecordingsAreCopiedIntoTheDataFolder)
{
    QTemporaryDir data, elsewhere;
    QtHost host(data.path());
    const auto file = [&](const QString &name, const QByteArray &bytes) { return written(elsewhere, name, bytes); };
    const QString ogg = file("My Adhan.OGG", "OggS-recording");
    const std::optional<QString> stored = host.importUserRecording("mustafa", ogg);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, data.filePath("recordings/mustafa.ogg"));
    QFile copy(*stored);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "OggS-recording");
    EXPECT_EQ(host.userRecording("mustafa").value_or(""), *stored);
    EXPECT_FALSE(host.userRecording("yahya").has_value());

    // A new file for the same voice replaces the old one, whatever its kind.
    ASSERT_TRUE(host.importUserRecording("mustafa", file("b.mp3", "ID3-recording")).has_value());
    EXPECT_EQ(QDir(data.filePath("recordings")).entryList(QDir::Files), QStringList{"mustafa.mp3"});
    host.removeUserRecording("mustafa");
    EXPECT_FALSE(host.userRecording("mustafa").has_value());

    // What cannot be used is refused and nothing is copied.
    EXPECT_FALSE(host.importUserRecording("../../escape", file("c.mp3", "x")).has_value());
    EXPECT_FALSE(host.importUserRecording("yahya", file("tool.exe", "MZ")).has_value());
    EXPECT_FALSE(host.importUserRecording("yahya", file("empty.wav", "")).has_value());
    EXPECT_FALSE(host.importUserRecording("yahya", elsewhere.filePath("missing.flac")).has_value());
    EXPECT_FALSE(host.importUserRecording("yahya", elsewhere.path()).has_value());
    EXPECT_TRUE(QDir(data.filePath("recordings")).entryList(QDir::Files).isEmpty());

    // The settings record goes to nv.json in the same folder.
    EXPECT_TRUE(host.storageSet("nv", "{}"));
    EXPECT_TRUE(QFile::exists(data.filePath("nv.json")));
    EXPECT_EQ(host.storageGet("nv").value_or(""), "{}");
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--writer")
        return writer(QString::fromLocal8Bit(argv[2]));
    if (argc == 5 && QByteArray(argv[1]) == "--save")
        return saver(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(), QByteArray(argv[4]).toInt());
    if (argc == 3 && QByteArray(argv[1]) == "--start")
        return starter(QString::fromLocal8Bit(argv[2]));
    if (argc == 4 && QByteArray(argv[1]) == "--import")
        return importer(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
