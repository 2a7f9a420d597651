/*
 * Holds a draft of the settings while the panel is open and writes it back in one go. fill()
 * copies the stored settings into the draft, the setters change only the draft, and save() lays it
 * over the full record, replaces that, and then refreshes language, view and clock. filled() tells
 * the interface to read the draft again. fill() must run before save(), because adjustments
 * without a text are saved as 0.
 */
#include "settingspanel.h"

#include "engine/methods.h"
#include "i18n.h"
#include "player.h"
#include "prayers.h"
#include "clock.h"
#include "settings.h"
#include "shell.h"
#include "toast.h"

#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace noorvale {

SettingsPanel::SettingsPanel(Settings &settings, I18n &i18n, Clock &clock, AdhanPlayer &player,
                             Shell &shell, Toast &toast, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_i18n(i18n)
    , m_clock(clock)
    , m_player(player)
    , m_shell(shell)
    , m_toast(toast)
{}

void SettingsPanel::fill()
{
    m_methodOptions.clear();
    // The length is passed along with the pointer, so the text need not end in a null character.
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
    // The shortest form that reads back as the same number is used, so 2.5 shows as "2.5" and an
    // unedited field saves unchanged.
    for (const char *k : OBLIG)
        m_adjustText.insert(QLatin1String(k), QString::number(m_settings.adjust(QLatin1String(k)), 'g',
                                                              QLocale::FloatingPointShortest));
    emit filled();
}

void SettingsPanel::openSettings() { m_shell.openView(QStringLiteral("settings")); }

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
    // Only keys that fill() has put in are accepted, so a mistyped key cannot add an entry.
    if (m_adjustText.contains(key))
        m_adjustText.insert(key, text);
}

QVariantList SettingsPanel::adjust() const
{
    QVariantList list;
    for (const char *k : OBLIG)
        list.append(QVariantMap{{"key", QLatin1String(k)},
                                {"name", englishName(QLatin1String(k))},
                                {"text", m_adjustText.value(QLatin1String(k)).toString()}});
    return list;
}

double SettingsPanel::parseAdjust(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || std::isnan(v))
        return 0;
    return std::clamp(v, -adjustLimit, adjustLimit);
}

void SettingsPanel::save()
{
    // Starting from the whole record keeps the members this panel does not edit; replace() would
    // otherwise drop them.
    QJsonObject s = m_settings.record();
    s.insert("method", m_method);
    s.insert("madhab", m_madhab);
    s.insert("lang", m_lang);
    s.insert("hour24", m_hour24);
    s.insert("athan", m_athan);
    s.insert("dua", m_dua);
    s.insert("notify", m_notify);
    // Starts from the stored object for the same reason; if there is none, toObject() gives an
    // empty one.
    QJsonObject adjust = s.value("adjust").toObject();
    for (const char *k : OBLIG)
        adjust.insert(QLatin1String(k), parseAdjust(m_adjustText.value(QLatin1String(k)).toString()));
    s.insert("adjust", adjust);
    m_settings.replace(s); // one save for the whole change

    m_i18n.applyLang(m_settings.lang());
    m_shell.closeView(QStringLiteral("settings"));
    // Must follow replace(), so that the times are computed from the new method and adjustments.
    m_clock.compute();
    m_toast.show(QStringLiteral("Settings saved"));
}

// Writes nothing. The draft keeps its edits until fill() runs again.
void SettingsPanel::close() { m_shell.closeView(QStringLiteral("settings")); }

} // namespace noorvale
