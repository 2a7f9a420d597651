// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDir>
#include <QString>

#include <functional>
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

    // today: the date that names a kept file (the system's by default).
    explicit FileStorage(const QString &dir, std::function<QDate()> today = {});

    // A file too large to read is kept aside at once (see keep()): the next save would replace it.
    std::optional<QString> get(const QString &key);
    bool set(const QString &key, const QString &text);
    // Why the last set() failed, in the system's words; empty after one that succeeded.
    QString error() const { return m_error; }
    // Keeps the key's file as it is beside it, as "<key>.json.unreadable-<today>" (then "-2", "-3"
    // … for a different file kept the same day): a hard link, which needs no space on a full
    // disk, else a copy. A file kept already is not kept twice. Its path, or nothing.
    std::optional<QString> keep(const QString &key);
    QString path(const QString &key) const; // empty for a key that is not a plain name

private:
    QDir m_dir;
    std::function<QDate()> m_today;
    bool m_failureSaid = false;
    QString m_error;
};

} // namespace noorvale
