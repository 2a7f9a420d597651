// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "host.h"
#include "timeline.h"

#include <QObject>
#include <QTimeZone>

#include <vector>

namespace noorvale {

class AdhanPlayer;
class Settings;

// Keeps exactly one prayer armed — the next one the user has not muted — with a notice five
// minutes before (when wanted) and, at its instant, the notification and the adhan; the action
// itself asks for the recompute that arms the following prayer.
class Reminders : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString stNotify READ stNotify NOTIFY statusChanged)
    Q_PROPERTY(QString stAthan READ stAthan NOTIFY statusChanged)
public:
    static constexpr qint64 noticeLeadMs = 300'000;
    static constexpr qint64 recomputeDelayMs = 1500;

    Reminders(Timers &timers, Notifier &notifier, Settings &settings, AdhanPlayer &player,
              QObject *parent = nullptr);
    ~Reminders() override;

    // Arms the next enabled prayer of this timeline, whose times show in the given zone; a
    // prayer muted or unmuted later re-arms from the same timeline.
    void schedule(const Timeline &timeline, const QTimeZone &zone);
    void notify(const QString &title, const QString &body, const std::vector<NotificationAction> &actions = {});

    QString stNotify() const { return m_stNotify; }
    QString stAthan() const { return m_stAthan; }
    std::size_t armedTimers() const { return m_armed.size(); }

signals:
    void statusChanged();
    // The armed prayer came (or was slept through): the timeline must move on.
    void recomputeWanted();

private:
    void arm();
    void cancel();
    QString fmt(Instant t) const;

    Timers &m_timers;
    Notifier &m_notifier;
    Settings &m_settings;
    AdhanPlayer &m_player;
    Timeline m_timeline;
    QTimeZone m_zone;
    std::vector<TimerId> m_armed;
    QString m_stNotify = QStringLiteral("—");
    QString m_stAthan = QStringLiteral("—");
};

} // namespace noorvale
