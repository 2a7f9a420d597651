#include "host/appicon.h"

#include <QColor>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace noorvale {
namespace {

const std::vector<int> iconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// Counts the opaque pixels that are the gold of the crescent (#fbbf24 shading to #f59e0b)
// and the night blue of the tile (#0f1a2b shading to rgb(7,13,22)).
struct Census
{
    int gold = 0;
    int goldLeft = 0;
    int goldRight = 0;
    int night = 0;
    int pixels = 0;
};

Census census(const QImage &image)
{
    Census c;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++c.pixels;
            const QColor color = image.pixelColor(x, y);
            if (color.alpha() != 255)
                continue;
            float hue = 0, saturation = 0, value = 0;
            color.getHsvF(&hue, &saturation, &value);
            const float degrees = hue * 360;
            if (degrees >= 33 && degrees <= 50 && saturation >= 0.7f && value >= 0.75f) {
                ++c.gold;
                (x < image.width() / 2 ? c.goldLeft : c.goldRight)++;
            } else if (degrees >= 195 && degrees <= 240 && saturation >= 0.3f && value <= 0.2f) {
                ++c.night;
            }
        }
    }
    return c;
}

class AppIconSize : public ::testing::TestWithParam<int>
{
};

TEST_P(AppIconSize, IsASquareTileWithTransparentCorners)
{
    const int n = GetParam();
    const QImage icon = renderAppIcon(n);
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(n, n));
    EXPECT_EQ(icon.format(), QImage::Format_ARGB32_Premultiplied);
    for (const QPoint corner : {QPoint(0, 0), QPoint(n - 1, 0), QPoint(0, n - 1), QPoint(n - 1, n - 1)})
        EXPECT_EQ(icon.pixelColor(corner).alpha(), 0) << "corner " << corner.x() << "," << corner.y();
    // Inside the rounded square nothing shows through.
    for (const QPoint inside : {QPoint(n / 2, n / 2), QPoint(n / 2, n / 8), QPoint(n / 8, n / 2)})
        EXPECT_EQ(icon.pixelColor(inside).alpha(), 255) << "at " << inside.x() << "," << inside.y();
}

TEST_P(AppIconSize, IsAGoldCrescentAndStarOnNightBlue)
{
    const Census c = census(renderAppIcon(GetParam()));
    // The night tile is the ground, the gold figure a clear part of it on both sides of the
    // centre: the crescent's body on the left, the star and the horns on the right.
    EXPECT_GT(c.night, c.pixels * 3 / 10) << "night pixels";
    EXPECT_GT(c.gold, c.pixels * 4 / 100) << "gold pixels";
    EXPECT_LT(c.gold, c.night) << "gold pixels";
    EXPECT_GT(c.goldLeft, 0);
    EXPECT_GT(c.goldRight, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, AppIconSize, ::testing::ValuesIn(iconSizes),
                         ::testing::PrintToStringParamName());

TEST(AppIcon, SizesBelowOneGiveANullImage)
{
    EXPECT_TRUE(renderAppIcon(0).isNull());
    EXPECT_TRUE(renderAppIcon(-16).isNull());
}

TEST(AppIcon, KeepsItsProportionsAcrossSizes)
{
    // From 48 px up nothing is simplified: the gold figure covers the same share of the tile
    // and sits at the same place (relative to the side) as in the largest drawing.
    const auto figure = [](int n) {
        const QImage image = renderAppIcon(n);
        double x = 0, y = 0;
        int count = 0;
        for (int row = 0; row < n; ++row) {
            for (int column = 0; column < n; ++column) {
                const QColor c = image.pixelColor(column, row);
                if (c.alpha() == 255 && c.red() > 200 && c.green() > 120 && c.blue() < 100) {
                    ++count;
                    x += (column + 0.5) / n;
                    y += (row + 0.5) / n;
                }
            }
        }
        return std::array<double, 3>{double(count) / (n * n), count ? x / count : 0,
                                     count ? y / count : 0};
    };
    const auto reference = figure(256);
    ASSERT_GT(reference[0], 0.02);
    for (int n : {48, 64, 128}) {
        const auto f = figure(n);
        EXPECT_NEAR(f[0], reference[0], reference[0] * 0.15) << n << " px: share of gold";
        EXPECT_NEAR(f[1], reference[1], 0.02) << n << " px: centre of the gold, across";
        EXPECT_NEAR(f[2], reference[2], 0.02) << n << " px: centre of the gold, down";
    }
}

TEST(AppIcon, OffersEveryRenderedSize)
{
    const QIcon icon = appIcon();
    ASSERT_FALSE(icon.isNull());
    std::vector<int> offered;
    for (const QSize size : icon.availableSizes()) {
        EXPECT_EQ(size.width(), size.height());
        offered.push_back(size.width());
    }
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, iconSizes);
    for (int n : iconSizes) {
        const QImage fromIcon =
            icon.pixmap(QSize(n, n)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(fromIcon, renderAppIcon(n)) << n << " px";
    }
}

} // namespace
} // namespace noorvale
