// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

struct xcb_connection_t;
class QWindow;

namespace noorvale::x11 {

// Qt's own connection to the X server; null on any other platform.
xcb_connection_t *connection();
// The screen of DISPLAY (":0.1" is screen 1) and its root window.
int screenNumber();
std::uint32_t root(xcb_connection_t *c);
std::uint32_t intern(xcb_connection_t *c, const QByteArray &name);

// Brings a mapped window to the front, also from another workspace: a switch to its desktop and
// _NET_ACTIVE_WINDOW as a taskbar sends them (a pager's requests, which window managers follow), with the time of the
// user's action when the start carried one in its startup id ("…_TIME<ms>"). Qt's own request
// says it comes from the program with the time of the program's last event, which window
// managers that keep focus from being stolen turn down, leaving the window where it was.
void activate(QWindow *window, const QString &startupId);
// Ends the desktop's launch feedback for that id (the busy cursor of a second start).
void completeStartup(QWindow *window, const QString &startupId);

} // namespace noorvale::x11
