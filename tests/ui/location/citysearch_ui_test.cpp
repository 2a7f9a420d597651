// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/cannedcitysource.h"
#include "uifixture.h"

#include <QFontMetricsF>
#include <QGuiApplication>

using namespace noorvale;
using namespace noorvale::test;

namespace {
// Reads the names from the model and not from the drawn rows, so the whole list is compared, in
// its order.
QStringList rowNames(const UiFixture &f)
{
    QStringList out;
    for (const QVariant &r : f.app->location.results())
        out << r.toMap().value("name").toString();
    return out;
}
} // namespace

TEST(CitySearchPanel, BuiltInRowsShowAsYouTypeAndOnlineSearchCanBeSwitchedOff)
{
    // Declared before the fixture so that it is destroyed after it: the location code is given a
    // pointer to this object.
    CannedCitySource cities;
    UiFixture f;
    f.app->location.setCitySource(&cities);
    f.click("btnSettingsGear");
    EXPECT_EQ(f.prop("searchOnline", "checked"), true);
    EXPECT_EQ(f.text("searchOnline"), "Search cities online");

    f.type("citySearch", "Jakarta");
    EXPECT_TRUE(f.shown("cityResults")) << "before any reply";
    EXPECT_TRUE(f.shown("cityResult_0"));
    EXPECT_EQ(rowNames(f), QStringList{"Jakarta"});
    // The test moves the host's clock by hand; 300 ms is enough for the typed text to become a
    // single request.
    f.host.advance(300);
    ASSERT_EQ(f.host.requests.size(), 1u);
    f.host.replyFailure(0); // the cable is out
    f.settle();
    EXPECT_TRUE(f.shown("cityResult_0"));
    EXPECT_FALSE(f.shown("cityMessage")) << "no connection message under a built-in row";
    f.click("cityResult_0");
    EXPECT_EQ(f.text("setLoc"), "Jakarta, Jakarta Special Capital Region · Asia/Jakarta");

    f.click("searchOnline");
    EXPECT_EQ(f.prop("searchOnline", "checked"), false);
    EXPECT_EQ(f.stored().value("searchOnline"), false);
    f.type("citySearch", "London");
    // More than three times the 300 ms that sent the first request, so a count still at 1 means
    // the switch held and not that the wait was too short.
    f.host.advance(1000);
    EXPECT_EQ(f.host.requests.size(), 1u) << "nothing more was asked online";
    EXPECT_EQ(rowNames(f).size(), 4);

    // Kept across a restart.
    f.restart();
    f.app->location.setCitySource(&cities);
    f.click("btnSettingsGear");
    EXPECT_EQ(f.prop("searchOnline", "checked"), false);
}

TEST(CitySearchPanel, TypedCoordinatesAndTheirRefusal)
{
    CannedCitySource cities;
    UiFixture f;
    f.app->location.setCitySource(&cities);
    f.click("btnSettingsGear");
    // 91 is one past the limit of 90. The text is read as a pair of coordinates, so the panel
    // answers with a hint that names the bad value.
    f.type("citySearch", "91, 39");
    EXPECT_TRUE(f.shown("cityHint"));
    EXPECT_EQ(f.text("cityHint"), "Latitude 91 is out of range (-90 to 90)");

    f.type("citySearch", "21.4225, 39.8262");
    EXPECT_FALSE(f.shown("cityHint"));
    ASSERT_TRUE(f.shown("cityResult_0"));
    EXPECT_EQ(rowNames(f), QStringList{QString::fromUtf8("Use 21.4225°, 39.8262°")});
    f.click("cityResult_0");
    // The time zone is found from the coordinates alone: the check below sees no request.
    EXPECT_EQ(f.text("setLoc"), QString::fromUtf8("21.4225°, 39.8262° · Asia/Riyadh"));
    EXPECT_TRUE(f.host.requests.empty());
}

TEST(CitySearchPanel, StartAtLoginActsAtOnce)
{
    UiFixture f;
    f.click("btnSettingsGear");
    EXPECT_EQ(f.prop("startAtLogin", "checked"), false);
    EXPECT_EQ(f.text("startAtLogin"), "Start Noorvale when I log in");
    f.click("startAtLogin");
    EXPECT_TRUE(f.host.autostart) << "without Save";
    EXPECT_EQ(f.prop("startAtLogin", "checked"), true);

    // From here the host refuses the change. The click would have switched the start off, so both
    // the host's state and the box must still read on, and the toast must tell the user.
    f.host.autostartWritable = false;
    f.click("startAtLogin");
    EXPECT_TRUE(f.host.autostart);
    EXPECT_EQ(f.prop("startAtLogin", "checked"), true) << "a failed change does not pretend";
    EXPECT_EQ(f.text("toastText"), "Couldn't change the start at login");
}

namespace {
// The height of a letter that sits on the line with nothing above or below it, against the Latin
// x-height of the interface at 13 px: how large the letters look beside Latin text.
double bodyRatio(const QFont &font)
{
    // The reference stays at 13 px whatever size the measured font has, so a larger Arabic font
    // gives a larger ratio: a letter 6.3 px high beside an x-height of 7 gives 0.9, the least the
    // test accepts.
    QFont latin = QGuiApplication::font();
    latin.setPixelSize(13);
    // The tight rectangle measures the letter's ink; the font's line height would include empty
    // space and hide small letters.
    const double arabic = QFontMetricsF(font).tightBoundingRect(QString::fromUtf8("\u0647")).height(); // ه
    return arabic / QFontMetricsF(latin).xHeight();
}
} // namespace

TEST(CitySearchPanel, ArabicTypedAndArabicRowsAreDrawnAsLargeAsTheLatinTextBesideThem)
{
    UiFixture f;
    f.click("btnSettingsGear");
    QQuickItem *field = f.item("citySearch");
    ASSERT_NE(field, nullptr);
    f.click(field);
    // Sent letter by letter as key events whose text carries the character, with Key_unknown for
    // the key code, so the field receives the word as typing and not as a property set from
    // outside.
    for (const QChar c : QString::fromUtf8("القاهرة"))
        QTest::sendKeyEvent(QTest::Click, f.window, Qt::Key_unknown, QString(c), Qt::NoModifier);
    f.settle();
    EXPECT_GE(bodyRatio(field->property("font").value<QFont>()), 0.9) << "the typed Arabic";

    f.host.advance(300);
    ASSERT_EQ(f.host.requests.size(), 1u);
    f.host.replyBody(0, R"({"results":[{"name":"القاهرة","admin1":"محافظة القاهرة","country":"مصر",
        "latitude":30.06263,"longitude":31.24967,"timezone":"Africa/Cairo"}]})");
    f.settle();
    // Looked up inside row 0, so that the font measured is the one of the row the reply has just
    // filled.
    QObject *name = f.findIn("cityResult_0", "cityName");
    ASSERT_NE(name, nullptr);
    EXPECT_GE(bodyRatio(name->property("font").value<QFont>()), 0.9) << "the online row";

    // The same field goes from Arabic to Latin here, so a size raised for Arabic must come back
    // down to 13.
    f.type("citySearch", "Cairo"); // Latin text keeps the interface size
    EXPECT_EQ(field->property("font").value<QFont>().pixelSize(), 13);
}
