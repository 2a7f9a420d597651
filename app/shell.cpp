/*
 * Keeps track of which views are open, which navigation entry is active and which theme is shown,
 * and passes window commands and links to the host. Navigation leads through openView(), which
 * runs the view's opener and then marks it open; closing goes through the same setOpen(), so
 * viewsChanged() is sent only for a real change. The constructor registers the views, and names
 * outside that set are ignored.
 */
#include "shell.h"

#include "i18n.h"
#include "settings.h"

#include <QUrl>

namespace noorvale {

// Escape closes the first open view in this order. The constructor also fills m_views from it, so
// a view missing here cannot be opened.
const QStringList Shell::escapeOrder = {"settings",    "calendarView", "tasbihView", "duaView",
                                        "prayersView", "ramadanView",  "toolsView",  "guidesView"};

namespace {
// Navigation values and the view each opens; "dashboard" scrolls to the clock instead.
const std::map<QString, QString> &navViews()
{
    static const std::map<QString, QString> map{
        {"dua", "duaView"},           {"prayers", "prayersView"}, {"ramadan", "ramadanView"},
        {"calendar", "calendarView"}, {"tasbih", "tasbihView"},   {"tools", "toolsView"},
        {"guides", "guidesView"},     {"settings", "settings"},
    };
    return map;
}
} // namespace

Shell::Shell(Host &host, Settings &settings, I18n &i18n, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_settings(settings)
    , m_i18n(i18n)
{
    for (const QString &v : escapeOrder)
        m_views.insert(v, false);
}

void Shell::setOpener(const QString &view, std::function<void()> opener)
{
    m_openers[view] = std::move(opener);
}

void Shell::navigate(const QString &value)
{
    // An unknown value leaves before the active entry changes. "dashboard" has no view, so it is
    // let through by name.
    const auto view = navViews().find(value);
    if (value != QLatin1String("dashboard") && view == navViews().end())
        return;
    if (m_navActive != value) {
        m_navActive = value;
        emit navActiveChanged();
    }
    if (view == navViews().end())
        emit scrollToClock();
    else
        openView(view->second);
}

void Shell::openView(const QString &view)
{
    if (!m_views.contains(view))
        return;
    const auto opener = m_openers.find(view);
    // The opener runs before the view is marked open, and also when it is open already, so its
    // content is renewed each time. An empty std::function would throw if called.
    if (opener != m_openers.end() && opener->second)
        opener->second(); // each view decides what to draw anew
    setOpen(view, true);
}

void Shell::closeView(const QString &view) { setOpen(view, false); }

void Shell::setOpen(const QString &view, bool open)
{
    if (!m_views.contains(view) || m_views.value(view).toBool() == open)
        return;
    m_views.insert(view, open);
    emit viewsChanged();
}

// A name that is not registered yields an invalid QVariant, which reads as false.
bool Shell::isOpen(const QString &view) const { return m_views.value(view).toBool(); }

// Closes one view per call, and returns false when none was open so the caller can handle the key
// otherwise.
bool Shell::escape()
{
    for (const QString &v : escapeOrder) {
        if (isOpen(v)) {
            closeView(v);
            return true;
        }
    }
    return false;
}

void Shell::applyTheme()
{
    const QString t = m_settings.theme();
    if (m_theme != t) {
        m_theme = t;
        emit themeChanged();
    }
}

void Shell::setTheme(const QString &name)
{
    // The theme is stored first because applyTheme() reads it back from the settings, not from the
    // argument.
    m_settings.update(QStringLiteral("theme"), name);
    applyTheme();
}

QString Shell::websiteName() const { return QStringLiteral(NOORVALE_WEBSITE_NAME); }

void Shell::openSupport() { m_host.openUrl(QUrl(QStringLiteral(NOORVALE_WEBSITE_URL "/support"))); }
void Shell::openWebsite() { m_host.openUrl(QUrl(QStringLiteral(NOORVALE_WEBSITE_URL))); }
void Shell::openYoutube() { m_host.openUrl(QUrl(QStringLiteral(NOORVALE_YOUTUBE_URL))); }

void Shell::minimize() { m_host.invokeCommand(QStringLiteral("minimize_window")); }

void Shell::askExit()
{
    // The answer arrives through the callback, so askExit() itself decides nothing; a refusal
    // leaves everything as it is.
    m_host.confirm(m_i18n.t(QStringLiteral("exitAppConfirm")), [this](bool ok) {
        if (ok)
            exitApp();
    });
}

void Shell::exitApp()
{
    // Closing the window only hides it to the tray; the command is what really quits.
    if (!m_host.invokeCommand(QStringLiteral("quit_app")))
        m_host.invokeCommand(QStringLiteral("hide_to_tray"));
}

} // namespace noorvale
