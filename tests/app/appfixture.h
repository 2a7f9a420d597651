// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/noorvale.h"
#include "support/civiltime.h"
#include "support/fakehost.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QTimeZone>

#include <memory>

namespace noorvale::test {

// The default place's zone; most tests run at Houston with the default settings (ISNA, Shafi).
inline constexpr const char *chicago = "America/Chicago";

// An instant of June 2025 at Houston.
inline qint64 houston(int day, int hour, int minute, int second = 0)
{
    return at(chicago, 2025, 6, day, hour, minute, second);
}

// A stored record: the agreement accepted, and these members.
inline QJsonObject acceptedRecord(std::initializer_list<std::pair<QString, QJsonValue>> members)
{
    QJsonObject o{{"eula", true}};
    for (const auto &[k, v] : members)
        o.insert(k, v);
    return o;
}

// The whole presentation logic on a fake host whose clock starts at a given instant, with a stored
// record (the agreement accepted unless the record says otherwise). The verse card's fetch at start
// finds no network and is taken out of host.requests, so a test's own requests count from 0,
// unless the test is about that fetch.
struct AppFixture
{
    enum class StartFetch { Offline, Pending };
    explicit AppFixture(qint64 startMs, QJsonObject stored = {{"eula", true}}, StartFetch fetch = StartFetch::Offline)
        : host(startMs)
    {
        host.storage["nv"] = QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact));
        app = std::make_unique<Noorvale>(host);
        app->start();
        if (fetch == StartFetch::Offline && !host.requests.empty()
            && host.requests.front().url.path().startsWith(QLatin1String("/v1/ayah/"))) {
            host.replyFailure(0);
            host.requests.erase(host.requests.begin());
        }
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
