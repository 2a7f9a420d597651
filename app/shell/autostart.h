// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <optional>

namespace noorvale {

class Host;
class Toast;

// "Start Noorvale when I log in": the session's autostart entry, written or removed at once (not
// at the panel's Save). The entry itself is the truth, not a member of the settings record: what
// the user removed by hand shows as off.
class Autostart : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
public:
    Autostart(Host &host, Toast &toast, QObject *parent = nullptr);

    bool active() const;
    void setActive(bool on);
    // Reads the entry again (the settings panel opens).
    Q_INVOKABLE void refresh();

signals:
    void activeChanged();

private:
    Host &m_host;
    Toast &m_toast;
    mutable std::optional<bool> m_active; // read at first use
};

} // namespace noorvale
