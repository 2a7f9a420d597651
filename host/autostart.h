// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace noorvale {

// The session's autostart entry for Noorvale ($XDG_CONFIG_HOME/autostart/<app id>.desktop, see
// the XDG Autostart specification): present, the desktop starts the program at login, hidden in
// the tray. It names the program as installed ("noorvale" on the PATH), never the file that
// runs now, so it survives updates and a build folder being deleted.
class AutostartEntry
{
public:
    // `configHome` empty: $XDG_CONFIG_HOME, or ~/.config.
    explicit AutostartEntry(QString configHome = {});

    QString path() const;
    // There, and not switched off (Hidden=true, or disabled for GNOME by hand).
    bool enabled() const;
    // Writes (atomically) or removes the entry; false when the file could not be changed.
    bool setEnabled(bool on);

    static QByteArray contents();

private:
    QString m_configHome;
};

} // namespace noorvale
