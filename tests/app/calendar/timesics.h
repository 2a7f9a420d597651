// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace noorvale::test {

// Only the stamp of the moment a file was made may differ between two that hold the same events.
inline QString withoutStamps(QString ics)
{
    static const QRegularExpression stamp(QStringLiteral("DTSTAMP:[0-9TZ]+"));
    return ics.replace(stamp, QStringLiteral("DTSTAMP:x"));
}

// What noorvale-times --format ics prints for these options; empty (and a failure) when it fails.
inline QString timesIcs(QStringList options)
{
    QProcess cli;
    cli.start(QStringLiteral(NOORVALE_TIMES_BINARY), options << "--format" << "ics");
    if (!cli.waitForFinished(60000) || cli.exitCode() != 0) {
        ADD_FAILURE() << "noorvale-times failed: " << cli.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(cli.readAllStandardOutput());
}

} // namespace noorvale::test
