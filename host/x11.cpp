// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace noorvale::x11 {

// Talks to the X server over the connection Qt already holds, for what Qt's own window calls do
// not cover. An activation or the end of a launch starts from a window and a startup id, turns
// names into atoms, and goes out as client messages to the root window, where the window manager
// or the launch feedback picks them up. Both entry points return without effect when there is no X
// connection or no window. Requests are only queued by xcb, so each entry point ends with a flush.
xcb_connection_t *connection()
{
    if (auto *x = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        return x->connection();
    return nullptr;
}

int screenNumber()
{
    // The dot counts only after the last colon, so dots in a host name are not taken for the
    // screen separator. ":0.1" has its colon at 0 and its dot at 2, which reads 1; ":0" or an
    // unset DISPLAY gives 0.
    const QByteArray display = qgetenv("DISPLAY");
    const qsizetype colon = display.lastIndexOf(':');
    const qsizetype dot = display.indexOf('.', colon + 1);
    return colon >= 0 && dot > colon ? std::atoi(display.constData() + dot + 1) : 0;
}

std::uint32_t root(xcb_connection_t *c)
{
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    // rem counts the current screen too, so a number beyond the last screen stops on the last one.
    for (int n = screenNumber(); n > 0 && it.rem > 1; --n)
        xcb_screen_next(&it);
    return it.data ? it.data->root : 0;
}

std::uint32_t intern(xcb_connection_t *c, const QByteArray &name)
{
    // Waits for the server's answer. The 0 creates an atom that does not exist yet; the reply is
    // malloc'ed by xcb and has to be freed.
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(name.size()), name.constData()), nullptr),
        &std::free);
    return reply ? reply->atom : std::uint32_t{XCB_ATOM_NONE};
}

namespace {

std::optional<uint32_t> cardinal(xcb_connection_t *c, xcb_window_t w, const char *name)
{
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, intern(c, name), XCB_ATOM_CARDINAL, 0, 1), nullptr),
        &std::free);
    // A property that is not set still gets a reply, with format 0, so a null check alone would
    // read a value that is not there.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    return *static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
}

xcb_timestamp_t timeOf(const QString &startupId)
{
    // Anchored at the end: "abc_TIME12345" gives 12345. An id without that ending falls back to
    // XCB_CURRENT_TIME.
    static const QRegularExpression time(QStringLiteral("_TIME(\\d+)$"));
    const QRegularExpressionMatch m = time.match(startupId);
    return m.hasMatch() ? static_cast<xcb_timestamp_t>(m.captured(1).toULongLong()) : XCB_CURRENT_TIME;
}

} // namespace

void activate(QWindow *window, const QString &startupId)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return;
    const auto w = static_cast<xcb_window_t>(window->winId());
    if (!startupId.isEmpty()) {
        // The window manager reads the user's time for this window from it.
        const QByteArray id = startupId.toUtf8();
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, intern(c, "_NET_STARTUP_ID"), intern(c, "UTF8_STRING"), 8,
                            static_cast<uint32_t>(id.size()), id.constData());
    }
    const xcb_window_t rootWindow = root(c);
    const xcb_timestamp_t time = timeOf(startupId);
    const auto request = [&](xcb_window_t about, const char *type, uint32_t first, uint32_t second) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = about;
        event.type = intern(c, type);
        event.data.data32[0] = first;
        event.data.data32[1] = second;
        // Sent to the root with both substructure masks, since that is where a window manager
        // listens for such requests.
        xcb_send_event(c, 0, rootWindow, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&event));
    };
    // As a taskbar does: first to the window's desktop (some window managers, openbox among
    // them, activate nothing on another desktop), then the window itself.
    const std::optional<uint32_t> desktop = cardinal(c, w, "_NET_WM_DESKTOP");
    // 0xFFFFFFFF means a window shown on all desktops, which needs no switch. If the current
    // desktop cannot be read, the two differ and the switch is still requested.
    if (desktop && *desktop != 0xFFFFFFFF && desktop != cardinal(c, rootWindow, "_NET_CURRENT_DESKTOP"))
        request(rootWindow, "_NET_CURRENT_DESKTOP", *desktop, time);
    request(w, "_NET_ACTIVE_WINDOW", 2, time); // source 2: a pager, which window managers follow
    xcb_flush(c);
}

void completeStartup(QWindow *window, const QString &startupId)
{
    xcb_connection_t *c = connection();
    if (!c || !window || startupId.isEmpty())
        return;
    QString quoted = startupId;
    // Backslashes first: the other way round, those added before the quotes would be doubled as
    // well.
    quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    // The closing NUL is sent too, as it tells the receiver where the message ends.
    const QByteArray message = "remove: ID=\"" + quoted.toUtf8() + "\"" + '\0';
    // The startup-notification protocol: the text in 20-byte pieces, the first marked BEGIN.
    const xcb_atom_t begin = intern(c, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = intern(c, "_NET_STARTUP_INFO");
    for (qsizetype at = 0; at < message.size(); at += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = static_cast<xcb_window_t>(window->winId());
        event.type = at == 0 ? begin : more;
        // 45 bytes go out as 20, 20 and 5; the event starts zeroed, so the rest of the last piece
        // is zeros.
        std::memcpy(event.data.data8, message.constData() + at, std::min<qsizetype>(20, message.size() - at));
        xcb_send_event(c, 0, root(c), XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char *>(&event));
    }
    xcb_flush(c);
}

} // namespace noorvale::x11
