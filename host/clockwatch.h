// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QObject>

class QFileSystemWatcher;
class QSocketNotifier;

namespace noorvale {

// Tells when the wall clock may have jumped: the machine resumed from sleep (logind's
// PrepareForSleep(false) on the system bus, where there is one), the system clock was set (a
// timerfd cancelled on every clock set, which the kernel also does on resume), or the system
// time zone was changed (/etc/localtime replaced). Each source is optional: what the machine
// lacks is simply not watched.
class ClockWatch : public QObject
{
    Q_OBJECT
public:
    explicit ClockWatch(QDBusConnection systemBus, QObject *parent = nullptr);
    ~ClockWatch() override;

    bool watchingSleep() const { return m_sleep; }

signals:
    void changed();

private slots:
    void prepareForSleep(bool starting);

private:
    void armClockFd();
    void readClockFd();
    void checkZone();
    static QByteArray zoneFingerprint();

    bool m_sleep = false;
    int m_clockFd = -1;
    QSocketNotifier *m_clockNotifier = nullptr;
    QFileSystemWatcher *m_etc = nullptr;
    QByteArray m_zone;
};

} // namespace noorvale
