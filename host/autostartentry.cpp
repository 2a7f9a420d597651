// SPDX-License-Identifier: GPL-3.0-or-later
#include "autostartentry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace noorvale {

// Manages one desktop file under the autostart folder of the config home, which is worked out once
// here and shared by every method through the two path functions. The file itself is the only
// record of the setting: enabled() reads it, setEnabled() writes or deletes it, and
// adoptFormerEntry() carries a file from the former name to the current one, doing nothing once
// the current one exists.
AutostartEntry::AutostartEntry(QString configHome)
    : m_configHome(configHome.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                        : std::move(configHome))
{}

QString AutostartEntry::path() const
{
    return m_configHome + QStringLiteral("/autostart/") + QStringLiteral(NOORVALE_APP_ID) + QStringLiteral(".desktop");
}

QString AutostartEntry::formerPath() const
{
    return m_configHome + QStringLiteral("/autostart/") + QStringLiteral(NOORVALE_FORMER_APP_ID)
        + QStringLiteral(".desktop");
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
    // A missing, unreadable or oversized file counts as off: 65536 bytes are still read, 65537 are
    // not.
    if (!QFileInfo(f).isFile() || QFileInfo(f).size() > 64 * 1024 || !f.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QByteArray l = line.trimmed();
        if (l == "Hidden=true" || l == "X-GNOME-Autostart-enabled=false")
            return false;
    }
    return true;
}

namespace {
// exists() follows links and so denies a dangling one; the second test catches it.
bool present(const QString &file) { return QFileInfo::exists(file) || QFileInfo(file).isSymLink(); }
} // namespace

bool AutostartEntry::setEnabled(bool on)
{
    const QString file = path();
    if (!on) {
        // The result is kept rather than returned, so a failure here doesn't stop the removal of
        // the current entry below.
        const bool former = !present(formerPath()) || QFile::remove(formerPath());
        return (!present(file) || QFile::remove(file)) && former;
    }
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    // A link there would make the save write wherever it points: the entry replaces it.
    if (QFileInfo(file).isSymLink() && !QFile::remove(file))
        return false;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // The result needs no check: QSaveFile remembers a failed write and commit() then returns
    // false.
    out.write(contents());
    return out.commit();
}

bool AutostartEntry::adoptFormerEntry()
{
    const QString from = formerPath();
    const QString to = path();
    if (!present(from) || present(to))
        return true;
    const QFileInfo info(from);
    // Both names lie in the same folder, so a relative link still resolves after the move.
    if (info.isSymLink())
        return QFile::rename(from, to);
    QFile in(from);
    if (!info.isFile() || info.size() > 64 * 1024 || !in.open(QIODevice::ReadOnly))
        return false;
    QByteArray text = in.readAll();
    in.close();
    static const QByteArray formerIcon = QByteArrayLiteral("Icon=" NOORVALE_FORMER_APP_ID);
    // Splitting and joining on the same byte gives back all other lines unchanged, a final newline
    // included.
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray &line : lines) {
        if (line.trimmed() == formerIcon)
            line = QByteArrayLiteral("Icon=" NOORVALE_APP_ID);
    }
    text = lines.join('\n');
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit())
        return false;
    // Written and in place: only now may the former one go.
    return QFile::remove(from);
}

} // namespace noorvale
