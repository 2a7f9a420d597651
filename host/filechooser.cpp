// SPDX-License-Identifier: GPL-3.0-or-later
#include "filechooser.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QUrl>

namespace {
// One entry of the portal's "filters" option, a(sa(us)): a name and its glob patterns (type 0).
struct PortalFilter
{
    QString name;
    QStringList patterns;
};
} // namespace

Q_DECLARE_METATYPE(PortalFilter)

namespace {
QDBusArgument &operator<<(QDBusArgument &arg, const PortalFilter &filter)
{
    // Reads and writes must keep to the same nesting, (s a(us)), since QtDBus derives the type's
    // signature from what this operator streams.
    arg.beginStructure();
    arg << filter.name;
    // Naming the element type up front gives even an empty pattern list the signature a(us). The
    // pair only lends that signature, so it has to be registered with QtDBus before a filter is
    // sent; the entries themselves are written by hand below.
    arg.beginArray(qMetaTypeId<std::pair<uint, QString>>());
    for (const QString &pattern : filter.patterns) {
        arg.beginStructure();
        // The zero must be unsigned: a plain int would go out as "i" and the entry would no longer
        // match (us).
        arg << 0u << pattern;
        arg.endStructure();
    }
    arg.endArray();
    arg.endStructure();
    return arg;
}

const QDBusArgument &operator>>(const QDBusArgument &arg, PortalFilter &filter)
{
    // Only sent; read back by tests through QtDBus's generic types.
    arg.beginStructure();
    arg >> filter.name;
    arg.beginArray();
    while (!arg.atEnd()) {
        uint type = 0;
        QString pattern;
        arg.beginStructure();
        arg >> type >> pattern;
        arg.endStructure();
        // Appends without clearing first, so the filter passed in has to start without patterns.
        filter.patterns << pattern;
    }
    arg.endArray();
    arg.endStructure();
    return arg;
}

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");

// Takes the list either still in wire form or already unpacked. A missing entry arrives as an
// invalid QVariant and comes out as an empty list.
QStringList urisOf(const QVariant &v)
{
    if (v.canConvert<QDBusArgument>()) {
        QStringList uris;
        v.value<QDBusArgument>() >> uris;
        return uris;
    }
    return v.toStringList();
}
} // namespace

namespace noorvale {

FileChooser::FileChooser(QDBusConnection bus, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{
    qRegisterMetaType<std::pair<uint, QString>>();
    qDBusRegisterMetaType<std::pair<uint, QString>>();
    qDBusRegisterMetaType<PortalFilter>();
    qDBusRegisterMetaType<QList<PortalFilter>>();
}

FileChooser::~FileChooser()
{
    if (!m_requestPath.isEmpty())
        m_bus.disconnect(portalService, m_requestPath, requestInterface, QStringLiteral("Response"), this,
                         SLOT(portalResponse(uint, QVariantMap)));
}

void FileChooser::chooseFile(const QString &title, const QString &filterName, const QStringList &patterns,
                             QWindow *parent, std::function<void(const ChosenFile &)> done)
{
    // The newcomer's done runs at once, inside this call, with the same value a cancelled dialog
    // gives; the open question is left untouched.
    if (m_question) {
        done(ChosenFile{true, {}});
        return;
    }
    // Stored before any asking starts, because qtDialog() and answer() work from it and its
    // presence is what marks a chooser as open.
    m_question = Question{title, filterName, patterns, parent, std::move(done)};
    if (!m_bus.isConnected()) {
        qtDialog();
        return;
    }
    // The request's path is known before asking, so its answer cannot come before we listen.
    const QString token = QStringLiteral("noorvale%1").arg(++m_tokens);
    // The bus name without its colon, dots turned to underscores: ":1.42" becomes "1_42", so the
    // first request is awaited at /org/freedesktop/portal/desktop/request/1_42/noorvale1.
    QString sender = m_bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    listenAt(portalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token);

    // Stays empty except on xcb, where winId() is an X11 window id; the id is written in
    // hexadecimal, 0x3a00007 as "x11:3a00007".
    QString window;
    if (parent && QGuiApplication::platformName() == QLatin1String("xcb"))
        window = QStringLiteral("x11:") + QString::number(parent->winId(), 16);
    const QVariantMap options{
        {QStringLiteral("handle_token"), token},
        {QStringLiteral("modal"), true},
        {QStringLiteral("multiple"), false},
        {QStringLiteral("filters"), QVariant::fromValue(QList<PortalFilter>{{filterName, patterns}})},
        {QStringLiteral("current_filter"), QVariant::fromValue(PortalFilter{filterName, patterns})},
    };
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath,
                                                       QStringLiteral("org.freedesktop.portal.FileChooser"),
                                                       QStringLiteral("OpenFile"));
    call << window << title << options;
    // This reply only brings the request's path; the user's choice comes later through
    // portalResponse(). The timeout therefore limits the portal's acceptance of the call, not the
    // time the user spends in the dialog.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, portalCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (!m_question)
            return; // answered already
        if (reply.isError()) {
            // No portal, or none with a file chooser: Qt's dialog.
            listenAt(QString());
            // The question is still stored, so Qt's dialog takes it over unchanged.
            qtDialog();
            return;
        }
        // An older portal may answer on a path of its own making.
        if (reply.value().path() != m_requestPath)
            listenAt(reply.value().path());
    });
}

// Moves the single Response subscription to another request, or just ends it when the path is
// empty. The old path is needed to disconnect, so m_requestPath changes only after that.
void FileChooser::listenAt(const QString &requestPath)
{
    if (!m_requestPath.isEmpty())
        m_bus.disconnect(portalService, m_requestPath, requestInterface, QStringLiteral("Response"), this,
                         SLOT(portalResponse(uint, QVariantMap)));
    m_requestPath = requestPath;
    if (!m_requestPath.isEmpty())
        m_bus.connect(portalService, m_requestPath, requestInterface, QStringLiteral("Response"), this,
                      SLOT(portalResponse(uint, QVariantMap)));
}

void FileChooser::portalResponse(uint response, const QVariantMap &results)
{
    // One response ends the request, so the subscription goes first, whatever the outcome.
    listenAt(QString());
    if (!m_question)
        return;
    // 0: chosen, 1: cancelled by the user, 2: the dialog ended some other way (its backend
    // failed): Qt's dialog is asked instead.
    if (response == 2) {
        qtDialog();
        return;
    }
    const QStringList uris = urisOf(results.value(QStringLiteral("uris")));
    const QUrl url = uris.isEmpty() ? QUrl() : QUrl(uris.first());
    answer(ChosenFile{true, response == 0 && url.isLocalFile() ? url.toLocalFile() : QString()});
}

void FileChooser::qtDialog()
{
    // Without a widget application there is no dialog to show.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        answer(ChosenFile{false, {}});
        return;
    }
    // Refers into m_question, which must be set here and which answer() resets. The finished
    // handler below therefore captures the dialog and not q.
    const Question &q = *m_question;
    // The name "Audio" with *.mp3 and *.ogg becomes "Audio (*.mp3 *.ogg)"; Qt takes the globs from
    // the parentheses.
    const QString filter = q.filterName + QStringLiteral(" (") + q.patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    // The music folder where there is one: a missing one would stand as a name in the name field.
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    auto *dialog = new QFileDialog(nullptr, q.title, QDir(music).exists() ? music : QDir::homePath(), filter);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setWindowModality(Qt::ApplicationModal);
    if (q.parent) {
        // Asking for the id forces the native window into being; before that windowHandle() is
        // null and there would be nothing to attach to the parent.
        dialog->winId();
        if (dialog->windowHandle())
            dialog->windowHandle()->setTransientParent(q.parent);
    }
    // finished comes for acceptance and rejection alike, so closing the dialog also answers the
    // question, with an empty path.
    connect(dialog, &QFileDialog::finished, this, [this, dialog](int result) {
        const QStringList files = dialog->selectedFiles();
        answer(ChosenFile{true, result == QDialog::Accepted && !files.isEmpty() ? files.first() : QString()});
    });
    dialog->open();
}

void FileChooser::answer(const ChosenFile &chosen)
{
    if (!m_question)
        return;
    // The callback is moved out and the question cleared before the call, so done may itself call
    // chooseFile(). With the question still set, that new one would be answered as cancelled.
    auto done = std::move(m_question->done);
    m_question.reset();
    done(chosen);
}

} // namespace noorvale
