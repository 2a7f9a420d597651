// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QVariantMap>

namespace noorvale {

// The interface texts of the current language. QML binds to `strings` (key → text, every key of
// the English record present), so each keyed text re-evaluates when the language changes.
class I18n : public QObject
{
    Q_OBJECT
    // A map typed as a plain variant: tools that check QML would take every key for a missing
    // member of QVariantMap. A test checks instead that each key the QML reads is in the table.
    Q_PROPERTY(QVariant strings READ strings NOTIFY languageChanged)
    Q_PROPERTY(QString lang READ lang NOTIFY languageChanged)
    Q_PROPERTY(bool rtl READ rtl NOTIFY languageChanged)
    // What follows a label before its value: French sets a no-break space before the colon.
    Q_PROPERTY(QString colon READ colon NOTIFY languageChanged)
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
public:
    explicit I18n(QObject *parent = nullptr);

    // The current language's text if present and not empty, else the English one, else the key.
    Q_INVOKABLE QString t(const QString &key) const;
    // The text exactly as `strings` gives it to QML: in a right-to-left language a Latin text
    // starts with a right-to-left mark.
    QString shown(const QString &key) const { return m_strings.value(key).toString(); }
    QString colon() const;
    // Switches to a language code as stored; an unknown code shows English, left to right.
    void applyLang(const QString &lang);

    QVariant strings() const { return m_strings; }
    QString lang() const { return m_lang; }
    bool rtl() const;
    QVariantList languages() const;

signals:
    void languageChanged();

private:
    QString m_lang = QStringLiteral("en");
    QVariantMap m_strings;
};

} // namespace noorvale
