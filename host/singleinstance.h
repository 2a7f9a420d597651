// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QObject>

#include <memory>

class QLocalServer;

namespace noorvale {

// What a later start sends to the running one: one line, "show" or "show <activation token>". The
// bytes may arrive in any pieces; a line that is anything else, or longer than maxLineBytes, asks
// for nothing. Once a verdict is reached it stays: one connection shows the window at most once.
class InstanceRequestReader
{
public:
    // The desktops' tokens are printable ASCII without spaces, far shorter than this; a longer
    // one still shows the window, without raising it, so the line may be longer still.
    static constexpr qsizetype maxTokenBytes = 512;
    static constexpr qsizetype maxLineBytes = 1024;
    enum class Verdict { Incomplete, Show, Ignore };
    Verdict feed(QByteArrayView bytes);
    // The sender closed: what came is judged as it is ("show" without its newline still shows).
    Verdict end();
    bool decided() const { return m_verdict != Verdict::Incomplete; }
    // With a Show verdict: the token the start sent, empty when it sent none or no valid one.
    QString token() const { return m_token; }

private:
    Verdict judge(QByteArrayView line);
    QByteArray m_line;
    QString m_token;
    Verdict m_verdict = Verdict::Incomplete;
};

// One Noorvale per user: two would ring every adhan twice and overwrite each other's settings.
// The first start holds a lock and listens; a later start asks it to show its window and exits.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // runtimeDir: a per-user folder for the lock and the socket ($XDG_RUNTIME_DIR or the data folder).
    explicit SingleInstance(const QString &runtimeDir, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when another instance runs and was asked to show itself: this one should exit.
    // activationToken: what the desktop gave this start to raise a window with (Wayland's
    // XDG_ACTIVATION_TOKEN, X11's DESKTOP_STARTUP_ID); the running one raises its own with it.
    bool handOver(const QByteArray &activationToken = {});

signals:
    // activationToken: empty when the start had none (or sent one that is no token).
    void showRequested(const QString &activationToken);

private:
    QString m_dir;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};

} // namespace noorvale
