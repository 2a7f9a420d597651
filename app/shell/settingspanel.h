// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QVariantList>
#include <QVariantMap>

namespace noorvale {

class AdhanPlayer;
class I18n;
class Clock;
class Settings;
class Shell;
class Toast;

// The settings panel: its Save-bound fields are filled from the settings record each time it
// opens and written back only by Save; Close drops the edits.
class SettingsPanel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString method READ method WRITE setMethod NOTIFY filled)
    Q_PROPERTY(QString madhab READ madhab WRITE setMadhab NOTIFY filled)
    Q_PROPERTY(QString lang MEMBER m_lang NOTIFY filled)
    Q_PROPERTY(bool hour24 MEMBER m_hour24 NOTIFY filled)
    Q_PROPERTY(bool athan MEMBER m_athan NOTIFY filled)
    Q_PROPERTY(bool dua MEMBER m_dua NOTIFY filled)
    Q_PROPERTY(bool notify MEMBER m_notify NOTIFY filled)
    Q_PROPERTY(QVariantList adjust READ adjust NOTIFY filled)
    Q_PROPERTY(QVariantList methodOptions READ methodOptions NOTIFY filled)
    Q_PROPERTY(QVariantList madhabOptions READ madhabOptions CONSTANT)
    // The chosen voice as the player lists it ({id, name, custom, beep}), or null when none is.
    Q_PROPERTY(QVariant voice READ voice NOTIFY voiceChanged)
public:
    static constexpr double adjustLimit = 30; // minutes either way

    SettingsPanel(Settings &settings, I18n &i18n, Clock &clock, AdhanPlayer &player, Shell &shell,
                  Toast &toast, QObject *parent = nullptr);

    // Fills the panel from the settings record (the shell then shows it).
    void fill();
    Q_INVOKABLE void openSettings();
    QString method() const { return m_method; }
    QString madhab() const { return m_madhab; }
    // Only values of their tables are taken; anything else leaves the field as it was.
    void setMethod(const QString &id);
    void setMadhab(const QString &madhab);
    Q_INVOKABLE void setAdjustText(const QString &key, const QString &text);
    // The spinner of an adjustment: one step (delta 1 or -1) from the number its text begins with
    // (none: 0) to the next whole minute (2.6 → 3 or 2), within the limit. Gives the new text.
    Q_INVOKABLE QString stepAdjust(const QString &key, int delta);
    Q_INVOKABLE void save();
    Q_INVOKABLE void close();

    // The number an adjustment input stands for: fractions kept, not a number → 0, limited to ±30.
    static double parseAdjust(const QString &text);

    QVariantList adjust() const;
    QVariantList methodOptions() const { return m_methodOptions; }
    QVariantList madhabOptions() const;
    QVariant voice() const;

signals:
    void filled();
    void voiceChanged();

private:
    Settings &m_settings;
    I18n &m_i18n;
    Clock &m_clock;
    AdhanPlayer &m_player;
    Shell &m_shell;
    Toast &m_toast;

    QString m_method, m_madhab, m_lang;
    bool m_hour24 = false, m_athan = true, m_dua = true, m_notify = true;
    QVariantMap m_adjustText; // prayer key → the text of its input
    QVariantList m_methodOptions;
};

} // namespace noorvale
