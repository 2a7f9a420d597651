// SPDX-License-Identifier: GPL-3.0-or-later
#include "clockwatch.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSocketNotifier>

#include <cerrno>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace noorvale {

ClockWatch::ClockWatch(QDBusConnection systemBus, QObject *parent)
    : QObject(parent)
{
    if (systemBus.isConnected())
        m_sleep = systemBus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                                    QStringLiteral("org.freedesktop.login1.Manager"),
                                    QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));

    m_clockFd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_clockFd >= 0) {
        armClockFd();
        m_clockNotifier = new QSocketNotifier(m_clockFd, QSocketNotifier::Read, this);
        connect(m_clockNotifier, &QSocketNotifier::activated, this, &ClockWatch::readClockFd);
    }

    // The zone file is replaced, not written: watch the folder that holds it.
    m_zone = zoneFingerprint();
    m_etc = new QFileSystemWatcher(this);
    if (m_etc->addPath(QStringLiteral("/etc")))
        connect(m_etc, &QFileSystemWatcher::directoryChanged, this, &ClockWatch::checkZone);
}

ClockWatch::~ClockWatch()
{
    if (m_clockFd >= 0)
        ::close(m_clockFd);
}

void ClockWatch::prepareForSleep(bool starting)
{
    if (!starting)
        emit changed();
}

// A timer far in the future that the kernel cancels whenever the clock is set.
void ClockWatch::armClockFd()
{
    itimerspec spec{};
    spec.it_value.tv_sec = ::time(nullptr) + 10LL * 365 * 86400;
    ::timerfd_settime(m_clockFd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &spec, nullptr);
}

void ClockWatch::readClockFd()
{
    quint64 expirations = 0;
    const ssize_t n = ::read(m_clockFd, &expirations, sizeof expirations);
    const bool cancelled = n < 0 && errno == ECANCELED;
    armClockFd(); // a cancelled timer stays silent until it is set again
    if (cancelled)
        emit changed();
}

void ClockWatch::checkZone()
{
    const QByteArray now = zoneFingerprint();
    if (now != m_zone) {
        m_zone = now;
        emit changed();
    }
}

// Where /etc/localtime points (or its bytes, for a copied file), and /etc/timezone.
QByteArray ClockWatch::zoneFingerprint()
{
    QByteArray print = QFileInfo(QStringLiteral("/etc/localtime")).symLinkTarget().toUtf8();
    if (print.isEmpty()) {
        QFile f(QStringLiteral("/etc/localtime"));
        if (f.open(QIODevice::ReadOnly))
            print = f.read(1 << 16);
    }
    QFile name(QStringLiteral("/etc/timezone"));
    if (name.open(QIODevice::ReadOnly))
        print += '\n' + name.read(256);
    return print;
}

} // namespace noorvale
