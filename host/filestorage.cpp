// SPDX-License-Identifier: GPL-3.0-or-later
#include "filestorage.h"

#include "datafiles.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace noorvale {

FileStorage::FileStorage(const QString &dir, std::function<QDate()> today)
    : m_dir(dir)
    , m_today(today ? std::move(today) : [] { return QDate::currentDate(); })
{}

bool isPlainName(const QString &name)
{
    // Neither a dot nor a slash is in the set: "nv" passes, while "../nv" and "nv.json" do not.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    return plain.match(name).hasMatch();
}

QString FileStorage::path(const QString &key) const
{
    // Keys never come from outside, but a key is never allowed to name another path either.
    return isPlainName(key) ? m_dir.filePath(key + QStringLiteral(".json")) : QString();
}

std::optional<QString> FileStorage::get(const QString &key)
{
    const QString p = path(key);
    if (p.isEmpty())
        return std::nullopt;
    const ReadResult r = readRegularFile(p, maxFileBytes);
    // An absent file is the normal state before the first save, so it is not reported.
    if (r.failure != ReadFailure::None && r.failure != ReadFailure::Absent)
        std::fprintf(stderr, "noorvale: not reading %s (%s)\n", qPrintable(p), qPrintable(r.error));
    if (r.failure == ReadFailure::TooLarge) {
        if (const std::optional<QString> kept = keep(key))
            std::fprintf(stderr, "noorvale: kept it as %s\n", qPrintable(*kept));
    }
    if (!r.bytes)
        return std::nullopt;
    return QString::fromUtf8(*r.bytes);
}

bool FileStorage::set(const QString &key, const QString &text)
{
    const QString p = path(key);
    if (p.isEmpty())
        return false;
    QString error;
    bool ok = ensureDataDir(m_dir.path(), &error);
    if (ok) {
        AtomicFileWriter f(m_dir.path(), key + QStringLiteral(".json"));
        // The commit is reached only after a complete write, so a failed write does not replace
        // the previous file.
        ok = f.write(text.toUtf8()) && f.commit();
        error = f.error();
    }
    if (!ok && !m_failureSaid)
        std::fprintf(stderr, "noorvale: could not save %s (%s); the previous file is kept\n", qPrintable(p),
                     qPrintable(error));
    // Follows every outcome: when saves fail, fail, succeed and fail again, the first and the last
    // failure are printed.
    m_failureSaid = !ok;
    // The system's words without the step ("write: No space left on device").
    m_error = ok ? QString() : error.section(QStringLiteral(": "), -1);
    return ok;
}

namespace {
bool sameFile(const QString &a, const QString &b)
{
    // lstat() looks at a link itself, not at its target. A file that cannot be examined counts as
    // different.
    struct stat sa{}, sb{};
    if (::lstat(QFile::encodeName(a).constData(), &sa) != 0 || ::lstat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    // Same device and inode: a hard link from an earlier keep(), recognised without reading any
    // content.
    if (sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino)
        return true;
    // Contents are compared only between regular files of equal size, as both are then read into
    // memory whole.
    if (!S_ISREG(sa.st_mode) || !S_ISREG(sb.st_mode) || sa.st_size != sb.st_size)
        return false;
    QFile fa(a), fb(b);
    return fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly) && fa.readAll() == fb.readAll();
}
} // namespace

std::optional<QString> FileStorage::keep(const QString &key)
{
    const QString from = path(key);
    struct stat st{};
    if (from.isEmpty() || ::lstat(QFile::encodeName(from).constData(), &st) != 0)
        return std::nullopt;
    const QString base = key + QStringLiteral(".json.unreadable-") + m_today().toString(Qt::ISODate);
    // For "nv" on 2024-05-01 the names run nv.json.unreadable-2024-05-01, then the same with -2 up
    // to -99; when all are taken by different files, nothing is kept.
    for (int n = 1; n < 100; ++n) {
        const QString name = n == 1 ? base : base + QLatin1Char('-') + QString::number(n);
        const QString to = m_dir.filePath(name);
        // exists() follows links and would call a dangling one free, hence the second test.
        if (QFileInfo(to).exists() || QFileInfo(to).isSymLink()) {
            if (sameFile(from, to))
                return to;
            continue;
        }
        // link() never replaces an existing name, so one that appeared since the test above gives
        // EEXIST and the next number is tried.
        if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) {
            // chmod() follows symlinks, so a kept link must not reach it. The mode belongs to the
            // inode, so the original name changes with it.
            if (S_ISREG(st.st_mode))
                ::chmod(QFile::encodeName(to).constData(), 0600); // it holds the home location too
            return to;
        }
        if (errno == EEXIST)
            continue;
        // A file system without hard links: a copy, written as safely as the record itself.
        AtomicFileWriter copy(m_dir.path(), name);
        // The limit is 64 × 4 MiB = 256 MiB, well above the reading limit, because get() sends
        // files here precisely for exceeding that one.
        if (copyRegularFile(from, 64 * maxFileBytes, copy) && copy.commit())
            return to;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace noorvale
