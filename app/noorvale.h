#pragma once

#include "autostart.h"
#include "gate.h"
#include "i18n.h"
#include "location.h"
#include "player.h"
#include "qiblah.h"
#include "reminders.h"
#include "schedule.h"
#include "settings.h"
#include "settingspanel.h"
#include "shell.h"
#include "toast.h"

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
    bool booted() const { return m_booted; }

    Host &host;
    Settings settings;
    I18n i18n;
    Toast toast;
    Schedule schedule;
    QiblahCard qiblah;
    AdhanPlayer player;
    Reminders reminders;
    Shell shell;
    SettingsPanel settingsPanel;
    LocationSearch location;
    Gate gate;
    Autostart autostart;

private:
    void boot();
    bool m_booted = false;
};

} // namespace noorvale
