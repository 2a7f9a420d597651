// SPDX-License-Identifier: GPL-3.0-or-later
// A walk over the laid-out item tree at every width between the bands and in every language:
// no text may be cut, spill out of its box, or overlap another text; no scroll bar may lie over
// a box. Generic on purpose: it looks at whatever the QML draws, not at chosen items.
#include "uifixture.h"

#include <QQuickItem>

using namespace noorvale;
using namespace noorvale::test;

namespace {

struct TextBox
{
    QQuickItem *item;
    QRectF painted; // where the glyphs are, in the scene
    QRectF visible; // the part inside every clipping ancestor
};

QString describe(const QQuickItem *i)
{
    QString path;
    for (const QQuickItem *p = i; p; p = p->parentItem())
        if (!p->objectName().isEmpty()) {
            path = p->objectName() + (path.isEmpty() ? QString() : "/" + path);
            if (path.count('/') >= 2)
                break;
        }
    return QStringLiteral("\"%1\" in %2").arg(i->property("text").toString().left(40), path);
}

// The rectangle the glyphs of a Text cover, from its content size and effective alignment.
QRectF paintedRect(QQuickItem *t)
{
    const qreal w = t->property("contentWidth").toReal(), h = t->property("contentHeight").toReal();
    const qreal left = t->property("leftPadding").toReal(), right = t->property("rightPadding").toReal();
    const qreal top = t->property("topPadding").toReal(), bottom = t->property("bottomPadding").toReal();
    const int align = t->property("effectiveHorizontalAlignment").toInt();
    qreal x = left;
    if (align & Qt::AlignRight)
        x = t->width() - right - w;
    else if (align & Qt::AlignHCenter)
        x = left + (t->width() - left - right - w) / 2;
    const int valign = t->property("verticalAlignment").toInt();
    qreal y = top;
    if (valign & Qt::AlignBottom)
        y = t->height() - bottom - h;
    else if (valign & Qt::AlignVCenter)
        y = top + (t->height() - top - bottom - h) / 2;
    return t->mapRectToScene(QRectF(x, y, w, h));
}

bool isBox(QQuickItem *i)
{
    if (!i->inherits("QQuickRectangle"))
        return false;
    QObject *border = i->property("border").value<QObject *>();
    // (A rectangle that sets no border still reports width 1: only boxes of some size count.)
    return border && border->property("width").toReal() >= 1
           && border->property("color").value<QColor>().alpha() > 0 && i->width() >= 12 && i->height() >= 12;
}

class LayoutWalk
{
public:
    explicit LayoutWalk(QQuickItem *layer) { walk(layer, QRectF(-1e9, -1e9, 2e9, 2e9)); }
    QStringList faults() const
    {
        QStringList out;
        for (const TextBox &t : texts) {
            if (t.item->property("truncated").toBool())
                out << "cut: " + describe(t.item);
            const QRectF own = t.item->mapRectToScene(QRectF(0, 0, t.item->width(), t.item->height()));
            // Wider than its own item: the glyphs run past it (over a neighbour, or cut by a clip).
            if (t.painted.left() < own.left() - 1 || t.painted.right() > own.right() + 1)
                out << QStringLiteral("spills out of its item (%1 wide, needs %2): ").arg(own.width()).arg(t.painted.width())
                           + describe(t.item);
            for (QQuickItem *p = t.item->parentItem(); p; p = p->parentItem())
                if (isBox(p)) {
                    const QRectF box = p->mapRectToScene(QRectF(0, 0, p->width(), p->height()));
                    if (!box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(t.painted))
                        out << "outside its box: " + describe(t.item);
                    break;
                }
        }
        for (std::size_t a = 0; a < texts.size(); ++a)
            for (std::size_t b = a + 1; b < texts.size(); ++b) {
                const QRectF overlap = texts[a].visible.intersected(texts[b].visible);
                if (overlap.width() > 1 && overlap.height() > 1)
                    out << "overlap: " + describe(texts[a].item) + " and " + describe(texts[b].item);
            }
        for (const auto &[bar, rect] : bars)
            for (const auto &[box, boxRect] : boxes)
                if (!UiFixture::inside(box, bar) && rect.intersected(boxRect).width() > 0.5 && rect.intersected(boxRect).height() > 0.5
                    && !boxRect.contains(rect)) // a card under the bar; the view's own card holds it whole
                    out << QStringLiteral("scroll bar at %1,%2 over the edge of a box %3 at %4,%5 %6x%7: ")
                               .arg(rect.x()).arg(rect.y()).arg(QString::fromLatin1(box->metaObject()->className()))
                               .arg(boxRect.x()).arg(boxRect.y()).arg(boxRect.width()).arg(boxRect.height())
                               + describe(box);
        return out;
    }

private:
    void walk(QQuickItem *i, QRectF clip)
    {
        if (!i->isVisible() || i->opacity() == 0)
            return;
        const QRectF scene = i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
        if (i->inherits("QQuickText") && !i->property("text").toString().trimmed().isEmpty()) {
            const QRectF painted = paintedRect(i);
            const QRectF visible = painted.intersected(clip);
            if (!visible.isEmpty())
                texts.push_back({i, painted, visible});
        }
        if (isBox(i))
            boxes.emplace_back(i, scene);
        if (i->inherits("QQuickScrollBar") && i->property("size").toReal() < 1)
            bars.emplace_back(i, scene);
        if (i->clip())
            clip = clip.intersected(scene);
        for (QQuickItem *child : i->childItems())
            walk(child, clip);
    }

public:
    std::vector<TextBox> texts;
    std::vector<std::pair<QQuickItem *, QRectF>> boxes, bars;
};

void layOut(UiFixture &f, int width, int height = 820)
{
    f.window->resize(width, height);
    // Lays out and draws, as the screen would, until the layouts settle: a change of band resizes
    // texts, whose new sizes reach the layouts around them a frame later.
    for (int frame = 0; frame < 3; ++frame) {
        (void)f.window->grabWindow();
        f.settle();
    }
}

// A view's card scrolls: walked at each page of it from top to bottom, so that what lies below
// the first screen is looked at too.
QStringList walkEveryPage(UiFixture &f, const QString &layer)
{
    QQuickItem *view = f.item(layer);
    QQuickItem *flick = nullptr;
    QList<QQuickItem *> stack{view};
    while (!stack.isEmpty() && !flick) {
        QQuickItem *i = stack.takeFirst();
        if (i != view && i->inherits("QQuickFlickable"))
            flick = i;
        stack.append(i->childItems());
    }
    QStringList faults;
    if (!flick)
        return LayoutWalk(view).faults();
    const qreal page = flick->height(), end = flick->property("contentHeight").toReal() - page;
    for (qreal y = 0;; y = std::min(y + page * 0.8, end)) {
        flick->setProperty("contentY", std::max<qreal>(0, y));
        (void)f.window->grabWindow();
        faults += LayoutWalk(view).faults();
        if (y >= end)
            break;
    }
    flick->setProperty("contentY", 0);
    return faults;
}

QStringList unique(const QStringList &faults)
{
    QStringList u = faults;
    u.removeDuplicates();
    return u.mid(0, 12);
}

} // namespace

// At the default text size and at the largest: Settings → Display → Text size.
class LayoutAtTextSize : public ::testing::TestWithParam<int>
{
};

TEST_P(LayoutAtTextSize, NoTextIsCutSpillsOrOverlapsAtAnyWidthInAnyLanguage)
{
    UiFixture f({{"eula", true}, {"adjust", QJsonObject{{"fajr", -30}, {"isha", 2.5}}}, {"textSize", GetParam()}});
    ASSERT_EQ(f.app->shell.textSize(), GetParam());
    for (const char *lang : {"en", "ar", "ur", "fr", "id", "tr"}) {
        f.app->i18n.applyLang(QString::fromLatin1(lang));
        f.app->clock.compute();
        for (const QString layer : {"frame", "settings"}) {
            if (layer == "settings")
                f.app->shell.openView("settings");
            for (int width = 1024; width <= 1280; width += 10) {
                layOut(f, width);
                // The whole panel at the narrowest and widest; its first screen at the widths between.
                const bool whole = layer == "settings" && (width == 1024 || width == 1280);
                const QStringList faults = whole ? walkEveryPage(f, layer) : LayoutWalk(f.item(layer)).faults();
                EXPECT_TRUE(faults.isEmpty()) << lang << " " << layer.toStdString() << " at " << width << " px:\n  "
                                              << unique(faults).join("\n  ").toStdString();
            }
            f.app->shell.closeView("settings");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layout, LayoutAtTextSize, ::testing::Values(100, 150),
                         [](const auto &param) { return "TextSize" + std::to_string(param.param); });

TEST(Layout, ALongPlaceNameEndsInAnEllipsisAndCoversNothing)
{
    const QString name = "Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch, Isle of Anglesey, Wales, "
                         "United Kingdom of Great Britain and Northern Ireland";
    UiFixture f({{"eula", true},
                 {"location", QJsonObject{{"name", name}, {"lat", 53.22}, {"lon", -4.2}, {"tz", "Europe/London"}}}});
    for (const char *lang : {"en", "ar"}) {
        f.app->i18n.applyLang(QString::fromLatin1(lang));
        for (int width : {1024, 1280}) {
            layOut(f, width);
            QQuickItem *pill = f.item("locBtn"), *gear = f.item("btnSettingsGear");
            const QRectF p = pill->mapRectToScene(QRectF(0, 0, pill->width(), pill->height()));
            const QRectF g = gear->mapRectToScene(QRectF(0, 0, gear->width(), gear->height()));
            EXPECT_FALSE(p.intersects(g)) << lang << " " << width << ": the place pill runs under the gear";
            EXPECT_TRUE(LayoutWalk(f.item("frame")).faults().filter("overlap").isEmpty()) << lang << " " << width;
            bool pillCut = false;
            for (const TextBox &t : LayoutWalk(pill).texts)
                pillCut = pillCut || t.item->property("truncated").toBool();
            EXPECT_TRUE(pillCut) << "the name is shortened to fit";

            f.app->shell.openView("settings");
            layOut(f, width);
            EXPECT_TRUE(f.prop("setLoc", "truncated").toBool());
            const QStringList faults = LayoutWalk(f.item("settings")).faults();
            EXPECT_TRUE(faults.filter("overlap").isEmpty() && faults.filter("outside").isEmpty()
                        && faults.filter("spills").isEmpty())
                << lang << " " << width << ": " << faults.join("\n").toStdString();
            f.app->shell.closeView("settings");
        }
    }
}

TEST(Layout, TheCompanionViewsAndTheVerseCardFitInEveryLanguage)
{
    UiFixture f;
    // (The fixture's start found no network: the verse card shows a verse of the built-in text.)
    for (const char *lang : {"en", "ar", "ur", "fr", "id", "tr"}) {
        f.app->i18n.applyLang(QString::fromLatin1(lang));
        for (int width : {1024, 1150, 1280}) {
            layOut(f, width);
            QStringList faults = LayoutWalk(f.item("verseCard")).faults();
            faults += LayoutWalk(f.item("nameOfAllahCard")).faults();
            EXPECT_TRUE(faults.isEmpty()) << lang << " cards at " << width << " px:\n  " << unique(faults).join("\n  ").toStdString();
            for (const QString view : {"tasbihView", "duaView", "prayersView", "guidesView", "calendarView", "ramadanView", "toolsView"}) {
                f.app->shell.openView(view);
                layOut(f, width);
                faults = LayoutWalk(f.item(view)).faults();
                EXPECT_TRUE(faults.isEmpty()) << lang << " " << view.toStdString() << " at " << width << " px:\n  "
                                              << unique(faults).join("\n  ").toStdString();
                f.app->shell.closeView(view);
            }
        }
    }
}

// Every line the user's own settings add to the dashboard, shown at once: Jumu'ah with its iqamah
// and "began" line, the high-latitude notes (55° N in June), the night's Sunnah times, and, in
// Ramadan, Imsak.
TEST(Layout, TheDashboardsOptionalLinesFitAtAnyWidthInAnyLanguage)
{
    const QJsonObject iqamah{{"fajr", 20}, {"dhuhr", 15}, {"asr", 10}, {"maghrib", 5}, {"isha", 10}};
    struct Scene
    {
        const char *what;
        QJsonObject stored;
        qint64 start;
    };
    const Scene scenes[] = {
        {"Friday at 55° N in June",
         {{"eula", true}, {"jumuah", true}, {"sunnahTimes", true}, {"sinceAdhan", true}, {"highLatRule", "auto"}, {"iqamah", iqamah},
          {"location", QJsonObject{{"name", "Sjælland"}, {"lat", 55.0}, {"lon", 12.6}, {"tz", "Europe/Copenhagen"}}}},
         at("Europe/Copenhagen", 2025, 6, 20, 14, 0)},
        {"an evening in Ramadan",
         {{"eula", true}, {"sunnahTimes", true}, {"sinceAdhan", true}, {"iqamah", iqamah}, {"hour24", true}},
         houston(2025, 3, 14, 21, 10)},
    };
    for (const Scene &s : scenes) {
        UiFixture f(s.stored, s.start);
        for (const char *lang : {"en", "ar", "ur", "fr", "id", "tr"}) {
            f.app->i18n.applyLang(QString::fromLatin1(lang));
            f.app->clock.compute();
            layOut(f, 1024);
            EXPECT_TRUE(f.shown("since")) << s.what;
            EXPECT_TRUE(f.shown("sunnah")) << s.what;
            for (int width = 1024; width <= 1280; width += 10) {
                layOut(f, width);
                const QStringList faults = LayoutWalk(f.item("frame")).faults();
                EXPECT_TRUE(faults.isEmpty()) << s.what << ", " << lang << " at " << width << " px:\n  "
                                              << unique(faults).join("\n  ").toStdString();
            }
        }
    }
}
