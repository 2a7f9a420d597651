// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/location/locationsearch.h"
#include "appfixture.h"

#include <QStringList>

namespace noorvale::test {

// The place search of a running program in Houston, with what its tests read back.
struct LocationFixture : AppFixture
{
    explicit LocationFixture(QJsonObject stored = {{"eula", true}})
        : AppFixture(at("America/Chicago", 2025, 6, 21, 12, 0), std::move(stored))
    {}
    LocationSearch &search() { return app->location; }
    QString lastUrl() const { return host.requests.back().url.toString(QUrl::FullyEncoded); }
    QJsonObject storedLocation() const { return stored().value("location").toObject(); }
    // Each row as "name detail".
    QStringList rowTexts()
    {
        QStringList out;
        for (const QVariant &r : search().results())
            out << (r.toMap().value("name").toString() + " " + r.toMap().value("detail").toString()).trimmed();
        return out;
    }
};

} // namespace noorvale::test
