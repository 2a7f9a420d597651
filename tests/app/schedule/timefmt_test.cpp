// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/schedule/timefmt.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace noorvale;

namespace {
// The zone files of the system's database: every file under /usr/share/zoneinfo that is one
// (the magic "TZif"), without the posix/ and right/ copies.
QStringList zoneNames()
{
    // The trailing slash counts: mid(root.size()) cuts the prefix off whole, so
    // "/usr/share/zoneinfo/Asia/Kolkata" becomes "Asia/Kolkata", with no slash in front.
    const QString root = QStringLiteral("/usr/share/zoneinfo/");
    QStringList names;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = path.mid(root.size());
        if (name.startsWith("posix/") || name.startsWith("right/"))
            continue;
        // Tables and other files lie in the same folder, so the first four bytes decide; a file
        // that cannot be opened is left out.
        QFile f(path);
        if (f.open(QIODevice::ReadOnly) && f.read(4) == "TZif")
            names << name;
    }
    return names;
}
} // namespace

TEST(Zones, EveryNameOfTheSystemsZoneDatabaseResolves)
{
    const QStringList names = zoneNames();
    // Without this floor an empty list would let the loop below pass with nothing checked.
    ASSERT_GT(names.size(), 400) << "tzdata is installed by scripts/setup";
    // Counts names that resolve although Qt does not list them, so the test shows resolveZone
    // reaching further than Qt's own list.
    int unlistedByQt = 0;
    for (const QString &name : names) {
        const std::optional<QTimeZone> z = timefmt::resolveZone(name);
        EXPECT_TRUE(z.has_value()) << name.toStdString();
        if (!QTimeZone::isTimeZoneIdAvailable(name.toUtf8()))
            ++unlistedByQt;
    }
    EXPECT_GT(unlistedByQt, 50) << "the backward names are the point of this test";

    // A backward name is the same zone as its current one.
    const qint64 instant = QDateTime(QDate(2025, 1, 15), QTime(12, 0), QTimeZone::utc()).toMSecsSinceEpoch();
    // An offset depends on the instant, so both names of a pair are asked at the same one.
    const auto offset = [&](const char *n) {
        return timefmt::zone(n).offsetFromUtc(QDateTime::fromMSecsSinceEpoch(instant, QTimeZone::utc()));
    };
    EXPECT_EQ(offset("Asia/Calcutta"), 5 * 3600 + 1800);
    EXPECT_EQ(offset("Asia/Calcutta"), offset("Asia/Kolkata"));
    EXPECT_EQ(offset("US/Eastern"), offset("America/New_York"));
    EXPECT_EQ(offset("UTC+05:30"), 5 * 3600 + 1800); // Qt's fixed form, accepted as before
}

TEST(Zones, NamesThatCouldLeaveTheDatabaseAreRefusedWithoutOpeningAnything)
{
    QTemporaryDir dir;
    // Opening a fifo for reading blocks until a writer comes, so a resolveZone that opened this
    // path would hang instead of failing quietly.
    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // As deep as needed to climb from the zone folder to the root.
    const QString climbing = QStringLiteral("../../../../../../..") + fifo;
    // "Asia/../UTC" would end at a real zone and is refused all the same.
    for (const QString &name : {climbing, fifo, QStringLiteral("../../../../etc/passwd"), QStringLiteral(""),
                                QStringLiteral("Asia/../UTC"), QStringLiteral("Asia/Kolkata\n"),
                                QStringLiteral("Not/AZone"), QString(65, 'A')}) {
        // Run on its own thread so that a hang can be timed.
        auto pending = std::async(std::launch::async, [name] { return timefmt::resolveZone(name); });
        if (pending.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // Opening the write end lets a blocked reader go on; without it pending.get() would
            // wait forever.
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            ADD_FAILURE() << "blocked on " << name.toStdString();
        }
        EXPECT_FALSE(pending.get().has_value()) << name.toStdString();
        // Where resolveZone gives nothing, zone falls back to UTC.
        EXPECT_EQ(timefmt::zone(name), QTimeZone::utc()) << name.toStdString();
    }
}
