// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/host.h"
#include "app/shell/views.h"

#include <QLocale>
#include <QObject>

#include <functional>
#include <optional>

namespace noorvale {

class I18n;
class Shell;

// The Ramadan view: a live countdown to the next first of Ramadan or, during Ramadan, to Eid
// al-Fitr. It works in the computer's own clock and zone, as the Hijri conversion does. The
// one-second timer runs only while the view is shown.
class RamadanController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString rmdEyebrow READ rmdEyebrow NOTIFY ticked)
    Q_PROPERTY(QString rmdDays READ rmdDays NOTIFY ticked)
    Q_PROPERTY(QString rmdHours READ rmdHours NOTIFY ticked)
    Q_PROPERTY(QString rmdMins READ rmdMins NOTIFY ticked)
    Q_PROPERTY(QString rmdSecs READ rmdSecs NOTIFY ticked)
    Q_PROPERTY(QString rmdDate READ rmdDate NOTIFY ticked)
public:
    static constexpr const char *view = views::ramadan;
    static constexpr qint64 periodMs = 1000;

    struct Target
    {
        enum class Kind { Eid, Ramadan };
        Kind kind = Kind::Ramadan;
        qint64 atMs = 0;      // local midnight that begins the day
        int dayOfRamadan = 0; // for Eid: today's day of Ramadan
    };

    RamadanController(Host &host, I18n &i18n, Shell &shell, QObject *parent = nullptr);
    ~RamadanController() override;

    Q_INVOKABLE void openRamadan();
    // Throws when the Hijri calendar cannot say (hijriOf's failure reaches the caller).
    std::optional<Target> findRamadanTarget() const;
    // false when the calendar failed; the counters then keep what they showed.
    bool tickRamadan();
    bool ticking() const { return m_timer != 0; }
    // The date line follows the computer's locale; tests pin it.
    void setLocale(const QLocale &locale) { m_locale = locale; }
    // The user's Hijri adjustment in days, asked at each use (none set: 0).
    void setHijriAdjust(std::function<int()> days) { m_hijriAdjust = std::move(days); }

    QString rmdEyebrow() const { return m_eyebrow; }
    QString rmdDays() const { return m_days; }
    QString rmdHours() const { return m_hours; }
    QString rmdMins() const { return m_mins; }
    QString rmdSecs() const { return m_secs; }
    QString rmdDate() const { return m_date; }

signals:
    void ticked();

private:
    void onViewsChanged();
    void stop();

    Host &m_host;
    I18n &m_i18n;
    Shell &m_shell;
    std::function<int()> m_hijriAdjust = [] { return 0; };
    QLocale m_locale = QLocale::system();
    TimerId m_timer = 0;
    bool m_shown = false;

    QString m_eyebrow = QStringLiteral("Countdown to Ramadan");
    QString m_days = QStringLiteral("–");
    QString m_hours = QStringLiteral("–");
    QString m_mins = QStringLiteral("–");
    QString m_secs = QStringLiteral("–");
    QString m_date = QStringLiteral("—");
};

} // namespace noorvale
