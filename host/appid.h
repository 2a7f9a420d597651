#pragma once

namespace noorvale {

// The application's identity on the desktop: its desktop-file name (Wayland app id, taskbar
// grouping) and the sender named in its notifications.
inline constexpr const char *appId = "com.noorvale.desktop";

} // namespace noorvale
