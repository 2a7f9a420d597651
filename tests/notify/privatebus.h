// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>

namespace noorvale::test {

// A dbus-daemon of our own, so the tests neither see nor disturb the user's session and
// can run side by side. No service directories: nothing gets activated behind our back.
class PrivateBus
{
public:
    PrivateBus() = default;
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;
    ~PrivateBus();

    // Starts the daemon and waits until it listens; false with a reason otherwise.
    bool start(QString *error);
    QString address() const { return m_address; }

private:
    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/noorvale-bus-XXXXXX")};
    QString m_address;
    pid_t m_pid = -1;
    int m_output = -1;
};

} // namespace noorvale::test
