// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/autostart.h"

#include "app/core/host.h"
#include "app/core/toast.h"

namespace noorvale {

Autostart::Autostart(Host &host, Toast &toast, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_toast(toast)
{}

bool Autostart::active() const
{
    // The host is asked once and the answer kept, so repeated reads by the interface cost nothing.
    if (!m_active)
        m_active = m_host.autostartEnabled();
    return *m_active;
}

void Autostart::setActive(bool on)
{
    // Compares with the remembered state, so after a change made outside, refresh() has to run
    // first or the request may be skipped.
    if (on == active())
        return;
    if (m_host.setAutostart(on)) {
        m_active = on;
        m_toast.show(on ? QStringLiteral("Noorvale will start when you log in")
                        : QStringLiteral("Noorvale will no longer start when you log in"));
    } else {
        // After a failure the entry's state is unknown, so it is read again instead of assumed.
        m_active = m_host.autostartEnabled();
        m_toast.show(QStringLiteral("Couldn't change the start at login"));
    }
    emit activeChanged(); // also when it failed: the box shows the entry as it is
}

void Autostart::refresh()
{
    // Taken before the new read, so the signal is sent only on a difference.
    const bool before = active();
    m_active = m_host.autostartEnabled();
    if (*m_active != before)
        emit activeChanged();
}

} // namespace noorvale
