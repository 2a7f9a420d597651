// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QQmlEngine;

namespace noorvale {

class Noorvale;

// Publishes the presentation logic to QML (module "Noorvale.Core"; engines created afterwards see
// this application) and loads the embedded fonts.
// Shared by the program, the UI tests and the screenshot tool so all three run the same QML.
void exposeToQml(Noorvale &app);
void loadFonts();
// The window's QML, loaded by its resource address.
inline constexpr const char *mainQmlUrl = "qrc:/Noorvale/Main.qml";

} // namespace noorvale
