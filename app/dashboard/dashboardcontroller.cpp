// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dashboard/dashboardcontroller.h"

#include "app/mosque/mosquematchcontroller.h"

#include "app/core/toast.h"
#include "app/i18n/i18n.h"
#include "app/schedule/clock.h"
#include "app/schedule/hijri.h"
#include "app/schedule/timefmt.h"
#include "app/settings/methods.h"
#include "app/settings/prayers.h"
#include "app/settings/reciters.h"
#include "app/settings/settings.h"

#include <QLocale>

namespace noorvale {

DashboardController::DashboardController(Clock &clock, Settings &settings, I18n &i18n, Toast &toast, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_settings(settings)
    , m_i18n(i18n)
    , m_toast(toast)
{}

// Copies the settings into the members behind the view, then rebuilds the cards and the Hijri
// strip. computed() is emitted even when one of those two returned early and kept its old content.
void DashboardController::render()
{
    // Filled on the first call only. The strings are taken with their explicit length, not as
    // terminated ones.
    if (m_methodOptions.isEmpty())
        for (const MethodChoice &m : METHODS)
            m_methodOptions.append(QVariantMap{{"id", QString::fromUtf8(m.id.data(), qsizetype(m.id.size()))},
                                               {"label", QString::fromUtf8(shortLabel(m.label).data(),
                                                                           qsizetype(shortLabel(m.label).size()))}});
    const Location l = m_settings.location();
    m_method = m_settings.method();
    m_timesSource = MosqueMatchController::followed(m_settings);
    const OwnAngles own = m_settings.customAngles();
    QStringList angles;
    // Up to six significant digits without trailing zeros: 18.0 reads "18°" and 18.5 reads
    // "18.5°".
    const auto degrees = [](double d) { return QString::number(d, 'g', 6) + QChar(0x00b0); };
    if (own.fajr)
        angles << m_i18n.t(nameKey(Prayer::Fajr)) + QLatin1Char(' ') + degrees(*own.fajr);
    if (own.isha)
        angles << m_i18n.t(nameKey(Prayer::Isha)) + QLatin1Char(' ') + degrees(*own.isha);
    // Independent of the angle above: when both are set, Isha is listed twice, once in degrees and
    // once in minutes. With none of the three set, the joined text is empty.
    if (own.ishaInterval)
        angles << m_i18n.t(nameKey(Prayer::Isha)) + QStringLiteral(" +")
                + m_i18n.t(QStringLiteral("a11yMinutes"), static_cast<int>(*own.ishaInterval));
    m_customAngles = angles.join(QStringLiteral(" · "));
    m_madhab = m_settings.madhab();
    m_locLabel = l.name;
    m_setLoc = l.name + QStringLiteral(" · ") + l.tz;

    renderGrid();
    renderHijriStrip();
    emit computed();
}

void DashboardController::renderGrid()
{
    const std::optional<PrayerTimes> &times = m_clock.times();
    // Before the first calculation there is nothing to show: the cards stay as they are and
    // gridChanged() is not emitted.
    if (!times)
        return;
    const std::optional<Timeline::Entry> next = m_clock.nextPrayer();
    QVariantList cards;
    for (const PrayerInfo &info : PRAYERS) {
        const QString key = QLatin1String(info.key);
        const bool informational = info.prayer == Prayer::Sunrise;
        // Sunrise is never enabled, whatever the settings hold, so its card gets the muted bell
        // and no reciter.
        const bool enabled = !informational && m_settings.prayerEnabled(info.prayer);
        const double adjust = m_settings.adjust(info.prayer);
        // Only a positive number needs its sign added, as a negative one brings its own: 5 gives
        // "+5 min", -2.5 gives "-2.5 min" and 0 gives "0 min".
        const QString adjustText = m_clock.shown((adjust > 0 ? QStringLiteral("+") : QString())
            + QString::number(adjust, 'g', QLocale::FloatingPointShortest) + QStringLiteral(" min"));
        const bool isNext = next && next->prayer == info.prayer;
        // An empty entry means that the prayer follows the default voice. selectPrayerReciter()
        // applies the same rule to tell what the card shows, so the two must change together.
        QString reciter = m_settings.reciterPer(info.prayer);
        if (reciter.isEmpty())
            reciter = m_settings.reciter();
        cards.append(QVariantMap{
            {"key", key},
            {"arabic", QString::fromUtf8(info.arabic)},
            {"english", QString::fromUtf8(info.english)},
            {"time", m_clock.fmt(times->timeForPrayer(info.prayer))},
            {"isNext", isNext},
            //% "NEXT"
            {"badge", isNext ? qtTrId("next") : QString()},
            {"informational", informational},
            {"enabled", enabled},
            {"bell", enabled ? QStringLiteral("🔔") : QStringLiteral("🔕")},
            {"bellTip", informational ? QStringLiteral("Informational only, no reminder")
                        : enabled    ? QStringLiteral("Notifications & Adhan on — click to mute")
                                     : QStringLiteral("Muted — click to turn back on")},
            {"adjust", adjustText},
            {"reciter", informational ? QString() : reciter},
        });
    }
    m_grid = cards;
    emit gridChanged();
}

// Emits nothing itself; render() announces the new strip with computed() afterwards.
void DashboardController::renderHijriStrip()
{
    // One moment and one offset serve both lookups, so the month and the day cannot fall on
    // different sides of midnight.
    const qint64 now = m_clock.nowMs();
    const int offset = timefmt::utcOffset(m_clock.zone(), now);
    const int adjust = m_settings.hijriAdjust();
    const std::optional<QString> month = hijri::shortMonth(now, offset, adjust);
    const std::optional<HijriDate> date = hijri::dateAt(now, offset, adjust);
    if (!month || !date)
        return; // both keep what they showed
    m_hijriMonth = *month;
    m_hijriStrip.clear();
    // Today is the middle of the seven entries, index 3, with three days on either side.
    const std::array<int, 7> days = hijri::stripDays(date->day);
    for (int i = 0; i < 7; ++i)
        m_hijriStrip.append(QVariantMap{{"day", days[i]}, {"today", i == 3}});
}

// The dashboard's controls act only once the timeline exists (never behind the agreement gate),
// only on a value of their table, and only on a real change.
void DashboardController::selectMethod(const QString &id)
{
    if (!m_clock.times() || !isMethodId(id) || id == m_settings.method())
        return;
    // Stored before compute(), so that a calculation reading the settings finds the new method.
    m_settings.setMethod(id);
    m_clock.compute();
}

void DashboardController::selectMadhab(const QString &madhab)
{
    if (!m_clock.times() || !isMadhab(madhab) || madhab == m_settings.madhab())
        return;
    m_settings.setMadhab(madhab);
    m_clock.compute();
}

void DashboardController::toggleBell(const QString &key)
{
    if (!m_clock.times() || !isObligatory(prayerOf(key)))
        return;
    // Read before the write below; the same value then picks the wording of the toast.
    const bool nowEnabled = !m_settings.prayerEnabled(prayerOf(key));
    // The reminders follow the setting themselves.
    m_settings.setPrayerEnabled(prayerOf(key), nowEnabled);
    // Muting moves no prayer time, so redrawing the cards is enough and compute() is not called.
    renderGrid();
    m_toast.show(englishName(key) + (nowEnabled ? QStringLiteral(" reminders on") : QStringLiteral(" muted")));
}

void DashboardController::selectPrayerReciter(const QString &key, const QString &reciterId)
{
    if (!m_clock.times() || !isObligatory(prayerOf(key)) || !isReciterId(reciterId))
        return;
    // Choosing the voice the card already shows (the default one) must not pin it.
    const QString own = m_settings.reciterPer(prayerOf(key));
    // With default A and no own voice, choosing A returns here and the prayer goes on following
    // the default. With own voice B, choosing A is stored as the prayer's own, so a later change
    // of the default no longer reaches it.
    const QString shown = own.isEmpty() ? m_settings.reciter() : own;
    if (reciterId == shown)
        return;
    // Only the setting is written here; the cards are not rebuilt by this method.
    m_settings.setReciterPer(prayerOf(key), reciterId);
}

// The qualified name reaches the free function; without it the call would find this member and
// recurse without end.
QVariantList DashboardController::madhabOptions() const { return noorvale::madhabOptions(); }

} // namespace noorvale
