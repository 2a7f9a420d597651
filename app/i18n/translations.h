// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace noorvale {

struct LanguageInfo
{
    QString code;
    QString nativeName; // always in the language itself
};

// en, ar, ur, fr, id, tr — the order of the language selector.
const QList<LanguageInfo> &languages();

using TranslationRecord = QHash<QString, QString>;

// Language code → (key → text). Every record has the same keys; English is the reference.
const QHash<QString, TranslationRecord> &I18N();

// The status card's words; an unknown language gets the English ones.
QString notifyStatusText(const QString &lang, bool on);
QString athanStatusText(const QString &lang, bool on);

// The quiet line shown while a city search or a network detection waits for its service; an
// unknown language gets the English one.
QString searchingText(const QString &lang);
QString detectingText(const QString &lang);

// The two buttons of a yes/no question.
QString okText(const QString &lang);
QString cancelText(const QString &lang);

} // namespace noorvale
