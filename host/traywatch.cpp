// SPDX-License-Identifier: GPL-3.0-or-later
#include "traywatch.h"

#include "x11.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace noorvale {
namespace {

// Tracks whether a StatusNotifier host is registered and which window owns the XEmbed tray
// selection, emitting changed() when the presence of either kind flips. The D-Bus side looks once
// with a blocking call in the constructor; later host signals and a new watcher only prompt an
// asynchronous query, whose answer goes through setSni(). The X11 side reads the selection's owner
// at construction and again when the native event filter sees a MANAGER message or the owner's
// window destroyed.
const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
// The first look happens at start-up: a hung bus must not hold the window back for long.
constexpr int kFirstLookMs = 1000;
constexpr int kCallTimeoutMs = 5000;

QDBusMessage hostRegisteredQuery()
{
    QDBusMessage m = QDBusMessage::createMethodCall(kWatcher, kWatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                    QStringLiteral("Get"));
    m << kWatcher << QStringLiteral("IsStatusNotifierHostRegistered");
    return m;
}

// An error reply, such as a timeout or no watcher on the bus, counts as no host, and so does an
// empty one. Get wraps the property in a variant, hence the two steps to the bool.
bool hostRegistered(const QDBusMessage &reply)
{
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
        && reply.arguments().first().value<QDBusVariant>().variant().toBool();
}

} // namespace

TrayWatch::TrayWatch(QDBusConnection bus, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{
    if (m_bus.isConnected()) {
        auto *owner = new QDBusServiceWatcher(kWatcher, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(owner, &QDBusServiceWatcher::serviceOwnerChanged, this,
                [this](const QString &, const QString &, const QString &newOwner) {
                    // Without an owner there is nobody to ask, so the state is set at once;
                    // setSni() also moves m_asked on, which voids a query still in flight.
                    if (newOwner.isEmpty())
                        setSni(false);
                    else
                        askWatcher();
                });
        // Naming the service makes QtDBus drop these signals from anyone but the watcher.
        m_bus.connect(kWatcher, kWatcherPath, kWatcher, QStringLiteral("StatusNotifierHostRegistered"), this,
                      SLOT(onHostRegistered()));
        m_bus.connect(kWatcher, kWatcherPath, kWatcher, QStringLiteral("StatusNotifierHostUnregistered"), this,
                      SLOT(onHostUnregistered()));
        // With the event loop running: the watcher may even be served by this very process.
        m_sni = hostRegistered(m_bus.call(hostRegisteredQuery(), QDBus::BlockWithGui, kFirstLookMs));
    }

    if (xcb_connection_t *c = x11::connection()) {
        m_trayAtom = x11::intern(c, "_NET_SYSTEM_TRAY_S" + QByteArray::number(x11::screenNumber()));
        m_managerAtom = x11::intern(c, "MANAGER");
        QCoreApplication::instance()->installNativeEventFilter(this);
        lookForXembedTray();
    }
}

TrayWatch::~TrayWatch()
{
    if (m_trayAtom && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void TrayWatch::onHostRegistered() { askWatcher(); }

void TrayWatch::onHostUnregistered() { askWatcher(); } // another host may still be there

void TrayWatch::askWatcher()
{
    // Only the latest question counts: if two signals send questions 1 and 2, m_asked is 2 and the
    // answer to 1 is dropped even when it arrives last.
    const quint64 question = ++m_asked;
    auto *call = new QDBusPendingCallWatcher(m_bus.asyncCall(hostRegisteredQuery(), kCallTimeoutMs), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, question](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        if (question == m_asked)
            setSni(hostRegistered(finished->reply()));
    });
}

void TrayWatch::setSni(bool present)
{
    ++m_asked; // what is known now is newer than any answer on its way
    if (present == m_sni)
        return;
    m_sni = present;
    emit changed();
}

void TrayWatch::lookForXembedTray()
{
    xcb_connection_t *c = x11::connection();
    if (!c || !m_trayAtom)
        return;
    // An xcb reply is malloc'ed and belongs to the caller, hence free as the deleter.
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> reply(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, m_trayAtom), nullptr), &std::free);
    const quint32 owner = reply ? reply->owner : 0;
    if (owner == m_xembedOwner)
        return;
    if (owner) {
        // Its DestroyNotify tells when the tray goes away.
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, owner, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c);
    }
    // Compared as present or absent: a tray replaced by another (owner 5 to 9) updates the window
    // silently, while 5 to 0 emits changed().
    const bool was = xembedTray();
    m_xembedOwner = owner;
    if (was != xembedTray())
        emit changed();
}

bool TrayWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t" || !message)
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks an event sent by another client, so it is masked off: 0xa1 becomes 33,
    // XCB_CLIENT_MESSAGE.
    switch (event->response_type & 0x7f) {
    case XCB_CLIENT_MESSAGE: {
        // A new tray announces itself to every client (ICCCM's MANAGER message).
        const auto *m = reinterpret_cast<const xcb_client_message_event_t *>(event);
        // The second data word names the selection being claimed, so managers of other selections
        // or screens are ignored.
        if (m->type == m_managerAtom && m->format == 32 && m->data.data32[1] == m_trayAtom)
            lookForXembedTray();
        break;
    }
    case XCB_DESTROY_NOTIFY:
        // The owner is looked up again rather than cleared, as another tray may already hold the
        // selection.
        if (reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window == m_xembedOwner)
            lookForXembedTray();
        break;
    default:
        break;
    }
    return false; // Qt's own tray code reads them too
}

} // namespace noorvale
