// SPDX-License-Identifier: GPL-3.0-or-later
// The window lives for weeks: neither the frames it draws each second nor the redraws of the
// dashboard at each prayer and midnight may leave anything behind.
#include "uifixture.h"

#include <QSemaphore>
#include <QThreadPool>

#include <malloc.h>

#include <map>

using namespace noorvale;
using namespace noorvale::test;

namespace {

// What the program holds on the heap once the garbage is gone: what the event loop deletes
// later, and what only the JavaScript collector frees.
std::size_t heapInUse(UiFixture &f)
{
    for (int i = 0; i < 3; ++i) {
        f.engine->collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// Qt's raster engine paints large areas in bands on the global thread pool, which starts a new
// worker whenever none is idle: on a busy machine it is still growing during the measurement,
// and each new worker brings its own malloc arena (some 20 KB) and its thread's state. Bring the
// pool to its full size before the baseline, and keep it there, so that what the frames leave
// is all that is measured, whichever workers paint them.
void fillThreadPool()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    pool->setExpiryTimeout(-1);
    const int workers = pool->maxThreadCount();
    QSemaphore started, go, done;
    for (int i = 0; i < workers; ++i)
        pool->start([&] {
            started.release();
            go.acquire();
            done.release();
        });
    started.acquire(workers); // as many running at once as the pool ever has
    go.release(workers);
    done.acquire(workers);
}

// A day as the window meets it, told in its moments: five minutes of ticks around each prayer
// (the notice before it, the adhan, the recomputation after it) and around the next midnight;
// the quiet hours between are a jump of the clock, as after a sleep, so a week takes seconds.
int liveOneDay(UiFixture &f)
{
    int computes = 0;
    const QMetaObject::Connection counting =
        QObject::connect(&f.app->clock, &Clock::computed, [&computes] { ++computes; });
    std::vector<qint64> moments;
    for (const Timeline::Entry &e : f.app->clock.timeline().entries())
        if (e.at.isValid() && e.at.ms() > f.host.now())
            moments.push_back(e.at.ms() - 6 * 60'000);
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(f.host.now(), f.app->clock.zone());
    const qint64 midnight = QDateTime(local.date().addDays(1), QTime(0, 0), f.app->clock.zone()).toMSecsSinceEpoch();
    moments.push_back(midnight - 2 * 60'000);
    std::sort(moments.begin(), moments.end());
    for (const qint64 at : moments) {
        if (at > f.host.now()) {
            f.host.setNow(at);
            f.host.clockChanged();
        }
        for (int s = 0; s < 5 * 60; ++s) {
            f.host.advance(1000);
            if (s % 10 == 0)
                QCoreApplication::processEvents();
        }
        if (f.host.eventNames().join(' ').contains("play:"))
            f.host.audioEnded();
        for (std::size_t i = 0; i < f.host.requests.size(); ++i)
            if (!f.host.requests[i].answered)
                f.host.replyFailure(i); // the verse service is out of reach
        f.host.forgetRecords();
    }
    QObject::disconnect(counting);
    return computes;
}

// One second: the clock ticks and the window draws the frame it asks for, as the render loop does
// (the frame-synchronous events included: hover is delivered again at every frame).
void tickAndDraw(UiFixture &f)
{
    f.host.advance(1000);
    QEvent frame(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(f.window, &frame);
    if (!f.host.requests.empty()) {
        for (std::size_t i = 0; i < f.host.requests.size(); ++i)
            if (!f.host.requests[i].answered)
                f.host.replyFailure(i);
        f.host.forgetRecords();
    }
}

} // namespace

// The pointer resting on a prayer card while the clock runs: every frame delivers hover anew,
// and Qt 6.4's HoverHandler kept an entry per frame for each of the dashboard's handlers.
TEST(EnduranceUi, AnHourOfFramesWithThePointerOnTheWindowKeepsTheHeapFlat)
{
    UiFixture f({{"eula", true}}, houston(2025, 6, 21, 21, 50));
    QQuickItem *card = f.item("card_asr");
    ASSERT_NE(card, nullptr);
    QTest::mouseMove(f.window, card->mapToScene(QPointF(card->width() / 2, card->height() / 2)).toPoint());
    f.settle();
    fillThreadPool();
    for (int s = 0; s < 2000; ++s) // the first frames fill the glyph caches and the rest
        tickAndDraw(f);
    const std::size_t before = heapInUse(f);
    for (int s = 0; s < 3600; ++s)
        tickAndDraw(f);
    const std::size_t after = heapInUse(f);
    // 64 KiB over 3,600 frames allows 18 bytes a frame; the handlers took some 90.
    EXPECT_LT(qint64(after) - qint64(before), 64 * 1024) << "heap before: " << before << " bytes, after an hour: " << after;
}

TEST(EnduranceUi, AWeekOfPrayersAndMidnightsKeepsTheHeapFlat)
{
    UiFixture f({{"eula", true}}, houston(2025, 6, 21, 0, 30));
    f.host.forgetRecords();
    fillThreadPool();
    liveOneDay(f);
    const std::size_t afterDay1 = heapInUse(f);
    int computes = 0;
    std::size_t afterWeek = 0;
    for (int day = 2; day <= 7; ++day) {
        computes += liveOneDay(f);
        // A day's allocations make the JavaScript collector run in the program; here the
        // compressed day is too short for that, so it runs at each day's end.
        afterWeek = heapInUse(f);
    }
    // Each day redraws the dashboard at least at its prayers and its midnight.
    EXPECT_GE(computes, 6 * 6);
    EXPECT_LT(qint64(afterWeek) - qint64(afterDay1), 192 * 1024)
        << "heap after day 1: " << afterDay1 << " bytes, after day 7: " << afterWeek << ", " << computes
        << " redraws of the dashboard";
}

namespace {
// The tooltip on screen, or none: tooltips show in the window's overlay, whichever item they
// belong to.
QObject *shownToolTipItem(QQuickItem *from)
{
    if (!from || !from->isVisible())
        return nullptr;
    if (QObject *popup = from->parent(); popup && popup->inherits("QQuickToolTip"))
        return popup;
    for (QQuickItem *child : from->childItems())
        if (QObject *tip = shownToolTipItem(child))
            return tip;
    return nullptr;
}

QString shownToolTip(QQuickItem *from)
{
    const QObject *tip = shownToolTipItem(from);
    return tip ? tip->property("text").toString() : QString();
}
} // namespace

// What the hover areas are for: each hover text still comes, the inactive sunrise bell's too.
TEST(EnduranceUi, TheHoverTextsStillCome)
{
    UiFixture f;
    const auto hover = [&](QQuickItem *item) {
        QTest::mouseMove(f.window, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        f.settle();
        QTest::qWait(50);
        return shownToolTip(f.window->contentItem());
    };
    auto *sunriseBell = qobject_cast<QQuickItem *>(f.findIn("card_sunrise", "bellToggle"));
    ASSERT_NE(sunriseBell, nullptr);
    EXPECT_FALSE(sunriseBell->isEnabled());
    EXPECT_EQ(hover(sunriseBell), "Informational only, no reminder");
    auto *asrBell = qobject_cast<QQuickItem *>(f.findIn("card_asr", "bellToggle"));
    EXPECT_EQ(hover(asrBell), "Notifications & Adhan on — click to mute");
    EXPECT_EQ(hover(qobject_cast<QQuickItem *>(f.findIn("card_asr", "adjust"))), "Manual adjustment");
    f.click(asrBell); // the bell still takes its click through the area over it
    EXPECT_FALSE(f.app->settings.prayerEnabled(Prayer::Asr));
}

// A hover text is in the program's face and grows with the text size, as everything else does.
TEST(EnduranceUi, TheHoverTextsGrowWithTheTextSize)
{
    std::map<int, QFont> fonts;
    for (const int percent : {100, 150}) {
        UiFixture f({{"eula", true}, {"textSize", percent}});
        QQuickItem *gear = f.item("btnSettingsGear");
        const QPoint at = gear->mapToScene(QPointF(gear->width() / 2, gear->height() / 2)).toPoint();
        QTest::mouseMove(f.window, at - QPoint(40, 0)); // in from beside it
        QTest::mouseMove(f.window, at);
        f.settle();
        QTest::qWait(50);
        const QObject *tip = shownToolTipItem(f.window->contentItem());
        ASSERT_NE(tip, nullptr) << percent;
        EXPECT_EQ(tip->property("text").toString(), "Settings");
        fonts[percent] = tip->property("font").value<QFont>();
    }
    EXPECT_EQ(fonts[100].pixelSize(), 13) << "as before at 100 %";
    EXPECT_EQ(fonts[150].pixelSize(), 20);
    EXPECT_EQ(fonts[100].family(), QFont(QStringLiteral("Plus Jakarta Sans")).family());
}
