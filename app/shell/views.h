// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace noorvale::views {

// The views' ids: what Shell opens and closes, the keys of Shell::views, and the objectName each
// view's QML gives its layer (its viewId).
inline constexpr char settings[] = "settings";
inline constexpr char calendar[] = "calendarView";
inline constexpr char tasbih[] = "tasbihView";
inline constexpr char dua[] = "duaView";
inline constexpr char prayers[] = "prayersView";
inline constexpr char ramadan[] = "ramadanView";
inline constexpr char tools[] = "toolsView";
inline constexpr char guides[] = "guidesView";
inline constexpr char mosque[] = "mosqueView";

} // namespace noorvale::views
