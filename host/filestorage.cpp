#include "filestorage.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace noorvale {

FileStorage::FileStorage(const QString &dir)
    : m_dir(dir)
{}

bool isPlainName(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    return plain.match(name).hasMatch();
}

QString FileStorage::path(const QString &key) const
{
    // Keys never come from outside, but a key is never allowed to name another path either.
    return isPlainName(key) ? m_dir.filePath(key + QStringLiteral(".json")) : QString();
}

std::optional<QString> FileStorage::get(const QString &key) const
{
    const QString p = path(key);
    QFile f(p);
    if (p.isEmpty() || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(f.readAll());
}

bool FileStorage::set(const QString &key, const QString &text)
{
    const QString p = path(key);
    if (p.isEmpty() || !m_dir.mkpath(QStringLiteral(".")))
        return false;
    // Written beside the old file, flushed, then renamed over it.
    QSaveFile f(p);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = text.toUtf8();
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

} // namespace noorvale
