// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/location/cities/coordinateinput.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace noorvale;
using Kind = CoordinateInput::Kind;

namespace {
// Decodes as UTF-8, so that degree signs, primes, curly quotes and Arabic digits in the tables
// arrive as characters rather than as separate bytes.
QString u8(const char *s) { return QString::fromUtf8(s); }
} // namespace

// Each text must be accepted and give the same latitude and longitude however it is punctuated. A
// hemisphere letter settles both the sign and which number is the latitude; without letters the
// latitude comes first.
TEST(CoordinateInput, ReadsTheWaysPeopleWriteCoordinates)
{
    // The expected values are signed decimal degrees, south and west negative, and stay in this
    // order even where the text gives the longitude first.
    struct Case { const char *text; double lat, lon; };
    // Minutes count as sixtieths of a degree and seconds as sixtieths of a minute: 21°25′21″ is 21
    // + 25/60 + 21/3600 = 21.4225, and with decimal minutes 25.35/60 gives the same 0.4225.
    const Case cases[] = {
        {"21.4225, 39.8262", 21.4225, 39.8262},
        {"21.4225 39.8262", 21.4225, 39.8262},
        {"  21.4225 ,39.8262  ", 21.4225, 39.8262},
        {"21.4225;39.8262", 21.4225, 39.8262},
        {"21.4225° N, 39.8262° E", 21.4225, 39.8262},
        {"21.4225°N 39.8262°E", 21.4225, 39.8262},
        {"21.4225N 39.8262E", 21.4225, 39.8262},
        {"21.4225n, 39.8262e", 21.4225, 39.8262},
        {"N 21.4225, E 39.8262", 21.4225, 39.8262},
        {"33.9 S, 18.4 E", -33.9, 18.4},
        {"33.9S 18.4W", -33.9, -18.4},
        {"-33.9, -18.4", -33.9, -18.4},
        {"−33.9, +18.4", -33.9, 18.4},              // the minus sign U+2212
        {"18.4 E, 33.9 S", -33.9, 18.4},            // longitude first, said by its letter
        {"39.8262E 21.4225N", 21.4225, 39.8262},
        {"21.4225, 39.8262 E", 21.4225, 39.8262},   // one letter is enough
        {"21°25′21″N 39°49′34″E", 21.4225, 39.826111111},
        {"21°25'21\"N, 39°49'34\"E", 21.4225, 39.826111111},
        {"21° 25.35' N 39° 49.572' E", 21.4225, 39.8262},
        {"(21.4225, 39.8262)", 21.4225, 39.8262},   // as copied from a map
        {"21, 39", 21, 39},
        {".5, -.5", 0.5, -0.5},
        {"21., 39.", 21, 39},                       // half typed
        {"90, 180", 90, 180},
        {"-90, -180", -90, -180},
        {"0, 0", 0, 0},
        {"21º N, 39º E", 21, 39},                   // the ordinal sign typed for a degree sign
        {"٢١٫٤٢٢٥، ٣٩٫٨٢٦٢", 21.4225, 39.8262},     // Arabic-Indic digits and separators
        {"۲۱٫۴۲۲۵، ۳۹٫۸۲۶۲", 21.4225, 39.8262},     // Urdu digits
    };
    for (const Case &c : cases) {
        const CoordinateInput r = parseCoordinates(u8(c.text));
        EXPECT_EQ(r.kind, Kind::Valid) << c.text << ": " << coordinateMessage(r).toStdString();
        // The comparison needs a tolerance because 39°49′34″ is 39.826111... without end, while
        // the table stops after nine decimals, about 1e-10 short.
        EXPECT_NEAR(r.lat, c.lat, 1e-9) << c.text;
        EXPECT_NEAR(r.lon, c.lon, 1e-9) << c.text;
    }
}

// These texts look enough like coordinates to be refused with a reason instead of being taken for
// a name. Both the error and, where the table gives it, the exact English message are checked.
TEST(CoordinateInput, RefusesBadNumbersSayingWhatIsWrong)
{
    // A null message means that only the error code is checked for that row.
    struct Case { const char *text; CoordinateError error; const char *message; };
    // a digit string too long for a double; it outlives the table that points into it
    const QByteArray tooLong = QByteArray(400, '9') + ", 1";
    // The range is judged after the letter has set the sign, so "95 S" is reported as -95. Six
    // bare numbers are too many, not degrees, minutes and seconds. Sixty seconds is already out of
    // range, and minutes cannot follow a fraction of a degree. The 400 nines exceed the largest
    // double, about 1.8e308, and must come back as not a number, not as a latitude out of range.
    const Case cases[] = {
        {"91, 20", CoordinateError::LatitudeRange, "Latitude 91 is out of range (-90 to 90)"},
        {"-90.0001, 20", CoordinateError::LatitudeRange, "Latitude -90.0001 is out of range (-90 to 90)"},
        {"95 S, 20 E", CoordinateError::LatitudeRange, "Latitude -95 is out of range (-90 to 90)"},
        {"21, 180.5", CoordinateError::LongitudeRange, "Longitude 180.5 is out of range (-180 to 180)"},
        {"21, -200", CoordinateError::LongitudeRange, "Longitude -200 is out of range (-180 to 180)"},
        {"21.4225", CoordinateError::Incomplete, "Type the longitude too, after a comma: 21.4225, 39.8262"},
        {"21.4225,", CoordinateError::Incomplete, nullptr},
        {"-5", CoordinateError::Incomplete, nullptr},
        {"21, 39, 40", CoordinateError::TooManyNumbers, "Type two numbers, latitude then longitude: 21.4225, 39.8262"},
        {"21 25 21 39 49 34", CoordinateError::TooManyNumbers, nullptr},
        {"12..5, 40", CoordinateError::NotANumber, "“12..5” is not a number"},
        {"1.2.3, 4", CoordinateError::NotANumber, "“1.2.3” is not a number"},
        {"nan, 40", CoordinateError::NotANumber, "“nan” is not a number"},
        {"21, inf", CoordinateError::NotANumber, "“inf” is not a number"},
        {"1e5, 3", CoordinateError::NotANumber, "“1e5” is not a number"},
        {"21 # 39", CoordinateError::NotANumber, "“#” is not a number"},
        {"21/39", CoordinateError::NotANumber, nullptr},
        {". , 5", CoordinateError::NotANumber, nullptr},
        {"21 N, 39 S", CoordinateError::Hemispheres, "Give one latitude (N or S) and one longitude (E or W)"},
        {"21 E 39 W", CoordinateError::Hemispheres, nullptr},
        {"-33.9 S, 18.4 E", CoordinateError::SignAndHemisphere, "Use either a minus sign or S/W, not both"},
        {"21°61' N, 39 E", CoordinateError::MinutesSeconds, "Minutes and seconds run from 0 to 59, after whole degrees"},
        {"21.5°30', 39", CoordinateError::MinutesSeconds, nullptr},
        {"21°25'60\", 39", CoordinateError::MinutesSeconds, nullptr},
        {tooLong.constData(), CoordinateError::NotANumber, nullptr},
    };
    for (const Case &c : cases) {
        const CoordinateInput r = parseCoordinates(u8(c.text));
        EXPECT_EQ(r.kind, Kind::Invalid) << c.text;
        EXPECT_EQ(r.error, c.error) << c.text;
        // Without this guard a null message would become an empty string and be compared with the
        // real text.
        if (c.message) {
            EXPECT_EQ(coordinateMessage(r), u8(c.message)) << c.text;
        }
    }
}

// These must be left as names, with no complaint about coordinates. The boundary is fine: "nan"
// alone is a name but "nan, 40" is a bad number, and a valid pair followed by a word is a name
// again.
TEST(CoordinateInput, NamesWithDigitsStayNames)
{
    for (const char *text : {"6th of October", "10th of Ramadan City", "Route 66", "Paris 75", "N1", "E 5",
                             "21.4225, 39.8262 Makkah", "São Paulo", "nan", "N", "°", ",", "", "   "}) {
        const CoordinateInput r = parseCoordinates(u8(text));
        EXPECT_EQ(r.kind, Kind::NotCoordinates) << '"' << text << "\" " << coordinateMessage(r).toStdString();
    }
}

TEST(CoordinateInput, RowAndMessageTexts)
{
    struct Case { double lat, lon; const char *text; };
    // At six decimals 0.12345678 rounds up to 0.123457, and -0.0000001 rounds to zero, which must
    // also lose its sign. Trailing zeros are dropped, so 21 has no decimal point.
    const Case cases[] = {
        {21.4225, 39.8262, "21.4225°, 39.8262°"},
        {-33.9, 18.4, "-33.9°, 18.4°"},
        {21, 39.5, "21°, 39.5°"},
        {0.12345678, -0.0000001, "0.123457°, 0°"}, // six decimals at most, never "-0"
        {-90, 180, "-90°, 180°"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(coordinatesText(c.lat, c.lon), u8(c.text));

    // The city lies a little away from the point passed below, so the checks show that the row
    // prints the chosen point and takes just the name and time zone from the city.
    const City jeddah{"Jeddah", "Mecca Region", "Saudi Arabia", 21.49012, 39.18624, "Asia/Riyadh", 2867446};
    const CoordinateRow row = coordinateRow(21.4225, 39.8262, jeddah);
    EXPECT_EQ(row.name, u8("Use 21.4225°, 39.8262°"));
    EXPECT_EQ(row.detail, u8("time zone of Jeddah · Asia/Riyadh"));
    // The two templates replace the English defaults used above: %1 is the coordinates in the
    // first and the city name in the second. The separator and zone are added after the second,
    // outside the translated text.
    const CoordinateRow french = coordinateRow(21.4225, 39.8262, jeddah, u8("Utiliser %1"), u8("fuseau de %1"));
    EXPECT_EQ(french.name, u8("Utiliser 21.4225°, 39.8262°"));
    EXPECT_EQ(french.detail, u8("fuseau de Jeddah · Asia/Riyadh"));

    // every refusal has its own key and an English text
    QSet<QString> keys;
    // The list is written by hand, so a new error has to be added here and to the count below to
    // be covered.
    for (CoordinateError e : {CoordinateError::Incomplete, CoordinateError::TooManyNumbers, CoordinateError::NotANumber,
                              CoordinateError::LatitudeRange, CoordinateError::LongitudeRange,
                              CoordinateError::Hemispheres, CoordinateError::SignAndHemisphere,
                              CoordinateError::MinutesSeconds}) {
        EXPECT_FALSE(coordinateMessageTemplate(e).isEmpty());
        EXPECT_TRUE(coordinateMessageKey(e).startsWith(u"coord"));
        keys.insert(coordinateMessageKey(e));
    }
    // A set keeps one copy of equal keys, so two errors sharing a key would bring the size below
    // eight.
    EXPECT_EQ(keys.size(), 8);
    EXPECT_TRUE(coordinateMessageKey(CoordinateError::None).isEmpty());
}
