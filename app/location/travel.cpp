// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/location/travel.h"

#include "app/core/toast.h"
#include "app/location/locationsearch.h"
#include "app/schedule/clock.h"
#include "app/settings/settings.h"

#include <unicode/timezone.h>

namespace noorvale {

namespace {
QString firstPart(const QString &name) { return name.section(QLatin1Char(','), 0, 0).trimmed(); }
} // namespace

Travel::Travel(Surroundings &surroundings, Desktop &desktop, Settings &settings, Clock &clock, Toast &toast,
               QObject *parent)
    : QObject(parent)
    , m_surroundings(surroundings)
    , m_desktop(desktop)
    , m_settings(settings)
    , m_clock(clock)
    , m_toast(toast)
{
    // Switched on where the computer already is: that zone is known, not a journey.
    connect(&m_settings, &Settings::changed, this, [this](Settings::Member member) {
        if (member == Settings::Member::TravelPrompt && m_settings.travelPrompt())
            m_settings.setTravelZone(m_surroundings.systemTimeZone());
    });
}

QString Travel::canonicalZone(const QString &tz)
{
    // Only the names: which zone a name stands for, not its offsets (those come from Qt).
    icu::UnicodeString canonical;
    UBool isSystem = false;
    UErrorCode status = U_ZERO_ERROR;
    icu::TimeZone::getCanonicalID(icu::UnicodeString(reinterpret_cast<const char16_t *>(tz.utf16()), int32_t(tz.size())),
                                  canonical, isSystem, status);
    if (U_FAILURE(status) || canonical.isEmpty() || !isSystem)
        return tz;
    return QString(reinterpret_cast<const QChar *>(canonical.getBuffer()), canonical.length());
}

bool Travel::sameZone(const QString &a, const QString &b) { return a == b || canonicalZone(a) == canonicalZone(b); }

void Travel::check()
{
    if (!m_settings.travelPrompt() || m_asking)
        return;
    const QString system = m_surroundings.systemTimeZone();
    if (system.isEmpty())
        return;
    if (sameZone(system, m_settings.location().tz)) {
        // Home again (or the place followed): the next journey asks anew.
        if (!m_settings.travelZone().isEmpty())
            m_settings.setTravelZone(QString());
        return;
    }
    if (sameZone(system, m_settings.travelZone()) || !m_cityOfZone)
        return; // asked already, or no city list to offer from
    m_settings.setTravelZone(system); // before asking: a restart does not ask twice
    // The list may know the zone under its other name (ICU's canonical names keep some older ones).
    std::optional<City> city = m_cityOfZone(system);
    if (!city && canonicalZone(system) != system)
        city = m_cityOfZone(canonicalZone(system));
    if (city)
        ask(system, *city);
}

void Travel::ask(const QString &zone, const City &city)
{
    const QString keep = firstPart(m_settings.location().name);
    //% "Your computer is now on %1 time. Use %2 for prayer times?"
    const QString question = qtTrId("travelAsk").arg(zone, city.name);
    //% "Use %1"
    const QString use = qtTrId("travelUse").arg(city.name);
    //% "Keep %1"
    const QString stay = qtTrId("travelKeep").arg(keep.isEmpty() ? m_settings.location().tz : keep);
    m_asking = true;
    m_desktop.confirm(question, use, stay, [this, city](bool yes) {
        m_asking = false;
        if (!yes)
            return;
        m_settings.setLocation(LocationSearch::placeOf(city));
        m_clock.compute();
        m_toast.show(QStringLiteral("Location set to ") + city.name);
    });
}

} // namespace noorvale
