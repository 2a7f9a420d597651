// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/settingspanel.h"

#include "app/audio/adhanplayer.h"
#include "app/core/toast.h"
#include "app/i18n/i18n.h"
#include "app/schedule/clock.h"
#include "app/settings/methods.h"
#include "app/settings/prayers.h"
#include "app/settings/settings.h"
#include "app/shell/shell.h"

#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace noorvale {

// Edits a draft of the preferences. fill() copies the record into the members, the setters and
// adjustment inputs change only those, and save() writes them back together before language, view
// and clock follow. Adjustments stay text while edited and become numbers only in stepAdjust() and
// save(). The voice is outside the draft: it is read live from the player.
SettingsPanel::SettingsPanel(Settings &settings, I18n &i18n, Clock &clock, AdhanPlayer &player,
                             Shell &shell, Toast &toast, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_i18n(i18n)
    , m_clock(clock)
    , m_player(player)
    , m_shell(shell)
    , m_toast(toast)
{
    connect(&m_player, &AdhanPlayer::recitersChanged, this, &SettingsPanel::voiceChanged);
}

QVariant SettingsPanel::voice() const
{
    for (const QVariant &r : m_player.reciters())
        if (r.toMap().value(QStringLiteral("active")).toBool())
            return r;
    // A QVariant holding nullptr reaches QML as null, while an empty QVariant would be undefined.
    return QVariant::fromValue(nullptr);
}

void SettingsPanel::fill()
{
    // fill() runs again on later openings and appends below, so without this the choices would be
    // doubled.
    m_methodOptions.clear();
    for (const MethodChoice &m : METHODS)
        m_methodOptions.append(QVariantMap{{"id", QString::fromUtf8(m.id.data(), qsizetype(m.id.size()))},
                                           {"label", QString::fromUtf8(m.label.data(), qsizetype(m.label.size()))}});
    m_method = m_settings.method();
    m_madhab = m_settings.madhab();
    m_lang = m_settings.lang();
    m_hour24 = m_settings.hour24();
    m_athan = m_settings.athan();
    m_dua = m_settings.dua();
    m_notify = m_settings.notify();
    m_shell.applyTheme();
    m_player.renderReciters();
    m_adjustText.clear();
    // The shortest form that reads back as the same double: 2.6 shows as "2.6", without a tail of
    // digits, and an untouched field saves unchanged.
    for (const PrayerInfo &p : OBLIGATORY)
        m_adjustText.insert(QLatin1String(p.key), QString::number(m_settings.adjust(p.prayer), 'g',
                                                                  QLocale::FloatingPointShortest));
    emit filled();
}

void SettingsPanel::openSettings() { m_shell.openView(QString::fromLatin1(views::settings)); }

void SettingsPanel::setMethod(const QString &id)
{
    if (!isMethodId(id) || id == m_method)
        return;
    m_method = id;
    emit filled();
}

void SettingsPanel::setMadhab(const QString &madhab)
{
    if (!isMadhab(madhab) || madhab == m_madhab)
        return;
    m_madhab = madhab;
    emit filled();
}

void SettingsPanel::setAdjustText(const QString &key, const QString &text)
{
    // Only keys that fill() put in are taken. No filled() is emitted, so an edit does not make QML
    // read the whole list again.
    if (m_adjustText.contains(key))
        m_adjustText.insert(key, text);
}

QString SettingsPanel::stepAdjust(const QString &key, int delta)
{
    // An unknown key gives an empty text; a delta of 0 gives the text as it stands.
    if (!m_adjustText.contains(key) || delta == 0)
        return m_adjustText.value(key).toString();
    // The number the text begins with, after blanks: "2.6 min" is 2.6, "1e1" is 10, "abc" none.
    static const QRegularExpression leading(QStringLiteral(R"(^[+-]?(Infinity|(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?))"));
    const QRegularExpressionMatch m = leading.match(m_adjustText.value(key).toString().trimmed());
    double from = 0;
    if (m.hasMatch()) {
        const QString n = m.captured(0);
        from = n.endsWith(QLatin1String("Infinity")) ? (n.startsWith(u'-') ? -HUGE_VAL : HUGE_VAL) : n.toDouble();
    }
    // Only the sign of delta counts. From -2.6, up is floor -3 plus 1 = -2 and down is ceil -2
    // minus 1 = -3; a whole 3 goes to 4 or 2.
    const double to = delta > 0 ? std::floor(from) + 1 : std::ceil(from) - 1;
    // Clamped before the cast, because converting an infinite or huge double to int is undefined.
    // "Infinity" becomes 30, and 30 stepped up stays 30.
    const QString text = QString::number(static_cast<int>(std::clamp(to, -adjustLimit, adjustLimit)));
    m_adjustText.insert(key, text);
    return text;
}

QVariantList SettingsPanel::adjust() const
{
    QVariantList list;
    // Walks OBLIGATORY to keep the prayers in its order; the map itself is sorted by key.
    for (const PrayerInfo &p : OBLIGATORY)
        list.append(QVariantMap{{"key", QLatin1String(p.key)},
                                {"name", QString::fromUtf8(p.english)},
                                {"text", m_adjustText.value(QLatin1String(p.key)).toString()}});
    return list;
}

double SettingsPanel::parseAdjust(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    // NaN has to be caught here, since its comparisons are false and std::clamp would let it
    // through. The whole text must be a number: "45" gives 30, "abc" gives 0.
    if (!ok || std::isnan(v))
        return 0;
    return std::clamp(v, -adjustLimit, adjustLimit);
}

void SettingsPanel::save()
{
    Settings::Preferences p{.method = m_method, .madhab = m_madhab, .lang = m_lang, .hour24 = m_hour24,
                            .athan = m_athan, .dua = m_dua, .notify = m_notify};
    // p.adjust is filled by position, so its slots follow the order of OBLIGATORY.
    for (std::size_t i = 0; i < OBLIGATORY.size(); ++i)
        p.adjust[i] = parseAdjust(m_adjustText.value(QLatin1String(OBLIGATORY[i].key)).toString());
    m_settings.setPreferences(p);

    // The language is read back from the record, so the preferences must be stored first.
    m_i18n.applyLang(m_settings.lang());
    m_shell.closeView(QString::fromLatin1(views::settings));
    m_clock.compute();
    m_toast.show(QStringLiteral("Settings saved"));
}

// The draft is left in the members; the next fill() overwrites it.
void SettingsPanel::close() { m_shell.closeView(QString::fromLatin1(views::settings)); }

QVariantList SettingsPanel::madhabOptions() const { return noorvale::madhabOptions(); }

} // namespace noorvale
