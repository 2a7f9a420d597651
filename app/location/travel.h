// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/host.h"
#include "app/location/cities/city.h"

#include <QObject>

#include <functional>
#include <optional>

namespace noorvale {

class Clock;
class Settings;
class Toast;

// A laptop that flew to Istanbul still shows Houston's prayers. When the computer's time zone
// is not the place's, this asks once for that zone whether to take the zone's city instead; the
// place changes only on a yes. Off unless the user switched it on.
class Travel : public QObject
{
    Q_OBJECT
public:
    Travel(Surroundings &surroundings, Desktop &desktop, Settings &settings, Clock &clock, Toast &toast,
           QObject *parent = nullptr);

    // The built-in city that stands for a zone; none: nothing is asked.
    void setCityOfZone(std::function<std::optional<City>(const QString &tz)> cityOfZone)
    {
        m_cityOfZone = std::move(cityOfZone);
    }

    // At the start and after every change of the clock or the zone.
    void check();

    // The same zone under either name (an alias such as Asia/Calcutta for Asia/Kolkata counts).
    static bool sameZone(const QString &a, const QString &b);
    // One name for all the names of a zone (ICU's: Asia/Calcutta for Asia/Kolkata too).
    static QString canonicalZone(const QString &tz);

private:
    void ask(const QString &zone, const City &city);

    Surroundings &m_surroundings;
    Desktop &m_desktop;
    Settings &m_settings;
    Clock &m_clock;
    Toast &m_toast;
    std::function<std::optional<City>(const QString &)> m_cityOfZone;
    bool m_asking = false; // a question is on screen
};

} // namespace noorvale
