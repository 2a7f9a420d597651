// SPDX-License-Identifier: GPL-3.0-or-later
#include "qmlsetup.h"

#include "app/noorvale.h"
#include "fontrename.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>

namespace noorvale {

namespace {
Noorvale *current = nullptr;

// Each engine asks for its singletons when it first needs them and gets those of the application
// exposed last; the objects stay owned by the application.
template<typename T, T Noorvale::*member>
void registerPart(const char *name)
{
    qmlRegisterSingletonType<T>("Noorvale.Core", 1, 0, name, [](QQmlEngine *, QJSEngine *) -> QObject * {
        QObject *part = &(current->*member);
        QQmlEngine::setObjectOwnership(part, QQmlEngine::CppOwnership);
        return part;
    });
}
} // namespace

void exposeToQml(Noorvale &app)
{
    static const bool registered = [] {
        registerPart<I18n, &Noorvale::i18n>("I18n");
        registerPart<Toast, &Noorvale::toast>("Toast");
        registerPart<Clock, &Noorvale::clock>("Clock");
        registerPart<DashboardController, &Noorvale::dashboard>("DashboardController");
        registerPart<QiblahCard, &Noorvale::qiblah>("Qiblah");
        registerPart<AdhanPlayer, &Noorvale::player>("Player");
        registerPart<Reminders, &Noorvale::reminders>("Reminders");
        registerPart<Shell, &Noorvale::shell>("Shell");
        registerPart<SettingsPanel, &Noorvale::settingsPanel>("SettingsPanel");
        registerPart<Gate, &Noorvale::gate>("Gate");
        registerPart<LocationSearch, &Noorvale::location>("Location");
        registerPart<CalendarController, &Noorvale::calendar>("Calendar");
        registerPart<RamadanController, &Noorvale::ramadan>("Ramadan");
        registerPart<ToolsController, &Noorvale::tools>("Tools");
        registerPart<VerseCard, &Noorvale::verse>("Verse");
        registerPart<Tasbih, &Noorvale::tasbih>("Tasbih");
        registerPart<DuaView, &Noorvale::duaView>("Duas");
        registerPart<NameOfAllahCard, &Noorvale::nameOfAllah>("NameOfAllah");
        registerPart<PrayersView, &Noorvale::prayersView>("PrayerReference");
        registerPart<GuidesView, &Noorvale::guidesView>("Guides");
        registerPart<Autostart, &Noorvale::autostart>("Autostart");
        registerPart<AdhanMute, &Noorvale::mute>("AdhanMute");
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        return true;
    }();
    (void)registered;
    current = &app;
}

void loadFonts()
{
    // The extra subsets of each family get a family of their own (see fontrename.h), chained
    // behind the first: Turkish letters come from Plus Jakarta Sans too, and the Latin letters of
    // Amiri text (the Hijri date) from Amiri.
    const QString sans = QStringLiteral("Plus Jakarta Sans"), sansExt = QStringLiteral("Plus Jakarta Sans Ext");
    const QString amiri = QStringLiteral("Amiri"), amiriLatin = QStringLiteral("Amiri Latin");
    QDirIterator it(QStringLiteral(":/assets/fonts"));
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(QLatin1String(".woff"))) {
            QFontDatabase::addApplicationFont(path);
            continue;
        }
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString family = path.contains(QLatin1String("amiri")) ? amiriLatin : sansExt;
        if (const std::optional<QByteArray> font = woffWithFamily(f.readAll(), family))
            QFontDatabase::addApplicationFontFromData(*font);
    }
    QFont::insertSubstitution(sans, sansExt);
    QFont::insertSubstitution(amiri, amiriLatin);
    QFont font(sans);
    // Arabic and Urdu interface text falls back to Amiri rather than whatever the system has.
    font.setFamilies({sans, sansExt, amiri});
    font.setWeight(QFont::Medium);
    font.setPixelSize(13);
    QGuiApplication::setFont(font);
}

} // namespace noorvale
