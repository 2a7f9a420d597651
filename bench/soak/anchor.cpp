// SPDX-License-Identifier: GPL-3.0-or-later
// A window with a clock line that changes every second and nothing else, drawn by the scene graph
// the program uses: what any Qt Quick clock costs under the soak's clock.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
import QtQuick
Window {
    visible: true
    width: 1100
    height: 720
    title: "Noorvale"
    Text {
        id: line
        anchors.centerIn: parent
        font.pixelSize: 64
        text: Qt.formatTime(new Date(), "hh:mm:ss")
    }
    Timer {
        interval: 1000
        repeat: true
        running: true
        onTriggered: line.text = Qt.formatTime(new Date(), "hh:mm:ss")
    }
}
)");
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
