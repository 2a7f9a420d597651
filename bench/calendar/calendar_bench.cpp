// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/noorvale.h"
#include "host/printpage.h"
#include "support/fakehost.h"

#include <QApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

using namespace noorvale;

namespace {

// The presentation logic on a fake host at a fixed instant (the agreement accepted).
struct App
{
    App()
        : host(QDateTime(QDate(2025, 3, 14), QTime(16, 41), QTimeZone("America/Chicago")).toMSecsSinceEpoch())
    {
        host.storage["nv"] = QString::fromUtf8(QJsonDocument(QJsonObject{{"eula", true}}).toJson());
        core = std::make_unique<Noorvale>(host);
        core->start();
    }
    test::FakeHost host;
    std::unique_ptr<Noorvale> core;
};

// The view's opening: the month computed, its rows and lines built.
void BM_OpenCalendar(benchmark::State &state)
{
    App app;
    for (auto _ : state) {
        app.core->calendar.openCalendar();
        app.core->shell.closeView(QStringLiteral("calendarView"));
    }
}
BENCHMARK(BM_OpenCalendar)->Unit(benchmark::kMillisecond);

void BM_PageMonth(benchmark::State &state)
{
    App app;
    app.core->calendar.openCalendar();
    for (auto _ : state)
        app.core->calendar.calNext();
}
BENCHMARK(BM_PageMonth)->Unit(benchmark::kMillisecond);

// The printed page's HTML alone.
void BM_PrintHtml(benchmark::State &state)
{
    App app;
    app.core->calendar.openCalendar();
    for (auto _ : state)
        benchmark::DoNotOptimize(app.core->calendar.printHtml());
}
BENCHMARK(BM_PrintHtml)->Unit(benchmark::kMillisecond);

// The printed page: its HTML, laid out and written to a PDF file.
void BM_PrintMonthToPdf(benchmark::State &state)
{
    App app;
    app.core->calendar.openCalendar();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("month.pdf"));
    for (auto _ : state)
        benchmark::DoNotOptimize(writePdf(app.core->calendar.printHtml(), path));
}
BENCHMARK(BM_PrintMonthToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
