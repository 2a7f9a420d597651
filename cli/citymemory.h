// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "places.h"

#include <QJsonArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace noorvale {

// What --city NAME found the last few times, kept in the user's cache: a status bar asks for the
// same name every minute, and reading the whole city list each time costs more than all the rest.
// The answer is kept with the size and time of every file it came from (the list's library,
// its name catalogues, this program); a change to any of them, another name, or a file that
// does not read back whole forgets it, and the list is searched again.
class CityMemory
{
public:
    CityMemory(QString file, QStringList sources);

    std::optional<CityChoice> recall(const QString &name) const;
    // Only a name that found a city is kept; a failure to write is no error (nothing is kept).
    void remember(const QString &name, const CityChoice &choice) const;

private:
    QJsonArray stamp() const;
    QJsonArray entries() const; // none when the file is missing, damaged or stale

    QString m_file;
    QStringList m_sources;
};

// <the user's cache>/Noorvale/last-city.json
QString cityMemoryFile();
// This program's own file, which the answer depends on as much as the list does.
QString programFile();

} // namespace noorvale
