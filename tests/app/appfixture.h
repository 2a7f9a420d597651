#pragma once

#include "app/noorvale.h"
#include "support/civiltime.h"
#include "support/fakehost.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QTimeZone>

#include <memory>

namespace noorvale::test {

// The whole presentation logic on a fake host whose clock starts at a given instant, with a stored
// record (the agreement accepted unless the record says otherwise).
struct AppFixture
{
    explicit AppFixture(qint64 startMs, QJsonObject stored = {{"eula", true}})
        : host(startMs)
    {
        host.storage["nv"] = QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact));
        app = std::make_unique<Noorvale>(host);
        app->start();
    }
    QVariantMap card(const QString &key) const
    {
        for (const QVariant &c : app->dashboard.grid())
            if (c.toMap().value("key") == key)
                return c.toMap();
        return {};
    }
    QJsonObject stored() const { return QJsonDocument::fromJson(host.storage.at("nv").toUtf8()).object(); }

    FakeHost host;
    std::unique_ptr<Noorvale> app;
};

} // namespace noorvale::test
