#include "app/noorvale.h"
#include "support/fakehost.h"
#include "ui/qmlsetup.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QThread>
#include <QTimeZone>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(NoorvalePlugin)

using namespace noorvale;

namespace {

void settle(int ms = 150)
{
    for (int i = 0; i < ms / 10; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
}

bool shoot(QQuickWindow *window, const QString &path)
{
    settle();
    const QImage image = window->grabWindow();
    if (image.isNull() || !image.save(path)) {
        std::fprintf(stderr, "noorvale-shots: could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    qputenv("LANG", "en_US.UTF-8");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: noorvale-shots OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "noorvale-shots: cannot create %s\n", argv[1]);
        return 2;
    }

    // Friday 14 March 2025, 4:41:07 PM in Houston: Ramadan, between Asr and Maghrib.
    const qint64 fixed = QDateTime(QDate(2025, 3, 14), QTime(16, 41, 7), QTimeZone("America/Chicago")).toMSecsSinceEpoch();
    test::FakeHost host(fixed);
    QFile eula(QStringLiteral(":/assets/eula.txt"));
    if (eula.open(QIODevice::ReadOnly))
        host.assets["eula.txt"] = eula.readAll();
    host.storage["nv"] = QString::fromUtf8(QJsonDocument(QJsonObject{
        {"eula", false},
        {"adjust", QJsonObject{{"fajr", 2}, {"isha", -3}}},
        {"prayerEnabled", QJsonObject{{"sunrise", true}, {"asr", false}}},
    }).toJson(QJsonDocument::Compact));

    Noorvale core(host);
    exposeToQml(core);
    loadFonts();
    QQmlApplicationEngine engine;
    engine.load(QUrl(QString::fromLatin1(mainQmlUrl)));
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return 1;
    window->show();
    core.start();

    bool ok = true;
    const QStringList themes = {"dark", "green", "light"};
    for (const QString &theme : themes) {
        core.shell.setTheme(theme);
        ok &= shoot(window, out.filePath(QStringLiteral("gate-%1.png").arg(theme)));
    }
    core.gate.setChecked(true);
    core.gate.accept();
    host.advance(1000);

    const QStringList views = {"settings", "calendarView", "tasbihView", "duaView", "prayersView",
                               "ramadanView", "toolsView", "guidesView"};
    for (const QString &theme : themes) {
        core.shell.setTheme(theme);
        ok &= shoot(window, out.filePath(QStringLiteral("dashboard-%1.png").arg(theme)));
        for (const QString &view : views) {
            core.shell.openView(view);
            ok &= shoot(window, out.filePath(QStringLiteral("%1-%2.png").arg(view, theme)));
            core.shell.closeView(view);
        }
    }
    core.shell.setTheme(QStringLiteral("dark"));
    for (const QString &lang : {QStringLiteral("ar"), QStringLiteral("ur"), QStringLiteral("fr"), QStringLiteral("tr")}) {
        core.i18n.applyLang(lang);
        core.schedule.compute(); // the keyed texts the grid builds follow on the next compute
        ok &= shoot(window, out.filePath(QStringLiteral("dashboard-%1.png").arg(lang)));
        core.shell.openView(QStringLiteral("settings"));
        ok &= shoot(window, out.filePath(QStringLiteral("settings-%1.png").arg(lang)));
        core.shell.closeView(QStringLiteral("settings"));
    }
    window->resize(1024, 700);
    core.i18n.applyLang(QStringLiteral("en"));
    core.schedule.compute();
    ok &= shoot(window, out.filePath(QStringLiteral("dashboard-narrow.png")));
    window->resize(1150, 760);
    ok &= shoot(window, out.filePath(QStringLiteral("dashboard-middle.png")));
    return ok ? 0 : 1;
}
