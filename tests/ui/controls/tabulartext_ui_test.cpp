// SPDX-License-Identifier: GPL-3.0-or-later
#include "uifixture.h"

#include <map>

using namespace noorvale::test;

namespace {
// What the one-character cells of a TabularText draw, in their order.
QString drawn(const QQuickItem *tabular)
{
    std::map<int, QString> cells;
    for (const QQuickItem *child : tabular->childItems())
        if (child->property("index").isValid())
            cells[child->property("index").toInt()] = child->property("text").toString();
    QString all;
    for (const auto &[index, ch] : cells)
        all += ch;
    return all;
}
} // namespace

// Only the characters that changed are set each second: through a new length, another digit set
// and a new hour the cells still draw the whole text.
TEST(TabularTextUi, ItsCellsDrawTheTextThroughEveryChange)
{
    UiFixture f({{"eula", true}}, houston(2025, 6, 21, 12, 59, 57));
    const QQuickItem *clock = f.item("clock");
    const QQuickItem *countdown = f.item("countdown");
    ASSERT_NE(clock, nullptr);
    ASSERT_NE(countdown, nullptr);
    const auto check = [&](const char *when) {
        EXPECT_EQ(drawn(clock), clock->property("text").toString()) << when;
        EXPECT_EQ(drawn(countdown), countdown->property("text").toString()) << when;
    };
    check("at start");
    for (int second = 0; second < 4; ++second) { // 12:59:58 PM … 1:00:01 PM
        f.host.advance(1000);
        check("a second on");
    }
    EXPECT_EQ(clock->property("text").toString(), "1:00:01 PM");
    f.app->displayOptions.setDigits("persian");
    check("in other digits");
    EXPECT_EQ(clock->property("text").toString(), QString::fromUtf8("۱:۰۰:۰۱ PM"));
    f.host.advance(1000);
    check("a second in them");
    f.app->displayOptions.setDigits("latin");
    f.host.advanceTo(houston(2025, 6, 21, 13, 24, 1)); // past Dhuhr: the countdown starts again
    check("after a prayer");
}
