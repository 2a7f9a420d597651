// SPDX-License-Identifier: GPL-3.0-or-later
#include "filestorage.h"

#include "datafiles.h"

#include <QFile>
#include <QRegularExpression>

#include <cstdio>

namespace noorvale {

// Keeps texts as UTF-8 files in one folder. Reads and saves both go through path(), whose empty
// result for a refused key ends the call before any file is touched. Saves also share one flag
// that limits error messages.
FileStorage::FileStorage(const QString &dir)
    : m_dir(dir)
{}

bool isPlainName(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    return plain.match(name).hasMatch();
}

QString FileStorage::path(const QString &key) const
{
    // Keys never come from outside, but a key is never allowed to name another path either.
    return isPlainName(key) ? m_dir.filePath(key + QStringLiteral(".json")) : QString();
}

std::optional<QString> FileStorage::get(const QString &key) const
{
    const QString p = path(key);
    if (p.isEmpty())
        return std::nullopt;
    const ReadResult r = readRegularFile(p, maxFileBytes);
    // A key that was never saved has no file, so Absent is not worth a message.
    if (r.failure != ReadFailure::None && r.failure != ReadFailure::Absent)
        std::fprintf(stderr, "noorvale: not reading %s (%s)\n", qPrintable(p), qPrintable(r.error));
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
        // The && keeps a failed write from being committed.
        ok = f.write(text.toUtf8()) && f.commit();
        error = f.error();
    }
    if (!ok && !m_failureSaid)
        std::fprintf(stderr, "noorvale: could not save %s (%s); the previous file is kept\n", qPrintable(p),
                     qPrintable(error));
    // One flag serves all keys: after fail, fail, success, fail, only the first and fourth print,
    // whichever keys were involved. A refused key returns earlier and leaves it unchanged.
    m_failureSaid = !ok;
    return ok;
}

} // namespace noorvale
