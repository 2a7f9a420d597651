// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adhanmute.h"
#include "autostart.h"
#include "calendarcontroller.h"
#include "clock.h"
#include "dashboardcontroller.h"
#include "dashboardextras.h"
#include "duas.h"
#include "gate.h"
#include "guides.h"
#include "i18n.h"
#include "location.h"
#include "nameofallahcard.h"
#include "player.h"
#include "prayerreference.h"
#include "qiblah.h"
#include "ramadancontroller.h"
#include "reminders.h"
#include "reminderscontroller.h"
#include "settings.h"
#include "settingspanel.h"
#include "shell.h"
#include "tasbih.h"
#include "toast.h"
#include "toolscontroller.h"
#include "traystatus.h"
#include "versecard.h"

#include <QObject>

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
    bool booted() const { return m_booted; }

    Host &host;
    Settings settings;
    I18n i18n;
    Toast toast;
    Clock clock;
    DashboardController dashboard;
    DashboardExtras extras;
    Qiblah qiblah;
    AdhanPlayer player;
    Reminders reminders;
    RemindersController remindersController;
    Shell shell;
    SettingsPanel settingsPanel;
    LocationSearch location;
    Gate gate;
    CalendarController calendar;
    RamadanController ramadan;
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

private:
    void boot();
    bool m_booted = false;
    bool m_prepared = false;
};

} // namespace noorvale
