// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace noorvale {

// A file of the data folder, private to the user (0600: it holds the user's home location),
// written beside the old file and renamed over it only after every write, the flush to disk
// and the close have succeeded. A kill, a full disk or a file size
// limit therefore leaves the previous file or the new one, never an empty or torn one.
// Writing never follows a symlink: the link itself is replaced, whatever it points to.
class AtomicFileWriter
{
public:
    // Creates a temporary file in dir (which must exist) for the file `name` in it.
    AtomicFileWriter(const QString &dir, const QString &name);
    ~AtomicFileWriter(); // an uncommitted file is removed; the old one stays
    AtomicFileWriter(const AtomicFileWriter &) = delete;
    AtomicFileWriter &operator=(const AtomicFileWriter &) = delete;

    bool write(const char *data, qint64 size);
    bool write(const QByteArray &bytes) { return write(bytes.constData(), bytes.size()); }
    // Flushes to disk, closes and renames over the target; false leaves the target as it was.
    bool commit();
    // Why the last step failed ("No space left on device" …); empty while all went well.
    QString error() const { return m_error; }

private:
    void fail(const char *step);
    void cancel();

    QByteArray m_target;
    QByteArray m_temp;
    int m_fd = -1;
    QString m_error;
};

// Removes what AtomicFileWriter leaves in dir when its process is killed between creating and
// renaming its file. Only while no writer can be at work: at the start of the one instance.
void removeLeftoverTemporaries(const QString &dir);

// Creates the folder (and its parents) when missing and makes it private to the user (0700).
bool ensureDataDir(const QString &dir, QString *error = nullptr);

enum class ReadFailure { None, Absent, NotRegular, TooLarge, Unreadable };

struct ReadResult
{
    std::optional<QByteArray> bytes;
    ReadFailure failure = ReadFailure::None;
    QString error; // for the one line on stderr
};

// Copies a regular file of 1..maxBytes bytes into the writer (which the caller commits); the
// same checks as readRegularFile, on the file actually opened.
bool copyRegularFile(const QString &path, qint64 maxBytes, AtomicFileWriter &out);

// Reads a regular file (a symlink is followed to one) of at most maxBytes. A device, a FIFO, a
// folder or anything larger is refused without reading it, and never blocks.
ReadResult readRegularFile(const QString &path, qint64 maxBytes);

} // namespace noorvale
