// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QVariantList>

namespace noorvale {

class AdhanPlayer;
class I18n;
class Settings;
class Toast;

// The tasbih counter. Its whole state is the settings record's "tasbih" member, saved after
// every change, so a tap that was counted is a tap that is stored.
class Tasbih : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList chips READ chips CONSTANT) // {id, tr} per phrase, in order
    Q_PROPERTY(QString phrase READ phrase NOTIFY changed) // the id of the phrase shown
    Q_PROPERTY(QString dhikrAr READ dhikrAr NOTIFY changed)
    Q_PROPERTY(QString dhikrTr READ dhikrTr NOTIFY changed)
    Q_PROPERTY(QString dhikrEn READ dhikrEn NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(int target READ target NOTIFY changed)
    Q_PROPERTY(int cycles READ cycles NOTIFY changed)
    Q_PROPERTY(bool sound READ sound NOTIFY changed)
    Q_PROPERTY(QString tasbihTarget READ tasbihTarget NOTIFY changed)
    Q_PROPERTY(QString tasbihCycles READ tasbihCycles NOTIFY changed)
    Q_PROPERTY(double ringOffset READ ringOffset NOTIFY changed)
    Q_PROPERTY(QVariantList targetOptions READ targetOptions CONSTANT) // the targets as {value, text}
public:
    static constexpr double ringLength = 565.49; // 2π·90
    static constexpr int defaultTarget = 33;

    Tasbih(Settings &settings, I18n &i18n, AdhanPlayer &player, Toast &toast, QObject *parent = nullptr);

    Q_INVOKABLE void tasbihTick();
    Q_INVOKABLE void choosePhrase(const QString &id);
    Q_INVOKABLE void setTarget(int target);
    Q_INVOKABLE void resetCount();
    Q_INVOKABLE void setSound(bool on);

    QVariantList chips() const;
    QString phrase() const;
    QString dhikrAr() const;
    QString dhikrTr() const;
    QString dhikrEn() const;
    int count() const;
    int target() const;
    int cycles() const;
    bool sound() const;
    QString tasbihTarget() const;
    QString tasbihCycles() const;
    double ringOffset() const;
    QVariantList targets() const;
    QVariantList targetOptions() const;

signals:
    void changed();

private:
    void store(int count, int target, int cycles);

    Settings &m_settings;
    I18n &m_i18n;
    AdhanPlayer &m_player;
    Toast &m_toast;
};

} // namespace noorvale
