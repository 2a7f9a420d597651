// SPDX-License-Identifier: GPL-3.0-or-later
#include "noorvale.h"

namespace noorvale {

Noorvale::Noorvale(Host &h, QObject *parent)
    : QObject(parent)
    , host(h)
    , settings(h)
    , network(h, h, [this] { return settings.offline(); })
    , toast(h)
    , storageNotice(settings, toast)
    , clock(h, settings)
    , dashboard(clock, settings, i18n, toast)
    , extras(clock, settings, i18n)
    , displayOptions(clock, settings, i18n)
    , dayOptions(settings, i18n)
    , qiblah(settings)
    , player(h, h, h, settings, toast)
    , reminders(h, h, h, settings, player)
    , remindersController(settings, clock, i18n)
    , dayNotices(h, h, settings, clock)
    , shell(h, settings, i18n)
    , settingsPanel(settings, i18n, clock, player, shell, toast)
    , location(network, h, settings, clock, toast)
    , gate(h, settings, shell)
    , calendar(h, settings, i18n, clock, shell, toast)
    , ramadan(h, i18n, shell)
    , mosque(h, settings, i18n, clock, shell, toast)
    , tools(h, shell)
    , verse(h, network, settings, i18n, toast)
    , tasbih(settings, i18n, player, toast)
    , duas(h, toast)
    , nameOfAllah(h)
    , autostart(h, toast)
    , mute(h, settings, i18n, clock, player)
    , tray(h, h, settings, i18n, clock, mute, player)
    , travel(h, h, settings, clock, toast)
    , liveCalendar(h, h, settings, i18n, clock)
    , desktopOptions(settings, i18n, liveCalendar)
{
    // What a new timeline updates, in this order (the clock then ticks): the dashboard, the
    // Qiblah card, the reminders. None reads what another draws, so the order only fixes which
    // change a view shows first.
    connect(&clock, &Clock::computed, &dashboard, &DashboardController::render);
    connect(&clock, &Clock::computed, &qiblah, &Qiblah::renderQiblah);
    connect(&clock, &Clock::computed, &reminders, [this] { reminders.schedule(clock.timeline(), clock.zone()); });
    connect(&clock, &Clock::computed, &dayNotices, &DayNotices::arm);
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
    // A matched timetable changes what an open settings panel shows.
    connect(&mosque, &MosqueMatchController::applied, this, [this] {
        if (shell.isOpen(QString::fromLatin1(views::settings)))
            settingsPanel.fill();
    });
    shell.setOpener(QString::fromLatin1(views::dua), [this] { duas.openDua(); });
    connect(&shell, &Shell::viewsChanged, &duas, [this] {
        if (!shell.isOpen(QString::fromLatin1(views::dua)))
            duas.closeDua();
    });
    shell.setOpener(QString::fromLatin1(views::prayers), [this] { prayerReference.openPrayers(); });
    shell.setOpener(QString::fromLatin1(views::guides), [this] { guides.openGuides(); });
    // The counts in the interface texts take the chosen digits too.
    connect(&settings, &Settings::changed, &i18n, [this](Settings::Member member) {
        if (member == Settings::Member::All || member == Settings::Member::Digits)
            i18n.setDigits(settings.digits());
    });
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
    i18n.setDigits(settings.digits());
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
    host.setClockChangeHandler([this] {
        clock.compute();
        travel.check();
    });
    travel.check();
    if (!afterFirstFrame) {
        verse.start();
        return;
    }
    verse.showCached();
    afterFirstFrame([this] { verse.nextVerse(); });
}

} // namespace noorvale
