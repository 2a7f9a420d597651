// SPDX-License-Identifier: GPL-3.0-or-later
#include "statusnotifieritem.h"

#include "appicon.h"

#include <QAction>
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QtEndian>

namespace noorvale {

// Shows a tray icon and its menu over D-Bus. The stream operators fix the wire form of the
// structures, writing and reading fields in the same order. Two adaptors receive the bus calls and
// pass them to StatusNotifierItem, which holds the state: one speaks for the icon, the other for
// the menu. setVisible() exports both objects, takes a bus name and announces it to the watcher.
// Menu items travel as numbers kept in m_ids and m_actions; layout() hands them out, so a host's
// later property requests and clicks can be traced back to a QAction.
QDBusArgument &operator<<(QDBusArgument &a, const SniPixmap &p)
{
    a.beginStructure();
    a << p.width << p.height << p.argb;
    a.endStructure();
    return a;
}

const QDBusArgument &operator>>(const QDBusArgument &a, SniPixmap &p)
{
    a.beginStructure();
    a >> p.width >> p.height >> p.argb;
    a.endStructure();
    return a;
}

// The field order is the wire format: icon name, pixmaps, title, text. A change here must be made
// in the reading operator too.
QDBusArgument &operator<<(QDBusArgument &a, const SniToolTip &t)
{
    a.beginStructure();
    a << t.iconName << t.pixmaps << t.title << t.description;
    a.endStructure();
    return a;
}

const QDBusArgument &operator>>(const QDBusArgument &a, SniToolTip &t)
{
    a.beginStructure();
    a >> t.iconName >> t.pixmaps >> t.title >> t.description;
    a.endStructure();
    return a;
}

// (ia{sv}av): each child is a variant holding an item of the same shape.
QDBusArgument &operator<<(QDBusArgument &a, const MenuLayoutItem &item)
{
    a.beginStructure();
    a << item.id << item.properties;
    // The element type is named outright, so an item without children still sends a correctly
    // typed empty array of variants.
    a.beginArray(qMetaTypeId<QDBusVariant>());
    for (const MenuLayoutItem &child : item.children)
        a << QDBusVariant(QVariant::fromValue(child));
    a.endArray();
    a.endStructure();
    return a;
}

const QDBusArgument &operator>>(const QDBusArgument &a, MenuLayoutItem &item)
{
    a.beginStructure();
    a >> item.id >> item.properties;
    // Children are appended below, so an item that is read into twice would otherwise keep its old
    // ones.
    item.children.clear();
    a.beginArray();
    while (!a.atEnd()) {
        QDBusVariant v;
        a >> v;
        MenuLayoutItem child;
        // A structure inside a variant arrives as a QDBusArgument that is still to be read; this
        // same operator reads it, and so descends through any deeper levels.
        v.variant().value<QDBusArgument>() >> child;
        item.children << child;
    }
    a.endArray();
    a.endStructure();
    return a;
}

QDBusArgument &operator<<(QDBusArgument &a, const MenuItemProperties &item)
{
    a.beginStructure();
    a << item.id << item.properties;
    a.endStructure();
    return a;
}

const QDBusArgument &operator>>(const QDBusArgument &a, MenuItemProperties &item)
{
    a.beginStructure();
    a >> item.id >> item.properties;
    a.endStructure();
    return a;
}

QDBusArgument &operator<<(QDBusArgument &a, const MenuEvent &e)
{
    a.beginStructure();
    a << e.id << e.eventId << e.data << e.timestamp;
    a.endStructure();
    return a;
}

const QDBusArgument &operator>>(const QDBusArgument &a, MenuEvent &e)
{
    a.beginStructure();
    a >> e.id >> e.eventId >> e.data >> e.timestamp;
    a.endStructure();
    return a;
}

namespace {

const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kItemPath = QStringLiteral("/StatusNotifierItem");
const QString kMenuPath = QStringLiteral("/MenuBar");
constexpr int kCallTimeoutMs = 5000;

// The static local runs the registrations once per process, however many items are built. Qt D-Bus
// can't marshal these types before that, so the constructor calls this ahead of creating the
// adaptors.
void registerTypes()
{
    static const bool done = [] {
        qDBusRegisterMetaType<SniPixmap>();
        qDBusRegisterMetaType<SniPixmaps>();
        qDBusRegisterMetaType<SniToolTip>();
        qDBusRegisterMetaType<MenuLayoutItem>();
        qDBusRegisterMetaType<MenuItemProperties>();
        qDBusRegisterMetaType<MenuItemPropertiesList>();
        qDBusRegisterMetaType<MenuEvent>();
        qDBusRegisterMetaType<MenuEventList>();
        return true;
    }();
    (void)done;
}

// Renders the icon at several sizes for hosts to choose from. An icon may give a smaller image
// than asked for, so the width and height sent are read from the image, and a size that yields
// nothing is left out.
SniPixmaps pixmapsOf(const QIcon &icon)
{
    SniPixmaps out;
    for (int size : {16, 22, 24, 32, 48, 64}) {
        const QImage image = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
        if (image.isNull())
            continue;
        SniPixmap p{image.width(), image.height(), QByteArray()};
        // Four bytes a pixel: a 16 by 16 image takes 1024 bytes. The cast makes the whole product
        // qsizetype rather than int.
        p.argb.resize(qsizetype(image.width()) * image.height() * 4);
        auto *to = reinterpret_cast<uchar *>(p.argb.data());
        for (int y = 0; y < image.height(); ++y) {
            // Format_ARGB32 keeps a pixel as one number in the machine's byte order, while the
            // protocol wants the bytes as A, R, G, B. The pixel 0xff102030 is written as ff 10 20
            // 30 on any machine.
            const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x, to += 4)
                qToBigEndian(line[x], to);
        }
        out << p;
    }
    return out;
}

// Plain text for a field that hosts read as markup.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace

// org.kde.StatusNotifierItem, on the item.
class SniAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconThemePath READ empty)
    Q_PROPERTY(QString IconName READ iconName)
    Q_PROPERTY(noorvale::SniPixmaps IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ empty)
    Q_PROPERTY(noorvale::SniPixmaps OverlayIconPixmap READ none)
    Q_PROPERTY(QString AttentionIconName READ empty)
    Q_PROPERTY(noorvale::SniPixmaps AttentionIconPixmap READ none)
    Q_PROPERTY(QString AttentionMovieName READ empty)
    Q_PROPERTY(noorvale::SniToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)
public:
    explicit SniAdaptor(StatusNotifierItem *item)
        : QDBusAbstractAdaptor(item)
        , m_item(item)
    {
        // The bus signal carries no text; it tells hosts to read the ToolTip property again, which
        // leads to dbusToolTip().
        connect(item, &StatusNotifierItem::toolTipChanged, this, &SniAdaptor::NewToolTip);
    }
    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const { return QStringLiteral(NOORVALE_APP_ID); }
    QString title() const { return QStringLiteral("Noorvale"); }
    QString status() const { return QStringLiteral("Active"); }
    int windowId() const { return 0; }
    QString empty() const { return {}; }
    QString iconName() const { return m_item->dbusIconName(); }
    SniPixmaps iconPixmap() const { return m_item->dbusPixmaps(); }
    SniPixmaps none() const { return {}; }
    SniToolTip toolTip() const { return m_item->dbusToolTip(); }
    // False tells the host that a plain click means Activate and does not just open the menu.
    bool itemIsMenu() const { return false; }
    QDBusObjectPath menu() const { return QDBusObjectPath(kMenuPath); }

public slots:
    void Activate(int, int) { m_item->emitActivated(); }
    void SecondaryActivate(int, int) { m_item->emitActivated(); } // a middle click shows it too
    void ContextMenu(int x, int y) { m_item->popUpMenu(x, y); }   // hosts that do not read the menu
    void Scroll(int, const QString &) {}
    void ProvideXdgActivationToken(const QString &token) { m_item->receiveActivationToken(token); }

signals:
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewToolTip();
    void NewStatus(const QString &status);

private:
    StatusNotifierItem *m_item;
};

// com.canonical.dbusmenu, on the menu's object: one level of items, the QMenu's actions.
class MenuAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)
public:
    MenuAdaptor(QObject *object, StatusNotifierItem *item)
        : QDBusAbstractAdaptor(object)
        , m_item(item)
    {
        // Parent 0 is the root, so the host is told that the whole menu is out of date, whichever
        // action changed.
        connect(item, &StatusNotifierItem::layoutChanged, this, [this](uint revision) { emit LayoutUpdated(revision, 0); });
    }
    uint version() const { return 3; }
    QString textDirection() const { return m_item->rightToLeft() ? QStringLiteral("rtl") : QStringLiteral("ltr"); }
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

public slots:
    // layout() runs even when a single item is asked for, because it drops deleted actions and
    // numbers new ones before itemProperties() looks the item up. Parent 5 gives item 5 with its
    // properties and no children; a number nobody holds gives an empty property map.
    uint GetLayout(int parentId, int, const QStringList &propertyNames, noorvale::MenuLayoutItem &layout)
    {
        layout = m_item->layout(propertyNames);
        if (parentId != 0)
            layout = {parentId, m_item->itemProperties(parentId, propertyNames), {}};
        return m_item->layoutRevision();
    }
    // The answer has one entry for each number asked for, in the same order. An unknown number
    // gets an empty map and is not left out.
    noorvale::MenuItemPropertiesList GetGroupProperties(const QList<int> &ids, const QStringList &propertyNames)
    {
        MenuItemPropertiesList out;
        for (int id : ids)
            out << MenuItemProperties{id, m_item->itemProperties(id, propertyNames)};
        return out;
    }
    QDBusVariant GetProperty(int id, const QString &name)
    {
        return QDBusVariant(m_item->itemProperties(id, {name}).value(name));
    }
    void Event(int id, const QString &eventId, const QDBusVariant &, uint) { m_item->menuEvent(id, eventId); }
    // Returns the numbers that matched nothing. With item 3 present and 99 gone, events for 0, 3
    // and 99 return just 99, and the event for 3 is still carried out.
    QList<int> EventGroup(const noorvale::MenuEventList &events)
    {
        QList<int> unknown;
        for (const MenuEvent &e : events)
            if (!m_item->menuEvent(e.id, e.eventId))
                unknown << e.id;
        return unknown;
    }
    bool AboutToShow(int) { return false; } // always current: nothing to update first
    QList<int> AboutToShowGroup(const QList<int> &, QList<int> &idErrors)
    {
        idErrors.clear();
        return {};
    }

signals:
    void LayoutUpdated(uint revision, int parent);
    void ItemActivationRequested(int id, uint timestamp);

private:
    StatusNotifierItem *m_item;
};

// Prepares everything but exports nothing: the item stays off the bus until setVisible(true). The
// adaptors are children of the objects they describe, which is how ExportAdaptors finds them and
// how they are freed.
StatusNotifierItem::StatusNotifierItem(QMenu *menu, const QIcon &icon, QDBusConnection bus, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus))
    , m_menu(menu)
    , m_iconName(appIconInstalled() ? QStringLiteral(NOORVALE_APP_ID) : QString())
    , m_pixmaps(pixmapsOf(icon))
    , m_menuObject(new QObject(this))
{
    // The counter keeps the names of several items in one process apart: the second item of
    // process 4242 becomes org.kde.StatusNotifierItem-4242-2.
    static int instances = 0;
    m_service = QStringLiteral("org.kde.StatusNotifierItem-%1-%2").arg(QCoreApplication::applicationPid()).arg(++instances);
    registerTypes();
    new SniAdaptor(this);
    new MenuAdaptor(m_menuObject, this);
    // A watcher that starts (again) knows nothing of the items that were registered before.
    auto *watcher = new QDBusServiceWatcher(kWatcher, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    // An empty new owner means the watcher has gone, so there is nobody to register with. A hidden
    // item holds no bus name and stays unregistered until it is shown.
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &newOwner) {
                if (m_visible && !newOwner.isEmpty())
                    registerWithWatcher();
            });
}

// Hiding comes first, so the bus name is given up before the objects behind it disappear.
StatusNotifierItem::~StatusNotifierItem()
{
    setVisible(false);
    if (m_exported) {
        m_bus.unregisterObject(kItemPath);
        m_bus.unregisterObject(kMenuPath);
    }
}

// Hiding releases the bus name only; the objects stay exported and m_exported spares the next
// showing that step. When showing, the objects come first, then the name, then the watcher,
// because a host may read the properties as soon as it hears of the item.
void StatusNotifierItem::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    if (!visible) {
        m_bus.unregisterService(m_service);
        return;
    }
    if (!m_exported) {
        m_exported = m_bus.registerObject(kItemPath, this, QDBusConnection::ExportAdaptors)
                     && m_bus.registerObject(kMenuPath, m_menuObject, QDBusConnection::ExportAdaptors);
    }
    m_bus.registerService(m_service);
    registerWithWatcher();
}

// The call does not block, and its reply serves only to free the call object. If no watcher runs,
// the error is dropped; the owner watch set up in the constructor registers the item once one
// appears.
void StatusNotifierItem::registerWithWatcher()
{
    QDBusMessage m = QDBusMessage::createMethodCall(kWatcher, QStringLiteral("/StatusNotifierWatcher"), kWatcher,
                                                    QStringLiteral("RegisterStatusNotifierItem"));
    m << m_service;
    auto *call = new QDBusPendingCallWatcher(m_bus.asyncCall(m, kCallTimeoutMs), this);
    connect(call, &QDBusPendingCallWatcher::finished, call, &QObject::deleteLater);
}

// Setting the same text again sends no signal, so callers may repeat it freely without making
// hosts read the tooltip anew.
void StatusNotifierItem::setToolTip(const QString &text)
{
    if (text == m_toolTip)
        return;
    m_toolTip = text;
    emit toolTipChanged();
}

// The pixmaps go along only when there is no icon name, which keeps the reply small where the
// theme has the icon. Only the text is escaped, so an ampersand or angle bracket in it appears as
// typed.
SniToolTip StatusNotifierItem::dbusToolTip() const
{
    // The program's name above, its lines (the next prayer, a mute) under it.
    return {m_iconName, m_iconName.isEmpty() ? m_pixmaps : SniPixmaps(), QStringLiteral("Noorvale"), escaped(m_toolTip)};
}

bool StatusNotifierItem::rightToLeft() const
{
    return m_menu && m_menu->layoutDirection() == Qt::RightToLeft;
}

// To be called after a change to the menu or its actions. AboutToShow answers that nothing needs
// updating, so this signal is how a host learns that its copy is old.
void StatusNotifierItem::menuChanged()
{
    ++m_revision;
    emit layoutChanged(m_revision);
}

// Finds an action's number or gives it the next one. The address alone is not proof: a new action
// may sit where a deleted one was. If the old one was 4, m_ids still finds 4, but m_actions holds
// null there, so the new action gets a fresh number and a late click on 4 can't reach it.
int StatusNotifierItem::idOf(QAction *action)
{
    if (const auto known = m_ids.constFind(action); known != m_ids.constEnd() && m_actions.value(*known) == action)
        return *known;
    const int id = m_nextId++;
    m_ids.insert(action, id);
    m_actions.insert(id, action);
    return id;
}

MenuLayoutItem StatusNotifierItem::layout(const QStringList &propertyNames)
{
    // Actions deleted since the last look give their numbers up.
    for (auto it = m_actions.begin(); it != m_actions.end();) {
        if (it.value().isNull()) {
            // The action is gone, so its entry is found by number. If its address has since been
            // given a new number, key() finds no match and the newer entry stays.
            m_ids.remove(m_ids.key(it.key()));
            it = m_actions.erase(it);
        } else {
            ++it;
        }
    }
    MenuLayoutItem root{0, itemProperties(0, propertyNames), {}};
    // Without a menu the root goes out with no children. idOf() must see the action before
    // itemProperties() does, since that looks it up by number; calling it twice returns the same
    // number.
    if (m_menu)
        for (QAction *a : m_menu->actions())
            root.children << MenuLayoutItem{idOf(a), itemProperties(idOf(a), propertyNames), {}};
    return root;
}

// An unknown number, or one whose action was deleted, gives an empty map. Separators carry neither
// label nor enabled state.
QVariantMap StatusNotifierItem::itemProperties(int id, const QStringList &propertyNames)
{
    QVariantMap p;
    if (id == 0) {
        p.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    } else if (const QAction *a = m_actions.value(id)) {
        if (a->isSeparator()) {
            p.insert(QStringLiteral("type"), QStringLiteral("separator"));
        } else {
            // A copy, since replace() changes the string in place. The label "a_b" is sent as
            // "a__b" and shown with one underscore.
            QString label = a->text();
            p.insert(QStringLiteral("label"), label.replace(u'_', QStringLiteral("__"))); // '_' marks a mnemonic
            p.insert(QStringLiteral("enabled"), a->isEnabled());
        }
        p.insert(QStringLiteral("visible"), a->isVisible());
    }
    // An empty list of names means all properties. Asking a separator for "label" alone leaves an
    // empty map. erase() returns the next position, so the loop header does not advance.
    if (!propertyNames.isEmpty())
        for (auto it = p.begin(); it != p.end();)
            it = propertyNames.contains(it.key()) ? std::next(it) : p.erase(it);
    return p;
}

// The result says whether the number is known, not whether anything was triggered: the root and
// events other than "clicked" return true without effect. The enabled state is checked here again
// because the host may be showing an older copy of the menu.
bool StatusNotifierItem::menuEvent(int id, const QString &eventId)
{
    if (id == 0)
        return true;
    QAction *a = m_actions.value(id);
    if (!a)
        return false;
    if (eventId == QLatin1String("clicked") && a->isEnabled() && !a->isSeparator())
        // Queued: the bus call is answered first; what the action changes may replace it.
        QMetaObject::invokeMethod(a, &QAction::trigger, Qt::QueuedConnection);
    return true;
}

// The coordinates are passed on as global screen positions, as QMenu::popup() takes them; it
// returns at once and does not wait for a choice.
void StatusNotifierItem::popUpMenu(int x, int y)
{
    if (m_menu)
        m_menu->popup(QPoint(x, y));
}

} // namespace noorvale

#include "statusnotifieritem.moc"
