// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/location/cities/geonamescitysource.h"
#include "app/location/citylistlifetime.h"
#include "app/noorvale.h"
#include "autostartentry.h"
#include "qthost.h"
#include "singleinstance.h"
#include "traywatch.h"
#include "ui/qmlsetup.h"
#include "windowhost.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(NoorvalePlugin)

int main(int argc, char *argv[])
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
    // What the desktop gave this start to raise a window with; Qt takes both out of the
    // environment. A second start hands it to the running one, whose window is the one to raise.
    QByteArray activationToken = qgetenv("XDG_ACTIVATION_TOKEN");
    if (activationToken.isEmpty())
        activationToken = qgetenv("DESKTOP_STARTUP_ID");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);

    QString runtimeDir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtimeDir.isEmpty())
        runtimeDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    noorvale::SingleInstance instance(runtimeDir);
    if (instance.handOver(activationToken))
        return 0;

    // Releases up to 1.4.0 wrote the login entry under another name.
    if (!noorvale::AutostartEntry().adoptFormerEntry())
        std::fprintf(stderr, "Noorvale: could not move the login entry %s to %s\n",
                     qPrintable(noorvale::AutostartEntry().formerPath()), qPrintable(noorvale::AutostartEntry().path()));

    noorvale::QtHost host;
    noorvale::GeonamesCitySource cities;
    noorvale::Noorvale core(host);
    core.location.setCitySource(&cities);
    noorvale::CityListLifetime cityList(host, core.shell, [&cities] { cities.load(); }, [&cities] { cities.release(); });
    noorvale::exposeToQml(core);
    noorvale::loadFonts();

    QQmlApplicationEngine engine;
    QStringList problems;
    QObject::connect(&engine, &QQmlApplicationEngine::warnings, [&problems](const QList<QQmlError> &warnings) {
        for (const QQmlError &w : warnings)
            problems << w.toString();
    });
    engine.load(QUrl(QString::fromLatin1(noorvale::mainQmlUrl)));
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window) {
        std::fprintf(stderr, "error while running Noorvale: %s\n",
                     qPrintable(problems.isEmpty() ? QStringLiteral("the window could not be loaded") : problems.join("; ")));
        return 1;
    }

    noorvale::TrayWatch trays;
    std::unique_ptr<noorvale::WindowHost> windowHost;
    try {
        windowHost = std::make_unique<noorvale::WindowHost>(window, &trays);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "Failed to setup app: %s\n", e.what());
        return 1;
    }
    host.setCommandHandler([&windowHost](const QString &name) { return windowHost->command(name); });
    host.setTrayHandler([&windowHost](const noorvale::TrayMenu &menu) { windowHost->setTrayMenu(menu); });
    host.setDialogParent(window);
    host.notifier().setTrayIcon(windowHost->xembedIcon());
    QObject::connect(windowHost.get(), &noorvale::WindowHost::trayChanged, &host,
                     [&] { host.notifier().setTrayIcon(windowHost->xembedIcon()); });
    QObject::connect(windowHost.get(), &noorvale::WindowHost::noHiddenWindowWayBack, &host, [&] {
        host.notifier().send(QStringLiteral("Noorvale"),
                             QStringLiteral("Noorvale keeps running for the reminders and the adhan. "
                                            "Start Noorvale again to show its window."));
    });
    QObject::connect(&instance, &noorvale::SingleInstance::showRequested, windowHost.get(),
                     &noorvale::WindowHost::showAndFocus);

    // --hidden: started at login, the program waits in the tray; the agreement still needs an answer.
    const bool hidden = QCoreApplication::arguments().contains(QStringLiteral("--hidden"));
    if (!hidden)
        windowHost->showCentred();
    core.start();
    if (hidden && !core.settings.eula())
        windowHost->showCentred();
    else if (hidden)
        windowHost->startHidden();
    return app.exec();
}
