// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon for the desktop's icon theme: one scalable SVG and PNGs of the
// usual sizes, all from the drawing the window and the tray use.
//   noorvale-iconexport OUTDIR NAME SIZE...
// gives OUTDIR/scalable/apps/NAME.svg and OUTDIR/<N>x<N>/apps/NAME.png for each SIZE: the
// layout of the hicolor icon theme.

#include "host/appicon.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Painting paths into images and SVG needs neither a screen nor a GUI application.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: noorvale-iconexport OUTDIR NAME SIZE...\n");
        return 2;
    }
    const QDir out(args.at(1));
    const QString name = args.at(2);

    // The scalable icon is the large drawing: the small sizes have their own PNGs.
    constexpr int grid = 256;
    if (!out.mkpath(QStringLiteral("scalable/apps"))) {
        std::fprintf(stderr, "noorvale-iconexport: cannot create %s\n", qPrintable(out.filePath("scalable/apps")));
        return 1;
    }
    {
        QSvgGenerator svg;
        svg.setFileName(out.filePath(QStringLiteral("scalable/apps/%1.svg").arg(name)));
        svg.setSize(QSize(grid, grid));
        svg.setViewBox(QRect(0, 0, grid, grid));
        svg.setTitle(QStringLiteral("Noorvale"));
        svg.setDescription(QStringLiteral("A gold crescent and star on a night-blue rounded square"));
        QPainter p;
        if (!p.begin(&svg)) {
            std::fprintf(stderr, "noorvale-iconexport: cannot write %s\n", qPrintable(svg.fileName()));
            return 1;
        }
        noorvale::paintAppIcon(p, grid);
        p.end();
    }

    for (qsizetype i = 3; i < args.size(); ++i) {
        bool ok = false;
        const int size = args.at(i).toInt(&ok);
        if (!ok || size < 1 || size > 4096) {
            std::fprintf(stderr, "noorvale-iconexport: bad size \"%s\"\n", qPrintable(args.at(i)));
            return 2;
        }
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString file = out.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!out.mkpath(folder) || !noorvale::renderAppIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "noorvale-iconexport: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
