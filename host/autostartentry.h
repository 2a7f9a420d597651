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
    QString formerPath() const;
    // There, and not switched off (Hidden=true, or disabled for GNOME by hand).
    bool enabled() const;
    // Writes (atomically) or removes the entry; false when the file could not be changed.
    // Switching it off also removes an entry left under the former name.
    bool setEnabled(bool on);
    // Moves an entry written under the program's former name (up to 1.4.0) to the current one
    // as the user left it: switched off, delayed or with options of their own. Only its icon
    // line, when it names the former icon (gone with the update), follows the new name; a link
    // is moved as a link. Nothing happens when there is none, or one under the new name exists
    // already. false: there was one and it could not be moved (it stays as it was).
    bool adoptFormerEntry();

    static QByteArray contents();

private:
    QString m_configHome;
};

} // namespace noorvale
