// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/i18n/i18n.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

namespace noorvale {

namespace {

const QString FOLDER = QStringLiteral(":/i18n");
QString fileOf(const QString &lang) { return QStringLiteral("noorvale_%1.qm").arg(lang); }

// The zero of a digit set; '0' for 0–9 and for a set it does not know.
char16_t zeroOf(const QString &digitSet)
{
    if (digitSet == QLatin1String("persian"))
        return u'\u06F0';
    if (digitSet == QLatin1String("bengali"))
        return u'\u09E6';
    if (digitSet == QLatin1String("arabic"))
        return u'\u0660';
    return u'0';
}

QChar inSet(QChar c, char16_t zero) { return QChar(char16_t(zero + (c.unicode() - u'0'))); }

} // namespace

QString withDigits(const QString &text, const QString &digitSet)
{
    const char16_t zero = zeroOf(digitSet);
    if (zero == u'0')
        return text;
    QString out = text;
    for (QChar &c : out)
        if (c >= u'0' && c <= u'9')
            c = inSet(c, zero);
    return out;
}

QString I18n::Translator::translate(const char *context, const char *sourceText, const char *disambiguation,
                                    int n) const
{
    QString text = own.translate(context, sourceText, disambiguation, n);
    if (text.isEmpty())
        text = english.translate(context, sourceText, disambiguation, n);
    // Not ours (Qt's own texts among them): a null answer lets Qt use the source text, where
    // writing into it below would make it an empty "translation".
    if (text.isNull())
        return text;
    if (const char16_t zero = zeroOf(digits); zero != u'0') {
        // The text's own numbers ("For 1 hour", "(13–15)") too; a placeholder's (%1) is no number.
        bool placeholder = false;
        for (QChar &c : text) {
            const bool digit = c >= u'0' && c <= u'9';
            if (digit && !placeholder)
                c = inSet(c, zero);
            placeholder = c == u'%' || (placeholder && digit);
        }
    }
    // Qt writes the count for %n in 0–9; another digit set writes it here.
    if (n >= 0 && !digits.isEmpty() && text.contains(QLatin1String("%n")))
        text.replace(QLatin1String("%n"), withDigits(QString::number(n), digits));
    // (The n of a count's %n is not a Latin word.)
    if (rtl && !text.isEmpty() && !QString(text).remove(QLatin1String("%n")).isRightToLeft())
        text.prepend(QChar(0x200F));
    return text;
}

I18n::I18n(QObject *parent)
    : QObject(parent)
{
    (void)m_translator.english.load(fileOf(QStringLiteral("en")), FOLDER);
    applyLang(QStringLiteral("en"));
}

QString I18n::t(const QString &id, int n) const { return qtTrId(id.toUtf8().constData(), n); }

void I18n::applyLang(const QString &lang)
{
    const QString file = codes().contains(lang) ? lang : QStringLiteral("en");
    if (file == QLatin1String("en"))
        (void)m_translator.own.load(QString()); // empty: the English file answers
    else
        (void)m_translator.own.load(fileOf(file), FOLDER);
    m_translator.rtl = QLocale(file).textDirection() == Qt::RightToLeft;
    // Installing again sends the change to QML, which re-evaluates every qsTrId.
    QCoreApplication::removeTranslator(&m_translator);
    QCoreApplication::installTranslator(&m_translator);
    m_lang = lang;
    emit languageChanged();
}

void I18n::setDigits(const QString &digitSet)
{
    if (digitSet == m_translator.digits)
        return;
    m_translator.digits = digitSet;
    QCoreApplication::removeTranslator(&m_translator);
    QCoreApplication::installTranslator(&m_translator);
    emit languageChanged();
}

int I18n::digitZero() const { return zeroOf(m_translator.digits); }

QString I18n::colon() const
{
    return m_lang == QLatin1String("fr") ? QStringLiteral("\u00A0: ") : QStringLiteral(": ");
}

QStringList I18n::codes()
{
    // Each file built in is a language: adding one is adding its .ts file.
    QStringList list;
    for (const QString &name : QDir(FOLDER).entryList({QStringLiteral("noorvale_*.qm")}, QDir::Files))
        list.append(name.mid(9, name.size() - 12));
    return list;
}

QVariantList I18n::languages() const
{
    struct Language
    {
        QString code, name;
    };
    QList<Language> list;
    for (const QString &code : codes()) {
        QTranslator file;
        if (!file.load(fileOf(code), FOLDER))
            continue;
        //: The language's own name in the language selector, as its speakers write it.
        //% "English"
        const char *id = QT_TRID_NOOP("languageName");
        list.append({code, file.translate(nullptr, id)});
    }
    // English, the source, first; the others by their own names.
    std::sort(list.begin(), list.end(), [](const Language &a, const Language &b) {
        const bool aEn = a.code == QLatin1String("en"), bEn = b.code == QLatin1String("en");
        return aEn != bEn ? aEn : a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    QVariantList out;
    for (const Language &l : list)
        out.append(QVariantMap{{"code", l.code}, {"name", l.name}});
    return out;
}

} // namespace noorvale
