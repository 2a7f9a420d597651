// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace noorvale {

// Qt Quick 6.4 tells assistive technology that every item is enabled, a disabled button too
// (later Qt versions mend it). Installed once, before the window's QML loads, this reports an
// item whose `enabled` is false as disabled and not focusable; everything else is Qt's own.
void reportDisabledItems();

} // namespace noorvale
