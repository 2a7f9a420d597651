// SPDX-License-Identifier: GPL-3.0-or-later
#include "autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace noorvale {

// Turns start-at-login on and off through one desktop file. The file is the only record of the
// choice: path() locates it, setEnabled() creates or deletes it, and enabled() reads it again on
// each call, so edits made by hand or by the desktop count at once.
AutostartEntry::AutostartEntry(QString configHome)
    : m_configHome(configHome.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                        : std::move(configHome))
{}

QString AutostartEntry::path() const
{
    return m_configHome + QStringLiteral("/autostart/") + QStringLiteral(NOORVALE_APP_ID) + QStringLiteral(".desktop");
}

QByteArray AutostartEntry::contents()
{
    return QByteArrayLiteral("[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=Noorvale\n"
                             "Comment=Prayer times with adhan reminders, started at login\n"
                             "Exec=noorvale --hidden\n"
                             "Icon=" NOORVALE_APP_ID "\n"
                             "Terminal=false\n"
                             "NoDisplay=true\n"
                             "X-GNOME-Autostart-enabled=true\n");
}

bool AutostartEntry::enabled() const
{
    QFile f(path());
    // isFile() follows a link to its target; a missing, oversized (over 65536 bytes) or unreadable
    // entry counts as off.
    if (!QFileInfo(f).isFile() || QFileInfo(f).size() > 64 * 1024 || !f.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : f.readAll().split('\n')) {
        // Trimming also drops the carriage return of a CRLF file.
        const QByteArray l = line.trimmed();
        if (l == "Hidden=true" || l == "X-GNOME-Autostart-enabled=false")
            return false;
    }
    return true;
}

bool AutostartEntry::setEnabled(bool on)
{
    const QString file = path();
    if (!on) {
        // exists() is false for a dangling link, so isSymLink() is needed to get that removed too;
        // nothing there already counts as success.
        if (!QFileInfo::exists(file) && !QFileInfo(file).isSymLink())
            return true;
        return QFile::remove(file);
    }
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    // A link there would make the save write wherever it points: the entry replaces it.
    if (QFileInfo(file).isSymLink() && !QFile::remove(file))
        return false;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // The result needs no check here: QSaveFile remembers a failed write, and commit() then
    // returns false and keeps the old file.
    out.write(contents());
    return out.commit();
}

} // namespace noorvale
