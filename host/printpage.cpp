// SPDX-License-Identifier: GPL-3.0-or-later
#include "printpage.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <QTextDocument>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace noorvale {

void printPage(const QString &html, QPrinter &printer)
{
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    QTextDocument doc;
    doc.setDocumentMargin(0);
    // Laid out on the printer itself: at the screen's resolution the point sizes would shrink.
    doc.documentLayout()->setPaintDevice(&printer);
    doc.setHtml(html);
    doc.setPageSize(printer.pageRect(QPrinter::DevicePixel).size());
    doc.print(&printer);
}

namespace {
// Less free room than this after a page that came out short: the disk was full.
constexpr qint64 minimumRoom = 1 << 20;

// What QPrinter wrote is a whole PDF: its header, and its end-of-file marker last. A write cut
// short (a full disk) leaves a file without the marker.
bool completePdf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 64)
        return false;
    const QByteArray head = f.read(5);
    f.seek(f.size() - 64);
    return head == "%PDF-" && f.read(64).trimmed().endsWith("%%EOF");
}
} // namespace

QString writePdf(const QString &html, const QString &path)
{
    // QPrinter reports no failure, and writing over the file itself destroyed it on a full disk:
    // the page goes to a new file beside it, which replaces it only once complete and on disk.
    const QFileInfo target(path);
    QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".tmp-XXXXXX"));
    if (!temp.open())
        return temp.errorString();
    // The file the user chose keeps its permissions; a new one gets what the umask allows.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat old{};
    const QByteArray targetName = QFile::encodeName(target.absoluteFilePath());
    ::fchmod(temp.handle(), ::stat(targetName.constData(), &old) == 0 ? old.st_mode & 07777 : 0666 & ~mask);
    temp.close();
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(temp.fileName());
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setCreator(QStringLiteral("Noorvale"));
        printPage(html, printer);
    }
    if (!completePdf(temp.fileName())) {
        // The new file goes with temp, the old one stays. QPrinter keeps the cause to itself: a
        // full disk is the one a user can mend.
        const QStorageInfo volume(target.absolutePath());
        return volume.isValid() && volume.bytesAvailable() < minimumRoom ? QString::fromLocal8Bit(std::strerror(ENOSPC))
                                                                          : QStringLiteral("the page was not written in full");
    }
    const int fd = ::open(QFile::encodeName(temp.fileName()).constData(), O_RDONLY | O_CLOEXEC);
    const bool onDisk = fd >= 0 && ::fsync(fd) == 0;
    const int synced = errno;
    if (fd >= 0)
        ::close(fd);
    if (!onDisk)
        return QString::fromLocal8Bit(std::strerror(synced));
    if (::rename(QFile::encodeName(temp.fileName()).constData(), targetName.constData()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    temp.setAutoRemove(false); // it is the target now
    return {};
}

} // namespace noorvale
