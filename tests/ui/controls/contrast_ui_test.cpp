// SPDX-License-Identifier: GPL-3.0-or-later
// Every text against the ground it is drawn on, in each theme, computed from the colours the QML
// uses (the rectangles painted under the text, in paint order), not from pixels.
#include "uifixture.h"

#include <cmath>

using namespace noorvale;
using namespace noorvale::test;

namespace {

// Finds the visible texts of one layer, rebuilds the colour behind each by blending what is
// painted before it, and reports those whose WCAG contrast ratio is too low. lowContrast drives
// this: texts gathers the items, paintUnder folds the window's rectangles into a ground, over lays
// the text's colour on it, and contrast compares the two. The compass test takes the same path
// with a tick as target. Colours are kept opaque, as doubles from 0 to 1, so stacked translucent
// layers are not rounded between steps.
struct Rgb
{
    double r, g, b;
};

// Source-over blending on the encoded sRGB values, not on linear light: white at opacity 0.5 over
// black gives 0.5 in each channel.
Rgb over(Rgb ground, const QColor &c, double opacity)
{
    const double a = c.alphaF() * opacity;
    return {ground.r * (1 - a) + c.redF() * a, ground.g * (1 - a) + c.greenF() * a, ground.b * (1 - a) + c.blueF() * a};
}

double luminance(Rgb c)
{
    const auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

// The order of the arguments does not matter. The result runs from 1 for equal colours to 21 for
// black and white: 1.05 / 0.05.
double contrast(Rgb a, Rgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// An item's opacity() is its own value only, so the ancestors' are multiplied in: 0.5 inside a
// parent of 0.5 is drawn at 0.25.
double effectiveOpacity(const QQuickItem *i)
{
    double o = 1;
    for (; i; i = i->parentItem())
        o *= i->opacity();
    return o;
}

// Paints the rectangles under `target` at `point` onto `ground`, in the order the scene graph draws
// them; true once the target is reached.
bool paintUnder(QQuickItem *item, QQuickItem *target, QPointF point, Rgb &ground)
{
    // Tested before anything is painted, so a target that is itself a rectangle, as a compass tick
    // is, never becomes part of its own ground.
    if (item == target)
        return true;
    if (!item->isVisible() || item->opacity() == 0)
        return false;
    if (item->inherits("QQuickRectangle") && item->contains(item->mapFromScene(point)))
        ground = over(ground, item->property("color").value<QColor>(), effectiveOpacity(item));
    QList<QQuickItem *> children = item->childItems();
    // The sort must be stable: siblings of equal z are drawn in their child order.
    std::stable_sort(children.begin(), children.end(), [](QQuickItem *a, QQuickItem *b) { return a->z() < b->z(); });
    // The first true ends the whole walk, which keeps out rectangles drawn after the target.
    for (QQuickItem *child : children)
        if (paintUnder(child, target, point, ground))
            return true;
    return false;
}

void texts(QQuickItem *i, std::vector<QQuickItem *> &out)
{
    if (!i->isVisible() || i->opacity() == 0)
        return;
    if (i->inherits("QQuickText") && !i->property("text").toString().trimmed().isEmpty())
        out.push_back(i);
    for (QQuickItem *c : i->childItems())
        texts(c, out);
}

QStringList lowContrast(UiFixture &f, QQuickItem *layer)
{
    QStringList faults;
    std::vector<QQuickItem *> all;
    texts(layer, all);
    const QColor window = f.window->color();
    for (QQuickItem *t : all) {
        const QFont font = t->property("font").value<QFont>();
        if (font.family() == QLatin1String("Noto Color Emoji") || !t->isEnabled())
            continue; // pictures, and disabled controls, which need not be read
        const QPointF centre = t->mapToScene(QPointF(t->width() / 2, t->height() / 2));
        Rgb ground{window.redF(), window.greenF(), window.blueF()};
        // Walks from the window's root, not from the layer, because the text may lie on rectangles
        // outside the layer.
        paintUnder(f.window->contentItem(), t, centre, ground);
        const Rgb ink = over(ground, t->property("color").value<QColor>(), effectiveOpacity(t));
        // At 20 pixels a bold text needs 3:1 and a regular one 4.5:1.
        const bool large = font.pixelSize() >= 24 || (font.pixelSize() >= 19 && font.weight() >= QFont::Bold);
        const double need = large ? 3.0 : 4.5;
        const double ratio = contrast(ink, ground);
        if (ratio < need)
            faults << QStringLiteral("%1:1 (needs %2) \"%3\" %4").arg(ratio, 0, 'f', 2).arg(need).arg(
                t->property("text").toString().left(30), t->parentItem() ? t->parentItem()->objectName() : QString());
    }
    faults.removeDuplicates();
    return faults;
}

} // namespace

TEST(Contrast, EveryTextIsReadableOnItsGroundInEveryTheme)
{
    UiFixture f({{"eula", true}, {"adjust", QJsonObject{{"fajr", 2}}}});
    f.host.advance(1000);
    // (The fixture's start found no network: the verse card shows a verse of the built-in text.)
    f.app->tasbih.tasbihTick();
    for (const char *theme : {"dark", "green", "light"}) {
        f.app->shell.setTheme(QString::fromLatin1(theme));
        f.settle();
        EXPECT_EQ(lowContrast(f, f.item("frame")), QStringList()) << theme << " dashboard";
        f.app->shell.openView("settings");
        f.settle();
        EXPECT_EQ(lowContrast(f, f.item("settings")), QStringList()) << theme << " settings";
        // paintUnder walks the whole window, so a view left visible could add its rectangles to
        // the next view's ground.
        f.app->shell.closeView("settings");
        for (const QString view : {"tasbihView", "duaView", "prayersView", "guidesView", "calendarView", "ramadanView", "toolsView"}) {
            f.app->shell.openView(view);
            f.settle();
            EXPECT_EQ(lowContrast(f, f.item(view)), QStringList()) << theme << " " << view.toStdString();
            f.app->shell.closeView(view);
        }
    }
}

// The compass's ticks are read against its card as graphics are: 3:1 at least in every theme.
TEST(Contrast, TheCompassTicksStandOutOnTheirCardInEveryTheme)
{
    UiFixture f;
    for (const char *theme : {"dark", "green", "light"}) {
        f.app->shell.setTheme(QString::fromLatin1(theme));
        f.settle();
        QQuickItem *ticks = f.item("ticks");
        ASSERT_NE(ticks, nullptr);
        int checked = 0;
        for (QQuickItem *tick : ticks->childItems()) {
            // A child without a "major" property gives an invalid variant, which reads as false
            // and is skipped.
            if (!tick->inherits("QQuickRectangle") || !tick->property("major").toBool())
                continue;
            const QPointF centre = tick->mapToScene(QPointF(tick->width() / 2, tick->height() / 2));
            const QColor window = f.window->color();
            Rgb ground{window.redF(), window.greenF(), window.blueF()};
            paintUnder(f.window->contentItem(), tick, centre, ground);
            const Rgb ink = over(ground, tick->property("color").value<QColor>(), effectiveOpacity(tick));
            EXPECT_GE(contrast(ink, ground), 3.0) << theme << " tick " << checked;
            ++checked;
        }
        // Without this count the test would pass if no tick were found.
        EXPECT_EQ(checked, 12) << "the twelve major ticks";
    }
}
