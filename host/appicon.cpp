// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/appicon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <QStandardPaths>

#include <cmath>
#include <numbers>

namespace noorvale {

namespace {

const QColor nightBottom(7, 13, 22);
const QColor nightTop(0x0f, 0x1a, 0x2b);
const QColor gold(0xfb, 0xbf, 0x24);
const QColor amber(0xf5, 0x9e, 0x0b);

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

QPainterPath starPath(QPointF centre, double outer, double inner, int points)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const QPointF corner(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        if (i == 0)
            path.moveTo(corner);
        else
            path.lineTo(corner);
    }
    path.closeSubpath();
    return path;
}

// A pointed arch, open at the bottom, as in the outline of a mihrab.
QPainterPath archPath(double left, double right, double springing, double apex, double bottom)
{
    const double mid = (left + right) / 2;
    const double rise = springing - apex;
    QPainterPath path(QPointF(left, bottom));
    path.lineTo(left, springing);
    path.cubicTo(left, springing - rise * 0.55, mid - (mid - left) * 0.35, apex + rise * 0.2, mid, apex);
    path.cubicTo(mid + (right - mid) * 0.35, apex + rise * 0.2, right, springing - rise * 0.55, right,
                 springing);
    path.lineTo(right, bottom);
    return path;
}

} // namespace

void paintAppIcon(QPainter &p, int size)
{
    // Below 48 px the thin lines and the glow only blur: keep the crescent and star, bolder.
    const bool small = size < 48;

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 256-unit grid: the path subtraction flattens curves in these units, so a
    // smaller grid would make the crescent visibly polygonal.
    p.scale(size / 256.0, size / 256.0);

    const double inset = small ? 0 : 8;
    const QRectF tile(inset, inset, 256 - 2 * inset, 256 - 2 * inset);
    QLinearGradient sky(tile.topLeft(), tile.bottomLeft());
    sky.setColorAt(0, nightTop);
    sky.setColorAt(0.6, nightBottom);
    QPainterPath tilePath;
    tilePath.addRoundedRect(tile, 56, 56);
    p.fillPath(tilePath, sky);
    // Everything below lies inside the tile without a clip: an SVG generator ignores clips.

    const QPointF moon(124, 136);
    const double moonRadius = small ? 84 : 74;

    if (!small) {
        QRadialGradient glow(moon, 128);
        glow.setColorAt(0, withAlpha(gold, 0.16));
        glow.setColorAt(1, withAlpha(gold, 0));
        p.fillPath(tilePath, glow);

        p.setPen(QPen(withAlpha(gold, 0.22), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(archPath(49, 207, 128, 33, 232));
    }

    // The crescent: the moon's disc less a slightly smaller disc moved toward the upper right.
    QPainterPath disc;
    disc.addEllipse(moon, moonRadius, moonRadius);
    QPainterPath shadow;
    const double shadowRadius = moonRadius * (small ? 0.84 : 0.9);
    const double shadowShift = moonRadius * (small ? 0.44 : 0.38);
    shadow.addEllipse(moon + QPointF(shadowShift * 0.82, -shadowShift * 0.57), shadowRadius, shadowRadius);
    QLinearGradient shine(moon - QPointF(moonRadius, moonRadius), moon + QPointF(moonRadius, moonRadius));
    shine.setColorAt(0, gold);
    shine.setColorAt(1, amber);
    p.fillPath(disc.subtracted(shadow), shine);

    const QPointF starCentre = small ? QPointF(182, 94) : QPointF(171, 108);
    const double starRadius = small ? 36 : 22;
    p.fillPath(starPath(starCentre, starRadius, starRadius * 0.42, 5), gold);

    if (!small) {
        // A hairline rim so the tile keeps its edge on a dark panel.
        p.setPen(QPen(withAlpha(gold, 0.18), 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(tile.adjusted(1.25, 1.25, -1.25, -1.25), 55, 55);
    }
    p.restore();
}

QImage renderAppIcon(int size)
{
    if (size < 1)
        return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintAppIcon(p, size);
    return image;
}

QIcon appIcon()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(renderAppIcon(size)));
    return icon;
}

} // namespace noorvale

namespace noorvale {

bool appIconInstalled()
{
    const QString name = QStringLiteral(NOORVALE_APP_ID);
    for (const QString &file : {QStringLiteral("scalable/apps/%1.svg"), QStringLiteral("48x48/apps/%1.png")})
        if (!QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("icons/hicolor/") + file.arg(name))
                 .isEmpty())
            return true;
    return false;
}

} // namespace noorvale
