// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>

class QPainter;

namespace noorvale {

// The program's icon, drawn rather than shipped, so it is sharp at every size: a gold crescent
// and star on a night-blue rounded square. size × size, ARGB32 premultiplied, transparent
// outside the rounded square. Sizes below 1 give a null image.
QImage renderAppIcon(int size);

// Draws that icon into the square (0, 0, size, size) of any paint device, so a vector device
// (an SVG generator) gets the same drawing as the pixels.
void paintAppIcon(QPainter &p, int size);

// Whether the icon theme has the program's icon under its id (it was installed), so that
// others (notification servers, trays) can be given its name rather than a picture.
bool appIconInstalled();

// renderAppIcon at 16, 22, 24, 32, 48, 64, 128 and 256 pixels. Needs a QGuiApplication.
QIcon appIcon();

} // namespace noorvale
