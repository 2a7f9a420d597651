// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/i18n/i18n.h"

#include "app/i18n/translations.h"

namespace noorvale {

I18n::I18n(QObject *parent)
    : QObject(parent)
{
    applyLang(QStringLiteral("en"));
}

QString I18n::t(const QString &key) const
{
    const auto &table = I18N();
    const auto record = table.constFind(m_lang);
    if (record != table.constEnd()) {
        const QString text = record->value(key);
        if (!text.isEmpty())
            return text;
    }
    const QString english = table.value(QStringLiteral("en")).value(key);
    return english.isEmpty() ? key : english;
}

void I18n::applyLang(const QString &lang)
{
    m_lang = lang;
    m_strings.clear();
    const TranslationRecord english = I18N().value(QStringLiteral("en"));
    const bool rightToLeft = t(QStringLiteral("dir")) == QLatin1String("rtl");
    for (auto it = english.constBegin(); it != english.constEnd(); ++it) {
        QString text = t(it.key());
        // A paragraph takes its direction from its first letter: one that starts with a Latin word
        // ("Noorvale …") would run left to right. A right-to-left mark makes it run as its language.
        if (rightToLeft && it.key() != QLatin1String("dir") && !text.isEmpty() && !text.isRightToLeft())
            text.prepend(QChar(0x200F));
        m_strings.insert(it.key(), text);
    }
    emit languageChanged();
}

QString I18n::colon() const
{
    return m_lang == QLatin1String("fr") ? QStringLiteral("\u00A0: ") : QStringLiteral(": ");
}

bool I18n::rtl() const
{
    return m_strings.value(QStringLiteral("dir")).toString() == QLatin1String("rtl");
}

QVariantList I18n::languages() const
{
    QVariantList list;
    for (const LanguageInfo &l : noorvale::languages())
        list.append(QVariantMap{{"code", l.code}, {"name", l.nativeName}});
    return list;
}

} // namespace noorvale
