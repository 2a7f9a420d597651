// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>
#include <vector>

namespace noorvale {

// Identifies a timer of the Host; 0 is "no timer".
using TimerId = quint64;

struct HttpReply
{
    bool ok = false;   // false: not sent, refused, timed out, too large, or no body
    QByteArray body;   // the body as received, whatever the status
    QString error;     // why it failed, for diagnostics only
    int status = 0;    // the HTTP status of a reply that came; 0 where none did (or a test's canned one)
};

// Outcome of asking the shared player to start.
struct PlayOutcome
{
    bool started = false;
    QString reason; // the playback facility's error name when refused; may be empty
};

// One point of a tone's gain envelope: set at, or ramp (linearly or exponentially) to, a value
// at a moment in seconds from the start of the chime.
struct GainPoint
{
    enum class Kind { Set, Linear, Exponential };
    Kind kind = Kind::Set;
    double value = 0;
    double atSeconds = 0;
};

// A sine oscillator with its own gain envelope, started and stopped at moments counted in seconds
// from the start of the chime (the moment the tones are handed over).
struct Tone
{
    double frequencyHz = 440;
    double startSeconds = 0;
    double stopSeconds = 0;
    std::vector<GainPoint> gain;
};

// What the user picked in a file chooser.
struct ChosenFile
{
    bool opened = false; // a chooser was shown
    QString path;        // the file chosen; empty when the user cancelled (or none was shown)
};

// How a save the user was asked about ended.
struct SaveResult
{
    bool chosen = false; // false: the user cancelled the chooser
    QString error;       // why the file could not be written, as the system says it; "" when it was
};

struct NotificationAction
{
    QString label;
    std::function<void()> invoke;
};

// The platform, by role. Each class of the presentation logic takes the roles it uses; the program
// implements them all with Qt (host/), tests with virtual time and scripted replies (Host below).
// Every call is guarded by the implementation: a failure takes the caller's fallback, never an
// exception.

// Clock and timers, all on the one event loop; and chance, the other thing tests must pin.
class Timers
{
public:
    virtual ~Timers() = default;
    virtual qint64 now() const = 0; // ms since the Unix epoch
    virtual TimerId setTimeout(qint64 delayMs, std::function<void()> callback) = 0;
    virtual TimerId setInterval(qint64 periodMs, std::function<void()> callback) = 0;
    virtual void clearTimer(TimerId id) = 0; // unknown or spent ids are ignored
    // A one-shot for a moment that matters only on time (a reminder). When it comes more than
    // lateLimitMs after its deadline — the machine slept through it, or the clock was set past
    // it — onLate runs instead of onTime.
    virtual TimerId setDeadline(qint64 delayMs, std::function<void()> onTime, std::function<void()> onLate) = 0;
    static constexpr qint64 lateLimitMs = 5000;
    static bool isLate(qint64 deadlineMs, qint64 nowMs) { return nowMs - deadlineMs > lateLimitMs; }
    // Runs after the machine resumes from sleep and after the system clock or time zone is
    // changed; replaces the previous handler.
    virtual void setClockChangeHandler(std::function<void()> handler) = 0;
    virtual double random() = 0; // uniform in [0, 1)
};

// Persistent key-value storage, and the assets embedded in the program (eula.txt …).
class Storage
{
public:
    virtual ~Storage() = default;
    virtual std::optional<QString> storageGet(const QString &key) = 0;
    virtual bool storageSet(const QString &key, const QString &text) = 0; // false: not written
    // Why the last storageSet failed, in the system's words ("No space left on device"); empty
    // after one that succeeded.
    virtual QString storageError() const = 0;
    // Keeps what is stored under key as it is, under a name of its own beside it (nv.json →
    // nv.json.unreadable-2025-06-21), before a save replaces text the program could not read.
    // The name it is kept under, or nothing when it could not be kept.
    virtual std::optional<QString> storageKeep(const QString &key) = 0;
    virtual std::optional<QByteArray> readAsset(const QString &path) = 0; // nothing when absent
    // A file of the data folder for other programs to read (a calendar's subscription), written
    // atomically: its readers see the old text or the new one, never a torn one. `name` is a
    // plain file name. false: not written (the old file stays).
    virtual bool writeDataFile(const QString &name, const QByteArray &bytes) = 0;
    virtual void removeDataFile(const QString &name) = 0;
    // Where that file is (or would be), to tell the user.
    virtual QString dataFilePath(const QString &name) const = 0;
};

// HTTP GET; the reply arrives later on the event loop, exactly once.
class Network
{
public:
    virtual ~Network() = default;
    virtual void httpGet(const QUrl &url, std::function<void(const HttpReply &)> done) = 0;
};

// Sound: the one shared player for recordings, the user's own recordings, and tone synthesis on
// the same output.
class AudioOut
{
public:
    virtual ~AudioOut() = default;
    // source: an asset path such as "audio/yahya.mp3", or an absolute file path; "" = none.
    virtual void audioSetSource(const QString &source) = 0;
    virtual QString audioSource() const = 0;
    virtual void audioSetVolume(double volume) = 0; // 0..1
    virtual void audioSetMuted(bool muted) = 0;
    // Starts playback; done reports whether it started. A source that cannot be loaded
    // also raises the error handler (at most once per source).
    virtual void audioPlay(std::function<void(const PlayOutcome &)> done) = 0;
    virtual void audioPause() = 0;
    virtual void audioRewind() = 0;
    // Replaces both handlers; an empty function removes one.
    virtual void audioSetHandlers(std::function<void()> onEnded, std::function<void()> onError) = 0;

    // The user's own recordings, one per voice, kept in the data folder.
    virtual std::optional<QString> userRecording(const QString &voiceId) = 0; // its file, if any
    // Copies the file in; gives the stored file, or nothing when it cannot be used.
    virtual std::optional<QString> importUserRecording(const QString &voiceId, const QString &file) = 0;
    // Why the last import of a usable file could not store it, in the system's words ("No space
    // left on device"); empty when it was stored, or when the file itself could not be used.
    virtual QString recordingStoreError() const = 0;
    virtual void removeUserRecording(const QString &voiceId) = 0;

    virtual void playTones(const std::vector<Tone> &tones) = 0;
};

// What a notification is about (a notice before a prayer, or the prayer itself), and whether it
// stands for something still going on: the adhan its "Stop adhan" controls. A lasting one stays
// until it is withdrawn; the others expire as the desktop decides.
enum class NotificationKind { Notice, Prayer };
struct NotificationOptions
{
    NotificationKind kind = NotificationKind::Notice;
    bool lasting = false;
};
using NotificationId = quint64; // 0: none

// Desktop notifications; actions are offered where the notification service supports them.
class Notifier
{
public:
    virtual ~Notifier() = default;
    virtual NotificationId sendNotification(const QString &title, const QString &body,
                                            const std::vector<NotificationAction> &actions = {},
                                            NotificationOptions options = {}) = 0;
    // Takes it off the screen (and from the desktop's list); unknown or spent ids are ignored.
    virtual void withdrawNotification(NotificationId id) = 0;
};

// What the tray shows for the program: a tooltip, lines to read (today's times) and the program's
// own commands, above the host's own "Show" and "Exit". A command without invoke is shown, not
// offered.
struct TrayCommand
{
    QString id;
    QString label;
    std::function<void()> invoke;
};

struct TrayMenu
{
    QString tooltip;
    QStringList lines;
    std::vector<TrayCommand> commands;
    bool rightToLeft = false; // the language's direction
};

// What the desktop does for the program: links, clipboard, printing, questions, window commands.
class Desktop
{
public:
    virtual ~Desktop() = default;
    virtual void openUrl(const QUrl &url) = 0;
    virtual bool writeClipboard(const QString &text) = 0;
    // Prints an HTML document; done(true) once it was handed to the printer.
    virtual void printDocument(const QString &html, std::function<void(bool)> done) = 0;
    // Asks where to save (suggesting a file name), then writes the same page as printDocument
    // to a PDF file, or the bytes to a file; done exactly once.
    virtual void savePdf(const QString &html, const QString &suggestedName,
                         std::function<void(const SaveResult &)> done) = 0;
    virtual void saveFile(const QByteArray &bytes, const QString &suggestedName, const QString &filter,
                          std::function<void(const SaveResult &)> done) = 0;
    // Asks for a file to open, of one kind ("Audio" with patterns such as "*.mp3"), in the
    // desktop's own chooser where there is one; done exactly once.
    virtual void chooseFile(const QString &title, const QString &filterName, const QStringList &patterns,
                            std::function<void(const ChosenFile &)> done) = 0;
    // Modal yes/no question over the window, with its two buttons' labels; answer(true) for OK.
    virtual void confirm(const QString &text, const QString &okLabel, const QString &cancelLabel,
                         std::function<void(bool)> answer) = 0;
    // Start at login: whether the session starts the program (hidden) when the user logs in, and
    // turning that on or off; false when it could not be changed.
    virtual bool autostartEnabled() = 0;
    virtual bool setAutostart(bool enabled) = 0;
    // Native commands: quit_app, minimize_window, hide_to_tray. false: rejected (unknown).
    virtual bool invokeCommand(const QString &name) = 0;
    // Replaces what the tray shows; nothing where there is no tray.
    virtual void setTrayMenu(const TrayMenu &menu) = 0;
};

// What the desktop says about the user's situation, asked at the moment it matters. What a
// desktop does not expose reads as empty or false. The answers that need another program come
// later on the event loop, exactly once, within a second.
class Surroundings
{
public:
    virtual ~Surroundings() = default;
    // The computer's time zone, an IANA name ("Europe/Istanbul"); "" when it cannot be told.
    virtual QString systemTimeZone() = 0;
    // The desktop's do-not-disturb is on (the notification server's Inhibited property, GNOME's
    // show-banners off).
    virtual void askDoNotDisturb(std::function<void(bool)> answer) = 0;
    // Some program records from a microphone now (a call, a recording).
    virtual void askMicrophoneInUse(std::function<void(bool)> answer) = 0;
};

// All roles at once: what the program's wiring and the fake of the tests implement.
class Host : public Timers, public Storage, public Network, public AudioOut, public Notifier, public Desktop,
             public Surroundings
{
};

} // namespace noorvale
