// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

class QQmlEngine;

namespace noorvale {

class Shell;

// Gives back what a closed view used. Its objects are deleted once the event loop comes round;
// a moment later the script heap is collected and the freed heap is handed back to the system,
// which the C library otherwise keeps for the process: opening Settings and Daily Dua once left
// 18 MB resident, 8 MB with this.
class ViewMemory : public QObject
{
    Q_OBJECT
public:
    // laterMs: how long after a view closed (its objects deleted meanwhile) it gives back.
    ViewMemory(Shell &shell, QQmlEngine &engine, int laterMs = 1000, QObject *parent = nullptr);

private:
    void giveBack();

    Shell &m_shell;
    QQmlEngine &m_engine;
    QTimer m_later;
    int m_open = 0; // views open when last seen
};

} // namespace noorvale
