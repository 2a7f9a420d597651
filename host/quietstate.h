// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>

#include <functional>

namespace noorvale {

// Whether the desktop asks for quiet now, read where it is exposed: GNOME's show-banners setting
// and the notification server's Inhibited property (KDE Plasma and others). Asked at the moment
// it matters (a prayer's instant), never watched, so it costs nothing the rest of the day.
class QuietState : public QObject
{
    Q_OBJECT
public:
    // How long the notification server may take to answer before it counts as not asking.
    static constexpr int replyTimeoutMs = 1000;

    explicit QuietState(QDBusConnection sessionBus, QObject *parent = nullptr);

    // answer(true) while either source asks for quiet; later on the event loop, exactly once.
    void ask(std::function<void(bool)> answer);
    // Each source alone.
    void askServer(std::function<void(bool)> answer);
    static bool gnomeBannersOff();

private:
    QDBusConnection m_bus;
};

} // namespace noorvale
