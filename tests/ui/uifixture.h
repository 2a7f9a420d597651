// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/noorvale.h"
#include "support/civiltime.h"
#include "support/fakehost.h"
#include "ui/qmlsetup.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QLibraryInfo>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

namespace noorvale::test {

inline qint64 houston(int y, int mo, int d, int h, int mi, int s = 0)
{
    return at("America/Chicago", y, mo, d, h, mi, s);
}

// The whole program's QML on the fake host: items are found by objectName (the ids of the
// design), clicked and typed into like a user would.
class UiFixture
{
public:
    // Set: the folder the engine finds Qt's QML modules in, instead of the system's (a machine
    // that lacks some of them).
    inline static QString qtQmlModules;

    static QJsonObject firstRun() { return {}; }
    explicit UiFixture(QJsonObject stored = {{"eula", true}}, qint64 start = houston(2025, 6, 21, 12, 0))
        : host(start)
    {
        if (!stored.isEmpty())
            host.storage["nv"] = QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact));
        QFile eula(QStringLiteral(":/assets/eula.txt"));
        if (eula.open(QIODevice::ReadOnly))
            host.assets["eula.txt"] = eula.readAll();
        boot();
    }

    // A new run of the program on the same storage.
    void restart()
    {
        engine.reset();
        app.reset();
        boot();
    }

    // Searches the visual tree too: items made by a Repeater have no QObject parent.
    QObject *find(const QString &objectName) const { return find(window->contentItem(), objectName); }
    static QObject *find(QQuickItem *from, const QString &objectName)
    {
        if (!from)
            return nullptr;
        if (from->objectName() == objectName)
            return from;
        if (QObject *o = from->findChild<QObject *>(objectName, Qt::FindDirectChildrenOnly))
            return o;
        for (QQuickItem *child : from->childItems())
            if (QObject *o = find(child, objectName))
                return o;
        return nullptr;
    }
    QObject *findIn(const QString &container, const QString &objectName) const
    {
        return find(qobject_cast<QQuickItem *>(find(container)), objectName);
    }
    QQuickItem *item(const QString &objectName) const
    {
        auto *i = qobject_cast<QQuickItem *>(find(objectName));
        EXPECT_NE(i, nullptr) << "no item " << objectName.toStdString();
        return i;
    }
    QVariant prop(const QString &objectName, const char *name) const
    {
        QObject *o = find(objectName);
        return o ? o->property(name) : QVariant();
    }
    QString text(const QString &objectName) const { return prop(objectName, "text").toString(); }
    // Visible on screen: the item and every ancestor.
    bool shown(const QString &objectName) const
    {
        QQuickItem *i = qobject_cast<QQuickItem *>(find(objectName));
        return i && i->isVisible();
    }

    void click(const QString &objectName)
    {
        QQuickItem *i = item(objectName);
        if (!i)
            return;
        click(i);
    }
    // Scrolls every enclosing column or view so the item is on screen, as a user would.
    void ensureVisible(QQuickItem *i)
    {
        // A line just shown or hidden moves what follows only when the window next polishes its
        // layouts: measure after that, or the click lands where the item was.
        QTest::qWait(20);
        for (QQuickItem *p = i->parentItem(); p; p = p->parentItem()) {
            if (!p->inherits("QQuickFlickable"))
                continue;
            auto *content = p->property("contentItem").value<QQuickItem *>();
            const qreal top = i->mapToItem(content, QPointF(0, 0)).y();
            const qreal y = p->property("contentY").toReal();
            if (top < y || top + i->height() > y + p->height()) {
                const qreal max = std::max<qreal>(0, p->property("contentHeight").toReal() - p->height());
                p->setProperty("contentY", std::clamp<qreal>(top - 20, 0, max));
            }
        }
        settle();
    }
    void click(QQuickItem *i)
    {
        ensureVisible(i);
        const QPointF c = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, c.toPoint());
        settle();
    }
    void key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(window, Qt::Key(key), mods);
        settle();
    }
    // Replaces the text of a field the way a user does: focus, select all, type.
    void type(const QString &objectName, const QString &text)
    {
        QQuickItem *i = item(objectName);
        if (!i)
            return;
        click(i);
        i->forceActiveFocus();
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_Backspace);
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
        settle();
    }
    void settle() { QCoreApplication::processEvents(); QCoreApplication::processEvents(); }

    QQuickItem *focused() const { return window->activeFocusItem(); }
    static bool inside(const QQuickItem *i, const QQuickItem *container)
    {
        for (; i; i = i->parentItem())
            if (i == container)
                return true;
        return false;
    }
    // The drop-down list of a select, open or not.
    QObject *popupOf(const QString &combo) const
    {
        QObject *c = find(combo);
        return c ? c->property("popup").value<QObject *>() : nullptr;
    }
    bool popupOpen(const QString &combo) const
    {
        QObject *p = popupOf(combo);
        return p && p->property("visible").toBool();
    }
    // Opens a select with a click and clicks the row that shows `text`, as a user does.
    void choose(const QString &combo, const QString &text)
    {
        if (!popupOpen(combo))
            click(combo);
        QObject *popup = popupOf(combo);
        ASSERT_TRUE(popup && popup->property("visible").toBool()) << "the list of " << combo.toStdString() << " opens";
        auto *list = popup->property("contentItem").value<QQuickItem *>();
        ASSERT_NE(list, nullptr);
        QQuickItem *row = nullptr;
        // The list makes its rows when the window next lays itself out.
        (void)QTest::qWaitFor([&] { return (row = rowWithText(list, text)) != nullptr; }, 2000);
        ASSERT_NE(row, nullptr) << "no row " << text.toStdString();
        click(row);
    }
    static QQuickItem *rowWithText(QQuickItem *from, const QString &text)
    {
        for (QQuickItem *child : from->childItems()) {
            if (child->inherits("QQuickItemDelegate") && child->isVisible()) {
                if (child->property("text").toString() == text)
                    return child;
            }
            if (QQuickItem *r = rowWithText(child, text))
                return r;
        }
        return nullptr;
    }
    QJsonObject stored() const { return QJsonDocument::fromJson(host.storage.at("nv").toUtf8()).object(); }
    QVariantMap card(const QString &key) const
    {
        for (const QVariant &c : app->dashboard.grid())
            if (c.toMap().value("key") == key)
                return c.toMap();
        return {};
    }

    FakeHost host;
    std::unique_ptr<Noorvale> app;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;

private:
    void boot()
    {
        app = std::make_unique<Noorvale>(host);
        exposeToQml(*app);
        engine = std::make_unique<QQmlApplicationEngine>();
        if (!qtQmlModules.isEmpty()) {
            QStringList paths = engine->importPathList();
            paths.replaceInStrings(QLibraryInfo::path(QLibraryInfo::QmlImportsPath), qtQmlModules);
            engine->setImportPathList(paths);
        }
        engine->load(QUrl(QString::fromLatin1(mainQmlUrl)));
        window = engine->rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine->rootObjects().first());
        if (!window)
            throw std::runtime_error("the QML did not load");
        window->show();
        app->start();
        // The verse card's fetch at start finds no network and is taken out of host.requests, so a
        // test's own requests count from 0 (the card then shows a verse of the built-in text).
        if (!host.requests.empty() && host.requests.front().url.path().startsWith(QLatin1String("/v1/ayah/"))) {
            host.replyFailure(0);
            host.requests.erase(host.requests.begin());
        }
        settle();
    }
};

} // namespace noorvale::test
