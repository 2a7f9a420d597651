// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibleitem.h"

#include <QQuickItem>
#include <QtQuick/private/qaccessiblequickitem_p.h>

namespace noorvale {

namespace {

class EnabledAwareItem : public QAccessibleQuickItem
{
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleQuickItem::state();
        if (item() && !item()->isEnabled()) {
            s.disabled = true;
            s.focusable = false;
        }
        return s;
    }

    // Qt lists a role's own actions and then those the QML handles (Accessible.onPressAction),
    // so a button offered Press twice.
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleQuickItem::actionNames();
        names.removeDuplicates();
        return names;
    }
};

// Asked with the object's own class first, before any factory is asked with a base class, so it
// answers ahead of Qt Quick's (which waits for "QQuickItem"), for exactly the items Qt would
// expose.
QAccessibleInterface *factory(const QString &className, QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto *iface = new EnabledAwareItem(item);
    if (!iface->isAccessible()) {
        delete iface;
        return nullptr;
    }
    return iface;
}

} // namespace

void reportDisabledItems()
{
    QAccessible::installFactory(&factory);
}

} // namespace noorvale
