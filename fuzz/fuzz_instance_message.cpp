// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes a local client sends to the single-instance socket of a running program, in any
// pieces: the request reader decides as the oracle does, and the server, given the same bytes
// over its socket, shows the window once for a show request, never for anything else, and goes
// on serving.
#include "host/singleinstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <string_view>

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

// What the reader must decide for the whole of the bytes once the sender has closed: the first
// line (the bytes up to a newline, or all of them) is "show" or "show <token>", with or without a
// carriage return, and not longer than the reader holds.
bool isShowRequest(std::string_view bytes)
{
    const std::size_t newline = bytes.find('\n');
    std::string_view line = bytes.substr(0, newline);
    if (line.size() > std::size_t(InstanceRequestReader::maxLineBytes))
        return false;
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line == "show" || line.starts_with("show ");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Server server;
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const bool show = isShowRequest(bytes);

    // The reader alone, fed in pieces whose lengths the bytes themselves give.
    InstanceRequestReader reader;
    std::size_t at = 0;
    for (std::size_t i = 0; at < size; ++i) {
        const std::size_t piece = 1 + data[i % size] % 7;
        const std::size_t n = std::min(piece, size - at);
        reader.feed(QByteArrayView(bytes.data() + at, qsizetype(n)));
        at += n;
    }
    if ((reader.end() == InstanceRequestReader::Verdict::Show) != show)
        __builtin_trap(); // the verdict depends on the bytes, not on how they were cut

    // The same bytes over the real socket.
    const int before = server.shows;
    QLocalSocket client;
    client.connectToServer(server.dir.filePath(QStringLiteral("noorvale.sock")));
    QElapsedTimer clock;
    clock.start();
    while (client.state() != QLocalSocket::ConnectedState && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (client.state() != QLocalSocket::ConnectedState)
        __builtin_trap(); // the server stopped serving
    client.write(bytes.data(), qint64(size));
    client.flush();
    client.disconnectFromServer(); // after the bytes are written
    while (client.state() != QLocalSocket::UnconnectedState && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    client.abort();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    while (show && server.shows == before && clock.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (show && server.shows == before)
        __builtin_trap(); // a show request went unanswered: the server never read it
    if (server.shows - before > 1 || (server.shows > before && !show))
        __builtin_trap(); // only a show request shows the window, and once
    return 0;
}
