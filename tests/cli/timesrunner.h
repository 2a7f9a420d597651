// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace noorvale::test {

struct Result
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// A run of the real noorvale-times, reading the settings under dataHome: by default an empty
// folder, never the settings of whoever runs the tests. What it remembers goes to cacheHome, by
// default one folder for the whole test program, never the cache of whoever runs the tests.
inline Result runExecutable(const QStringList &args, const QString &dataHome = {}, const QString &cacheHome = {})
{
    static QTemporaryDir empty, cache;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.isEmpty() ? empty.path() : dataHome);
    env.insert(QStringLiteral("XDG_CACHE_HOME"), cacheHome.isEmpty() ? cache.path() : cacheHome);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(NOORVALE_TIMES_BINARY), args);
    Result r;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "noorvale-times did not finish normally: " << args.join(' ').toStdString();
        return r;
    }
    r.exitCode = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

} // namespace noorvale::test
