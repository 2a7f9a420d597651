// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/statusnotifieritem.h"
#include "tests/notify/privatebus.h"

#include <QAction>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QIcon>
#include <QMenu>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace noorvale;

namespace {

// A panel's view of the item: calls from a connection of its own on a private bus.
class Panel : public QObject
{
    Q_OBJECT
public:
    Panel(const QString &address, const QString &service)
        : m_bus(QDBusConnection::connectToBus(address, QStringLiteral("panel")))
        , m_service(service)
    {
        m_bus.connect(service, QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"),
                      QStringLiteral("LayoutUpdated"), this, SLOT(layoutUpdated(uint,int)));
        m_bus.connect(service, QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.kde.StatusNotifierItem"),
                      QStringLiteral("NewToolTip"), this, SLOT(newToolTip()));
    }
    ~Panel() override { QDBusConnection::disconnectFromBus(QStringLiteral("panel")); }

    QDBusMessage call(const QString &path, const QString &interface, const QString &method, const QVariantList &args)
    {
        QDBusMessage m = QDBusMessage::createMethodCall(m_service, path, interface, method);
        m.setArguments(args);
        return m_bus.call(m, QDBus::BlockWithGui, 5000);
    }
    QVariant property(const QString &path, const QString &interface, const QString &name)
    {
        const QDBusMessage reply = call(path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                        {interface, name});
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }
    MenuLayoutItem layout(uint *revision = nullptr)
    {
        const QDBusMessage reply = call(QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"),
                                        QStringLiteral("GetLayout"), {0, -1, QStringList()});
        MenuLayoutItem root;
        if (reply.arguments().size() == 2) {
            if (revision)
                *revision = reply.arguments()[0].toUInt();
            reply.arguments()[1].value<QDBusArgument>() >> root;
        }
        return root;
    }
    bool owned() { return m_bus.interface()->isServiceRegistered(m_service); }

    std::vector<uint> updates;
    int toolTips = 0;

private slots:
    void layoutUpdated(uint revision, int) { updates.push_back(revision); }
    void newToolTip() { ++toolTips; }

private:
    QDBusConnection m_bus;
    QString m_service;
};

bool waitFor(const std::function<bool()> &done)
{
    QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

QString describe(const MenuLayoutItem &item)
{
    const QVariantMap &p = item.properties;
    if (p.value("type") == "separator")
        return "-";
    const QString label = p.value("label").toString();
    return p.value("enabled", true).toBool() ? label : "(" + label + ")";
}

} // namespace

TEST(StatusNotifierItem, APanelReadsTheMenuAndTheTooltipAndItsClicksAct)
{
    test::PrivateBus bus;
    QString error;
    ASSERT_TRUE(bus.start(&error)) << error.toStdString();
    QDBusConnection own = QDBusConnection::connectToBus(bus.address(), QStringLiteral("program"));

    QMenu menu;
    menu.addAction("Fajr 5:04 AM")->setEnabled(false);
    menu.addSeparator();
    int stops = 0, shows = 0;
    QObject::connect(menu.addAction("Stop adhan_now"), &QAction::triggered, [&] { ++stops; });
    QObject::connect(menu.addAction("Show Noorvale"), &QAction::triggered, [&] { ++shows; });
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::darkBlue);
    {
        StatusNotifierItem item(&menu, QIcon(pixmap), own);
        item.setToolTip("Asr 4:58 PM · in 14 min\nAdhan muted until <5:42 AM> & later");
        item.setVisible(true);
        Panel panel(bus.address(), item.serviceName());
        ASSERT_TRUE(panel.owned());

        const SniToolTip tip = qdbus_cast<SniToolTip>(
            panel.property("/StatusNotifierItem", "org.kde.StatusNotifierItem", "ToolTip").value<QDBusArgument>());
        EXPECT_EQ(tip.title, "Noorvale");
        EXPECT_EQ(tip.description, "Asr 4:58 PM · in 14 min\nAdhan muted until &lt;5:42 AM&gt; &amp; later")
            << "plain text in a field the panels read as markup";
        EXPECT_EQ(panel.property("/StatusNotifierItem", "org.kde.StatusNotifierItem", "Id").toString(),
                  QStringLiteral(NOORVALE_APP_ID));
        const SniPixmaps pixmaps = qdbus_cast<SniPixmaps>(
            panel.property("/StatusNotifierItem", "org.kde.StatusNotifierItem", "IconPixmap").value<QDBusArgument>());
        ASSERT_FALSE(pixmaps.isEmpty());
        EXPECT_EQ(pixmaps[0].argb.size(), 4 * pixmaps[0].width * pixmaps[0].height);
        EXPECT_EQ(quint8(pixmaps[0].argb[0]), 0xff) << "alpha first: ARGB in network byte order";
        EXPECT_EQ(quint8(pixmaps[0].argb[3]), QColor(Qt::darkBlue).blue());

        uint revision = 0;
        MenuLayoutItem root = panel.layout(&revision);
        QStringList shown;
        for (const MenuLayoutItem &child : root.children)
            shown << describe(child);
        EXPECT_EQ(shown, (QStringList{"(Fajr 5:04 AM)", "-", "Stop adhan__now", "Show Noorvale"}))
            << "an underscore stays an underscore, not a mnemonic";
        EXPECT_EQ(panel.property("/MenuBar", "com.canonical.dbusmenu", "TextDirection").toString(), "ltr");

        // A click runs the action once the call is answered; a disabled line or an unknown id runs nothing.
        const auto click = [&](int id) {
            panel.call("/MenuBar", "com.canonical.dbusmenu", "Event",
                       {id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(QString())), 0u});
        };
        click(root.children[2].id);
        click(root.children[0].id);
        click(9999);
        ASSERT_TRUE(waitFor([&] { return stops == 1; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(shows, 0);

        // The menu changes (a new language, the adhan over): the panel is told and reads it anew,
        // and the items that stayed keep their numbers.
        menu.removeAction(menu.actions()[2]);
        menu.setLayoutDirection(Qt::RightToLeft);
        item.menuChanged();
        ASSERT_TRUE(waitFor([&] { return !panel.updates.empty(); }));
        uint later = 0;
        const MenuLayoutItem changed = panel.layout(&later);
        EXPECT_GT(later, revision);
        ASSERT_EQ(changed.children.size(), 3);
        EXPECT_EQ(changed.children[2].id, root.children[3].id);
        EXPECT_EQ(panel.property("/MenuBar", "com.canonical.dbusmenu", "TextDirection").toString(), "rtl");
        click(changed.children[2].id);
        ASSERT_TRUE(waitFor([&] { return shows == 1; }));

        item.setToolTip("Maghrib 7:29 PM · in 3 min");
        ASSERT_TRUE(waitFor([&] { return panel.toolTips == 1; }));
        item.setToolTip("Maghrib 7:29 PM · in 3 min");
        QCoreApplication::processEvents();

        // Hidden (no tray any more): the name leaves the bus, which takes it out of every panel.
        item.setVisible(false);
        EXPECT_FALSE(panel.owned());
        EXPECT_EQ(panel.toolTips, 1) << "an unchanged tooltip is not announced";
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("program"));
}

#include "statusnotifieritem_test.moc"
