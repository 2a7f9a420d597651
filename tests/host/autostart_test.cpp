// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/autostartentry.h"
#include "host/qthost.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace noorvale;

namespace {
// A session of its own: XDG_CONFIG_HOME points into a temporary folder for the test's length.
struct ConfigHome
{
    // Members are set up in the order they are declared, dir and then previous, and the body runs
    // last, so the old value is saved before it is replaced. The tests declare this object ahead
    // of the host or entry they try out.
    ConfigHome() : previous(qgetenv("XDG_CONFIG_HOME")) { qputenv("XDG_CONFIG_HOME", dir.path().toUtf8()); }
    // Runs before dir is destroyed, so the variable is put back before the folder it named is
    // deleted.
    ~ConfigHome()
    {
        // A variable that was set but empty is removed as well; the XDG rules treat the two alike.
        if (previous.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", previous);
    }
    QString entry() const { return dir.path() + "/autostart/" NOORVALE_APP_ID ".desktop"; }
    QString former() const { return dir.path() + "/autostart/" NOORVALE_FORMER_APP_ID ".desktop"; }
    // A failed ASSERT leaves this function only, not the test that called it; it also needs the
    // function to return void.
    void write(const QString &path, const QByteArray &text) const
    {
        // Made whatever the path is: the test of a moved link writes its target in another folder,
        // yet needs this one to put the link in. mkpath also succeeds when the folder is already
        // there.
        QDir().mkpath(dir.path() + "/autostart");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QTemporaryDir dir;
    QByteArray previous;
};

// A file that cannot be opened reads as empty, so comparing with a text that is not empty also
// shows that the file is there. A link is followed to its target.
QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(Autostart, TheHostWritesAndRemovesTheSessionsEntry)
{
    ConfigHome home;
    QTemporaryDir data;
    QtHost host(data.path());
    EXPECT_FALSE(host.autostartEnabled());
    EXPECT_FALSE(QFileInfo::exists(home.dir.path() + "/autostart")) << "nothing is written by asking";

    ASSERT_TRUE(host.setAutostart(true));
    EXPECT_TRUE(host.autostartEnabled());
    // The checks below that have a line break on both sides of a key match the whole line: an Exec
    // line with a further argument would not pass.
    const QByteArray entry = read(home.entry());
    // The installed program, started hidden; never the path of this build.
    EXPECT_TRUE(entry.contains("\nExec=noorvale --hidden\n")) << entry.toStdString();
    EXPECT_FALSE(entry.contains(QCoreApplication::applicationDirPath().toUtf8()));
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\nType=Application\n"));
    EXPECT_TRUE(entry.contains("\nIcon=" NOORVALE_APP_ID "\n"));
    EXPECT_TRUE(host.setAutostart(true)) << "again: no harm";

    ASSERT_TRUE(host.setAutostart(false));
    EXPECT_FALSE(QFileInfo::exists(home.entry()));
    EXPECT_FALSE(host.autostartEnabled());
    // Removing an entry that does not exist counts as success, since the state asked for is
    // already reached.
    EXPECT_TRUE(host.setAutostart(false)) << "already gone";
}

TEST(Autostart, TheEntryIsAValidDesktopFile)
{
    // Looked up on the PATH; an empty result skips the test before an entry is written.
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    if (validator.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed";
    ConfigHome home;
    ASSERT_TRUE(AutostartEntry().setEnabled(true));
    QProcess p;
    p.start(validator, {home.entry()});
    // False as well when the program could not be started or is still running after 30 seconds, so
    // the exit code is read only from a finished run.
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString() << p.readAllStandardError().toStdString();
}

TEST(Autostart, AnEntrySwitchedOffByHandReadsAsOff)
{
    ConfigHome home;
    AutostartEntry entry;
    // Two separate keys can switch an entry off, and either one alone must be enough. Otherwise
    // the text is an ordinary entry with the program's own command.
    for (const char *off : {"Hidden=true", "X-GNOME-Autostart-enabled=false"}) {
        QDir().mkpath(home.dir.path() + "/autostart");
        // In the second round the file written by setEnabled in the first is still there; opening
        // it with WriteOnly empties it, so the rounds do not mix.
        QFile f(home.entry());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("[Desktop Entry]\nType=Application\nExec=noorvale --hidden\n") + off + "\n");
        // Closed before the entry is read: until then the text may still sit in the file's buffer
        // and not on disk.
        f.close();
        EXPECT_FALSE(entry.enabled()) << off;
        ASSERT_TRUE(entry.setEnabled(true));
        EXPECT_TRUE(entry.enabled()) << off << ": ticking the box writes our own entry over it";
    }
}

TEST(Autostart, ALinkInItsPlaceIsReplacedNotFollowed)
{
    ConfigHome home;
    QTemporaryDir elsewhere;
    const QString target = elsewhere.path() + "/precious.txt";
    {
        // The block closes the file, so its text is on disk before the link to it is made.
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    QDir().mkpath(home.dir.path() + "/autostart");
    ASSERT_TRUE(QFile::link(target, home.entry()));
    AutostartEntry entry;
    // Opening the entry's path and writing to it would go through the link and overwrite the
    // target. The checks after this want the target's text unchanged and a file that is no link in
    // the entry's place.
    ASSERT_TRUE(entry.setEnabled(true));
    EXPECT_EQ(read(target), "keep me");
    EXPECT_FALSE(QFileInfo(home.entry()).isSymLink());
    EXPECT_TRUE(entry.enabled());
}

TEST(Autostart, AFolderThatCannotBeWrittenIsAFailureNotASuccess)
{
    ConfigHome home;
    // "autostart" is a file here: no entry can go under it.
    {
        // Opening for writing is enough to create the file; it stays empty.
        QFile f(home.dir.path() + "/autostart");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    AutostartEntry entry;
    EXPECT_FALSE(entry.setEnabled(true));
    EXPECT_FALSE(entry.enabled());
}

// Up to 1.4.0 the entry had another name; the first start after the update moves it.
TEST(Autostart, AnEntryUnderTheFormerNameMovesAsTheUserLeftIt)
{
    // One move: the text under the former name, the text expected under the current name, and
    // whether the entry must then read as on.
    struct Case
    {
        const char *what;
        QByteArray former;
        QByteArray moved;
        bool enabled;
    };
    // Between them the cases fix what a move may change: an Icon line that holds the former id
    // gets the current one, while a delay, Hidden=true, another icon and another command stay as
    // they were.
    const Case cases[] = {
        {"as written then",
         "[Desktop Entry]\nType=Application\nExec=noorvale --hidden\nIcon=" NOORVALE_FORMER_APP_ID "\nX-GNOME-Autostart-enabled=true\n",
         "[Desktop Entry]\nType=Application\nExec=noorvale --hidden\nIcon=" NOORVALE_APP_ID "\nX-GNOME-Autostart-enabled=true\n", true},
        {"switched off in the desktop's settings, with a delay",
         "[Desktop Entry]\nType=Application\nExec=noorvale --hidden\nIcon=" NOORVALE_FORMER_APP_ID "\nX-GNOME-Autostart-Delay=30\nHidden=true\n",
         "[Desktop Entry]\nType=Application\nExec=noorvale --hidden\nIcon=" NOORVALE_APP_ID "\nX-GNOME-Autostart-Delay=30\nHidden=true\n", false},
        {"an icon and a command of the user's own",
         "[Desktop Entry]\nType=Application\nExec=env LANG=ar_SA.UTF-8 noorvale --hidden\nIcon=my-mosque\n",
         "[Desktop Entry]\nType=Application\nExec=env LANG=ar_SA.UTF-8 noorvale --hidden\nIcon=my-mosque\n", true},
    };
    for (const Case &c : cases) {
        // A new folder for each case, so there is no entry under the current name when the move
        // begins.
        ConfigHome home;
        home.write(home.former(), c.former);
        AutostartEntry entry;
        ASSERT_TRUE(entry.adoptFormerEntry()) << c.what;
        EXPECT_FALSE(QFileInfo::exists(home.former())) << c.what;
        EXPECT_EQ(read(home.entry()), c.moved) << c.what;
        EXPECT_EQ(entry.enabled(), c.enabled) << c.what;
        // With the former entry gone, a second call must still report success and leave the moved
        // text alone.
        EXPECT_TRUE(entry.adoptFormerEntry()) << c.what << ": again, nothing to do";
        EXPECT_EQ(read(home.entry()), c.moved) << c.what;
    }
}

TEST(Autostart, MovingTheFormerEntryNeverLosesOne)
{
    {
        ConfigHome home; // one under each name: the current one is kept as it is, and so is the other
        // The former entry is switched off and the current one is not, so a copy in either
        // direction would show in the checks.
        home.write(home.former(), "[Desktop Entry]\nExec=noorvale --hidden\nHidden=true\n");
        home.write(home.entry(), "[Desktop Entry]\nExec=noorvale --hidden\n");
        ASSERT_TRUE(AutostartEntry().adoptFormerEntry());
        EXPECT_EQ(read(home.entry()), "[Desktop Entry]\nExec=noorvale --hidden\n");
        EXPECT_TRUE(QFileInfo::exists(home.former()));
        // Unticking the box then means no start at login under either name.
        ASSERT_TRUE(AutostartEntry().setEnabled(false));
        EXPECT_FALSE(QFileInfo::exists(home.former()));
        EXPECT_FALSE(QFileInfo::exists(home.entry()));
    }
    {
        ConfigHome home; // a link (to the user's own copy, say) moves as a link
        QTemporaryDir elsewhere;
        const QString target = elsewhere.path() + "/noorvale.desktop";
        home.write(target, "[Desktop Entry]\nExec=noorvale --hidden\n");
        ASSERT_TRUE(QFile::link(target, home.former()));
        ASSERT_TRUE(AutostartEntry().adoptFormerEntry());
        // A move that copied the contents would leave an ordinary file here, with no link target.
        EXPECT_EQ(QFileInfo(home.entry()).symLinkTarget(), target);
        // Asks about the link itself; a check for existence would follow it and ask about the
        // target.
        EXPECT_FALSE(QFileInfo(home.former()).isSymLink());
        // Moving the link must not edit the file it points to.
        EXPECT_EQ(read(target), "[Desktop Entry]\nExec=noorvale --hidden\n");
    }
}
