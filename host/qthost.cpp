// SPDX-License-Identifier: GPL-3.0-or-later
#include "qthost.h"

#include "autostartentry.h"
#include "datafiles.h"
#include "printpage.h"

#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QPrintDialog>
#include <QPrinter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTimeZone>
#include <QTimer>

#include <cstdio>

namespace noorvale {

namespace {
// Long timers wake up at least this often to compare with the wall clock: Qt's timers follow a
// monotonic clock that stands still while the machine sleeps.
constexpr qint64 wallCheckMs = 30'000;
// 64 MiB, or 67,108,864 bytes. Passed to copyRegularFile as the size limit when a recording is
// imported.
constexpr qint64 maxRecordingBytes = 64LL * 1024 * 1024;
// The order matters: userRecording() returns the first suffix that exists, so an mp3 wins over a
// flac of the same voice. Import accepts only these, compared in lower case.
const QStringList recordingSuffixes = {"mp3", "ogg", "wav", "flac"};

// A file name of the data folder with its extension: no path, no hidden file.
bool isDataFileName(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]+(\\.[A-Za-z0-9]+)?$"));
    return name.size() <= 64 && plain.match(name).hasMatch();
}
} // namespace

// One entry of m_timers, which owns it: erasing the entry is what cancels a timer. A one-shot uses
// deadline and is driven by arm(); an interval has a period above 0 and runs on the QTimer alone.
// The QTimer has no parent, so only this destructor frees it.
struct QtHost::Timer
{
    // Deleted later: a callback may clear the very timer whose signal is running.
    ~Timer()
    {
        // Deletion waits for the event loop, so the timer is stopped here to keep it from firing
        // in between.
        timer->stop();
        timer->deleteLater();
    }
    QTimer *timer = new QTimer;
    qint64 deadline = 0; // wall-clock ms of the next firing
    qint64 period = 0;   // 0 for one-shot
    std::function<void()> callback;
    std::function<void()> onLate; // deadline timers only
};

QtHost::QtHost(QString dataDir, std::function<qint64()> wallClock, QObject *parent)
    : QObject(parent)
    , m_dataDir(dataDir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : dataDir)
    , m_storage(m_dataDir.path(), [this] { return QDateTime::fromMSecsSinceEpoch(now()).date(); })
    , m_wallClock(wallClock ? std::move(wallClock) : [] { return QDateTime::currentMSecsSinceEpoch(); })
    , m_clockWatch(QDBusConnection::systemBus())
{
    // A clock jump re-arms the one-shots at once; otherwise a deadline could be noticed up to 30
    // seconds late.
    connect(&m_clockWatch, &ClockWatch::changed, this, &QtHost::clockChanged);
    // The program makes its host once it is the user's only instance, so no save is under way.
    removeLeftoverTemporaries(m_dataDir.path());
    removeLeftoverTemporaries(recordingsDir().path());
}

QtHost::~QtHost() = default;

qint64 QtHost::now() const { return m_wallClock(); }

// Without an onLate the callback runs however late the deadline is noticed.
TimerId QtHost::setTimeout(qint64 delayMs, std::function<void()> callback)
{
    return addOneShot(delayMs, std::move(callback), {});
}

// At most one of the two runs: onLate if it is set and isLate() says so for the deadline and the
// current time, else onTime.
TimerId QtHost::setDeadline(qint64 delayMs, std::function<void()> onTime, std::function<void()> onLate)
{
    return addOneShot(delayMs, std::move(onTime), std::move(onLate));
}

// Keeps the deadline as wall-clock time and leaves the waiting to arm(). With a delay of zero or
// less the deadline has already come, so the callback runs inside this call and the returned id
// names a timer that is gone.
TimerId QtHost::addOneShot(qint64 delayMs, std::function<void()> onTime, std::function<void()> onLate)
{
    const TimerId id = m_nextTimer++;
    auto t = std::make_unique<Timer>();
    t->deadline = now() + std::max<qint64>(delayMs, 0);
    t->callback = std::move(onTime);
    t->onLate = std::move(onLate);
    t->timer->setSingleShot(true);
    t->timer->setTimerType(Qt::PreciseTimer);
    // A timeout only asks arm() to look at the clock again. A delay of 70,000 ms sleeps 30,000,
    // 30,000 and then 10,000 ms before the callback runs.
    connect(t->timer, &QTimer::timeout, this, [this, id] { arm(id); });
    // The entry must be in the map before arm(), which finds it by id.
    m_timers.emplace(id, std::move(t));
    arm(id);
    return id;
}

// Intervals follow Qt's timer and not the wall clock: their deadline stays 0, and both arm() and
// clockChanged() leave them alone.
TimerId QtHost::setInterval(qint64 periodMs, std::function<void()> callback)
{
    const TimerId id = m_nextTimer++;
    auto t = std::make_unique<Timer>();
    t->period = std::max<qint64>(periodMs, 1);
    t->callback = std::move(callback);
    // Up to a second the ticks are kept precise; for longer periods Qt may shift them by about 5%
    // to share wake-ups.
    t->timer->setTimerType(periodMs <= 1000 ? Qt::PreciseTimer : Qt::CoarseTimer);
    // QTimer takes an int of milliseconds, so periods beyond INT_MAX (about 24.8 days) are cut to
    // it.
    t->timer->setInterval(static_cast<int>(std::min<qint64>(t->period, INT_MAX)));
    connect(t->timer, &QTimer::timeout, this, [this, id] {
        const auto it = m_timers.find(id);
        if (it != m_timers.end()) {
            auto run = it->second->callback; // the callback may clear its own timer
            run();
        }
    });
    t->timer->start();
    m_timers.emplace(id, std::move(t));
    return id;
}

// One-shot timers: fire when the wall-clock deadline has come, else sleep again (in steps).
void QtHost::arm(TimerId id)
{
    const auto it = m_timers.find(id);
    // The id may have been cleared by an earlier callback in clockChanged()'s loop.
    if (it == m_timers.end())
        return;
    Timer &t = *it->second;
    const qint64 nowMs = now();
    const qint64 remaining = t.deadline - nowMs;
    if (remaining <= 0) {
        // The callback is moved out and the entry erased before it runs, so it may add or clear
        // timers freely. After the erase t refers to nothing and must not be used.
        auto run = t.onLate && isLate(t.deadline, nowMs) ? std::move(t.onLate) : std::move(t.callback);
        m_timers.erase(it);
        if (run)
            run();
        return;
    }
    // The cap also keeps the value well within an int.
    t.timer->start(static_cast<int>(std::min(remaining, wallCheckMs)));
}

void QtHost::clearTimer(TimerId id) { m_timers.erase(id); }

// The registered handler runs first, so it can clear or replace timers before overdue ones fire.
void QtHost::clockChanged()
{
    if (m_clockChanged)
        m_clockChanged();
    // Ids are collected instead of walking the map while arming, because arm() erases due entries
    // and their callbacks may change the map.
    std::vector<TimerId> oneShots;
    for (const auto &[id, t] : m_timers)
        if (t->period == 0)
            oneShots.push_back(id);
    for (TimerId id : oneShots)
        arm(id); // each may run callbacks that clear or add timers
}

std::optional<QString> QtHost::storageGet(const QString &key) { return m_storage.get(key); }

bool QtHost::storageSet(const QString &key, const QString &text) { return m_storage.set(key, text); }

void QtHost::httpGet(const QUrl &url, std::function<void(const HttpReply &)> done)
{
    m_http.get(url, std::move(done));
}

QDir QtHost::recordingsDir() const { return QDir(m_dataDir.filePath(QStringLiteral("recordings"))); }

std::optional<QString> QtHost::userRecording(const QString &voiceId)
{
    if (!isPlainName(voiceId))
        return std::nullopt;
    for (const QString &suffix : recordingSuffixes) {
        const QString path = recordingsDir().filePath(voiceId + '.' + suffix);
        if (QFileInfo::exists(path))
            return path;
    }
    return std::nullopt;
}

std::optional<QString> QtHost::importUserRecording(const QString &voiceId, const QString &file)
{
    // A symlink counts as the file it leads to: its name gives the kind, and that file is what
    // is checked (regular, readable, within the size limit) and copied.
    m_recordingError.clear();
    const QString resolved = QFileInfo(file).canonicalFilePath();
    const QString suffix = QFileInfo(resolved).suffix().toLower();
    // canonicalFilePath() is empty for a missing file or a dangling link. These refusals leave
    // m_recordingError empty; it is filled only for failures on the storing side.
    if (!isPlainName(voiceId) || resolved.isEmpty() || !recordingSuffixes.contains(suffix))
        return std::nullopt;
    const QDir dir = recordingsDir();
    QString folderError;
    // The data folder comes first, since the recordings folder lies inside it.
    if (!ensureDataDir(m_dataDir.path(), &folderError) || !ensureDataDir(dir.path(), &folderError)) {
        m_recordingError = folderError;
        return std::nullopt;
    }
    const QString name = voiceId + '.' + suffix;
    AtomicFileWriter out(dir.path(), name);
    // commit() is reached only after a full copy, so a failed copy never replaces the earlier
    // recording.
    if (!copyRegularFile(resolved, maxRecordingBytes, out) || !out.commit()) {
        if (!out.error().isEmpty()) { // the copy failed, not the source
            std::fprintf(stderr, "noorvale: could not store the recording %s (%s); the previous one is kept\n",
                         qPrintable(dir.filePath(name)), qPrintable(out.error()));
            // Keeps what follows the last ": ", so "write: disk full" becomes "disk full".
            m_recordingError = out.error().section(QStringLiteral(": "), -1); // without the step
        }
        return std::nullopt;
    }
    // Only after the commit: a voice keeps one recording, and an old mp3 left here would be found
    // before a new flac.
    for (const QString &other : recordingSuffixes)
        if (other != suffix)
            QDir(dir).remove(voiceId + '.' + other);
    return dir.filePath(name);
}

void QtHost::removeUserRecording(const QString &voiceId)
{
    if (!isPlainName(voiceId))
        return;
    for (const QString &suffix : recordingSuffixes)
        recordingsDir().remove(voiceId + '.' + suffix);
}

void QtHost::openUrl(const QUrl &url)
{
    // Other schemes, such as file:, are silently ignored and never reach the desktop's handlers.
    if (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))
        QDesktopServices::openUrl(url);
}

bool QtHost::autostartEnabled() { return AutostartEntry().enabled(); }

bool QtHost::setAutostart(bool enabled) { return AutostartEntry().setEnabled(enabled); }

bool QtHost::writeClipboard(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(text);
    return true;
}

// Blocks while the dialog is open and calls done before returning. True means the user accepted
// and the page was handed to the printer; printPage() reports no failure.
void QtHost::printDocument(const QString &html, std::function<void(bool)> done)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    if (dialog.exec() != QDialog::Accepted) {
        done(false);
        return;
    }
    printPage(html, printer);
    done(true);
}

namespace {
// The save dialog in the user's documents folder, with the suggested name; "" when cancelled.
QString askSavePath(const QString &suggestedName, const QString &filter)
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileDialog::getSaveFileName(nullptr, QString(), QDir(dir).filePath(suggestedName), filter);
}
} // namespace

// A default result stands for a cancelled dialog. Otherwise the first field is true even if
// writing failed, and the text holds the reason, empty on success.
void QtHost::savePdf(const QString &html, const QString &suggestedName, std::function<void(const SaveResult &)> done)
{
    const QString path = askSavePath(suggestedName, QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty()) {
        done({});
        return;
    }
    done({true, writePdf(html, path)});
}

void QtHost::saveFile(const QByteArray &bytes, const QString &suggestedName, const QString &filter,
                      std::function<void(const SaveResult &)> done)
{
    const QString path = askSavePath(suggestedName, filter);
    if (path.isEmpty()) {
        done({});
        return;
    }
    QSaveFile out(path);
    // QSaveFile writes to a temporary file, and commit() puts it in place. A short write skips the
    // commit, so an existing file at path stays as it was.
    const bool written = out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
    done({true, written ? QString() : out.errorString()});
}

// Returns at once; the answer comes when the box is closed.
void QtHost::confirm(const QString &text, const QString &okLabel, const QString &cancelLabel,
                     std::function<void(bool)> answer)
{
    auto *box = new QMessageBox(QMessageBox::Question, QStringLiteral("Noorvale"), text,
                                QMessageBox::Ok | QMessageBox::Cancel);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Markup in the text is shown literally instead of being rendered.
    box->setTextFormat(Qt::PlainText);
    // Pressing Enter straight away must not confirm.
    box->setDefaultButton(QMessageBox::Cancel);
    box->button(QMessageBox::Ok)->setText(okLabel);
    box->button(QMessageBox::Cancel)->setText(cancelLabel);
    if (text.isRightToLeft())
        box->setLayoutDirection(Qt::RightToLeft);
    box->setWindowModality(Qt::ApplicationModal);
    // The window is a Qt Quick one, not a widget: the box is tied to it by its native window.
    if (m_dialogParent) {
        // Creates the native window; before that windowHandle() is null.
        box->winId();
        box->windowHandle()->setTransientParent(m_dialogParent);
        // The box needs its final size before it can be centred on the parent window.
        box->adjustSize();
        QRect frame(QPoint(), box->size());
        frame.moveCenter(m_dialogParent->geometry().center());
        box->move(frame.topLeft());
    }
    connect(box, &QMessageBox::finished, this, [answer = std::move(answer), box](int) {
        // Compares the button itself, so closing the box by Escape or its frame counts as a
        // refusal.
        answer(box->clickedButton() == box->button(QMessageBox::Ok));
    });
    box->open();
}

bool QtHost::invokeCommand(const QString &name) { return m_commands && m_commands(name); }

// The handler and the menu may be set in either order: the last menu is kept, and a handler that
// comes later receives it immediately.
void QtHost::setTrayHandler(std::function<void(const TrayMenu &)> handler)
{
    m_trayHandler = std::move(handler);
    if (m_trayHandler && m_trayMenu)
        m_trayHandler(*m_trayMenu);
}

void QtHost::setTrayMenu(const TrayMenu &menu)
{
    m_trayMenu = menu;
    if (m_trayHandler)
        m_trayHandler(menu);
}

std::optional<QByteArray> QtHost::readAsset(const QString &path)
{
    // Keeps the lookup below the assets folder. Any ".." is refused, even inside a name such as
    // "a..b".
    if (path.isEmpty() || path.contains(QLatin1String("..")) || path.startsWith('/'))
        return std::nullopt;
    QFile f(QStringLiteral(":/assets/") + path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

bool QtHost::writeDataFile(const QString &name, const QByteArray &bytes)
{
    // The name is checked first, so a refused one does not even create the folder.
    if (!isDataFileName(name) || !ensureDataDir(m_dataDir.path()))
        return false;
    AtomicFileWriter out(m_dataDir.path(), name);
    if (out.write(bytes) && out.commit())
        return true;
    std::fprintf(stderr, "noorvale: could not write %s (%s); the previous one is kept\n",
                 qPrintable(m_dataDir.filePath(name)), qPrintable(out.error()));
    return false;
}

void QtHost::removeDataFile(const QString &name)
{
    if (isDataFileName(name))
        m_dataDir.remove(name);
}

QString QtHost::systemTimeZone() { return QString::fromLatin1(QTimeZone::systemTimeZoneId()); }

void QtHost::askMicrophoneInUse(std::function<void(bool)> answer) { m_microphone.ask(std::move(answer)); }

double QtHost::random() { return QRandomGenerator::global()->generateDouble(); }

} // namespace noorvale
