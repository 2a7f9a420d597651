#pragma once

#include "host.h"

#include <QObject>

#include <vector>

namespace noorvale {

class AdhanPlayer;
class Schedule;
class Settings;

// Keeps exactly one prayer armed — the next one the user has not muted — with a notice five
// minutes before (when wanted) and, at its instant, the notification and the adhan; the action
// itself triggers the recompute that arms the following prayer.
class Reminders : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString stNotify READ stNotify NOTIFY statusChanged)
    Q_PROPERTY(QString stAthan READ stAthan NOTIFY statusChanged)
public:
    static constexpr qint64 noticeLeadMs = 300'000;
    static constexpr qint64 recomputeDelayMs = 1500;

    Reminders(Host &host, Settings &settings, Schedule &schedule, AdhanPlayer &player, QObject *parent = nullptr);
    ~Reminders() override;

    void schedule();
    void notify(const QString &title, const QString &body, const std::vector<NotificationAction> &actions = {});

    QString stNotify() const { return m_stNotify; }
    QString stAthan() const { return m_stAthan; }
    std::size_t armedTimers() const { return m_timers.size(); }

signals:
    void statusChanged();

private:
    void cancel();

    Host &m_host;
    Settings &m_settings;
    Schedule &m_schedule;
    AdhanPlayer &m_player;
    std::vector<TimerId> m_timers;
    QString m_stNotify = QStringLiteral("—");
    QString m_stAthan = QStringLiteral("—");
};

} // namespace noorvale
