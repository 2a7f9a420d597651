// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QString>

#include <optional>

namespace noorvale {

// A name that can stand as a file name in a folder and nothing else (no path, no dot files).
bool isPlainName(const QString &name);

// One file per key in a folder ("nv" → nv.json), each written atomically: a crash, a kill or a
// full disk leaves the previous text or the new one, never a torn or empty one. A failed save
// is said once on stderr (until a save succeeds again); the caller keeps working from memory.
// Saving through a symlink replaces the link, never the file it points to.
class FileStorage
{
public:
    // Far above any real record (the verse cache bounds it to some 100 KiB). A larger file, or
    // anything but a regular file, is not read: the caller gets nothing, as for a missing one.
    static constexpr qint64 maxFileBytes = 4 * 1024 * 1024;

    explicit FileStorage(const QString &dir);

    std::optional<QString> get(const QString &key) const;
    bool set(const QString &key, const QString &text);
    QString path(const QString &key) const; // empty for a key that is not a plain name

private:
    QDir m_dir;
    bool m_failureSaid = false;
};

} // namespace noorvale
