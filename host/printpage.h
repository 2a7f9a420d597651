// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPrinter;

namespace noorvale {

// The printed page of an HTML document: portrait, 10 mm margins, laid out at the printer's own
// resolution so point sizes come out as points on paper. The print dialog and "Save as PDF"
// both go through here, so the file is exactly what the printer gets.
void printPage(const QString &html, QPrinter &printer);

// Writes the page to a PDF file (A4) that replaces the file at path only once it is complete.
// Returns "" when written, else why not (as the system says it), leaving whatever was at path as
// it was and no partial file.
QString writePdf(const QString &html, const QString &path);

} // namespace noorvale
