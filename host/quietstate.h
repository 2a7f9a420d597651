// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>

namespace noorvale {

// Whether the desktop asks for quiet now, read where it is exposed: the notification server's
// Inhibited property (KDE Plasma and others) and GNOME's show-banners setting. Asked at the
// moment it matters (a prayer's instant), never watched, so it costs nothing the rest of the day.
class QuietState
{
public:
    // How long the notification server may take to answer before it counts as not asking.
    static constexpr int replyTimeoutMs = 1000;

    explicit QuietState(QDBusConnection sessionBus);

    bool doNotDisturb() const;
    // Each source alone, for the tests.
    bool serverInhibited() const;
    static bool gnomeBannersOff();

private:
    QDBusConnection m_bus;
};

} // namespace noorvale
