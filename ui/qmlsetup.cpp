#include "qmlsetup.h"

#include "app/noorvale.h"

#include <QDirIterator>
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
        registerPart<Schedule, &Noorvale::schedule>("Clock");
        registerPart<QiblahCard, &Noorvale::qiblah>("Qiblah");
        registerPart<AdhanPlayer, &Noorvale::player>("Player");
        registerPart<Reminders, &Noorvale::reminders>("Reminders");
        registerPart<Shell, &Noorvale::shell>("Shell");
        registerPart<SettingsPanel, &Noorvale::settingsPanel>("SettingsPanel");
        registerPart<Gate, &Noorvale::gate>("Gate");
        registerPart<LocationSearch, &Noorvale::location>("Location");
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        return true;
    }();
    (void)registered;
    current = &app;
}

void loadFonts()
{
    QDirIterator it(QStringLiteral(":/assets/fonts"));
    while (it.hasNext())
        QFontDatabase::addApplicationFont(it.next());
    QFont font(QStringLiteral("Plus Jakarta Sans"));
    // Arabic and Urdu interface text falls back to Amiri rather than whatever the system has.
    font.setFamilies({QStringLiteral("Plus Jakarta Sans"), QStringLiteral("Amiri")});
    font.setWeight(QFont::Medium);
    font.setPixelSize(13);
    QGuiApplication::setFont(font);
}

} // namespace noorvale
