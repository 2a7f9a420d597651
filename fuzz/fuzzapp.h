// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/noorvale.h"
#include "support/fakehost.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QTimeZone>

#include <memory>

namespace noorvale::fuzz {

// One Qt application for the whole run (QObject timers and locale data want one).
inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "noorvale-fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

// The whole presentation logic on the fake host, started at a fixed instant (a minute before
// Dhuhr in Houston on 21 June 2025) from the given stored record text.
struct App
{
    explicit App(const QString &storedText)
        : host(QDateTime(QDate(2025, 6, 21), QTime(13, 23), QTimeZone("America/Chicago")).toMSecsSinceEpoch())
    {
        host.storage["nv"] = storedText;
        app = std::make_unique<Noorvale>(host);
        app->start();
    }
    test::FakeHost host;
    std::unique_ptr<Noorvale> app;
};

inline QString accepted() { return QStringLiteral("{\"eula\":true}"); }

// After each input of a long run: whatever else the program asked meanwhile (the verse every
// three minutes of virtual time) finds no network, and the fake forgets what it recorded, so a
// run of millions of inputs holds no more than one does.
inline void settle(App &f)
{
    for (std::size_t i = 0; i < f.host.requests.size(); ++i)
        if (!f.host.requests[i].answered)
            f.host.replyFailure(i);
    f.host.forgetRecords();
}

} // namespace noorvale::fuzz
