// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/toast.h"

namespace noorvale {

Toast::Toast(Timers &timers, QObject *parent)
    : QObject(parent)
    , m_timers(timers)
{}

// The pending callback captures this, so it must not outlive the object.
Toast::~Toast() { m_timers.clearTimer(m_hide); }

void Toast::show(const QString &message)
{
    m_text = message;
    m_shown = true;
    emit changed();
    // Otherwise an earlier message's timer would hide this one before its time.
    m_timers.clearTimer(m_hide);
    m_hide = m_timers.setTimeout(durationMs, [this] {
        m_hide = 0;
        m_shown = false;
        emit changed();
    });
}

} // namespace noorvale
