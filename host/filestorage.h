#pragma once

#include <QDir>
#include <QString>

#include <optional>

namespace noorvale {

// One file per key in a folder ("nv" → nv.json), each written atomically: a crash or a kill
// leaves the previous text or the new one, never a torn one.
// A name that can stand as a file name in a folder and nothing else (no path, no dot files).
bool isPlainName(const QString &name);

class FileStorage
{
public:
    explicit FileStorage(const QString &dir);

    std::optional<QString> get(const QString &key) const;
    bool set(const QString &key, const QString &text);
    QString path(const QString &key) const; // empty for a key that is not a plain name

private:
    QDir m_dir;
};

} // namespace noorvale
