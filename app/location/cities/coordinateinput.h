// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "city.h"

#include <QString>

namespace noorvale {

// What is wrong with typed coordinates. Each has a message (coordinateMessage) and a
// translation key (coordinateMessageKey) whose text takes the offending part as %1.
enum class CoordinateError {
    None,
    Incomplete,        // one number only: "21.4225"
    TooManyNumbers,    // "21.4 39.8 12"
    NotANumber,        // "12..5, 40", "nan, 40", "21.4 # 39"
    LatitudeRange,     // beyond -90..90
    LongitudeRange,    // beyond -180..180
    Hemispheres,       // two latitudes or two longitudes: "21 N, 39 S"
    SignAndHemisphere, // "-33.9 S": a minus sign and S or W together
    MinutesSeconds,    // minutes or seconds of 60 or more, or after a fraction of a degree
};

// Text typed into the city search read as a latitude and a longitude: decimal degrees with a
// decimal point, or degrees, minutes and seconds ("21°25′21″N"); separated by a comma, a
// semicolon or space; with or without degree signs; signed, or with N/S/E/W before or after each
// number (S and W negative; with letters the longitude may come first). Arabic-Indic digits,
// the Arabic comma and decimal separator are read too.
//
// A text with any word other than N, S, E, W is a place name, never coordinates, even with
// digits in it ("6th of October"). A text of numbers that does not make a valid pair is
// Invalid, with what is wrong; so is a lone number. Letters with a single number are a name.
struct CoordinateInput
{
    enum class Kind { NotCoordinates, Valid, Invalid };
    Kind kind = Kind::NotCoordinates;
    double lat = 0; /**< -90..+90 degrees when Valid */
    double lon = 0; /**< -180..+180 degrees when Valid */
    CoordinateError error = CoordinateError::None;
    QString detail; // the offending part, for the message: "91", "12..5"
};

CoordinateInput parseCoordinates(const QString &text);

// "21.4225°, 39.8262°": signed decimal degrees, at most six decimals, no trailing zeros.
QString coordinatesText(double lat, double lon);

// The refusal shown under the field, in English: "Latitude 91 is out of range (-90 to 90)".
QString coordinateMessage(const CoordinateInput &input);
// Its translation key; the translated text takes CoordinateInput::detail as %1.
QString coordinateMessageKey(CoordinateError error);
// The English text of a key, with %1 where the detail goes.
QString coordinateMessageTemplate(CoordinateError error);

// The search list's row for valid coordinates: "Use 21.4225°, 39.8262°" and, muted, where its
// time zone comes from: "time zone of Jeddah · Asia/Riyadh". The two templates are the English
// texts of the keys "coordUse" and "coordZoneOf"; pass their translations.
struct CoordinateRow
{
    QString name;
    QString detail;
};
CoordinateRow coordinateRow(double lat, double lon, const City &zoneFrom,
                            const QString &useTemplate = QStringLiteral("Use %1"),
                            const QString &zoneTemplate = QStringLiteral("time zone of %1"));

} // namespace noorvale
