// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

class QQuickWindow;

namespace noorvale {

// Qt Quick delivers a hover event at the resting pointer after every frame in which an item
// changed, so that items moving under it learn of it. While the window only ticks, that is a walk
// over every hover-enabled item once a second for nothing (a fifth of what the idle dashboard
// cost, the pointer resting on it). It is on while the user acts, and for a few seconds after the
// last input; then off until the next. Qt has no public switch for it: this reaches its private
// one, which exists in every Qt 6 this builds with.
class IdleHover : public QObject
{
    Q_OBJECT
public:
    // idleMs: how long after the last input the window counts as idle.
    explicit IdleHover(QQuickWindow *window, int idleMs = 3000, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setFrameHover(bool on);

    QQuickWindow *m_window;
    QTimer m_idle;
    bool m_on = true;
};

} // namespace noorvale
