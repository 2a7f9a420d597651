// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/host.h"

#include <QByteArray>
#include <QObject>

namespace noorvale {

class Clock;
class I18n;
class Settings;

// A calendar file that stays current: prayer-times.ics in the data folder, the next 60 days of
// the stored place with its settings, for a calendar program that subscribes to the file once.
// Rewritten (atomically) when what it holds would change: a new day, place, method, adjustment,
// duration, Jumu'ah or language. Nothing leaves the computer; switched off, the file is removed.
class LiveCalendar : public QObject
{
    Q_OBJECT
public:
    static constexpr int days = 60;
    static constexpr const char *fileName = "prayer-times.ics";

    LiveCalendar(Storage &storage, Timers &timers, Settings &settings, I18n &i18n, Clock &clock,
                 QObject *parent = nullptr);

    // Writes the file when it is on and its events differ from those last written.
    void update();
    // What the file holds for the current settings and day.
    QByteArray text() const;
    QString path() const { return m_storage.dataFilePath(QString::fromLatin1(fileName)); }

private:
    Storage &m_storage;
    Timers &m_timers;
    Settings &m_settings;
    I18n &m_i18n;
    Clock &m_clock;
    QByteArray m_written; // the events last written, without their stamps; empty: none
};

} // namespace noorvale
