#pragma once

#include "engine/methods.h"
#include "engine/prayertimes.h"
#include "host.h"

#include <QObject>
#include <QDate>
#include <QTimeZone>
#include <QVariantList>

#include <functional>
#include <optional>
#include <vector>

namespace noorvale {

class I18n;
class Settings;
class Toast;

// The rolling three-day schedule and the dashboard it drives: the clock, the two date lines,
// the countdown ring, the prayer grid and the Hijri strip. compute() is the hub every change of
// place, method or preference goes through; the once-a-second tick only moves the countdown on.
class Schedule : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString clock READ clock NOTIFY ticked)
    Q_PROPERTY(QString gregDate READ gregDate NOTIFY ticked)
    Q_PROPERTY(QString hijriDate READ hijriDate NOTIFY ticked)
    Q_PROPERTY(QString countdown READ countdown NOTIFY ticked)
    Q_PROPERTY(QString nextName READ nextName NOTIFY ticked)
    Q_PROPERTY(QString nextAt READ nextAt NOTIFY ticked)
    Q_PROPERTY(double ringOffset READ ringOffset NOTIFY ticked)
    Q_PROPERTY(QString locLabel READ locLabel NOTIFY computed)
    Q_PROPERTY(QString setLoc READ setLoc NOTIFY computed)
    Q_PROPERTY(QString methodLabel READ methodLabel NOTIFY computed)
    Q_PROPERTY(QString madhabLabel READ madhabLabel NOTIFY computed)
    Q_PROPERTY(QVariantList methodOptions READ methodOptions NOTIFY computed)
    Q_PROPERTY(QVariantList grid READ grid NOTIFY gridChanged)
    Q_PROPERTY(QString hijriMonth READ hijriMonth NOTIFY computed)
    Q_PROPERTY(QVariantList hijriStrip READ hijriStrip NOTIFY computed)
public:
    static constexpr double ringLength = 326.7; // 2π·52, one decimal
    static constexpr qint64 tickMs = 1000;
    static constexpr qint64 dateCheckMs = 60000;

    struct Entry
    {
        QString key; // one of the five obligatory prayers
        Instant at;
    };

    Schedule(Host &host, Settings &settings, I18n &i18n, Toast &toast, QObject *parent = nullptr);
    ~Schedule() override;

    // Called by compute at its fixed points; set by the application's wiring.
    std::function<void()> renderQiblah;   // the Qiblah card
    std::function<void()> scheduleReminders;
    std::function<void()> refreshCalendar; // the monthly calendar, when open

    CalculationParameters params() const;
    void compute();
    void tick();
    void dateCheck();
    // Starts the 1 s tick and the 60 s date check (the boot's last steps).
    void start();

    std::optional<Entry> nextPrayer() const;
    std::optional<Entry> nextEnabledPrayer() const;
    const std::vector<Entry> &seq() const { return m_seq; }
    const std::optional<PrayerTimes> &times() const { return m_times; }

    QTimeZone zone() const; // the place's zone (UTC for an unknown name)
    DateComponents ymd() const;
    QString fmt(Instant t, bool withSeconds = false) const;

    // Dashboard quick selectors and the grid's per-prayer controls.
    Q_INVOKABLE void selectMethod(const QString &id);
    Q_INVOKABLE void selectMadhab(const QString &madhab);
    Q_INVOKABLE void toggleBell(const QString &key);
    Q_INVOKABLE void selectPrayerReciter(const QString &key, const QString &reciterId);

    void renderGrid();

    QString clock() const { return m_clock; }
    QString gregDate() const { return m_gregDate; }
    QString hijriDate() const { return m_hijriDate; }
    QString countdown() const { return m_countdown; }
    QString nextName() const { return m_nextName; }
    QString nextAt() const { return m_nextAt; }
    double ringOffset() const { return m_ringOffset; }
    QString locLabel() const { return m_locLabel; }
    QString setLoc() const { return m_setLoc; }
    // The values of the dashboard selects methodLabel and madhabLabel.
    QString methodLabel() const { return m_method; }
    QString madhabLabel() const { return m_madhab; }
    QVariantList methodOptions() const { return m_methodOptions; }
    QVariantList grid() const { return m_grid; }
    QString hijriMonth() const { return m_hijriMonth; }
    QVariantList hijriStrip() const { return m_hijriStrip; }

signals:
    void ticked();
    void computed();
    void gridChanged();

private:
    std::optional<std::size_t> nextIndex() const;
    void renderHijriStrip();

    Host &m_host;
    Settings &m_settings;
    I18n &m_i18n;
    Toast &m_toast;

    std::vector<Entry> m_seq;
    std::optional<PrayerTimes> m_times;
    mutable std::optional<QTimeZone> m_zone; // of the stored place; dropped when the place changes
    QDate m_linesDate;                       // the local day the two date lines were made for
    int m_linesOffset = 0;
    bool m_computing = false;
    TimerId m_tickTimer = 0;
    TimerId m_dateTimer = 0;

    QString m_clock = QStringLiteral("--:--");
    QString m_gregDate = QStringLiteral("—");
    QString m_hijriDate = QStringLiteral("—");
    QString m_countdown = QStringLiteral("00:00:00");
    QString m_nextName = QStringLiteral("—");
    QString m_nextAt = QStringLiteral("—");
    double m_ringOffset = ringLength;
    QString m_locLabel = QStringLiteral("—");
    QString m_setLoc = QStringLiteral("—");
    QString m_method;
    QString m_madhab;
    QVariantList m_methodOptions;
    QVariantList m_grid;
    QString m_hijriMonth = QStringLiteral("—");
    QVariantList m_hijriStrip;
};

} // namespace noorvale
