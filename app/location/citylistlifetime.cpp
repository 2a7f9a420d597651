// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/location/citylistlifetime.h"

#include "app/shell/shell.h"
#include "app/shell/views.h"

namespace noorvale {

// Loads the city list shortly after the settings view opens and gives it back when that view
// closes. Each viewsChanged signal runs follow(), which acts only when the view's state differs
// from m_wanted, so repeated signals start no second timer. The destructor clears that timer
// because its callback uses this object.
CityListLifetime::CityListLifetime(Timers &timers, Shell &shell, std::function<void()> load,
                                   std::function<void()> release, QObject *parent)
    : QObject(parent)
    , m_timers(timers)
    , m_shell(shell)
    , m_load(std::move(load))
    , m_release(std::move(release))
{
    connect(&m_shell, &Shell::viewsChanged, this, &CityListLifetime::follow);
}

CityListLifetime::~CityListLifetime() { m_timers.clearTimer(m_pending); }

void CityListLifetime::follow()
{
    const bool open = m_shell.isOpen(QString::fromLatin1(views::settings));
    if (open && !m_wanted) {
        m_wanted = true;
        m_pending = m_timers.setTimeout(loadDelayMs, [this] {
            m_pending = 0;
            m_load();
        });
    } else if (!open && m_wanted) {
        m_wanted = false;
        m_timers.clearTimer(m_pending); // closed before it was read: it is not read at all
        m_pending = 0;
        // Called even if the load never ran.
        m_release();
    }
}

} // namespace noorvale
