// SPDX-License-Identifier: GPL-3.0-or-later
#include "printpage.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QTextDocument>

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

bool writePdf(const QString &html, const QString &path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setCreator(QStringLiteral("Noorvale"));
    printPage(html, printer);
    // QPrinter reports no failure: an unwritable path leaves no file (or an empty one).
    return QFile(path).size() > 0;
}

} // namespace noorvale
