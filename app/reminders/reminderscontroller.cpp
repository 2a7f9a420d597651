// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/reminders/reminderscontroller.h"

#include "app/i18n/i18n.h"
#include "app/schedule/clock.h"
#include "app/settings/prayers.h"
#include "app/settings/reciters.h"
#include "app/settings/settings.h"

#include <QVariantMap>

#include <algorithm>

namespace noorvale {

namespace {
// Membership in the fixed list, not a range check: a number between two choices is refused. Zero
// gets no special treatment here, so setIqamahLead lets it through itself.
bool isLeadChoice(int minutes) { return std::ranges::find(Settings::leadChoices, minutes) != Settings::leadChoices.end(); }
// The qualified call reaches the overload for Prayer declared directly in noorvale;
// unnamed-namespace names are looked at only when noorvale has none of its own, so this does not
// call itself.
bool isObligatory(const QString &key) { return noorvale::isObligatory(prayerOf(key)); }
} // namespace

// Holds references only, so the settings, clock and translations must outlive this object. The
// setters below emit nothing themselves: a write goes to Settings, and its changed signal comes
// back through the second connection to refresh the panel.
RemindersController::RemindersController(Settings &settings, Clock &clock, I18n &i18n, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_clock(clock)
    , m_i18n(i18n)
{
    // Both signals are needed, because the prayer rows and the option lists each carry translated
    // text.
    connect(&m_i18n, &I18n::languageChanged, this, [this] {
        emit changed(); // the rows' labels
        emit optionsChanged();
    });
    // Settings changes never emit optionsChanged, since no option list is built from a setting.
    connect(&m_settings, &Settings::changed, this, [this](Settings::Member member) {
        using M = Settings::Member;
        // All also covers a Save: `athan` decides how a prayer without a mode of its own alerts.
        static constexpr M shown[] = {M::All,        M::PrayerEnabled, M::Alert,  M::LeadTimes,   M::Iqamah,
                                      M::IqamahLead, M::Jumuah,        M::JumuahLead, M::FajrReciter, M::FadeIn};
        if (std::ranges::find(shown, member) != std::end(shown))
            emit changed();
    });
}

QStringList RemindersController::prayerKeys() const
{
    QStringList keys;
    for (const PrayerInfo &p : OBLIGATORY)
        keys.append(QLatin1String(p.key));
    return keys;
}

// Built afresh on each read, in the same OBLIGATORY order as prayerKeys, so row positions in the
// two lists match.
QVariantList RemindersController::prayers() const
{
    QVariantList rows;
    for (const PrayerInfo &p : OBLIGATORY) {
        const QString key = QLatin1String(p.key);
        QVariantList leads;
        for (int m : m_settings.leadTimes(p.prayer))
            leads.append(m);
        // A prayer without an iqamah offset shows as -1, which keeps it distinct from 0, an iqamah
        // at the adhan itself. setIqamah maps -1 back to no value.
        rows.append(QVariantMap{{"key", key},
                                {"name", englishName(key)},
                                {"label", m_i18n.shown(nameKey(p.prayer))},
                                {"leads", leads},
                                {"alert", Settings::alertName(m_settings.alert(p.prayer))},
                                {"iqamah", m_settings.iqamah(p.prayer).value_or(iqamahOff)}});
    }
    return rows;
}

QVariantList RemindersController::leadChoices() const
{
    QVariantList choices;
    for (int m : Settings::leadChoices)
        choices.append(m);
    return choices;
}

// The values come from alertName, the same function setAlert compares against, so a chosen value
// can be handed straight back.
QVariantList RemindersController::alertOptions() const
{
    static const std::pair<Settings::Alert, const char *> alerts[] = {
        {Settings::Alert::Adhan, "remAdhan"},
        {Settings::Alert::Chime, "remChime"},
        {Settings::Alert::Notify, "remNotify"},
        {Settings::Alert::None, "remNone"},
    };
    QVariantList out;
    for (const auto &[alert, labelKey] : alerts)
        out.append(QVariantMap{{"value", Settings::alertName(alert)}, {"text", m_i18n.shown(QLatin1String(labelKey))}});
    return out;
}

// An empty offText leaves out the "0" row, so the list then holds the lead choices alone.
QVariantList RemindersController::minutesOptions(const QString &offText) const
{
    QVariantList out;
    if (!offText.isEmpty())
        out.append(QVariantMap{{"value", QStringLiteral("0")}, {"text", offText}});
    // The number goes into the place marker of the translated text, so each language decides where
    // it stands.
    for (int m : Settings::leadChoices)
        out.append(QVariantMap{{"value", QString::number(m)},
                               {"text", m_i18n.shown(QStringLiteral("remMinutes")).arg(m)}});
    return out;
}

QVariantList RemindersController::iqamahLeadOptions() const { return minutesOptions(m_i18n.shown(QStringLiteral("remOff"))); }
QVariantList RemindersController::jumuahLeadOptions() const { return minutesOptions({}); }

// The first row's empty value means no separate Fajr voice.
QVariantList RemindersController::fajrVoiceOptions() const
{
    QVariantList out{QVariantMap{{"value", QString()}, {"text", m_i18n.shown(QStringLiteral("remSameVoice"))}}};
    for (const Reciter &r : RECITERS)
        out.append(QVariantMap{{"value", QString::fromUtf8(r.id)}, {"text", QString::fromUtf8(r.name)}});
    return out;
}

int RemindersController::iqamahLead() const { return m_settings.iqamahLead(); }
bool RemindersController::jumuah() const { return m_settings.jumuah(); }
int RemindersController::jumuahLead() const { return m_settings.jumuahLead(); }
QString RemindersController::fajrReciter() const { return m_settings.fajrReciter(); }
bool RemindersController::fadeIn() const { return m_settings.fadeIn(); }

// Adds the lead if absent, removes it if present. With 10 and 20 both valid choices, toggling 20
// on {10} gives {10, 20}, and toggling it again gives {10}.
void RemindersController::toggleLead(const QString &key, int minutes)
{
    const Prayer p = prayerOf(key);
    if (!isLeadChoice(minutes) || !isObligatory(key))
        return;
    // A copy is edited, so Settings sees one write of the whole list.
    std::vector<int> leads = m_settings.leadTimes(p);
    if (const auto it = std::ranges::find(leads, minutes); it != leads.end())
        leads.erase(it);
    else
        leads.push_back(minutes);
    m_settings.setLeadTimes(p, leads);
}

// The mode is matched by name; one that matches no alert falls out of the loop and nothing is
// written.
void RemindersController::setAlert(const QString &key, const QString &mode)
{
    if (!isObligatory(key))
        return;
    using A = Settings::Alert;
    for (A a : {A::Adhan, A::Chime, A::Notify, A::None}) {
        if (mode != Settings::alertName(a))
            continue;
        // Must be read before the write, which may change it. Going from adhan to none flips the
        // muted state and recomputes; adhan to chime does not.
        const bool wasMuted = !m_settings.prayerEnabled(prayerOf(key));
        m_settings.setAlert(prayerOf(key), a);
        // The dashboard's bell shows whether a prayer is muted: it is drawn anew when that changed.
        if (wasMuted != (a == A::None) && m_clock.times())
            m_clock.compute();
        return;
    }
}

// Accepts -1 to 60, so -2 and 61 are ignored. -1 is stored as no value, while 0 is kept as a real
// offset.
void RemindersController::setIqamah(const QString &key, int minutes)
{
    if (!isObligatory(key) || minutes < iqamahOff || minutes > 60)
        return;
    m_settings.setIqamah(prayerOf(key), minutes == iqamahOff ? std::nullopt : std::optional(minutes));
}

// Zero turns the iqamah notice off: Reminders::plan adds one only for a lead above 0.
void RemindersController::setIqamahLead(int minutes)
{
    if (minutes == 0 || isLeadChoice(minutes))
        m_settings.setIqamahLead(minutes);
}

void RemindersController::setJumuah(bool on) { m_settings.setJumuah(on); }

// Unlike the iqamah lead, 0 has no exception here, which matches the options being offered without
// an off row.
void RemindersController::setJumuahLead(int minutes)
{
    if (isLeadChoice(minutes))
        m_settings.setJumuahLead(minutes);
}

// Reminders reads this when the adhan starts, so a change needs no re-arming. A reciter set for
// Fajr itself goes first, then this voice, then the general reciter.
void RemindersController::setFajrReciter(const QString &voiceId)
{
    if (voiceId.isEmpty() || isReciterId(voiceId))
        m_settings.setFajrReciter(voiceId);
}

void RemindersController::setFadeIn(bool on) { m_settings.setFadeIn(on); }

} // namespace noorvale
