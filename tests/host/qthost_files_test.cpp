// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/qthost.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace noorvale;

// The file other programs subscribe to: replaced whole, private to the user, nothing left beside
// it, and only a plain name in the data folder.
TEST(QtHostDataFile, WrittenWholeInTheDataFolderAndRemoved)
{
    QTemporaryDir root;
    const QString data = root.filePath("Noorvale"); // made on the first write, as on a first start
    QtHost host(data);
    const QString name = QStringLiteral("prayer-times.ics");
    EXPECT_EQ(host.dataFilePath(name), QDir(data).filePath(name));
    ASSERT_TRUE(host.writeDataFile(name, "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n"));
    ASSERT_TRUE(host.writeDataFile(name, "second"));
    QFile f(host.dataFilePath(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "second");
    EXPECT_EQ(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther), 0);
    EXPECT_EQ(QDir(data).entryList(QDir::Files | QDir::Hidden), QStringList{name}) << "no temporary left";

    EXPECT_FALSE(host.writeDataFile(QStringLiteral("../outside.ics"), "x"));
    EXPECT_FALSE(QFile::exists(root.filePath("outside.ics")));
    host.removeDataFile(name);
    EXPECT_FALSE(QFile::exists(host.dataFilePath(name)));
}
