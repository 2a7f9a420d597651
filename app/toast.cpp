/*
 * Holds one message at a time; a newer one replaces the text and starts the hide timer afresh.
 */
#include "toast.h"

namespace noorvale {

Toast::Toast(Host &host, QObject *parent)
    : QObject(parent)
    , m_host(host)
{}

// The timer's callback captures this, so it must not outlive the toast.
Toast::~Toast() { m_host.clearTimer(m_hide); }

void Toast::show(const QString &message)
{
    m_text = message;
    m_shown = true;
    emit changed();
    m_host.clearTimer(m_hide);
    m_hide = m_host.setTimeout(durationMs, [this] {
        m_hide = 0;
        m_shown = false;
        emit changed();
    });
}

} // namespace noorvale
