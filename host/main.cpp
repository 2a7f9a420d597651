// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cities/geonamescitysource.h"
#include "app/noorvale.h"
#include "idlehover.h"
#include "qthost.h"
#include "singleinstance.h"
#include "viewmemory.h"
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
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);

    QString runtimeDir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtimeDir.isEmpty())
        runtimeDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    noorvale::SingleInstance instance(runtimeDir);
    if (instance.handOver())
        return 0;

    noorvale::QtHost host;
    noorvale::GeonamesCitySource cities;
    noorvale::Noorvale core(host);
    core.location.setCitySource(&cities);
    // The city list takes a noticeable moment to read and a few MiB to keep: it is read once the
    // settings are open and drawn, so the first keystroke does not wait, and given back when
    // they close. Never on the start-up path.
    bool citiesRead = false;
    QObject::connect(&core.shell, &noorvale::Shell::viewsChanged, [&] {
        const bool open = core.shell.isOpen(QStringLiteral("settings"));
        if (open && !citiesRead) {
            citiesRead = true;
            host.setTimeout(200, [&] {
                if (core.shell.isOpen(QStringLiteral("settings")))
                    cities.load();
            });
        } else if (!open && citiesRead) {
            citiesRead = false;
            cities.release();
        }
    });
    core.prepare();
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

    noorvale::ViewMemory viewMemory(core.shell, engine);
    noorvale::IdleHover idleHover(window);

    std::unique_ptr<noorvale::WindowHost> windowHost;
    try {
        windowHost = std::make_unique<noorvale::WindowHost>(window, noorvale::WindowHost::trayAvailable());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "Failed to setup app: %s\n", e.what());
        return 1;
    }
    host.setCommandHandler([&windowHost](const QString &name) { return windowHost->command(name); });
    host.setTrayHandler([&windowHost](const noorvale::TrayMenu &menu) { windowHost->setTrayMenu(menu); });
    host.setDialogParent(window);
    host.notifier().setTrayIcon(windowHost->tray());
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
