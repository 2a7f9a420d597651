// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QObject>

#include <memory>

class QLocalServer;

namespace noorvale {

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
