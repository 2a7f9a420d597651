// SPDX-License-Identifier: GPL-3.0-or-later
#include "noorvale.h"

namespace noorvale {

Noorvale::Noorvale(Host &h, QObject *parent)
    : QObject(parent)
    , host(h)
    , settings(h)
    , toast(h)
    , storageNotice(settings, toast)
    , clock(h, settings)
    , dashboard(clock, settings, i18n, toast)
    , extras(clock, settings, i18n)
    , displayOptions(clock, settings, i18n)
    , qiblah(settings)
    , player(h, h, h, settings, toast)
    , reminders(h, h, settings, player)
    , remindersController(settings, clock, i18n)
    , shell(h, settings, i18n)
    , settingsPanel(settings, i18n, clock, player, shell, toast)
    , location(h, h, settings, clock, toast)
    , gate(h, settings, shell)
    , calendar(h, settings, i18n, clock, shell, toast)
    , ramadan(h, i18n, shell)
    , tools(h, shell)
    , verse(h, settings, i18n, toast)
    , tasbih(settings, i18n, player, toast)
    , duas(h, toast)
    , nameOfAllah(h)
    , autostart(h, toast)
    , mute(h, settings, i18n, clock, player)
    , tray(h, h, settings, i18n, clock, mute, player)
{
    // What a new timeline updates, in this order (the clock then ticks): the dashboard, the
    // Qiblah card, the reminders. None reads what another draws, so the order only fixes which
    // change a view shows first.
    connect(&clock, &Clock::computed, &dashboard, &DashboardController::render);
    connect(&clock, &Clock::computed, &qiblah, &Qiblah::renderQiblah);
    connect(&clock, &Clock::computed, &reminders, [this] { reminders.schedule(clock.timeline(), clock.zone()); });
    // The armed prayer's moment moves the timeline on, which arms the next one.
    connect(&reminders, &Reminders::recomputeWanted, &clock, &Clock::compute);
    shell.setOpener(QString::fromLatin1(views::settings), [this] {
        settingsPanel.fill();
        autostart.refresh();
    });
    // An open calendar follows a new day, place, method, clock format or language.
    connect(&clock, &Clock::computed, &calendar, [this] {
        if (shell.isOpen(QString::fromLatin1(views::calendar)))
            calendar.renderCalendar();
    });
    // Every Hijri date shown follows the user's adjustment.
    ramadan.setHijriAdjust([this] { return settings.hijriAdjust(); });
    tools.setHijriAdjust([this] { return settings.hijriAdjust(); });
    // Amounts are typed the way the interface language writes numbers, or the computer's locale.
    tools.setNumberConventions([this] { return QList<QLocale>{QLocale(i18n.lang()), QLocale::system()}; });
    shell.setOpener(QString::fromLatin1(views::dua), [this] { duas.openDua(); });
    shell.setOpener(QString::fromLatin1(views::prayers), [this] { prayerReference.openPrayers(); });
    shell.setOpener(QString::fromLatin1(views::guides), [this] { guides.openGuides(); });
    // The mute's texts and the tray follow a new timeline too (a new day moves "tomorrow's Fajr").
    connect(&clock, &Clock::computed, &mute, &AdhanMute::refresh);
    connect(&clock, &Clock::computed, &tray, &TrayStatus::update);
}

Noorvale::~Noorvale() { host.setClockChangeHandler({}); }

void Noorvale::prepare()
{
    if (m_prepared)
        return;
    m_prepared = true;
    settings.load();
    shell.applyTheme();
    i18n.applyLang(settings.lang());
    nameOfAllah.renderNameOfAllah();
}

void Noorvale::start()
{
    prepare();
    gate.run([this] { boot(); });
}

void Noorvale::boot()
{
    player.renderReciters();
    clock.compute();
    clock.start();
    // After sleep or a change of clock or zone, everything is drawn and armed anew at once.
    host.setClockChangeHandler([this] { clock.compute(); });
    if (!afterFirstFrame) {
        verse.start();
        return;
    }
    verse.showCached();
    afterFirstFrame([this] { verse.nextVerse(); });
}

} // namespace noorvale
