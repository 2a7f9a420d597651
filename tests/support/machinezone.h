// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <cstdlib>
#include <ctime>

namespace noorvale::test {

// Puts the computer in another time zone for the life of the object (TZ, read again by the C
// library and by Qt's local time and system zone), then back.
class MachineZone
{
public:
    explicit MachineZone(const char *zone)
        : m_previous(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~MachineZone()
    {
        qputenv("TZ", m_previous);
        tzset();
    }
    MachineZone(const MachineZone &) = delete;
    MachineZone &operator=(const MachineZone &) = delete;

private:
    QByteArray m_previous;
};

} // namespace noorvale::test
