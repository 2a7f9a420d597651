// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/noorvale.h"

#include <QQmlEngine>

#include <type_traits>

// The application's parts as QML singletons of the module Noorvale, each under its C++ name.
// Declared here rather than in app/ so the presentation logic does not depend on Qt Qml.

namespace noorvale::qmltypes {

// The application the next engine shows; set by exposeToQml before the engine loads.
inline Noorvale *application = nullptr;

template<typename T, T Noorvale::*member>
struct Part
{
    static T *create(QQmlEngine *engine, QJSEngine *)
    {
        T *part = &(application->*member);
        // Owned by the application, which outlives every engine.
        QQmlEngine::setObjectOwnership(part, QQmlEngine::CppOwnership);
        // A switch of language re-evaluates every binding that names a text (qsTrId).
        if constexpr (std::is_same_v<T, I18n>)
            QObject::connect(part, &I18n::languageChanged, engine, &QQmlEngine::retranslate);
        return part;
    }
};

// Each part as a singleton named after its class: the class and the Noorvale member that holds it.
#define NOORVALE_QML_PART(Type, member)                                                                    \
    struct Type##Singleton : Part<Type, &Noorvale::member>                                                 \
    {                                                                                                      \
        Q_GADGET                                                                                           \
        QML_FOREIGN(noorvale::Type)                                                                        \
        QML_NAMED_ELEMENT(Type)                                                                            \
        QML_SINGLETON                                                                                      \
    };

NOORVALE_QML_PART(I18n, i18n)
NOORVALE_QML_PART(Toast, toast)
NOORVALE_QML_PART(StorageNotice, storageNotice)
NOORVALE_QML_PART(Clock, clock)
NOORVALE_QML_PART(DashboardController, dashboard)
NOORVALE_QML_PART(DashboardExtras, extras)
NOORVALE_QML_PART(DisplayOptions, displayOptions)
NOORVALE_QML_PART(DayOptions, dayOptions)
NOORVALE_QML_PART(Qiblah, qiblah)
NOORVALE_QML_PART(AdhanPlayer, player)
NOORVALE_QML_PART(Reminders, reminders)
NOORVALE_QML_PART(RemindersController, remindersController)
NOORVALE_QML_PART(Shell, shell)
NOORVALE_QML_PART(SettingsPanel, settingsPanel)
NOORVALE_QML_PART(Gate, gate)
NOORVALE_QML_PART(LocationSearch, location)
NOORVALE_QML_PART(CalendarController, calendar)
NOORVALE_QML_PART(RamadanController, ramadan)
NOORVALE_QML_PART(MosqueMatchController, mosque)
NOORVALE_QML_PART(ToolsController, tools)
NOORVALE_QML_PART(VerseCard, verse)
NOORVALE_QML_PART(Tasbih, tasbih)
NOORVALE_QML_PART(Duas, duas)
NOORVALE_QML_PART(NameOfAllahCard, nameOfAllah)
NOORVALE_QML_PART(PrayerReference, prayerReference)
NOORVALE_QML_PART(Guides, guides)
NOORVALE_QML_PART(AdhanMute, mute)
NOORVALE_QML_PART(Autostart, autostart)
NOORVALE_QML_PART(DesktopOptions, desktopOptions)

#undef NOORVALE_QML_PART

} // namespace noorvale::qmltypes
