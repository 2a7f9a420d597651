// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTranslator>
#include <QVariantList>

namespace noorvale {

// A text with its digits 0–9 in a digit set of Settings::digitSets (an unknown one keeps them).
QString withDigits(const QString &text, const QString &digitSet);

// The interface language. The texts are Qt Linguist files (translations/noorvale_<lang>.ts) built
// into the program; this installs the current one as the application's translator, so QML's
// qsTrId and C++'s qtTrId find their texts there and QML re-evaluates them on a switch.
class I18n : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString lang READ lang NOTIFY languageChanged)
    Q_PROPERTY(bool rtl READ rtl NOTIFY languageChanged)
    // What follows a label before its value: French sets a no-break space before the colon.
    Q_PROPERTY(QString colon READ colon NOTIFY languageChanged)
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    // The digit set the counts are written in; QML writes other numbers with inDigits(text, digits).
    Q_PROPERTY(QString digits READ digits NOTIFY languageChanged)
    // The zero of those digits (U+0030 for 0–9), for what measures or draws digits one by one.
    Q_PROPERTY(int digitZero READ digitZero NOTIFY languageChanged)
public:
    explicit I18n(QObject *parent = nullptr);

    // The text of an id named at run time (a prayer's, a row's): the current language's, else the
    // English one, else the id itself.
    Q_INVOKABLE QString t(const QString &id, int n = -1) const;
    QString colon() const;
    QString digits() const { return m_translator.digits; }
    int digitZero() const;
    Q_INVOKABLE QString inDigits(const QString &text, const QString &digitSet) const { return withDigits(text, digitSet); }
    // Switches to a language code as stored; an unknown code shows English, left to right.
    void applyLang(const QString &lang);
    // The digits a text's count (%n) is written in (see withDigits).
    void setDigits(const QString &digitSet);

    QString lang() const { return m_lang; }
    bool rtl() const { return m_translator.rtl; }
    // {code, name} a language built in, the name in the language itself; English first.
    QVariantList languages() const;
    static QStringList codes();

signals:
    void languageChanged();

private:
    // The current language's file over the English one. In a right-to-left language a text that
    // starts with a Latin letter ("Noorvale …") gets a right-to-left mark: a paragraph takes its
    // direction from its first letter and would otherwise run left to right.
    struct Translator : QTranslator
    {
        QTranslator english, own;
        bool rtl = false;
        QString digits;
        QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                          int n = -1) const override;
        bool isEmpty() const override { return english.isEmpty(); }
    };

    QString m_lang = QStringLiteral("en");
    Translator m_translator;
};

} // namespace noorvale
