// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/host.h"
#include "clockwatch.h"
#include "desktopnotifier.h"
#include "filechooser.h"
#include "filestorage.h"
#include "httpclient.h"
#include "mediaaudio.h"
#include "microphonestate.h"
#include "quietstate.h"
#include "toneplayer.h"

#include <QDir>
#include <QObject>
#include <QPointer>
#include <QWindow>

#include <map>
#include <memory>

class QTimer;

namespace noorvale {

// The program's Host: files in the user's data folder, Qt timers on the main thread (kept to the
// wall clock; a deadline the machine slept through is reported late, not fired), QNetworkAccessManager,
// Qt Multimedia, D-Bus notifications and the desktop services.
class QtHost : public QObject, public Host
{
    Q_OBJECT
public:
    // dataDir: where "nv.json" and the user's recordings live (the AppDataLocation by default).
    // wallClock: ms since the epoch (the system clock by default; tests move their own).
    explicit QtHost(QString dataDir = QString(), std::function<qint64()> wallClock = {}, QObject *parent = nullptr);
    ~QtHost() override;

    // The window side answers the native commands.
    void setCommandHandler(std::function<bool(const QString &)> handler) { m_commands = std::move(handler); }
    // The tray shows what the logic last gave, also when it was given before the tray existed.
    void setTrayHandler(std::function<void(const TrayMenu &)> handler);
    DesktopNotifier &notifier() { return m_notifier; }
    QString dataDir() const { return m_dataDir.path(); }

    qint64 now() const override;
    TimerId setTimeout(qint64 delayMs, std::function<void()> callback) override;
    TimerId setInterval(qint64 periodMs, std::function<void()> callback) override;
    TimerId setDeadline(qint64 delayMs, std::function<void()> onTime, std::function<void()> onLate) override;
    void clearTimer(TimerId id) override;
    void setClockChangeHandler(std::function<void()> handler) override { m_clockChanged = std::move(handler); }
    // The clock may have jumped: tell the logic, then look at every pending deadline at once.
    void clockChanged();

    std::optional<QString> storageGet(const QString &key) override;
    bool storageSet(const QString &key, const QString &text) override;
    QString storageError() const override { return m_storage.error(); }
    std::optional<QString> storageKeep(const QString &key) override { return m_storage.keep(key); }

    void httpGet(const QUrl &url, std::function<void(const HttpReply &)> done) override;

    void audioSetSource(const QString &source) override { m_audio.setSource(source); }
    QString audioSource() const override { return m_audio.source(); }
    void audioSetVolume(double volume) override { m_audio.setVolume(volume); }
    void audioSetMuted(bool muted) override { m_audio.setMuted(muted); }
    void audioPlay(std::function<void(const PlayOutcome &)> done) override { m_audio.play(std::move(done)); }
    void audioPause() override { m_audio.pause(); }
    void audioRewind() override { m_audio.rewind(); }
    void audioSetHandlers(std::function<void()> onEnded, std::function<void()> onError) override
    {
        m_audio.setHandlers(std::move(onEnded), std::move(onError));
    }

    std::optional<QString> userRecording(const QString &voiceId) override;
    std::optional<QString> importUserRecording(const QString &voiceId, const QString &file) override;
    QString recordingStoreError() const override { return m_recordingError; }
    void removeUserRecording(const QString &voiceId) override;

    void playTones(const std::vector<Tone> &tones) override { m_tones.play(tones); }

    NotificationId sendNotification(const QString &title, const QString &body,
                                    const std::vector<NotificationAction> &actions,
                                    NotificationOptions options) override
    {
        return m_notifier.send(title, body, actions, options);
    }
    void withdrawNotification(NotificationId id) override { m_notifier.withdraw(id); }

    void openUrl(const QUrl &url) override;
    bool writeClipboard(const QString &text) override;
    bool autostartEnabled() override;
    bool setAutostart(bool enabled) override;
    void printDocument(const QString &html, std::function<void(bool)> done) override;
    void savePdf(const QString &html, const QString &suggestedName, std::function<void(const SaveResult &)> done) override;
    void saveFile(const QByteArray &bytes, const QString &suggestedName, const QString &filter,
                  std::function<void(const SaveResult &)> done) override;
    void chooseFile(const QString &title, const QString &filterName, const QStringList &patterns,
                    std::function<void(const ChosenFile &)> done) override
    {
        m_chooser.chooseFile(title, filterName, patterns, m_dialogParent, std::move(done));
    }
    void confirm(const QString &text, const QString &okLabel, const QString &cancelLabel,
                 std::function<void(bool)> answer) override;
    // The window questions are asked over: centred on it, and modal.
    void setDialogParent(QWindow *window) { m_dialogParent = window; }
    bool invokeCommand(const QString &name) override;
    void setTrayMenu(const TrayMenu &menu) override;
    std::optional<QByteArray> readAsset(const QString &path) override;
    bool writeDataFile(const QString &name, const QByteArray &bytes) override;
    void removeDataFile(const QString &name) override;
    QString dataFilePath(const QString &name) const override { return m_dataDir.filePath(name); }
    double random() override;

    QString systemTimeZone() override;
    void askDoNotDisturb(std::function<void(bool)> answer) override { m_quiet.ask(std::move(answer)); }
    void askMicrophoneInUse(std::function<void(bool)> answer) override;

private:
    struct Timer;
    void arm(TimerId id);
    TimerId addOneShot(qint64 delayMs, std::function<void()> onTime, std::function<void()> onLate);
    QDir recordingsDir() const;

    QDir m_dataDir;
    FileStorage m_storage;
    HttpClient m_http;
    MediaAudio m_audio;
    TonePlayer m_tones;
    DesktopNotifier m_notifier;
    FileChooser m_chooser{QDBusConnection::sessionBus()};
    std::function<bool(const QString &)> m_commands;
    std::function<void(const TrayMenu &)> m_trayHandler;
    std::optional<TrayMenu> m_trayMenu;
    std::map<TimerId, std::unique_ptr<Timer>> m_timers;
    TimerId m_nextTimer = 1;
    std::function<qint64()> m_wallClock;
    std::function<void()> m_clockChanged;
    QPointer<QWindow> m_dialogParent;
    ClockWatch m_clockWatch;
    QuietState m_quiet{QDBusConnection::sessionBus()};
    MicrophoneState m_microphone;
    QString m_recordingError;
};

} // namespace noorvale
