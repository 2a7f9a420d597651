// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/filechooser.h"
#include "notify/privatebus.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace noorvale;

namespace {

// The desktop portal's file chooser as a desktop runs it: takes OpenFile, answers later on the
// request's own object with Response, as the user picks.
class FakePortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")
public:
    explicit FakePortal(QDBusConnection bus) : m_bus(std::move(bus)) {}
    // Call this before the chooser is used. A portal that is made but not started owns no name on
    // the bus, which is how one test below stands for a desktop without a portal.
    bool start()
    {
        return m_bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))
            && m_bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this, QDBusConnection::ExportAllSlots);
    }
    // Needs an earlier OpenFile, which sets the path the signal is sent from. The tests use 0 for
    // a pick, 1 for a cancel and 2 for a dialog that failed.
    void respond(uint response, const QStringList &uris)
    {
        QDBusMessage signal = QDBusMessage::createSignal(requestPath, QStringLiteral("org.freedesktop.portal.Request"),
                                                         QStringLiteral("Response"));
        signal << response << QVariantMap{{QStringLiteral("uris"), uris}};
        m_bus.send(signal);
    }

    QString title, window, filterName, filterSignature, sender;
    // Added to by each call and not cleared, so it matches a single request only after the first
    // one.
    QStringList patterns;
    QVariantMap options;
    QString requestPath;
    int calls = 0;

public slots:
    QDBusObjectPath OpenFile(const QString &parentWindow, const QString &dialogTitle, const QVariantMap &opts)
    {
        ++calls;
        window = parentWindow;
        title = dialogTitle;
        options = opts;
        // The caller's unique bus name; message() is valid only while a call from the bus is being
        // handled.
        sender = message().service();
        // The nested list has no C++ type registered for it, so it arrives still packed and is
        // taken apart by hand: an array of (name, array of (type, pattern)).
        const QDBusArgument filters = opts.value(QStringLiteral("filters")).value<QDBusArgument>();
        // Read before the walk begins, because the signature given is that of the current
        // position.
        filterSignature = filters.currentSignature();
        filters.beginArray();
        while (!filters.atEnd()) {
            filters.beginStructure();
            filters >> filterName;
            filters.beginArray();
            while (!filters.atEnd()) {
                uint type = 0;
                QString pattern;
                filters.beginStructure();
                filters >> type >> pattern;
                filters.endStructure();
                // The type goes in front of the pattern, so type 0 with *.mp3 is kept as "0:*.mp3"
                // and one comparison checks both.
                patterns << QString::number(type) + ':' + pattern;
            }
            filters.endArray();
            filters.endStructure();
        }
        filters.endArray();
        // The portal's rule for request paths: drop the leading colon and turn dots into
        // underscores, so :1.42 becomes 1_42, followed by the caller's token. A caller can work
        // out the path itself and listen on it before the reply arrives.
        QString who = sender.mid(1);
        who.replace('.', '_');
        requestPath = QStringLiteral("/org/freedesktop/portal/desktop/request/") + who + '/'
            + opts.value(QStringLiteral("handle_token")).toString();
        return QDBusObjectPath(requestPath);
    }

private:
    QDBusConnection m_bus;
};

// A private bus with two connections, one for the chooser and one for the portal, so that the two
// talk over the bus as separate programs would.
struct Buses
{
    Buses()
    {
        QString error;
        // ASSERT cannot be used in a constructor, so the result is kept and the tests assert on it
        // themselves.
        started = bus.start(&error);
        EXPECT_TRUE(started) << error.toStdString();
        // The count goes up here and is used again on the next line: client-1 with desktop-1, then
        // client-2 with desktop-2. Asking for a name already in use would give back the existing
        // connection, which belongs to another bus.
        client = QDBusConnection::connectToBus(bus.address(), QStringLiteral("client-%1").arg(++count));
        desktop = QDBusConnection::connectToBus(bus.address(), QStringLiteral("desktop-%1").arg(count));
    }
    ~Buses()
    {
        // The body of the destructor runs before bus is destroyed, so both connections are closed
        // while their bus still exists.
        QDBusConnection::disconnectFromBus(client.name());
        QDBusConnection::disconnectFromBus(desktop.name());
    }
    test::PrivateBus bus;
    bool started = false;
    // A connection has no default constructor; this one stays unconnected until the constructor
    // above replaces it.
    QDBusConnection client{QString()};
    QDBusConnection desktop{QString()};
    inline static int count = 0;
};

// Hidden dialogs are passed over; null means that no file dialog is on the screen.
QFileDialog *shownDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<QFileDialog *>(w); d && d->isVisible())
            return d;
    return nullptr;
}

const QStringList audio{"*.mp3", "*.ogg", "*.wav", "*.flac"};

} // namespace

// Where the desktop runs the portal, its chooser is asked, with the kind of file, and the file
// the user picks there is the answer; a cancel is a cancel.
TEST(FileChooser, TheDesktopPortalIsAskedFirst)
{
    Buses b;
    ASSERT_TRUE(b.started);
    FakePortal portal(b.desktop);
    ASSERT_TRUE(portal.start());
    FileChooser chooser(b.client);

    std::optional<ChosenFile> answer;
    chooser.chooseFile("Choose an adhan recording", "Audio", audio, nullptr, [&](const ChosenFile &c) { answer = c; });
    // The portal lives on this same thread and gets the call only while the event loop runs, so
    // the test waits for it instead of checking at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return portal.calls == 1; }, 5000));
    EXPECT_EQ(portal.title, "Choose an adhan recording");
    EXPECT_EQ(portal.filterSignature, "a(sa(us))");
    EXPECT_EQ(portal.filterName, "Audio");
    EXPECT_EQ(portal.patterns, QStringList({"0:*.mp3", "0:*.ogg", "0:*.wav", "0:*.flac"}));
    EXPECT_EQ(portal.options.value("multiple"), false);
    EXPECT_EQ(portal.options.value("modal"), true);
    EXPECT_EQ(portal.sender, b.client.baseService());
    // Leaves time for a premature answer or a second dialog to appear before both are ruled out.
    QTest::qWait(100);
    EXPECT_FALSE(answer.has_value()) << "nothing before the user picks";
    EXPECT_EQ(shownDialog(), nullptr) << "no second dialog of Qt's own";
    // The portal answers with a URI; the path handed on must be a local one, with %20 turned back
    // into a space.
    portal.respond(0, {"file:///home/me/My%20Adhan.ogg"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
    EXPECT_TRUE(answer->opened);
    EXPECT_EQ(answer->path, "/home/me/My Adhan.ogg");

    // Cleared so that the next wait cannot succeed on the first answer.
    answer.reset();
    chooser.chooseFile("Choose an adhan recording", "Audio", audio, nullptr, [&](const ChosenFile &c) { answer = c; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return portal.calls == 2; }, 5000));
    QTest::qWait(100);
    // On a cancel, opened is still true and the empty path is what tells it from a pick.
    portal.respond(1, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
    EXPECT_TRUE(answer->opened);
    EXPECT_TRUE(answer->path.isEmpty());
}

// Without a portal (or when its dialog fails) Qt's file dialog asks, for the same kind of file.
TEST(FileChooser, WithoutAPortalQtsDialogAsks)
{
    QTemporaryDir dir;
    // A real file, since the dialog is in the mode that takes existing files only.
    QFile recording(dir.filePath("adhan.mp3"));
    ASSERT_TRUE(recording.open(QIODevice::WriteOnly));
    recording.write("ID3");
    recording.close();
    // Two ways to the same dialog: first nobody owns the portal's name, then the portal takes the
    // request and reports a failure.
    for (const bool portalFails : {false, true}) {
        SCOPED_TRACE(portalFails ? "the portal's dialog fails" : "no portal");
        Buses b;
        ASSERT_TRUE(b.started);
        FakePortal portal(b.desktop);
        if (portalFails) {
            ASSERT_TRUE(portal.start());
        }
        FileChooser chooser(b.client);
        std::optional<ChosenFile> answer;
        chooser.chooseFile("Choose an adhan recording", "Audio", audio, nullptr, [&](const ChosenFile &c) { answer = c; });
        if (portalFails) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return portal.calls == 1; }, 5000));
            QTest::qWait(100);
            // Unlike the cancel in the test above, this response must lead to Qt's dialog, with no
            // answer given yet.
            portal.respond(2, {});
        }
        QFileDialog *dialog = nullptr;
        // The predicate also stores the dialog it finds, which the checks below use.
        ASSERT_TRUE(QTest::qWaitFor([&] { return (dialog = shownDialog()) != nullptr; }, 15000));
        EXPECT_FALSE(answer.has_value());
        EXPECT_EQ(dialog->windowTitle(), "Choose an adhan recording");
        EXPECT_EQ(dialog->nameFilters(), QStringList{"Audio (*.mp3 *.ogg *.wav *.flac)"});
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_NE(dialog->windowModality(), Qt::NonModal);
        // As a user does: the file's path typed into the name field, then Open.
        auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        // The field is found by the object name Qt gives it inside its own dialog; a native dialog
        // would have no such child.
        ASSERT_NE(name, nullptr);
        name->setText(recording.fileName());
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own version still runs through the cast.
        static_cast<QDialog *>(dialog)->accept(); // the Open button
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
        EXPECT_TRUE(answer->opened);
        EXPECT_EQ(answer->path, recording.fileName());
    }
}

#include "filechooser_test.moc"
