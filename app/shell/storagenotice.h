// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

namespace noorvale {

class Settings;
class Toast;

// The window's lasting line about the user's data, which a toast would show too briefly to be
// read: the settings file could not be read (and where it was kept), and changes cannot be
// saved (and why), until saving works again or the user closes the line.
class StorageNotice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
public:
    StorageNotice(Settings &settings, Toast &toast, QObject *parent = nullptr);

    QString text() const;
    bool shown() const { return !text().isEmpty(); }
    Q_INVOKABLE void dismiss();

signals:
    void changed();

private:
    Toast &m_toast;
    QString m_unreadable; // what was said about the record that could not be read
    QString m_saving;     // what was said about saving that fails
};

} // namespace noorvale
