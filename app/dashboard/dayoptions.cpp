// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dashboard/dayoptions.h"

#include "app/i18n/i18n.h"
#include "app/reminders/reminderscontroller.h"
#include "app/settings/settings.h"

#include <algorithm>
#include <span>

namespace noorvale {

namespace {
// Puts the day's span and fasting settings behind properties for the settings panel. Nothing is
// cached here: getters read Settings directly, and setters write there only a permitted value that
// differs from the current one. The changed signal comes back through Settings::changed, so a
// change made elsewhere reaches the panel the same way. The choice lists have their own signal,
// tied to the language.
bool among(std::span<const int> choices, int minutes) { return std::ranges::find(choices, minutes) != choices.end(); }
} // namespace

DayOptions::DayOptions(Settings &settings, I18n &i18n, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_i18n(i18n)
{
    // The option lists are built from fixed choices and translated text, so a new language is the
    // one thing that alters them.
    connect(&m_i18n, &I18n::languageChanged, this, &DayOptions::optionsChanged);
    connect(&m_settings, &Settings::changed, this, [this](Settings::Member member) {
        using M = Settings::Member;
        // A member must be listed here for its property to be read again after a write. All is
        // included so that a change to the settings as a whole refreshes the panel too.
        static constexpr M shown[] = {M::All,      M::Makruh,   M::MakruhSunrise, M::MakruhZawal,
                                      M::MakruhSunset, M::TimeLeft, M::IshaEnds,  M::EndsLead,
                                      M::Suhoor,   M::SuhoorLead, M::Iftar,       M::SunnahFasts};
        if (std::ranges::find(shown, member) != std::end(shown))
            emit changed();
    });
}

bool DayOptions::makruh() const { return m_settings.makruh(); }
int DayOptions::makruhSunrise() const { return m_settings.makruhSunrise(); }
int DayOptions::makruhZawal() const { return m_settings.makruhZawal(); }
int DayOptions::makruhSunset() const { return m_settings.makruhSunset(); }
bool DayOptions::timeLeft() const { return m_settings.timeLeft(); }
QString DayOptions::ishaEnds() const { return m_settings.ishaEnds(); }
int DayOptions::endsLead() const { return m_settings.endsLead(); }
bool DayOptions::suhoor() const { return m_settings.suhoor(); }
int DayOptions::suhoorLead() const { return m_settings.suhoorLead(); }
bool DayOptions::iftar() const { return m_settings.iftar(); }
bool DayOptions::sunnahFasts() const { return m_settings.sunnahFasts(); }

QVariantList DayOptions::makruhSunriseOptions() const { return minuteOptions({}, sunriseChoices); }
QVariantList DayOptions::makruhZawalOptions() const { return minuteOptions({}, zawalChoices); }
QVariantList DayOptions::makruhSunsetOptions() const { return minuteOptions({}, sunsetChoices); }
// The only list here with an "Off" entry, since a lead of 0 means no notice.
QVariantList DayOptions::endsLeadOptions() const
{
    //% "Off"
    return minuteOptions(qtTrId("remOff"), endsChoices);
}
QVariantList DayOptions::suhoorLeadOptions() const { return minuteOptions({}, Settings::suhoorLeads); }

void DayOptions::setMakruh(bool on)
{
    if (on != makruh())
        m_settings.setMakruh(on);
}

void DayOptions::setMakruhSunrise(int minutes)
{
    // A value outside the offered list is dropped without a signal: 12 is stored, 11 is ignored.
    if (among(sunriseChoices, minutes) && minutes != makruhSunrise())
        m_settings.setMakruhSunrise(minutes);
}

void DayOptions::setMakruhZawal(int minutes)
{
    if (among(zawalChoices, minutes) && minutes != makruhZawal())
        m_settings.setMakruhZawal(minutes);
}

void DayOptions::setMakruhSunset(int minutes)
{
    if (among(sunsetChoices, minutes) && minutes != makruhSunset())
        m_settings.setMakruhSunset(minutes);
}

void DayOptions::setTimeLeft(bool on)
{
    if (on != timeLeft())
        m_settings.setTimeLeft(on);
}

void DayOptions::setIshaEnds(const QString &end)
{
    // Only these two words are accepted, compared exactly, so "Fajr" with a capital is ignored.
    if ((end == QLatin1String("middle") || end == QLatin1String("fajr")) && end != ishaEnds())
        m_settings.setIshaEnds(end);
}

void DayOptions::setEndsLead(int minutes)
{
    // 0 is not among endsChoices, so it has to be allowed separately or the notice could not be
    // turned off. 0 and 15 pass; 7 does not.
    if ((minutes == 0 || among(endsChoices, minutes)) && minutes != endsLead())
        m_settings.setEndsLead(minutes);
}

void DayOptions::setSuhoor(bool on)
{
    if (on != suhoor())
        m_settings.setSuhoor(on);
}

void DayOptions::setSuhoorLead(int minutes)
{
    // The permitted leads come from Settings, the same list that fills the select, so the two
    // cannot drift apart.
    if (among(Settings::suhoorLeads, minutes) && minutes != suhoorLead())
        m_settings.setSuhoorLead(minutes);
}

void DayOptions::setIftar(bool on)
{
    if (on != iftar())
        m_settings.setIftar(on);
}

void DayOptions::setSunnahFasts(bool on)
{
    if (on != sunnahFasts())
        m_settings.setSunnahFasts(on);
}

} // namespace noorvale
