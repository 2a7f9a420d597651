// SPDX-License-Identifier: GPL-3.0-or-later
#include "idlehover.h"

#include <QEvent>
#include <QQuickWindow>
#include <QtQuick/private/qquickdeliveryagent_p_p.h>
#include <QtQuick/private/qquickwindow_p.h>

namespace noorvale {

namespace {

// Timer events and update requests are left out on purpose: if the window's own ticking counted as
// input, it would never become idle.
bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Enter:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::Expose:
        return true;
    default:
        return false;
    }
}

} // namespace

IdleHover::IdleHover(QQuickWindow *window, int idleMs, QObject *parent) : QObject(parent), m_window(window)
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(idleMs);
    connect(&m_idle, &QTimer::timeout, this, [this] { setFrameHover(false); });
    m_window->installEventFilter(this);
    // Started right away, so a window that gets no input at all also goes idle.
    m_idle.start();
}

bool IdleHover::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && isInput(event->type())) {
        setFrameHover(true);
        // Restarts the countdown: with 3000 ms, inputs at 0 s and 2 s switch hovering off at 5 s.
        m_idle.start();
    }
    return QObject::eventFilter(watched, event);
}

void IdleHover::setFrameHover(bool on)
{
    // A stream of mouse moves ends here, so Qt's private flag is written only on a change.
    if (on == m_on)
        return;
    m_on = on;
    if (QQuickDeliveryAgentPrivate *agent = QQuickWindowPrivate::get(m_window)->deliveryAgentPrivate())
        agent->frameSynchronousHoverEnabled = on;
}

} // namespace noorvale
