// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt Quick window with a clock: the least a Qt Quick program costs to start and to keep on
// screen, the anchor for bench/startup.py and bench/footprint.py.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/NoorvaleBare/BareWindow.qml")));
    return engine.rootObjects().isEmpty() ? 1 : app.exec();
}
