// SPDX-License-Identifier: GPL-3.0-or-later
#include "datafiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace noorvale {

namespace {

QString errnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

// The temporary beside `name` for its next version: hidden, so that nothing listing the folder
// takes a half-written file for a real one.
QString temporaryName(const QString &name, quint32 tag)
{
    return QStringLiteral(".%1.tmp-%2").arg(name).arg(tag, 8, 16, QLatin1Char('0'));
}

} // namespace

AtomicFileWriter::AtomicFileWriter(const QString &dir, const QString &name)
    : m_target(QFile::encodeName(QDir(dir).filePath(name)))
{
    for (int attempt = 0; attempt < 16 && m_fd < 0; ++attempt) {
        const QString temp = temporaryName(name, QRandomGenerator::global()->generate());
        m_temp = QFile::encodeName(QDir(dir).filePath(temp));
        m_fd = ::open(m_temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        fail("create");
        return;
    }
    ::fchmod(m_fd, 0600); // whatever the umask left
}

AtomicFileWriter::~AtomicFileWriter() { cancel(); }

void AtomicFileWriter::fail(const char *step)
{
    const QString why = errnoText();
    if (m_error.isEmpty())
        m_error = QString::fromLatin1(step) + QStringLiteral(": ") + why;
    cancel();
}

void AtomicFileWriter::cancel()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temp.isEmpty()) {
        ::unlink(m_temp.constData());
        m_temp.clear();
    }
}

bool AtomicFileWriter::write(const char *data, qint64 size)
{
    if (m_fd < 0)
        return false;
    while (size > 0) {
        const ssize_t n = ::write(m_fd, data, static_cast<size_t>(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            fail("write");
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

bool AtomicFileWriter::commit()
{
    if (m_fd < 0)
        return false;
    // Space that a file system only reserves on flush (delayed allocation, network shares)
    // fails here or at close, not at write: both are checked before the rename.
    if (::fsync(m_fd) != 0) {
        fail("flush");
        return false;
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) {
        fail("close");
        return false;
    }
    if (::rename(m_temp.constData(), m_target.constData()) != 0) {
        fail("rename");
        return false;
    }
    m_temp.clear();
    return true;
}

void removeLeftoverTemporaries(const QString &dir)
{
    static const QRegularExpression leftover(QStringLiteral("^\\..+\\.tmp-[0-9a-f]{8}$"));
    QDir folder(dir);
    const QStringList hidden = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : hidden) {
        if (!leftover.match(name).hasMatch())
            continue;
        // unlink removes a link itself, never what it points to.
        if (::unlink(QFile::encodeName(folder.filePath(name)).constData()) == 0)
            std::fprintf(stderr, "noorvale: removed %s, left by a save that was cut short\n",
                         qPrintable(folder.filePath(name)));
    }
}

bool ensureDataDir(const QString &dir, QString *error)
{
    if (!QDir().mkpath(dir)) {
        if (error)
            *error = QStringLiteral("cannot create the folder");
        return false;
    }
    struct stat st{};
    const QByteArray path = QFile::encodeName(dir);
    if (::stat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        if (error)
            *error = QStringLiteral("not a folder");
        return false;
    }
    // Tightened when found wider (older versions made it 0755); a folder that is not the
    // user's own is left as it is.
    if ((st.st_mode & 07777) != 0700 && st.st_uid == ::geteuid())
        ::chmod(path.constData(), 0700);
    return true;
}

bool copyRegularFile(const QString &path, qint64 maxBytes, AtomicFileWriter &out)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st{};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && st.st_size <= maxBytes;
    qint64 total = 0;
    char buffer[1 << 16];
    while (ok) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0 && total > 0;
            break;
        }
        total += n;
        ok = total <= maxBytes && out.write(buffer, n); // a file that grows while it is copied stops at the limit
    }
    ::close(fd);
    return ok;
}

ReadResult readRegularFile(const QString &path, qint64 maxBytes)
{
    ReadResult r;
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        r.failure = errno == ENOENT ? ReadFailure::Absent : ReadFailure::Unreadable;
        r.error = errnoText();
        return r;
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        r.failure = ReadFailure::NotRegular;
        r.error = QStringLiteral("not a regular file");
    } else if (st.st_size > maxBytes) {
        r.failure = ReadFailure::TooLarge;
    } else {
        QByteArray bytes(static_cast<qsizetype>(st.st_size) + 1, Qt::Uninitialized);
        qint64 total = 0;
        // One byte more than the size said: a file that grew meanwhile is noticed.
        while (total < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + total, static_cast<size_t>(bytes.size() - total));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                r.failure = ReadFailure::Unreadable;
                r.error = errnoText();
                break;
            }
            if (n == 0)
                break;
            total += n;
            if (total == bytes.size() && total <= maxBytes)
                bytes.resize(std::min<qint64>(bytes.size() * 2, maxBytes + 1));
        }
        if (r.failure == ReadFailure::None && total > maxBytes)
            r.failure = ReadFailure::TooLarge;
        if (r.failure == ReadFailure::None) {
            bytes.resize(total);
            r.bytes = std::move(bytes);
        }
    }
    if (r.failure == ReadFailure::TooLarge)
        r.error = QStringLiteral("larger than %1 bytes").arg(maxBytes);
    ::close(fd);
    return r;
}

} // namespace noorvale
