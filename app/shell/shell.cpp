// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/shell.h"

#include "app/i18n/i18n.h"
#include "app/settings/settings.h"

#include <QUrl>

namespace noorvale {

const QStringList Shell::escapeOrder = {views::mosque,  views::settings, views::calendar, views::tasbih, views::dua,
                                        views::prayers, views::ramadan,  views::tools,    views::guides};

namespace {
struct NavItem
{
    const char *value;    // what the item navigates to
    const char *labelKey; // its label in the interface texts
    const char *icon;
    const char *view;     // the view it opens; none for "dashboard", which scrolls to the clock
};
// The sidebar, top to bottom.
constexpr NavItem NAV[] = {
    //% "Dashboard"
    {"dashboard", QT_TRID_NOOP("navDashboard"), "🕰️", nullptr},
    //% "Daily Dua"
    {"dua", QT_TRID_NOOP("navDua"), "🤲", views::dua},
    //% "Prayers"
    {"prayers", QT_TRID_NOOP("navPrayers"), "🕌", views::prayers},
    //% "Ramadan"
    {"ramadan", QT_TRID_NOOP("navRamadan"), "🌙", views::ramadan},
    //% "Calendar"
    {"calendar", QT_TRID_NOOP("navCalendar"), "📅", views::calendar},
    //% "Tasbih"
    {"tasbih", QT_TRID_NOOP("navTasbih"), "📿", views::tasbih},
    //% "Tools"
    {"tools", QT_TRID_NOOP("navTools"), "🧮", views::tools},
    //% "Guides"
    {"guides", QT_TRID_NOOP("navGuides"), "📗", views::guides},
    //% "Settings"
    {"settings", QT_TRID_NOOP("navSettings"), "⚙️", views::settings},
};

struct ThemeItem
{
    const char *value;    // as stored
    const char *labelKey; // its name in the interface texts
    const char *swatch;   // the dot that stands for it in the picker
    bool pale;            // a dot that needs an outline to be seen on the card
};
constexpr ThemeItem THEMES[] = {
    //% "Dark"
    {Settings::defaultTheme, QT_TRID_NOOP("themeDark"), "#0b1220", false},
    //% "Green"
    {"green", QT_TRID_NOOP("themeGreen"), "#064e3b", false},
    //% "Light"
    {"light", QT_TRID_NOOP("themeLight"), "#f5f1e8", true},
};

const NavItem *navItem(const QString &value)
{
    for (const NavItem &item : NAV)
        if (value == QLatin1String(item.value))
            return &item;
    return nullptr;
}
} // namespace

Shell::Shell(Desktop &desktop, Settings &settings, I18n &i18n, QObject *parent)
    : QObject(parent)
    , m_desktop(desktop)
    , m_settings(settings)
    , m_i18n(i18n)
    , m_theme(QLatin1String(Settings::defaultTheme))
    , m_textSize(Settings::textSizes[0])
{
    for (const QString &v : escapeOrder)
        m_views.insert(v, false);
}

void Shell::setOpener(const QString &view, std::function<void()> opener)
{
    m_openers[view] = std::move(opener);
}

QVariantList Shell::navItems() const
{
    QVariantList items;
    for (const NavItem &item : NAV)
        items.append(QVariantMap{{"value", QString::fromUtf8(item.value)},
                                 {"key", QString::fromUtf8(item.labelKey)},
                                 {"icon", QString::fromUtf8(item.icon)}});
    return items;
}

QVariantList Shell::themes() const
{
    QVariantList items;
    for (const ThemeItem &item : THEMES)
        items.append(QVariantMap{{"value", QString::fromUtf8(item.value)},
                                 {"key", QString::fromUtf8(item.labelKey)},
                                 {"swatch", QString::fromUtf8(item.swatch)},
                                 {"pale", item.pale}});
    return items;
}

void Shell::navigate(const QString &value)
{
    const NavItem *item = navItem(value);
    if (!item)
        return;
    if (m_navActive != value) {
        m_navActive = value;
        emit navActiveChanged();
    }
    if (item->view)
        openView(QString::fromUtf8(item->view));
    else
        emit scrollToClock();
}

void Shell::openView(const QString &view)
{
    if (!m_views.contains(view))
        return;
    const auto opener = m_openers.find(view);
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

bool Shell::isOpen(const QString &view) const { return m_views.value(view).toBool(); }

// Views stack in their Escape order: the first open one is on top.
QString Shell::topView() const
{
    for (const QString &v : escapeOrder)
        if (isOpen(v))
            return v;
    return {};
}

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
    if (m_textSize != m_settings.textSize()) {
        m_textSize = m_settings.textSize();
        emit textSizeChanged();
    }
}

void Shell::setTextSize(int percent)
{
    m_settings.setTextSize(percent);
    applyTheme();
}

QVariantList Shell::textSizes() const
{
    QVariantList items;
    for (int percent : Settings::textSizes)
        items.append(QVariantMap{{"value", QString::number(percent)}, {"text", QString::number(percent) + u'%'}});
    return items;
}

void Shell::setTheme(const QString &name)
{
    m_settings.setTheme(name);
    applyTheme();
}

QString Shell::websiteName() const { return QStringLiteral(NOORVALE_WEBSITE_NAME); }

void Shell::openSupport() { m_desktop.openUrl(QUrl(QStringLiteral(NOORVALE_WEBSITE_URL "/support"))); }
void Shell::openWebsite() { m_desktop.openUrl(QUrl(QStringLiteral(NOORVALE_WEBSITE_URL))); }
void Shell::openYoutube() { m_desktop.openUrl(QUrl(QStringLiteral(NOORVALE_YOUTUBE_URL))); }

void Shell::minimize() { m_desktop.invokeCommand(QStringLiteral("minimize_window")); }

void Shell::askExit()
{
    //% "Quit Noorvale? Prayer reminders will stop until you reopen it."
    const QString question = qtTrId("exitAppConfirm");
    //% "OK"
    const QString yes = qtTrId("ok");
    //% "Cancel"
    const QString cancel = qtTrId("cancel");
    m_desktop.confirm(question, yes, cancel, [this](bool ok) {
        if (ok)
            exitApp();
    });
}

void Shell::exitApp()
{
    // Closing the window only hides it to the tray; the command is what really quits.
    if (!m_desktop.invokeCommand(QStringLiteral("quit_app")))
        m_desktop.invokeCommand(QStringLiteral("hide_to_tray"));
}

} // namespace noorvale
