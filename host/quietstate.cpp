// SPDX-License-Identifier: GPL-3.0-or-later
// GLib names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include "quietstate.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QTimer>

namespace noorvale {

QuietState::QuietState(QDBusConnection sessionBus, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(sessionBus))
{}

void QuietState::ask(std::function<void(bool)> answer)
{
    if (gnomeBannersOff()) {
        QTimer::singleShot(0, this, [answer = std::move(answer)] { answer(true); });
        return;
    }
    askServer(std::move(answer));
}

void QuietState::askServer(std::function<void(bool)> answer)
{
    if (!m_bus.isConnected()) {
        QTimer::singleShot(0, this, [answer = std::move(answer)] { answer(false); });
        return;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.freedesktop.Notifications") << QStringLiteral("Inhibited");
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(get, replyTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [answer = std::move(answer)](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *w;
        // No server, one without the property, one too slow or one that answers nonsense: no quiet.
        const QVariant value = reply.isError() ? QVariant() : reply.value().variant();
        answer(value.typeId() == QMetaType::Bool && value.toBool());
    });
}

bool QuietState::gnomeBannersOff()
{
    // Looked up first: GSettings aborts the program for a schema or key that is not installed.
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    if (!source)
        return false;
    GSettingsSchema *schema = g_settings_schema_source_lookup(source, "org.gnome.desktop.notifications", TRUE);
    if (!schema)
        return false;
    bool off = false;
    if (g_settings_schema_has_key(schema, "show-banners")) {
        GSettings *settings = g_settings_new_full(schema, nullptr, nullptr);
        off = !g_settings_get_boolean(settings, "show-banners");
        g_object_unref(settings);
    }
    g_settings_schema_unref(schema);
    return off;
}

} // namespace noorvale
