// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

namespace noorvale {

class Storage;
class Settings;
class Shell;

// The first-run agreement: shown until the user accepts; the boot waits behind it.
class Gate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool checked READ checked WRITE setChecked NOTIFY changed)
    Q_PROPERTY(bool acceptEnabled READ acceptEnabled NOTIFY changed)
public:
    Gate(Storage &assets, Settings &settings, Shell &shell, QObject *parent = nullptr);

    // done runs at once when already accepted, else on Accept; never on Decline.
    void run(std::function<void()> done);

    void setChecked(bool checked);
    Q_INVOKABLE void accept();
    Q_INVOKABLE void decline();

    bool shown() const { return m_shown; }
    QString text() const { return m_text; }
    bool checked() const { return m_checked; }
    bool acceptEnabled() const { return m_shown && m_checked; }

signals:
    void changed();

private:
    Storage &m_storage;
    Settings &m_settings;
    Shell &m_shell;
    bool m_shown = false;
    bool m_checked = false;
    QString m_text;
    std::function<void()> m_done;
};

} // namespace noorvale
