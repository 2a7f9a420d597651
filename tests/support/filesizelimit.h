// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <csignal>
#include <sys/resource.h>

namespace noorvale::test {

struct LimitedRun
{
    int exitCode = -1; // -1: it did not end normally
    QString out, err;
};

// Runs this test program as a child whose files may not grow beyond maxFileBytes: a write past
// it fails with EFBIG, as on a full disk it fails with ENOSPC, and no root is needed.
inline LimitedRun runWithFileSizeLimit(qint64 maxFileBytes, const QStringList &args)
{
    QProcess child;
    child.setChildProcessModifier([maxFileBytes] {
        ::signal(SIGXFSZ, SIG_IGN); // else the kernel ends the process instead of failing the write
        const rlimit limit{static_cast<rlim_t>(maxFileBytes), static_cast<rlim_t>(maxFileBytes)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    child.start(QCoreApplication::applicationFilePath(), args);
    child.waitForFinished(60000);
    LimitedRun run;
    if (child.exitStatus() == QProcess::NormalExit)
        run.exitCode = child.exitCode();
    run.out = QString::fromUtf8(child.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(child.readAllStandardError());
    return run;
}

inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace noorvale::test
