// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QVariantList>

namespace noorvale {

class I18n;
class Settings;

// The settings panel's section on the day's spans and fasting: the disliked times and Duha on the
// dashboard with their lengths, the time left in the current prayer and where Isha's time ends,
// the notice before a prayer's time runs out, and Suhoor and Iftar. Each choice is written at once;
// the dashboard and the notices follow it.
class DayOptions : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool makruh READ makruh WRITE setMakruh NOTIFY changed)
    Q_PROPERTY(int makruhSunrise READ makruhSunrise WRITE setMakruhSunrise NOTIFY changed)
    Q_PROPERTY(int makruhZawal READ makruhZawal WRITE setMakruhZawal NOTIFY changed)
    Q_PROPERTY(int makruhSunset READ makruhSunset WRITE setMakruhSunset NOTIFY changed)
    Q_PROPERTY(bool timeLeft READ timeLeft WRITE setTimeLeft NOTIFY changed)
    Q_PROPERTY(QString ishaEnds READ ishaEnds WRITE setIshaEnds NOTIFY changed) // "middle" | "fajr"
    Q_PROPERTY(int endsLead READ endsLead WRITE setEndsLead NOTIFY changed)     // 0: no notice
    Q_PROPERTY(bool suhoor READ suhoor WRITE setSuhoor NOTIFY changed)
    Q_PROPERTY(int suhoorLead READ suhoorLead WRITE setSuhoorLead NOTIFY changed)
    Q_PROPERTY(bool iftar READ iftar WRITE setIftar NOTIFY changed)
    Q_PROPERTY(bool sunnahFasts READ sunnahFasts WRITE setSunnahFasts NOTIFY changed)
    // The selects' choices, {value, text} with the value as text; they change with the language only.
    Q_PROPERTY(QVariantList makruhSunriseOptions READ makruhSunriseOptions NOTIFY optionsChanged)
    Q_PROPERTY(QVariantList makruhZawalOptions READ makruhZawalOptions NOTIFY optionsChanged)
    Q_PROPERTY(QVariantList makruhSunsetOptions READ makruhSunsetOptions NOTIFY optionsChanged)
    Q_PROPERTY(QVariantList endsLeadOptions READ endsLeadOptions NOTIFY optionsChanged) // "0" = off
    Q_PROPERTY(QVariantList suhoorLeadOptions READ suhoorLeadOptions NOTIFY optionsChanged)
public:
    static constexpr int sunriseChoices[] = {10, 12, 15, 18, 20};
    static constexpr int zawalChoices[] = {3, 5, 10, 15};
    static constexpr int sunsetChoices[] = {5, 10, 15, 20, 30};
    static constexpr int endsChoices[] = {5, 10, 15, 20, 30};

    DayOptions(Settings &settings, I18n &i18n, QObject *parent = nullptr);

    bool makruh() const;
    int makruhSunrise() const;
    int makruhZawal() const;
    int makruhSunset() const;
    bool timeLeft() const;
    QString ishaEnds() const;
    int endsLead() const;
    bool suhoor() const;
    int suhoorLead() const;
    bool iftar() const;
    bool sunnahFasts() const;
    QVariantList makruhSunriseOptions() const;
    QVariantList makruhZawalOptions() const;
    QVariantList makruhSunsetOptions() const;
    QVariantList endsLeadOptions() const;
    QVariantList suhoorLeadOptions() const;

    // Each ignores what is not one of its choices.
    void setMakruh(bool on);
    void setMakruhSunrise(int minutes);
    void setMakruhZawal(int minutes);
    void setMakruhSunset(int minutes);
    void setTimeLeft(bool on);
    void setIshaEnds(const QString &end);
    void setEndsLead(int minutes);
    void setSuhoor(bool on);
    void setSuhoorLead(int minutes);
    void setIftar(bool on);
    void setSunnahFasts(bool on);

signals:
    void changed();
    void optionsChanged();

private:
    Settings &m_settings;
    I18n &m_i18n;
};

} // namespace noorvale
