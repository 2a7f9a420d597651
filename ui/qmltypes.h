// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/noorvale.h"

#include <QQmlEngine>

// The application's parts as QML singletons of the module Noorvale, each under its C++ name.
// Declared here rather than in app/ so the presentation logic does not depend on Qt Qml.

namespace noorvale::qmltypes {

// The application the next engine shows; set by exposeToQml before the engine loads.
inline Noorvale *application = nullptr;

template<typename T, T Noorvale::*member>
struct Part
{
    static T *create(QQmlEngine *, QJSEngine *)
    {
        T *part = &(application->*member);
        // Owned by the application, which outlives every engine.
        QQmlEngine::setObjectOwnership(part, QQmlEngine::CppOwnership);
        return part;
    }
};

struct I18nSingleton : Part<I18n, &Noorvale::i18n>
{
    Q_GADGET
    QML_FOREIGN(noorvale::I18n)
    QML_NAMED_ELEMENT(I18n)
    QML_SINGLETON
};

struct ToastSingleton : Part<Toast, &Noorvale::toast>
{
    Q_GADGET
    QML_FOREIGN(noorvale::Toast)
    QML_NAMED_ELEMENT(Toast)
    QML_SINGLETON
};

struct StorageNoticeSingleton : Part<StorageNotice, &Noorvale::storageNotice>
{
    Q_GADGET
    QML_FOREIGN(noorvale::StorageNotice)
    QML_NAMED_ELEMENT(StorageNotice)
    QML_SINGLETON
};

struct ClockSingleton : Part<Clock, &Noorvale::clock>
{
    Q_GADGET
    QML_FOREIGN(noorvale::Clock)
    QML_NAMED_ELEMENT(Clock)
    QML_SINGLETON
};

struct DashboardControllerSingleton : Part<DashboardController, &Noorvale::dashboard>
{
    Q_GADGET
    QML_FOREIGN(noorvale::DashboardController)
    QML_NAMED_ELEMENT(DashboardController)
    QML_SINGLETON
};

struct DashboardExtrasSingleton : Part<DashboardExtras, &Noorvale::extras>
{
    Q_GADGET
    QML_FOREIGN(noorvale::DashboardExtras)
    QML_NAMED_ELEMENT(DashboardExtras)
    QML_SINGLETON
};

struct DisplayOptionsSingleton : Part<DisplayOptions, &Noorvale::displayOptions>
{
    Q_GADGET
    QML_FOREIGN(noorvale::DisplayOptions)
    QML_NAMED_ELEMENT(DisplayOptions)
    QML_SINGLETON
};

struct QiblahSingleton : Part<Qiblah, &Noorvale::qiblah>
{
    Q_GADGET
    QML_FOREIGN(noorvale::Qiblah)
    QML_NAMED_ELEMENT(Qiblah)
    QML_SINGLETON
};

struct AdhanPlayerSingleton : Part<AdhanPlayer, &Noorvale::player>
{
    Q_GADGET
    QML_FOREIGN(noorvale::AdhanPlayer)
    QML_NAMED_ELEMENT(AdhanPlayer)
    QML_SINGLETON
};

struct RemindersSingleton : Part<Reminders, &Noorvale::reminders>
{
    Q_GADGET
    QML_FOREIGN(noorvale::Reminders)
    QML_NAMED_ELEMENT(Reminders)
    QML_SINGLETON
};

struct RemindersControllerSingleton : Part<RemindersController, &Noorvale::remindersController>
{
    Q_GADGET
    QML_FOREIGN(noorvale::RemindersController)
    QML_NAMED_ELEMENT(RemindersController)
    QML_SINGLETON
};

struct ShellSingleton : Part<Shell, &Noorvale::shell>
{
    Q_GADGET
    QML_FOREIGN(noorvale::Shell)
    QML_NAMED_ELEMENT(Shell)
    QML_SINGLETON
};

struct SettingsPanelSingleton : Part<SettingsPanel, &Noorvale::settingsPanel>
{
    Q_GADGET
    QML_FOREIGN(noorvale::SettingsPanel)
    QML_NAMED_ELEMENT(SettingsPanel)
    QML_SINGLETON
};

struct GateSingleton : Part<Gate, &Noorvale::gate>
{
    Q_GADGET
    QML_FOREIGN(noorvale::Gate)
    QML_NAMED_ELEMENT(Gate)
    QML_SINGLETON
};

struct LocationSearchSingleton : Part<LocationSearch, &Noorvale::location>
{
    Q_GADGET
    QML_FOREIGN(noorvale::LocationSearch)
    QML_NAMED_ELEMENT(LocationSearch)
    QML_SINGLETON
};

struct CalendarControllerSingleton : Part<CalendarController, &Noorvale::calendar>
{
    Q_GADGET
    QML_FOREIGN(noorvale::CalendarController)
    QML_NAMED_ELEMENT(CalendarController)
    QML_SINGLETON
};

struct RamadanControllerSingleton : Part<RamadanController, &Noorvale::ramadan>
{
    Q_GADGET
    QML_FOREIGN(noorvale::RamadanController)
    QML_NAMED_ELEMENT(RamadanController)
    QML_SINGLETON
};

struct ToolsControllerSingleton : Part<ToolsController, &Noorvale::tools>
{
    Q_GADGET
    QML_FOREIGN(noorvale::ToolsController)
    QML_NAMED_ELEMENT(ToolsController)
    QML_SINGLETON
};

struct VerseCardSingleton : Part<VerseCard, &Noorvale::verse>
{
    Q_GADGET
    QML_FOREIGN(noorvale::VerseCard)
    QML_NAMED_ELEMENT(VerseCard)
    QML_SINGLETON
};

struct TasbihSingleton : Part<Tasbih, &Noorvale::tasbih>
{
    Q_GADGET
    QML_FOREIGN(noorvale::Tasbih)
    QML_NAMED_ELEMENT(Tasbih)
    QML_SINGLETON
};

struct DuasSingleton : Part<Duas, &Noorvale::duas>
{
    Q_GADGET
    QML_FOREIGN(noorvale::Duas)
    QML_NAMED_ELEMENT(Duas)
    QML_SINGLETON
};

struct NameOfAllahCardSingleton : Part<NameOfAllahCard, &Noorvale::nameOfAllah>
{
    Q_GADGET
    QML_FOREIGN(noorvale::NameOfAllahCard)
    QML_NAMED_ELEMENT(NameOfAllahCard)
    QML_SINGLETON
};

struct PrayerReferenceSingleton : Part<PrayerReference, &Noorvale::prayerReference>
{
    Q_GADGET
    QML_FOREIGN(noorvale::PrayerReference)
    QML_NAMED_ELEMENT(PrayerReference)
    QML_SINGLETON
};

struct GuidesSingleton : Part<Guides, &Noorvale::guides>
{
    Q_GADGET
    QML_FOREIGN(noorvale::Guides)
    QML_NAMED_ELEMENT(Guides)
    QML_SINGLETON
};

struct AdhanMuteSingleton : Part<AdhanMute, &Noorvale::mute>
{
    Q_GADGET
    QML_FOREIGN(noorvale::AdhanMute)
    QML_NAMED_ELEMENT(AdhanMute)
    QML_SINGLETON
};

struct AutostartSingleton : Part<Autostart, &Noorvale::autostart>
{
    Q_GADGET
    QML_FOREIGN(noorvale::Autostart)
    QML_NAMED_ELEMENT(Autostart)
    QML_SINGLETON
};

} // namespace noorvale::qmltypes
