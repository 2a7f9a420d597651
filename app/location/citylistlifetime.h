// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/host.h"

#include <QObject>

#include <functional>

namespace noorvale {

class Shell;

// When the built-in city list lives. It takes a noticeable moment to read and a few MiB to keep,
// and only the settings' place search needs it: it is read once the settings are open and drawn
// (loadDelayMs later, so the first keystroke does not wait for it and the panel is not held
// back), and given back when they close. Never on the start-up path.
class CityListLifetime : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 loadDelayMs = 200;

    CityListLifetime(Timers &timers, Shell &shell, std::function<void()> load, std::function<void()> release,
                     QObject *parent = nullptr);
    ~CityListLifetime() override;

private:
    void follow();

    Timers &m_timers;
    Shell &m_shell;
    std::function<void()> m_load;
    std::function<void()> m_release;
    bool m_wanted = false; // the settings are open: the list is (or is about to be) read
    TimerId m_pending = 0;
};

} // namespace noorvale
