// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/noorvale.h"
#include "host/printpage.h"
#include "support/cannedcitysource.h"
#include "support/fakehost.h"
#include "ui/qmlsetup.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QJsonDocument>
#include <QMap>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QTimeZone>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>

// The QML module is linked in as a static plugin. Without this reference the linker may drop it,
// and the engine would not find the module when it loads the main file.
Q_IMPORT_QML_PLUGIN(NoorvalePlugin)

using namespace noorvale;

namespace {

// Runs the event loop for at least ms of real time, in turns of 10 ms: 150 gives 15 turns. The
// sleep lets real time pass, so timers and animations come due even when no event is waiting.
// Below 10 there is no turn at all.
void settle(int ms = 150)
{
    for (int i = 0; i < ms / 10; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
}

// Searches depth first along the visual tree, an item before its children, and returns the first
// match or null. childItems() follows the visual parents, so it also reaches items whose QObject
// parent is elsewhere. The start item must not be null.
QQuickItem *findItem(QQuickItem *from, const QString &name)
{
    if (from->objectName() == name)
        return from;
    for (QQuickItem *child : from->childItems())
        if (QQuickItem *i = findItem(child, name))
            return i;
    return nullptr;
}

// The dashboard's column scrolled to its end, where the verse card is.
void scrollDashboard(QQuickWindow *window, bool toEnd)
{
    QQuickItem *column = findItem(window->contentItem(), QStringLiteral("mainColumn"));
    if (!column)
        return;
    // The furthest scroll position is the content's height less the visible height: 1500 in a 700
    // high column gives 800. Content shorter than the column would give a negative number, hence
    // the lower limit of 0.
    const qreal max = column->property("contentHeight").toReal() - column->property("height").toReal();
    column->setProperty("contentY", toEnd ? std::max<qreal>(0, max) : 0);
}

// Scrolls the column that holds an item so the item comes to its top (or back to the column's
// top when toItem is false).
void scrollTo(QQuickWindow *window, const QString &name, bool toItem = true)
{
    QQuickItem *item = findItem(window->contentItem(), name);
    // Climbs from the item's parent to the nearest flickable around it. An item that is not found,
    // or that has no flickable above it, leaves everything as it was.
    for (QQuickItem *p = item ? item->parentItem() : nullptr; p; p = p->parentItem()) {
        if (!p->inherits("QQuickFlickable"))
            continue;
        auto *content = p->property("contentItem").value<QQuickItem *>();
        // Kept at 0 or above because std::clamp below needs its upper limit not to be less than
        // its lower one.
        const qreal max = std::max<qreal>(0, p->property("contentHeight").toReal() - p->height());
        // Mapped to the content and not to the window, so the result does not depend on how far
        // the column is scrolled already. The 16 leaves a margin above the item: one at 500 goes
        // to 484, or to 300 if the column can scroll no further.
        const qreal y = item->mapToItem(content, QPointF(0, 0)).y() - 16;
        p->setProperty("contentY", toItem ? std::clamp<qreal>(y, 0, max) : 0);
        return;
    }
}

// The first flickable inside an item (a view's scrolling card), scrolled to its end.
void scrollToEnd(QQuickItem *from)
{
    if (!from)
        return;
    for (QQuickItem *child : from->childItems()) {
        // A hidden flickable is not scrolled itself, but its children are still searched. A
        // visible one is scrolled and not searched any deeper.
        if (child->inherits("QQuickFlickable") && child->isVisible()) {
            const qreal max = child->property("contentHeight").toReal() - child->property("height").toReal();
            child->setProperty("contentY", std::max<qreal>(0, max));
            return;
        }
        scrollToEnd(child);
    }
}

// Saves the window as it stands and prints the path to stdout; a failure goes to stderr and
// returns false, which the callers gather in ok. The window must already have its size, theme,
// language and open view.
bool shoot(QQuickWindow *window, const QString &path)
{
    // The ring's arc moves to a new value over a second: a picture shows it where it comes to
    // rest, so two runs draw the same.
    if (QQuickItem *ring = findItem(window->contentItem(), QStringLiteral("ring")))
        if (QObject *arc = ring->findChild<QObject *>(QStringLiteral("ringArc")))
            QMetaObject::invokeMethod(arc, "complete");
    // Changes made just before the call reach the scene only through the event loop, so without
    // these turns the picture could show the old state or a half finished layout.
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

// Takes one program on a fake host through a fixed series of states and saves a picture of each.
// Later scenes build on what earlier ones leave behind: the accepted gate, theme, language, window
// size, virtual time and settings. Moving a block therefore changes the pictures after it. The
// result is 0 when all was written, 1 when the window or a picture failed, and 2 for wrong
// arguments or a directory that cannot be made.
int main(int argc, char *argv[])
{
    // Both variables must be set before QApplication and the first window exist, as Qt reads them
    // then. A value given by the caller wins; otherwise neither a display nor a GPU is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    qputenv("LANG", "en_US.UTF-8");
    QApplication app(argc, argv); // the printed page is laid out by Qt Print Support
    // noorvale-shots OUTDIR [--widths 1024,1100 --langs en,ar --themes light --text-sizes 100,150
    // --views tasbihView,calendarView --digits persian]:
    // with any option, the dashboard and the settings panel for every combination, instead of the
    // fixed set.
    QStringList args = app.arguments().mid(1);
    QMap<QString, QStringList> lists;
    // Index 0 is the output directory, so the pairs start at 1. The i + 1 test keeps an option
    // without a value from reading past the end. "--widths 1024,1100" becomes lists["widths"] =
    // {"1024", "1100"}, and a repeated option replaces the earlier one.
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (!args[i].startsWith(QLatin1String("--")))
            break;
        lists[args[i].mid(2)] = args[i + 1].split(',', Qt::SkipEmptyParts);
    }
    // A directory plus whole pairs is always an odd number of arguments: 1, 3, 5. An even number
    // means an option lacks its value or the directory is missing.
    if (args.size() < 1 || args.size() % 2 != 1 || args.first().startsWith(QLatin1String("--"))) {
        std::fprintf(stderr, "usage: noorvale-shots OUTDIR [--widths W,… --langs L,… --themes T,… --text-sizes P,… --views V,… --digits D]\n");
        return 2;
    }
    const QDir out(args.first());
    // mkpath() also succeeds when the directory is there already, so a second run writes over the
    // first one's pictures.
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
    // Must be in place before the program is built and started below. With eula false the run
    // begins at the gate, which the fixed set photographs; both branches accept it before they go
    // on.
    host.storage["nv"] = QString::fromUtf8(QJsonDocument(QJsonObject{
        {"eula", false},
        {"adjust", QJsonObject{{"fajr", 2}, {"isha", -3}}},
        {"prayerEnabled", QJsonObject{{"sunrise", true}, {"asr", false}}},
    }).toJson(QJsonDocument::Compact));

    Noorvale core(host);
    // The program's objects and the fonts have to be there before the engine loads the main file,
    // since its bindings are evaluated during the load.
    exposeToQml(core);
    loadFonts();
    QQmlApplicationEngine engine;
    engine.load(QUrl(QString::fromLatin1(mainQmlUrl)));
    // A load that fails leaves no root object, and a root that is not a window casts to null; both
    // end the run here.
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return 1;
    window->show();
    core.start();

    // Collected with &=, which still evaluates its right side when ok is already false. One failed
    // picture does not stop the rest, but the exit code remembers it.
    bool ok = true;
    // Any option leads here, and the fixed set further down is skipped.
    if (!lists.isEmpty()) {
        core.gate.setChecked(true);
        core.gate.accept();
        host.advance(1000);
        // A list that was not given falls back to a single default, so every loop below runs at
        // least once for it.
        const QStringList widths = lists.value("widths", {"1280"});
        core.displayOptions.setDigits(lists.value("digits", {"latin"}).first());
        const QStringList sizes = lists.value("text-sizes", {"100"});
        // The number of pictures is the product of the lists. Two widths, two languages, one theme
        // and two text sizes make 8 combinations; with the dashboard, the settings and two views
        // for each, that is 32 files.
        for (const QString &size : sizes)
        for (const QString &theme : lists.value("themes", {"dark"})) {
            core.shell.setTheme(theme);
            core.shell.setTextSize(size.toInt());
            for (const QString &lang : lists.value("langs", {"en"})) {
                core.i18n.applyLang(lang);
                // Called after every change of language in this function, because some texts are
                // only rebuilt by the next compute.
                core.clock.compute();
                for (const QString &w : widths) {
                    window->resize(w.toInt(), 820);
                    QString tag = QStringLiteral("%1-%2-%3").arg(w, lang, theme);
                    // The size joins the name unless 100 is the only one. Width 1024, en and light
                    // give "1024-en-light"; with sizes 100 and 150 both get a suffix, "-100" and
                    // "-150", so neither overwrites the other.
                    if (sizes != QStringList{"100"})
                        tag += QStringLiteral("-%1").arg(size);
                    ok &= shoot(window, out.filePath(QStringLiteral("dashboard-%1.png").arg(tag)));
                    core.shell.openView(QStringLiteral("settings"));
                    ok &= shoot(window, out.filePath(QStringLiteral("settings-%1.png").arg(tag)));
                    core.shell.closeView(QStringLiteral("settings"));
                    // Without --views the list is empty and only the dashboard and the settings
                    // are drawn.
                    for (const QString &view : lists.value("views")) {
                        core.shell.openView(view);
                        ok &= shoot(window, out.filePath(QStringLiteral("%1-%2.png").arg(view, tag)));
                        core.shell.closeView(view);
                    }
                }
            }
        }
        return ok ? 0 : 1;
    }
    const QStringList themes = {"dark", "green", "light"};
    // These have to come before the gate is accepted below, as nothing later brings it back.
    for (const QString &theme : themes) {
        core.shell.setTheme(theme);
        ok &= shoot(window, out.filePath(QStringLiteral("gate-%1.png").arg(theme)));
    }
    core.gate.setChecked(true);
    core.gate.accept();
    host.advance(1000);
    // No network on this first start: the verse card shows the built-in text.
    for (std::size_t i = 0; i < host.requests.size(); ++i)
        if (!host.requests[i].answered)
            host.replyFailure(i);
    // Twelve counts, so the tasbih pictures show a count under way and not an untouched counter.
    for (int i = 0; i < 12; ++i)
        core.tasbih.tasbihTick();

    // Each name serves twice: as the view's id for openView() and as the start of the file's name.
    const QStringList views = {"settings", "calendarView", "tasbihView", "duaView", "prayersView",
                               "ramadanView", "toolsView", "guidesView"};
    for (const QString &theme : themes) {
        core.shell.setTheme(theme);
        ok &= shoot(window, out.filePath(QStringLiteral("dashboard-%1.png").arg(theme)));
        scrollDashboard(window, true);
        ok &= shoot(window, out.filePath(QStringLiteral("dashboard-verse-%1.png").arg(theme)));
        // Back to the top, or the next pictures that show the dashboard would inherit the scrolled
        // position.
        scrollDashboard(window, false);
        for (const QString &view : views) {
            core.shell.openView(view);
            ok &= shoot(window, out.filePath(QStringLiteral("%1-%2.png").arg(view, theme)));
            if (view == QLatin1String("settings")) {
                scrollTo(window, QStringLiteral("remindersSection"));
                ok &= shoot(window, out.filePath(QStringLiteral("settings-reminders-%1.png").arg(theme)));
                // Undone before the view closes, so the next theme's settings picture starts from
                // the top.
                scrollTo(window, QStringLiteral("remindersSection"), false);
            }
            core.shell.closeView(view);
        }
    }
    // The tools' other tabs, with their results, and the calendar paged to the next month.
    core.shell.setTheme(QStringLiteral("dark"));
    core.tools.openTools();
    // The results are worked out before the tabs are gone through, so each tab is photographed
    // with its fields filled.
    core.tools.convertGregorian(QStringLiteral("2025-03-30"));
    core.tools.ageCalc(QStringLiteral("1990-03-28"));
    core.tools.zCalc(QStringLiteral("100000"), {}, {}, {}, {});
    core.qiblah.qCalc();
    for (const QString &tab : core.tools.tabs()) {
        core.tools.selectTab(tab);
        ok &= shoot(window, out.filePath(QStringLiteral("toolsView-%1.png").arg(tab)));
    }
    core.shell.closeView(QStringLiteral("toolsView"));
    // The toolsView pictures further down open the view without choosing a tab, so the choice made
    // here decides what they show.
    core.tools.selectTab(QStringLiteral("zakat"));

    // The printed month as a PDF, in English and with the interface in Arabic.
    core.calendar.openCalendar();
    // writePdf() returns the error's text, so an empty string means the file was written.
    ok &= writePdf(core.calendar.printHtml(), out.filePath(QStringLiteral("calendar-print.pdf"))).isEmpty();
    core.i18n.applyLang(QStringLiteral("ar"));
    // The HTML is built from the program's current state, so the new language and the compute must
    // both come before printHtml().
    core.clock.compute();
    ok &= writePdf(core.calendar.printHtml(), out.filePath(QStringLiteral("calendar-print-ar.pdf"))).isEmpty();
    for (const QString &view : {QStringLiteral("calendarView"), QStringLiteral("ramadanView"), QStringLiteral("toolsView")}) {
        core.shell.openView(view);
        ok &= shoot(window, out.filePath(QStringLiteral("%1-ar.png").arg(view)));
        core.shell.closeView(view);
    }
    core.i18n.applyLang(QStringLiteral("en"));

    // English is left out, as the theme loop above has drawn it.
    for (const QString &lang : {QStringLiteral("ar"), QStringLiteral("ur"), QStringLiteral("fr"), QStringLiteral("tr")}) {
        core.i18n.applyLang(lang);
        core.clock.compute(); // the keyed texts the grid builds follow on the next compute
        ok &= shoot(window, out.filePath(QStringLiteral("dashboard-%1.png").arg(lang)));
        core.shell.openView(QStringLiteral("settings"));
        ok &= shoot(window, out.filePath(QStringLiteral("settings-%1.png").arg(lang)));
        scrollTo(window, QStringLiteral("remindersSection"));
        ok &= shoot(window, out.filePath(QStringLiteral("settings-reminders-%1.png").arg(lang)));
        scrollTo(window, QStringLiteral("remindersSection"), false);
        core.shell.closeView(QStringLiteral("settings"));
        scrollDashboard(window, true);
        ok &= shoot(window, out.filePath(QStringLiteral("dashboard-verse-%1.png").arg(lang)));
        scrollDashboard(window, false);
        for (const QString &view : {QStringLiteral("tasbihView"), QStringLiteral("duaView"),
                                    QStringLiteral("prayersView"), QStringLiteral("guidesView")}) {
            core.shell.openView(view);
            ok &= shoot(window, out.filePath(QStringLiteral("%1-%2.png").arg(view, lang)));
            core.shell.closeView(view);
        }
    }
    // The new views at the narrowest width in the languages with the longest labels.
    window->resize(1024, 760);
    // The window keeps this narrow size through the city search pictures below.
    for (const QString &lang : {QStringLiteral("fr"), QStringLiteral("ur")}) {
        core.i18n.applyLang(lang);
        core.clock.compute();
        for (const QString &view : {QStringLiteral("calendarView"), QStringLiteral("toolsView")}) {
            core.shell.openView(view);
            ok &= shoot(window, out.filePath(QStringLiteral("%1-%2-1024.png").arg(view, lang)));
            core.shell.closeView(view);
        }
    }
    // The city search with the built-in cities (and no network), then typed coordinates.
    core.i18n.applyLang(QStringLiteral("en"));
    core.clock.compute();
    // Declared after the program, so it is destroyed first. That is why the pointer is taken back
    // with setCitySource(nullptr) once the search pictures are done.
    noorvale::test::CannedCitySource cities;
    core.location.setCitySource(&cities);
    core.shell.openView(QStringLiteral("settings"));
    core.location.input(QStringLiteral("London"));
    host.advance(300);
    // The answer goes to the newest request, so the 300 ms before it must have brought out the
    // search's own; otherwise an older request would be the one that fails.
    host.replyFailure(host.requests.size() - 1);
    ok &= shoot(window, out.filePath(QStringLiteral("settings-search.png")));
    core.location.input(QStringLiteral("21.4225, 39.8262"));
    ok &= shoot(window, out.filePath(QStringLiteral("settings-coordinates.png")));
    // Clears the typed text, so later settings pictures do not show a leftover search.
    core.location.input(QString());
    core.shell.closeView(QStringLiteral("settings"));
    core.location.setCitySource(nullptr);
    window->resize(1024, 700);
    ok &= shoot(window, out.filePath(QStringLiteral("dashboard-narrow.png")));
    window->resize(1150, 760);
    ok &= shoot(window, out.filePath(QStringLiteral("dashboard-middle.png")));

    // The dashboard's optional lines: Jumu'ah with its iqamah and "began" line and the night's
    // Sunnah times with Imsak (Friday 14 March, 1:44 PM, in Ramadan), then a summer Friday at
    // 55° N where the high-latitude rule sets Fajr and Isha; and the settings' display options.
    core.settings.setJumuah(true);
    core.settings.setIqamah(Prayer::Dhuhr, 15);
    core.settings.setIqamah(Prayer::Isha, 10);
    // The options switched on from here to the high-latitude rule stay on for the rest of the run;
    // only the two iqamah times above are taken back, before the mosque scene.
    core.displayOptions.setSunnahTimes(true);
    core.displayOptions.setSinceAdhan(true);
    core.dayOptions.setMakruh(true);
    core.dayOptions.setTimeLeft(true);
    core.settings.setHighLatRule(QStringLiteral("auto"));
    // Each call makes 8 pictures: two languages by two widths, with the dashboard and the end of
    // the settings for each. It leaves the language in Arabic and the window 1280 wide, so code
    // after it must set what it needs.
    const auto extrasShots = [&](const QString &scene) {
        for (const QString &lang : {QStringLiteral("en"), QStringLiteral("ar")}) {
            core.i18n.applyLang(lang);
            core.clock.compute();
            for (const int w : {1024, 1280}) {
                window->resize(w, 820);
                const QString tag = QStringLiteral("%1-%2-%3").arg(scene, lang).arg(w);
                ok &= shoot(window, out.filePath(QStringLiteral("dashboard-%1.png").arg(tag)));
                core.shell.openView(QStringLiteral("settings"));
                // The view has just been opened. Its content height must be laid out before the
                // scroll to the end is worked out, or the scroll would stop short.
                settle();
                scrollToEnd(findItem(window->contentItem(), QStringLiteral("settings")));
                ok &= shoot(window, out.filePath(QStringLiteral("settings-display-%1.png").arg(tag)));
                core.shell.closeView(QStringLiteral("settings"));
            }
        }
    };
    // This goes back from after 4:41 PM to 1:44 PM on the same day, which is why the time is set
    // and not advanced.
    host.setNow(QDateTime(QDate(2025, 3, 14), QTime(13, 44), QTimeZone("America/Chicago")).toMSecsSinceEpoch());
    host.advance(0);
    extrasShots(QStringLiteral("extras"));

    // A mosque's March (Muslim World League, Hanafi, rounded up, a typo on the 4th, an Isha iqamah
    // column whose 8:30 PM falls before the adhan from the clock change on): the view with the
    // fit, then the dashboard and the calendar following it.
    core.settings.setIqamah(Prayer::Dhuhr, std::nullopt);
    // With both cleared, the iqamah times in the mosque scene can only come from the mosque's
    // table.
    core.settings.setIqamah(Prayer::Isha, std::nullopt);
    {
        CalculationParameters p = CalculationMethod::MuslimWorldLeague();
        p.madhab = Madhab::Hanafi;
        p.highLatitudeRule = recommendedHighLatitudeRule({29.7604, -95.3698});
        const QTimeZone zone("America/Chicago");
        // Eight columns parted by tabs. Each row below must fill them in this order: the date, six
        // prayer times and the iqamah.
        QString table = "Date\tFajr\tSunrise\tDhuhr\tAsr\tMaghrib\tIsha\tIsha Iqamah\n";
        PrayerTimesRun run({29.7604, -95.3698}, {2025, 3, 1}, p);
        // The day number and the run step together in the loop's header, so run.today() is always
        // day d of March.
        for (int d = 1; d <= 31; ++d, run.advance()) {
            QStringList row{QDate(2025, 3, d).toString(Qt::ISODate)};
            // Pointers to members let one body read all six times, in the order of the header's
            // columns.
            for (Instant PrayerTimes::*t : {&PrayerTimes::fajr, &PrayerTimes::sunrise, &PrayerTimes::dhuhr,
                                           &PrayerTimes::asr, &PrayerTimes::maghrib, &PrayerTimes::isha}) {
                // Rounds up to the full minute: adding 59,999 ms before the whole division turns
                // 5:10:01 into 5:11 and leaves 5:10:00 as it is. The 600,000 ms on the 4th put
                // that day's Asr ten minutes late, as the typo.
                const qint64 ms = ((run.today().*t).ms() + 59'999) / 60'000 * 60'000 + (d == 4 && t == &PrayerTimes::asr ? 600'000 : 0);
                // Converted in the mosque's zone, so the rows from 9 March on carry daylight
                // saving time, as a printed timetable would.
                row << QDateTime::fromMSecsSinceEpoch(ms, zone).time().toString("HH:mm");
            }
            row << "20:30";
            table += row.join('\t') + "\n";
        }
        core.mosque.setMatchText(table);
        core.mosque.setMatchName(QStringLiteral("Al-Noor Mosque"));
        // The fit works on the text set above, so it has to come last.
        core.mosque.fitMatch();
    }
    for (const QString &theme : {QStringLiteral("dark"), QStringLiteral("light")})
        for (const QString &lang : {QStringLiteral("en"), QStringLiteral("ar")}) {
            core.shell.setTheme(theme);
            core.i18n.applyLang(lang);
            core.clock.compute();
            for (const int w : {1024, 1280}) {
                window->resize(w, 820);
                const QString tag = QStringLiteral("%1-%2-%3").arg(lang, theme).arg(w);
                core.shell.openView(QStringLiteral("settings"));
                // The mosque view opens on top of the settings, and the two are closed in the
                // opposite order.
                core.mosque.openMosque();
                settle();
                ok &= shoot(window, out.filePath(QStringLiteral("mosqueView-%1.png").arg(tag)));
                scrollToEnd(findItem(window->contentItem(), QStringLiteral("mosqueView")));
                ok &= shoot(window, out.filePath(QStringLiteral("mosqueView-end-%1.png").arg(tag)));
                core.shell.closeView(QStringLiteral("mosqueView"));
                core.shell.closeView(QStringLiteral("settings"));
            }
        }
    core.shell.setTheme(QStringLiteral("dark"));
    // Until here the fit was only shown. From this call until restoreMatch() the dashboard, the
    // calendar and the printed month follow it.
    core.mosque.useMatch();
    for (const QString &lang : {QStringLiteral("en"), QStringLiteral("ar")}) {
        core.i18n.applyLang(lang);
        core.clock.compute();
        for (const int w : {1024, 1280}) {
            window->resize(w, 820);
            ok &= shoot(window, out.filePath(QStringLiteral("dashboard-mosque-%1-%2.png").arg(lang).arg(w)));
        }
        core.calendar.openCalendar();
        ok &= shoot(window, out.filePath(QStringLiteral("calendarView-mosque-%1.png").arg(lang)));
        ok &= writePdf(core.calendar.printHtml(), out.filePath(QStringLiteral("calendar-print-mosque-%1.pdf").arg(lang))).isEmpty();
        core.shell.closeView(QStringLiteral("calendarView"));
    }
    // Ends the mosque's influence before the next scene picks its own method and place; the empty
    // iqamah times do the same for the iqamah lines.
    core.mosque.restoreMatch();
    core.settings.setIqamahTimes({});
    core.i18n.applyLang(QStringLiteral("en"));
    core.settings.setMethod(QStringLiteral("mwl"));
    core.settings.setLocation({QStringLiteral("Sjælland"), 55.0, 12.6, QStringLiteral("Europe/Copenhagen")});
    // Set in the new place's zone: 2 PM in Copenhagen, not in Houston.
    host.setNow(QDateTime(QDate(2025, 6, 20), QTime(14, 0), QTimeZone("Europe/Copenhagen")).toMSecsSinceEpoch());
    host.advance(0);
    extrasShots(QStringLiteral("highlat"));

    // The DESKTOP options on, and the status card after an adhan that gave way to do-not-disturb.
    core.desktopOptions.setTravelPrompt(true);
    core.desktopOptions.setQuietAlert(QStringLiteral("chime"));
    core.desktopOptions.setMicChime(true);
    core.desktopOptions.setLiveCalendar(true);
    // Must be on before the time moves, because the program asks about do-not-disturb at the
    // prayer's instant.
    host.dnd = true;
    // Two seconds past the prayer, so the adhan's moment has been dealt with and the status card
    // can tell of it. The dereference needs at least one prayer to be enabled.
    host.advanceTo(core.clock.nextEnabledPrayer()->at.ms() + 2000);
    extrasShots(QStringLiteral("desktop"));
    for (const QString &lang : {QStringLiteral("en"), QStringLiteral("ar")}) {
        core.i18n.applyLang(lang);
        core.clock.compute();
        window->resize(1280, 820);
        // Done anew for each language, since the texts can change the heights above the card and
        // so its position.
        scrollTo(window, QStringLiteral("statusCard"));
        ok &= shoot(window, out.filePath(QStringLiteral("dashboard-status-quiet-%1.png").arg(lang)));
        scrollTo(window, QStringLiteral("statusCard"), false);
    }
    return ok ? 0 : 1;
}
