// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/appicon.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <cstdlib>

namespace noorvale {
namespace {

const QString themeDir = QStringLiteral(NOORVALE_ICON_THEME_DIR);
const QString iconName = QStringLiteral(NOORVALE_APP_ID);

QImage unpremultiplied(const QImage &image) { return image.convertToFormat(QImage::Format_ARGB32); }

// How far two images of one size are apart: the mean and the largest difference of a channel,
// and the share of pixels where some channel differs by more than 16 of 255.
struct Difference
{
    double mean = 0;
    int largest = 0;
    double farShare = 0;
};

Difference difference(const QImage &a, const QImage &b)
{
    const QImage x = unpremultiplied(a), y = unpremultiplied(b);
    Difference d;
    long long sum = 0, far = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const int channels[4] = {std::abs(qRed(p[col]) - qRed(q[col])), std::abs(qGreen(p[col]) - qGreen(q[col])),
                                     std::abs(qBlue(p[col]) - qBlue(q[col])), std::abs(qAlpha(p[col]) - qAlpha(q[col]))};
            int most = 0;
            for (int c : channels) {
                sum += c;
                most = std::max(most, c);
            }
            d.largest = std::max(d.largest, most);
            far += most > 16;
        }
    }
    const double pixels = double(x.width()) * x.height();
    d.mean = double(sum) / (pixels * 4);
    d.farShare = double(far) / pixels;
    return d;
}

class ThemePng : public ::testing::TestWithParam<int>
{
};

// The files the icon theme gets are the program's own drawing at their folder's size, not a
// stale or rescaled copy.
TEST_P(ThemePng, IsTheProgramsDrawingAtItsFoldersSize)
{
    const int n = GetParam();
    const QString path = QStringLiteral("%1/%2x%2/apps/%3.png").arg(themeDir).arg(n).arg(iconName);
    QImage png;
    ASSERT_TRUE(png.load(path, "PNG")) << qPrintable(path);
    EXPECT_EQ(png.size(), QSize(n, n));
    EXPECT_TRUE(png.hasAlphaChannel());
    EXPECT_EQ(unpremultiplied(png), unpremultiplied(renderAppIcon(n))) << n << " px";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ThemePng, ::testing::Values(16, 22, 24, 32, 48, 64, 96, 128, 256, 512));

class ThemeSvg : public ::testing::TestWithParam<int>
{
};

// The scalable icon, drawn by an SVG renderer, looks like the pixels: same tile, glow, arch,
// crescent and star. Anti-aliasing and gradient steps differ a little; a part missing or
// misplaced differs in thousands of pixels.
TEST_P(ThemeSvg, DrawsLikeTheProgramsIcon)
{
    const int n = GetParam();
    const QString path = QStringLiteral("%1/scalable/apps/%2.svg").arg(themeDir, iconName);
    QSvgRenderer svg(path);
    ASSERT_TRUE(svg.isValid()) << qPrintable(path);
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, 256, 256));

    QImage drawn(n, n, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter p(&drawn);
    svg.render(&p);
    p.end();

    const Difference d = difference(drawn, renderAppIcon(n));
    EXPECT_LT(d.mean, 1.0) << n << " px";
    EXPECT_LT(d.farShare, 0.005) << n << " px";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ThemeSvg, ::testing::Values(64, 256, 512));

} // namespace
} // namespace noorvale
