#include "datafiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace noorvale {

namespace {

QString errnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

} // namespace

AtomicFileWriter::AtomicFileWriter(const QString &dir, const QString &name)
    : m_target(QFile::encodeName(QDir(dir).filePath(name)))
{
    // Hidden, so that nothing listing the folder takes a half-written file for a real one.
    for (int attempt = 0; attempt < 16 && m_fd < 0; ++attempt) {
        const QString temp = QStringLiteral(".%1.tmp-%2").arg(name).arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        m_temp = QFile::encodeName(QDir(dir).filePath(temp));
        m_fd = ::open(m_temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0)
        fail("create");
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

bool ensureDataDir(const QString &dir, QString *error)
{
    if (!QDir().mkpath(dir)) {
        if (error)
            *error = QStringLiteral("cannot create the folder");
        return false;
    }
    return true;
}

} // namespace noorvale
