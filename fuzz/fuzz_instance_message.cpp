// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes a local client sends to the single-instance socket of a running program: the
// server reads them, answers "show" only to the show request, and goes on serving.
#include "host/singleinstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

using namespace noorvale;

namespace {
struct Server
{
    Server()
    {
        static int argc = 1;
        static char name[] = "noorvale-fuzz";
        static char *argv[] = {name, nullptr};
        app = new QCoreApplication(argc, argv);
        if (instance.handOver())
            __builtin_trap(); // the first instance in a fresh folder must be the server
        QObject::connect(&instance, &SingleInstance::showRequested, [this] { ++shows; });
    }
    QCoreApplication *app;
    QTemporaryDir dir;
    SingleInstance instance{dir.path()};
    int shows = 0;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Server server;
    const int before = server.shows;
    QLocalSocket client;
    client.connectToServer(server.dir.filePath(QStringLiteral("noorvale.sock")));
    QElapsedTimer clock;
    clock.start();
    while (client.state() != QLocalSocket::ConnectedState && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (client.state() != QLocalSocket::ConnectedState)
        __builtin_trap(); // the server stopped serving
    client.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    client.flush();
    // The server answers the first bytes it reads by closing the connection.
    while (size > 0 && client.state() != QLocalSocket::UnconnectedState && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    client.abort();
    QCoreApplication::processEvents();
    const bool show = std::string_view(reinterpret_cast<const char *>(data), size).starts_with("show");
    if (server.shows - before > 1 || (server.shows > before && !show))
        __builtin_trap(); // only a show request shows the window, and once
    return 0;
}
