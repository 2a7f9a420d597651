// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QVariantList>

namespace noorvale {

class Clock;
class I18n;
class Settings;
class Toast;

// The dashboard's view model around the clock: the place lines, the method and madhab selectors,
// the prayer grid with its per-prayer controls, and the Hijri strip. Redrawn from each new
// timeline; its controls write the settings and ask the clock for a new one.
class DashboardController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString locLabel READ locLabel NOTIFY computed)
    Q_PROPERTY(QString setLoc READ setLoc NOTIFY computed)
    Q_PROPERTY(QString methodLabel READ methodLabel NOTIFY computed)
    // The timetable the times follow ("Al-Noor Mosque timetable, March 2027"); "" for none.
    Q_PROPERTY(QString timesSource READ timesSource NOTIFY computed)
    // The custom method's own angles in force ("Fajr 12° · Isha 15°"); "" when the method's own hold.
    Q_PROPERTY(QString customAngles READ customAngles NOTIFY computed)
    Q_PROPERTY(QString madhabLabel READ madhabLabel NOTIFY computed)
    Q_PROPERTY(QVariantList methodOptions READ methodOptions NOTIFY computed)
    Q_PROPERTY(QVariantList madhabOptions READ madhabOptions CONSTANT)
    Q_PROPERTY(QVariantList grid READ grid NOTIFY gridChanged)
    Q_PROPERTY(QString hijriMonth READ hijriMonth NOTIFY computed)
    Q_PROPERTY(QVariantList hijriStrip READ hijriStrip NOTIFY computed)
public:
    DashboardController(Clock &clock, Settings &settings, I18n &i18n, Toast &toast, QObject *parent = nullptr);

    // Everything that follows from the clock's new timeline.
    void render();
    void renderGrid();

    // Dashboard quick selectors and the grid's per-prayer controls.
    Q_INVOKABLE void selectMethod(const QString &id);
    Q_INVOKABLE void selectMadhab(const QString &madhab);
    Q_INVOKABLE void toggleBell(const QString &key);
    Q_INVOKABLE void selectPrayerReciter(const QString &key, const QString &reciterId);

    QString locLabel() const { return m_locLabel; }
    QString setLoc() const { return m_setLoc; }
    // The values of the dashboard selects methodLabel and madhabLabel.
    QString methodLabel() const { return m_method; }
    QString timesSource() const { return m_timesSource; }
    QString customAngles() const { return m_customAngles; }
    QString madhabLabel() const { return m_madhab; }
    QVariantList methodOptions() const { return m_methodOptions; }
    QVariantList madhabOptions() const;
    QVariantList grid() const { return m_grid; }
    QString hijriMonth() const { return m_hijriMonth; }
    QVariantList hijriStrip() const { return m_hijriStrip; }

signals:
    void computed();
    void gridChanged();

private:
    void renderHijriStrip();

    Clock &m_clock;
    Settings &m_settings;
    I18n &m_i18n;
    Toast &m_toast;

    QString m_locLabel = QStringLiteral("—");
    QString m_setLoc = QStringLiteral("—");
    QString m_method;
    QString m_timesSource;
    QString m_customAngles;
    QString m_madhab;
    QVariantList m_methodOptions;
    QVariantList m_grid;
    QString m_hijriMonth = QStringLiteral("—");
    QVariantList m_hijriStrip;
};

} // namespace noorvale
