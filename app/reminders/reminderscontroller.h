// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QVariantList>

namespace noorvale {

class Clock;
class I18n;
class Settings;

// The settings panel's Reminders section: each prayer's notice lead times, how it alerts and its
// iqamah offset; the iqamah notice, Jumu'ah, Fajr's voice and the fade-in. Like the voice chips,
// every choice is written at once, and the reminders re-arm themselves from it.
class RemindersController : public QObject
{
    Q_OBJECT
    // The obligatory prayers' keys, in the order of the day: the rows stay while the record changes.
    Q_PROPERTY(QStringList prayerKeys READ prayerKeys CONSTANT)
    // One row per obligatory prayer: {key, name, label (in the interface language), leads:
    // [minutes], alert: "adhan" | "chime" | "notify" | "none", iqamah: minutes after the adhan or
    // -1 for none}.
    Q_PROPERTY(QVariantList prayers READ prayers NOTIFY changed)
    Q_PROPERTY(QVariantList leadChoices READ leadChoices CONSTANT)
    Q_PROPERTY(int iqamahLead READ iqamahLead WRITE setIqamahLead NOTIFY changed)
    Q_PROPERTY(bool jumuah READ jumuah WRITE setJumuah NOTIFY changed)
    Q_PROPERTY(int jumuahLead READ jumuahLead WRITE setJumuahLead NOTIFY changed)
    Q_PROPERTY(QString fajrReciter READ fajrReciter WRITE setFajrReciter NOTIFY changed)
    Q_PROPERTY(bool fadeIn READ fadeIn WRITE setFadeIn NOTIFY changed)
    // The selects' choices, {value, text} with the value as text; they change with the language only.
    Q_PROPERTY(QVariantList alertOptions READ alertOptions NOTIFY optionsChanged)
    Q_PROPERTY(QVariantList iqamahLeadOptions READ iqamahLeadOptions NOTIFY optionsChanged) // "0" = off
    Q_PROPERTY(QVariantList jumuahLeadOptions READ jumuahLeadOptions NOTIFY optionsChanged)
    Q_PROPERTY(QVariantList fajrVoiceOptions READ fajrVoiceOptions NOTIFY optionsChanged) // "" = same
public:
    static constexpr int iqamahOff = -1;

    RemindersController(Settings &settings, Clock &clock, I18n &i18n, QObject *parent = nullptr);

    QStringList prayerKeys() const;
    QVariantList prayers() const;
    QVariantList leadChoices() const;
    int iqamahLead() const;
    bool jumuah() const;
    int jumuahLead() const;
    QString fajrReciter() const;
    bool fadeIn() const;
    QVariantList alertOptions() const;
    QVariantList iqamahLeadOptions() const;
    QVariantList jumuahLeadOptions() const;
    QVariantList fajrVoiceOptions() const;

    // Each ignores what is not one of its choices.
    Q_INVOKABLE void toggleLead(const QString &key, int minutes);
    Q_INVOKABLE void setAlert(const QString &key, const QString &mode);
    Q_INVOKABLE void setIqamah(const QString &key, int minutes); // iqamahOff or 0..60
    void setIqamahLead(int minutes); // 0 (none) or one of the lead choices
    void setJumuah(bool on);
    void setJumuahLead(int minutes);
    void setFajrReciter(const QString &voiceId); // "" = as the other prayers
    void setFadeIn(bool on);

signals:
    void changed();
    void optionsChanged();

private:
    QVariantList minutesOptions(const QString &offText) const;

    Settings &m_settings;
    Clock &m_clock;
    I18n &m_i18n;
};

} // namespace noorvale
