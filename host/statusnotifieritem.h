// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class QAction;
class QDBusArgument;
class QIcon;
class QMenu;

namespace noorvale {

// The D-Bus shapes of the two interfaces.
struct SniPixmap
{
    int width = 0;
    int height = 0;
    QByteArray argb; // ARGB32, network byte order
};
using SniPixmaps = QList<SniPixmap>;
struct SniToolTip
{
    QString iconName;
    SniPixmaps pixmaps;
    QString title;
    QString description;
};
struct MenuLayoutItem
{
    int id = 0;
    QVariantMap properties;
    QList<MenuLayoutItem> children;
};
struct MenuItemProperties
{
    int id = 0;
    QVariantMap properties;
};
using MenuItemPropertiesList = QList<MenuItemProperties>;
struct MenuEvent
{
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};
using MenuEventList = QList<MenuEvent>;

QDBusArgument &operator<<(QDBusArgument &a, const SniPixmap &p);
const QDBusArgument &operator>>(const QDBusArgument &a, SniPixmap &p);
QDBusArgument &operator<<(QDBusArgument &a, const SniToolTip &t);
const QDBusArgument &operator>>(const QDBusArgument &a, SniToolTip &t);
QDBusArgument &operator<<(QDBusArgument &a, const MenuLayoutItem &item);
const QDBusArgument &operator>>(const QDBusArgument &a, MenuLayoutItem &item);
QDBusArgument &operator<<(QDBusArgument &a, const MenuItemProperties &item);
const QDBusArgument &operator>>(const QDBusArgument &a, MenuItemProperties &item);
QDBusArgument &operator<<(QDBusArgument &a, const MenuEvent &e);
const QDBusArgument &operator>>(const QDBusArgument &a, MenuEvent &e);

// The program's tray icon where the panel is a StatusNotifier host (KDE Plasma, waybar, GNOME's
// AppIndicator extension, XFCE's and LXQt's panels): an org.kde.StatusNotifierItem with its
// menu as com.canonical.dbusmenu, both on the session bus. Qt has one of its own behind
// QSystemTrayIcon, but it is used only when a host is there the moment the first tray icon is
// made, puts the whole tooltip into the tooltip's title and names the item by the application
// name rather than its id. The menu is a QMenu's actions, read when the host asks for them.
class StatusNotifierItem : public QObject
{
    Q_OBJECT
public:
    StatusNotifierItem(QMenu *menu, const QIcon &icon, QDBusConnection bus = QDBusConnection::sessionBus(),
                       QObject *parent = nullptr);
    ~StatusNotifierItem() override;

    // Shown: the item's name is on the bus and registered with the watcher (again each time a
    // watcher starts). Hidden: the name is given up, which takes the item out of every host.
    void setVisible(bool visible);
    bool isVisible() const { return m_visible; }
    QString serviceName() const { return m_service; }

    // The tooltip's lines under the program's name.
    void setToolTip(const QString &text);
    QString toolTip() const { return m_toolTip; }
    // The menu's actions changed (added, removed, relabelled, enabled or disabled).
    void menuChanged();
    // The host's activation token for the next window raise (Wayland), if it gave one.
    QString takeActivationToken() { return std::exchange(m_activationToken, {}); }

    // What the D-Bus interfaces read and do.
    SniToolTip dbusToolTip() const;
    SniPixmaps dbusPixmaps() const { return m_pixmaps; }
    QString dbusIconName() const { return m_iconName; }
    bool rightToLeft() const;
    uint layoutRevision() const { return m_revision; }
    MenuLayoutItem layout(const QStringList &propertyNames);
    QVariantMap itemProperties(int id, const QStringList &propertyNames);
    bool menuEvent(int id, const QString &eventId);
    void receiveActivationToken(const QString &token) { m_activationToken = token; }
    void emitActivated() { emit activated(); }
    void popUpMenu(int x, int y);

signals:
    void activated(); // a click (or a middle click) on the icon
    // For the adaptors: they relay them to the bus.
    void toolTipChanged();
    void layoutChanged(uint revision);

private:
    void registerWithWatcher();
    int idOf(QAction *action);

    QDBusConnection m_bus;
    QPointer<QMenu> m_menu;
    QString m_service;
    QString m_iconName;
    SniPixmaps m_pixmaps;
    QString m_toolTip;
    QString m_activationToken;
    bool m_visible = false;
    bool m_exported = false;
    uint m_revision = 1;
    QHash<QAction *, int> m_ids; // stable for an action as long as it lives
    QHash<int, QPointer<QAction>> m_actions;
    int m_nextId = 1;
    QObject *m_menuObject = nullptr; // carries the menu's adaptor
};

} // namespace noorvale

Q_DECLARE_METATYPE(noorvale::SniPixmap)
Q_DECLARE_METATYPE(noorvale::SniToolTip)
Q_DECLARE_METATYPE(noorvale::MenuLayoutItem)
Q_DECLARE_METATYPE(noorvale::MenuItemProperties)
Q_DECLARE_METATYPE(noorvale::MenuEvent)
