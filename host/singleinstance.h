// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QObject>

#include <memory>

class QLocalServer;

namespace noorvale {

// What a later start sends to the running one: one line, "show". The bytes may arrive in any
// pieces; a line that is anything else, or longer than maxLineBytes, asks for nothing. Once a
// verdict is reached it stays: one connection shows the window at most once.
class InstanceRequestReader
{
public:
    static constexpr qsizetype maxLineBytes = 64;
    enum class Verdict { Incomplete, Show, Ignore };
    Verdict feed(QByteArrayView bytes);
    // The sender closed: what came is judged as it is ("show" without its newline still shows).
    Verdict end();
    bool decided() const { return m_verdict != Verdict::Incomplete; }

private:
    Verdict judge(QByteArrayView line);
    QByteArray m_line;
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
    bool handOver();

signals:
    void showRequested();

private:
    QString m_dir;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};

} // namespace noorvale
