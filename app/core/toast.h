// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/host.h"

#include <QObject>

namespace noorvale {

// One transient line at the bottom of the window: the newest message wins and stays until
// 2400 ms after it was shown.
class Toast : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
public:
    static constexpr qint64 durationMs = 2400;
    explicit Toast(Timers &timers, QObject *parent = nullptr);
    ~Toast() override;

    void show(const QString &message);
    QString text() const { return m_text; }
    bool shown() const { return m_shown; }

signals:
    void changed();

private:
    Timers &m_timers;
    QString m_text;
    bool m_shown = false;
    TimerId m_hide = 0;
};

} // namespace noorvale
