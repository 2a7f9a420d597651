// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/host.h"
#include "app/shell/views.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <map>

namespace noorvale {

class I18n;
class Settings;

// The window's frame: which view is open, the marked navigation item, the Escape order, the
// theme, and the frame's own buttons (links, minimize, exit). The QML only binds to it.
class Shell : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap views READ views NOTIFY viewsChanged)
    // The open view that lies on top of the others and takes the keyboard; "" when none is open.
    Q_PROPERTY(QString topView READ topView NOTIFY viewsChanged)
    Q_PROPERTY(bool anyViewOpen READ anyViewOpen NOTIFY viewsChanged)
    Q_PROPERTY(QString navActive READ navActive NOTIFY navActiveChanged)
    Q_PROPERTY(QString theme READ theme NOTIFY themeChanged)
    Q_PROPERTY(QString websiteName READ websiteName CONSTANT)
    Q_PROPERTY(QVariantList navItems READ navItems CONSTANT)
    Q_PROPERTY(QVariantList themes READ themes CONSTANT)
    // Of every text and the layout around it, in percent (Settings::textSizes).
    Q_PROPERTY(int textSize READ textSize NOTIFY textSizeChanged)
    Q_PROPERTY(QVariantList textSizes READ textSizes CONSTANT)
public:
    // Views in their Escape order (the agreement gate is not among them: Escape never closes it).
    static const QStringList escapeOrder;

    Shell(Desktop &desktop, Settings &settings, I18n &i18n, QObject *parent = nullptr);

    // What a view draws anew each time it opens (the settings panel refills its fields).
    void setOpener(const QString &view, std::function<void()> opener);

    Q_INVOKABLE void navigate(const QString &value);
    Q_INVOKABLE void openView(const QString &view);
    Q_INVOKABLE void closeView(const QString &view);
    Q_INVOKABLE bool isOpen(const QString &view) const;
    // Closes the first open view in the Escape order; false when none was open.
    Q_INVOKABLE bool escape();

    // The look as stored: the theme and the text size.
    void applyTheme();
    Q_INVOKABLE void setTheme(const QString &name);
    Q_INVOKABLE void setTextSize(int percent);

    Q_INVOKABLE void openSupport();
    Q_INVOKABLE void openWebsite();
    Q_INVOKABLE void openYoutube();
    Q_INVOKABLE void minimize();
    // Asks first, in the current language; OK quits.
    Q_INVOKABLE void askExit();
    void exitApp();

    QVariantMap views() const { return m_views; }
    bool anyViewOpen() const { return !topView().isEmpty(); }
    QString topView() const;
    QString navActive() const { return m_navActive; }
    QString theme() const { return m_theme; }
    int textSize() const { return m_textSize; }
    QVariantList textSizes() const; // {value, text}, smallest first
    QString websiteName() const;
    QVariantList navItems() const; // {value, key (label), icon}, top to bottom
    QVariantList themes() const; // {value, key (label), swatch (a colour), pale}, in the picker's order

signals:
    void viewsChanged();
    void navActiveChanged();
    void themeChanged();
    void textSizeChanged();
    void scrollToClock();

private:
    void setOpen(const QString &view, bool open);

    Desktop &m_desktop;
    Settings &m_settings;
    I18n &m_i18n;
    QVariantMap m_views;
    QString m_navActive = QStringLiteral("dashboard");
    QString m_theme; // the theme shown: the default until the settings are applied
    int m_textSize; // in percent, as m_theme
    std::map<QString, std::function<void()>> m_openers;
};

} // namespace noorvale
