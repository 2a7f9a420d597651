// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace noorvale {

// A GNU gettext message catalogue (.mo) read whole into a table: original text → translation.
// Read directly rather than through gettext so that any language can be asked for whatever the
// process's own locale is. A damaged, truncated or foreign file reads as an empty table.
QHash<QByteArray, QString> readMoCatalog(const QByteArray &data);
QHash<QByteArray, QString> readMoFile(const QString &path);

} // namespace noorvale
