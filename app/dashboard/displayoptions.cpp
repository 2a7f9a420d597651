// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dashboard/displayoptions.h"

#include "app/i18n/i18n.h"
#include "app/schedule/clock.h"
#include "app/settings/methods.h"
#include "app/settings/settings.h"

#include <cstdlib>

namespace noorvale {

// Offers the Hijri adjustment, the high-latitude rule and two display switches as properties over
// Settings, with no copy of their own. Setters drop unchanged or unknown values. The adjustment
// and the rule also make the clock compute a new timeline, while the two switches are only stored.
// The changed signal follows from Settings::changed or a new language.
DisplayOptions::DisplayOptions(Clock &clock, Settings &settings, I18n &i18n, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_settings(settings)
    , m_i18n(i18n)
{
    connect(&m_i18n, &I18n::languageChanged, this, &DisplayOptions::changed); // the rule names
    connect(&m_settings, &Settings::changed, this, [this](Settings::Member member) {
        using M = Settings::Member;
        if (member == M::All || member == M::HijriAdjust || member == M::HighLatRule || member == M::SunnahTimes
            || member == M::SinceAdhan)
            emit changed();
    });
}

int DisplayOptions::hijriAdjust() const { return m_settings.hijriAdjust(); }

void DisplayOptions::setHijriAdjust(int days)
{
    // Matches the five choices of hijriAdjustOptions(); a value outside them is ignored, not
    // clamped.
    if (days < -2 || days > 2 || days == hijriAdjust())
        return;
    m_settings.setHijriAdjust(days);
    // Stored first, so that a recomputation finds the new value. Without a timeline there is
    // nothing to redo yet.
    if (m_clock.times())
        m_clock.compute();
}

QString DisplayOptions::highLatRule() const { return m_settings.highLatRule(); }

void DisplayOptions::setHighLatRule(const QString &rule)
{
    // An id that highLatitudeChoice() does not find is ignored, so the stored rule stays as it
    // was.
    if (rule == highLatRule() || !highLatitudeChoice(rule.toStdString()))
        return;
    m_settings.setHighLatRule(rule);
    if (m_clock.times())
        m_clock.compute();
}

bool DisplayOptions::sinceAdhan() const { return m_settings.sinceAdhan(); }

void DisplayOptions::setSinceAdhan(bool on)
{
    if (on != sinceAdhan())
        m_settings.setSinceAdhan(on);
}

bool DisplayOptions::sunnahTimes() const { return m_settings.sunnahTimes(); }

void DisplayOptions::setSunnahTimes(bool on)
{
    if (on != sunnahTimes())
        m_settings.setSunnahTimes(on);
}

QVariantList DisplayOptions::highLatOptions() const
{
    QVariantList options;
    for (const HighLatitudeChoice &c : HIGH_LATITUDE_RULES)
        options.append(
            QVariantMap{{"value", QString::fromUtf8(c.id)}, {"text", m_i18n.t(QString::fromUtf8(c.labelKey))}});
    return options;
}

QVariantList DisplayOptions::hijriAdjustOptions() const
{
    QVariantList options;
    for (int d = -2; d <= 2; ++d) {
        const int n = std::abs(d);
        // Zero has its own text without a sign. Otherwise the sign is put in front and the count
        // goes in unsigned: -1 gives "−" with the one-day text, 2 gives "+" with the many-days
        // text.
        const QString text = d == 0 ? m_i18n.t(QStringLiteral("hijriAdjustNone"))
                                    : (d > 0 ? QStringLiteral("+") : QStringLiteral("\u2212"))
                + m_i18n.t(n == 1 ? QStringLiteral("oneDay") : QStringLiteral("manyDays")).arg(n);
        options.append(QVariantMap{{"value", QString::number(d)}, {"text", text}});
    }
    return options;
}

} // namespace noorvale
