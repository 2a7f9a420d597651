// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QQmlEngine;

namespace noorvale {

class Noorvale;

// Makes this application the one QML engines created afterwards show (its parts are the
// singletons of the module Noorvale) and loads the embedded fonts.
// Shared by the program, the UI tests and the screenshot tool so all three run the same QML.
void exposeToQml(Noorvale &app);
void loadFonts();
// The window's QML, loaded by its resource address.
inline constexpr const char *mainQmlUrl = "qrc:/Noorvale/Main.qml";

} // namespace noorvale
