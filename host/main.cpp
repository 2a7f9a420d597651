// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/location/cities/geonamescitysource.h"
#include "app/location/citylistlifetime.h"
#include "app/noorvale.h"
#include "autostartentry.h"
#include "idlehover.h"
#include "qthost.h"
#include "singleinstance.h"
#include "traywatch.h"
#include "viewmemory.h"
#include "ui/emojipicture.h"
#include "ui/qmlsetup.h"
#include "windowhost.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

Q_IMPORT_QML_PLUGIN(NoorvalePlugin)

namespace {

// What must be set before the application object exists.
void setUpProcess()
{
    // The FFmpeg media backend crashes where no audio device exists.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication::setApplicationName(QStringLiteral("Noorvale"));
    QApplication::setApplicationVersion(QStringLiteral(NOORVALE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(NOORVALE_APP_ID));
    // The window changes once a second. On a machine without a GPU (Mesa's llvmpipe), the OpenGL
    // scene graph measured 3.6 % of a core and 181 MB idle against 0.3 % and 78 MB for the
    // software one, which draws only what changed; QT_QUICK_BACKEND still chooses another.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

// What the desktop gave this start to raise a window with; Qt takes both out of the environment
// when the application object is made. A second start hands it to the running one, whose window
// is the one to raise.
QByteArray activationToken()
{
    QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
    if (token.isEmpty())
        token = qgetenv("DESKTOP_STARTUP_ID");
    return token;
}

// Where the running instance listens for a second start.
QString instanceDir()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return dir;
}

// Releases up to 1.4.0 wrote the login entry under another name.
void adoptFormerLoginEntry()
{
    if (!noorvale::AutostartEntry().adoptFormerEntry())
        std::fprintf(stderr, "Noorvale: could not move the login entry %s to %s\n",
                     qPrintable(noorvale::AutostartEntry().formerPath()), qPrintable(noorvale::AutostartEntry().path()));
}

// The window's QML; nothing (and what went wrong, on stderr) when it cannot be loaded.
QQuickWindow *loadWindow(QQmlApplicationEngine &engine)
{
    QStringList problems;
    const QMetaObject::Connection listening = QObject::connect(
        &engine, &QQmlApplicationEngine::warnings, [&problems](const QList<QQmlError> &warnings) {
            for (const QQmlError &w : warnings)
                problems << w.toString();
        });
    engine.load(QUrl(QString::fromLatin1(noorvale::mainQmlUrl)));
    QObject::disconnect(listening); // later warnings go to stderr only
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        std::fprintf(stderr, "error while running Noorvale: %s\n",
                     qPrintable(problems.isEmpty() ? QStringLiteral("the window could not be loaded") : problems.join("; ")));
    return window;
}

// The host's window-facing parts (native commands, the tray menu, dialogs, the tray icon for
// notifications) and a second start, routed to the window and its tray.
void connectWindow(noorvale::QtHost &host, noorvale::WindowHost &windowHost, QQuickWindow *window,
                   noorvale::SingleInstance &instance)
{
    host.setCommandHandler([&windowHost](const QString &name) { return windowHost.command(name); });
    host.setTrayHandler([&windowHost](const noorvale::TrayMenu &menu) { windowHost.setTrayMenu(menu); });
    host.setDialogParent(window);
    host.notifier().setTrayIcon(windowHost.xembedIcon());
    QObject::connect(&windowHost, &noorvale::WindowHost::trayChanged, &host,
                     [&] { host.notifier().setTrayIcon(windowHost.xembedIcon()); });
    QObject::connect(&windowHost, &noorvale::WindowHost::noHiddenWindowWayBack, &host, [&] {
        host.notifier().send(QStringLiteral("Noorvale"),
                             QStringLiteral("Noorvale keeps running for the reminders and the adhan. "
                                            "Start Noorvale again to show its window."));
    });
    QObject::connect(&instance, &noorvale::SingleInstance::showRequested, &windowHost,
                     &noorvale::WindowHost::showAndFocus);
}

// Runs work once the window's first frame is on screen, or after a second if none comes (a window
// started hidden).
void afterFirstFrame(QQuickWindow *window, std::function<void()> work)
{
    auto pending = std::make_shared<std::function<void()>>(std::move(work));
    const auto run = [pending] {
        if (*pending)
            std::exchange(*pending, nullptr)();
    };
    QObject::connect(window, &QQuickWindow::frameSwapped, window, run,
                     static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    QTimer::singleShot(1000, window, run);
}

// Starts the presentation logic with the window shown, or with --hidden (started at login) in
// the tray; the agreement still needs an answer, so a first start shows it all the same.
void start(noorvale::Noorvale &core, noorvale::WindowHost &windowHost)
{
    const bool hidden = QCoreApplication::arguments().contains(QStringLiteral("--hidden"));
    if (!hidden)
        windowHost.showCentred();
    core.start();
    if (hidden && !core.settings.eula())
        windowHost.showCentred();
    else if (hidden)
        windowHost.startHidden();
}

} // namespace

int main(int argc, char *argv[])
{
    setUpProcess();
    const QByteArray token = activationToken();
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);

    noorvale::SingleInstance instance(instanceDir());
    if (instance.handOver(token))
        return 0;
    adoptFormerLoginEntry();

    noorvale::QtHost host;
    noorvale::GeonamesCitySource cities;
    noorvale::Noorvale core(host);
    core.location.setCitySource(&cities);
    // A journey's question reads the list once; it is given back unless the settings hold it.
    core.travel.setCityOfZone([&cities, &core](const QString &tz) {
        std::optional<noorvale::City> city = cities.ofZone(tz);
        if (!core.shell.isOpen(QString::fromLatin1(noorvale::views::settings)))
            cities.release();
        return city;
    });
    noorvale::CityListLifetime cityList(host, core.shell, [&cities] { cities.load(); }, [&cities] { cities.release(); });
    core.prepare();
    noorvale::exposeToQml(core);
    noorvale::loadFonts();
    if (const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation); !cache.isEmpty())
        noorvale::EmojiPicture::keepPicturesIn(cache + QStringLiteral("/emoji-pictures"));

    QQmlApplicationEngine engine;
    QQuickWindow *window = loadWindow(engine);
    if (!window)
        return 1;
    noorvale::ViewMemory viewMemory(core.shell, engine);
    noorvale::IdleHover idleHover(window);
    noorvale::TrayWatch trays;
    std::unique_ptr<noorvale::WindowHost> windowHost;
    try {
        windowHost = std::make_unique<noorvale::WindowHost>(window, &trays);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "Failed to setup app: %s\n", e.what());
        return 1;
    }
    connectWindow(host, *windowHost, window, instance);
    core.afterFirstFrame = [window](std::function<void()> work) { afterFirstFrame(window, std::move(work)); };
    afterFirstFrame(window, &noorvale::EmojiPicture::savePictures);
    start(core, *windowHost);
    const int code = app.exec();
    noorvale::EmojiPicture::savePictures(); // those of the views opened since
    return code;
}
