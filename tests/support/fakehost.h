// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/host.h"
#include "support/qtprinters.h"

#include <QStringList>

#include <deque>
#include <optional>
#include <map>
#include <vector>

namespace noorvale::test {

// Host with virtual time and recorded calls. advance(ms) fires every due timer in due order
// (ties in creation order), including timers that timers start, moving now() to each one's
// instant as it fires.
class FakeHost : public Host
{
public:
    explicit FakeHost(qint64 startMs = 0) : m_now(startMs) {}

    // clock and timers
    qint64 now() const override { return m_now; }
    // A jump of the clock with nothing fired, as when the machine sleeps: overdue timers fire
    // once at the next advance, as real timers do after a wake-up (no catching up).
    void setNow(qint64 ms);
    void advance(qint64 ms);
    void advanceTo(qint64 ms) { advance(ms - m_now); }
    TimerId setTimeout(qint64 delayMs, std::function<void()> callback) override;
    TimerId setInterval(qint64 periodMs, std::function<void()> callback) override;
    TimerId setDeadline(qint64 delayMs, std::function<void()> onTime, std::function<void()> onLate) override;
    void clearTimer(TimerId id) override;
    void setClockChangeHandler(std::function<void()> handler) override { m_clockChanged = std::move(handler); }
    // The system's resume or clock-change signal.
    void clockChanged()
    {
        if (m_clockChanged)
            m_clockChanged();
    }
    std::size_t pendingTimers() const { return m_timers.size(); }
    std::vector<qint64> pendingDueTimes() const;

    // storage
    std::optional<QString> storageGet(const QString &key) override;
    bool storageSet(const QString &key, const QString &text) override;
    QString storageError() const override { return m_lastWriteFailed ? writeError : QString(); }
    std::optional<QString> storageKeep(const QString &key) override;
    std::map<QString, QString> storage;
    bool failWrites = false;
    QString writeError = QStringLiteral("No space left on device"); // why a failing write fails
    int writes = 0;
    std::map<QString, QString> kept; // what storageKeep kept, by the name it gave (dated in UTC)
    bool keepFails = false;

    // HTTP: requests wait until the test answers them
    struct Request
    {
        QUrl url;
        std::function<void(const HttpReply &)> done;
        bool answered = false;
    };
    void httpGet(const QUrl &url, std::function<void(const HttpReply &)> done) override;
    void reply(std::size_t index, const HttpReply &reply);
    void replyBody(std::size_t index, const QByteArray &body) { reply(index, {true, body, {}}); }
    void replyFailure(std::size_t index) { reply(index, {false, {}, QStringLiteral("refused")}); }
    std::vector<Request> requests;

    // the shared player
    void audioSetSource(const QString &source) override { audio.source = source; }
    QString audioSource() const override { return audio.source; }
    void audioSetVolume(double volume) override { audio.volume = volume; audio.volumeLog.push_back(volume); }
    void audioSetMuted(bool muted) override { audio.muted = muted; }
    void audioPlay(std::function<void(const PlayOutcome &)> done) override;
    void audioPause() override { audio.paused = true; log("pause"); }
    void audioRewind() override { audio.position = 0; log("rewind"); }
    void audioSetHandlers(std::function<void()> onEnded, std::function<void()> onError) override;
    struct Audio
    {
        QString source;
        double volume = 1;
        std::vector<double> volumeLog;
        bool muted = false;
        bool paused = false;
        int position = 0;
        std::function<void()> onEnded, onError;
        QStringList plays; // sources asked to play, in order
        QStringList missing; // sources that cannot be loaded: error event, then a refused start
        QStringList refused; // sources whose start is refused without an error event
        QString refuseReason;
    } audio;
    void audioEnded(); // the recording on play reaches its end
    bool audioError(); // the element reports a load/decode error

    // tones
    void playTones(const std::vector<Tone> &tones) override;
    std::vector<std::vector<Tone>> toneCalls;

    // user recordings
    std::optional<QString> userRecording(const QString &voiceId) override;
    std::optional<QString> importUserRecording(const QString &voiceId, const QString &file) override;
    QString recordingStoreError() const override { return m_lastImportError; }
    QString importError; // set: a usable file cannot be stored, for this reason
    void removeUserRecording(const QString &voiceId) override { userRecordings.erase(voiceId); }
    std::map<QString, QString> userRecordings;

    // notifications and desktop services
    struct Notification
    {
        qint64 at;
        QString title, body;
        std::vector<NotificationAction> actions;
        NotificationOptions options;
        NotificationId id = 0;
        std::optional<qint64> withdrawnAt;
    };
    NotificationId sendNotification(const QString &title, const QString &body,
                                    const std::vector<NotificationAction> &actions,
                                    NotificationOptions options) override;
    void withdrawNotification(NotificationId id) override;
    std::vector<Notification> notifications;

    void openUrl(const QUrl &url) override { urls.push_back(url); }
    bool writeClipboard(const QString &text) override;
    bool autostartEnabled() override { return autostart; }
    bool setAutostart(bool enabled) override
    {
        if (!autostartWritable)
            return false;
        autostart = enabled;
        return true;
    }
    void printDocument(const QString &html, std::function<void(bool)> done) override;
    void savePdf(const QString &html, const QString &suggestedName, std::function<void(const SaveResult &)> done) override;
    void saveFile(const QByteArray &bytes, const QString &suggestedName, const QString &filter,
                  std::function<void(const SaveResult &)> done) override;
    void confirm(const QString &text, const QString &okLabel, const QString &cancelLabel,
                 std::function<void(bool)> answer) override;
    // Every chooser asked for, answered at once with chooserAnswer.
    void chooseFile(const QString &title, const QString &filterName, const QStringList &patterns,
                    std::function<void(const ChosenFile &)> done) override
    {
        choosers.push_back({title, filterName, patterns});
        done(chooserAnswer);
    }
    struct Chooser
    {
        QString title, filterName;
        QStringList patterns;
    };
    std::vector<Chooser> choosers;
    ChosenFile chooserAnswer{true, {}}; // opened, cancelled
    bool invokeCommand(const QString &name) override;
    void setTrayMenu(const TrayMenu &menu) override { trayMenus.push_back({m_now, menu}); }
    std::optional<QByteArray> readAsset(const QString &path) override;
    double random() override;

    // files of the data folder, and the surroundings
    bool writeDataFile(const QString &name, const QByteArray &bytes) override;
    void removeDataFile(const QString &name) override { dataFiles.erase(name); }
    QString dataFilePath(const QString &name) const override { return QStringLiteral("/data/") + name; }
    std::map<QString, QByteArray> dataFiles;
    int dataFileWrites = 0;
    bool failDataFiles = false;
    QString systemTimeZone() override { return systemZone; }
    // Answered at once.
    void askDoNotDisturb(std::function<void(bool)> answer) override
    {
        log(QStringLiteral("ask:dnd"));
        answer(dnd);
    }
    void askMicrophoneInUse(std::function<void(bool)> answer) override
    {
        log(QStringLiteral("ask:mic"));
        answer(microphone);
    }
    QString systemZone = QStringLiteral("America/Chicago");
    bool dnd = false;
    bool microphone = false;

    std::vector<QUrl> urls;
    bool autostart = false;         // the session's autostart entry
    bool autostartWritable = true;  // false: changing it fails
    QString clipboard;
    bool clipboardFails = false;
    QStringList printed;
    struct Saved
    {
        QString suggestedName;
        QByteArray content; // the HTML of a PDF page, or the bytes of a file
    };
    std::vector<Saved> saved;
    SaveResult saveOutcome{true, {}}; // written; chosen false: the user cancels the dialog
    QStringList confirmTexts;
    QStringList confirmButtons; // "OK|Cancel" per question
    std::deque<bool> confirmAnswers; // answered in order; none left → false
    QStringList commands;
    struct TrayShown
    {
        qint64 at;
        TrayMenu menu;
    };
    std::vector<TrayShown> trayMenus; // every menu the tray was given, in order
    std::map<QString, QByteArray> assets;
    std::deque<double> randoms;

    // Everything observable, in order, with the virtual instant: "notify:<title>", "play:<source>",
    // "tones:<n>", "command:<name>", "pause", "rewind".
    std::vector<std::pair<qint64, QString>> events;
    QStringList eventNames() const;

    // Drops what was recorded so far (events, notifications, answered requests, plays, menus…), so
    // that a run of days or millions of inputs keeps only its latest stretch. Pending requests
    // stay: something still waits for their answer.
    void forgetRecords();

private:
    void log(const QString &what) { events.emplace_back(m_now, what); }
    struct Timer
    {
        TimerId id;
        qint64 due;
        qint64 period; // 0 for one-shot
        std::function<void()> callback;
        qint64 deadline = 0;          // where a deadline timer was due, before any sleep moved it
        std::function<void()> onLate; // set for deadline timers only
    };
    qint64 m_now;
    bool m_lastWriteFailed = false;
    QString m_lastImportError;
    TimerId m_nextId = 1;
    std::vector<Timer> m_timers;
    std::function<void()> m_clockChanged;
};

} // namespace noorvale::test
