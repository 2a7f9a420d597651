#include "noorvale.h"

namespace noorvale {

Noorvale::Noorvale(Host &h, QObject *parent)
    : QObject(parent)
    , host(h)
    , settings(h)
    , toast(h)
    , schedule(h, settings, i18n, toast)
    , qiblah(settings)
    , player(h, settings, toast)
    , reminders(h, settings, schedule, player)
    , shell(h, settings, i18n)
    , settingsPanel(settings, i18n, schedule, player, shell, toast)
    , location(h, settings, schedule, toast)
    , gate(h, settings, player, shell)
    , autostart(h, toast)
{
    schedule.renderQiblah = [this] { qiblah.renderQiblah(); };
    schedule.scheduleReminders = [this] { reminders.schedule(); };
    shell.setOpener(QStringLiteral("settings"), [this] {
        settingsPanel.fill();
        autostart.refresh();
    });
}

Noorvale::~Noorvale() { host.setClockChangeHandler({}); }

void Noorvale::start()
{
    settings.load();
    shell.applyTheme();
    i18n.applyLang(settings.lang());
    gate.run([this] { boot(); });
}

void Noorvale::boot()
{
    player.renderReciters();
    schedule.compute();
    schedule.start();
    // After sleep or a change of clock or zone, everything is drawn and armed anew at once.
    host.setClockChangeHandler([this] { schedule.compute(); });
    m_booted = true;
}

} // namespace noorvale
