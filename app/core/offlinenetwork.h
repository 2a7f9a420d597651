// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/host.h"

#include <functional>

namespace noorvale {

// The one way out to the network for every feature. While the user works offline nothing is
// sent: a request is refused on the spot (answered later, on the event loop, as a request is),
// whichever feature forgot to ask first.
class OfflineNetwork : public Network
{
public:
    OfflineNetwork(Network &network, Timers &timers, std::function<bool()> offline)
        : m_network(network)
        , m_timers(timers)
        , m_offline(std::move(offline))
    {}

    void httpGet(const QUrl &url, std::function<void(const HttpReply &)> done) override
    {
        if (!m_offline()) {
            m_network.httpGet(url, std::move(done));
            return;
        }
        m_timers.setTimeout(0, [done = std::move(done)] { done({false, {}, QStringLiteral("working offline")}); });
    }

private:
    Network &m_network;
    Timers &m_timers;
    std::function<bool()> m_offline;
};

} // namespace noorvale
