// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/audio/adhanplayer.h"
#include "app/calendar/calendarcontroller.h"
#include "app/calendar/livecalendar.h"
#include "app/calendar/ramadancontroller.h"
#include "app/companion/duas.h"
#include "app/companion/guides.h"
#include "app/companion/nameofallahcard.h"
#include "app/companion/prayerreference.h"
#include "app/companion/tasbih.h"
#include "app/companion/toolscontroller.h"
#include "app/companion/versecard.h"
#include "app/core/offlinenetwork.h"
#include "app/core/toast.h"
#include "app/dashboard/dashboardcontroller.h"
#include "app/dashboard/dashboardextras.h"
#include "app/dashboard/dayoptions.h"
#include "app/dashboard/displayoptions.h"
#include "app/dashboard/qiblah.h"
#include "app/i18n/i18n.h"
#include "app/location/locationsearch.h"
#include "app/location/travel.h"
#include "app/mosque/mosquematchcontroller.h"
#include "app/reminders/adhanmute.h"
#include "app/reminders/daynotices.h"
#include "app/reminders/reminders.h"
#include "app/reminders/reminderscontroller.h"
#include "app/schedule/clock.h"
#include "app/settings/settings.h"
#include "app/shell/autostart.h"
#include "app/shell/desktopoptions.h"
#include "app/shell/gate.h"
#include "app/shell/settingspanel.h"
#include "app/shell/shell.h"
#include "app/shell/storagenotice.h"
#include "app/shell/traystatus.h"

#include <QObject>

#include <functional>

namespace noorvale {

class Host;

// The presentation logic of the whole program, wired together: what the window's QML binds to.
// Built with a Host (the Qt one in the program, a fake with virtual time in tests).
class Noorvale : public QObject
{
    Q_OBJECT
public:
    explicit Noorvale(Host &host, QObject *parent = nullptr);
    ~Noorvale() override;

    // The start-up sequence: load the settings, apply theme and language, wait at the agreement
    // gate, then compute and start the clock.
    void start();
    // Its first part, the settings, theme, language and the name shown, done ahead of the
    // window's QML so that its bindings are made once in them, not made and then redone by
    // start() (which does it itself where it has not been done).
    void prepare();
    // Where start() hands what can wait for the window's first frame (the verse's fetch, which
    // starts the network and its TLS); unset, that runs at once.
    std::function<void(std::function<void()>)> afterFirstFrame;

    Host &host;
    Settings settings;
    // Every request goes out through it: none while the user works offline.
    OfflineNetwork network;
    I18n i18n;
    Toast toast;
    StorageNotice storageNotice;
    Clock clock;
    DashboardController dashboard;
    DashboardExtras extras;
    DisplayOptions displayOptions;
    DayOptions dayOptions;
    Qiblah qiblah;
    AdhanPlayer player;
    Reminders reminders;
    RemindersController remindersController;
    DayNotices dayNotices;
    Shell shell;
    SettingsPanel settingsPanel;
    LocationSearch location;
    Gate gate;
    CalendarController calendar;
    RamadanController ramadan;
    MosqueMatchController mosque;
    ToolsController tools;
    // companion features
    VerseCard verse;
    Tasbih tasbih;
    Duas duas;
    NameOfAllahCard nameOfAllah;
    PrayerReference prayerReference;
    Guides guides;
    Autostart autostart;
    // mute and tray
    AdhanMute mute;
    TrayStatus tray;
    // the computer around the program
    Travel travel;
    LiveCalendar liveCalendar;
    DesktopOptions desktopOptions;

private:
    void boot();
    bool m_prepared = false;
};

} // namespace noorvale
