// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/host.h"

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <QWindow>

#include <functional>

namespace noorvale {

// The file chooser of the desktop where there is one: the XDG desktop portal's FileChooser on the
// session bus (GNOME's, KDE's … also around a sandboxed program). Without a portal, or when it
// fails, Qt's file dialog: the desktop's own where Qt has a platform theme for it, Qt's widget
// dialog elsewhere. Neither needs a QML module, whose absence could take the program down.
class FileChooser : public QObject
{
    Q_OBJECT
public:
    explicit FileChooser(QDBusConnection bus, QObject *parent = nullptr);
    ~FileChooser() override;

    // One file to open, of one kind; done exactly once. Asked again while a chooser is open, it
    // answers the new question as cancelled.
    void chooseFile(const QString &title, const QString &filterName, const QStringList &patterns, QWindow *parent,
                    std::function<void(const ChosenFile &)> done);

    static constexpr int portalCallTimeoutMs = 10'000;

private slots:
    // The portal's Request.Response, connected by name through QtDBus.
    void portalResponse(uint response, const QVariantMap &results);

private:
    struct Question
    {
        QString title;
        QString filterName;
        QStringList patterns;
        QPointer<QWindow> parent;
        std::function<void(const ChosenFile &)> done;
    };
    void listenAt(const QString &requestPath);
    void qtDialog();
    void answer(const ChosenFile &chosen);

    QDBusConnection m_bus;
    std::optional<Question> m_question;
    QString m_requestPath; // the portal request being answered
    quint64 m_tokens = 0;
};

} // namespace noorvale
