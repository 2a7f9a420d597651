// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QStringList>
#include <QXmlStreamReader>

// The interface texts as the translators' files hold them (translations/noorvale_<lang>.ts), read
// straight from the source tree, and the texts the program showed before they moved there.
namespace noorvale::testing {

struct TsMessage
{
    QString source;    // the English source text
    QStringList forms; // the translation; a numerus text has one form a plural category
    bool numerus = false;
    QString text() const { return forms.value(0); }
};

inline QString translationsDir() { return QStringLiteral(NOORVALE_SOURCE_DIR "/translations"); }

// Every language with a file, by code.
inline QStringList tsLanguages()
{
    QStringList codes;
    for (const QString &name : QDir(translationsDir()).entryList({QStringLiteral("noorvale_*.ts")}, QDir::Files))
        codes.append(name.mid(9, name.size() - 12));
    return codes;
}

// id → message; empty if the language has no file.
inline QMap<QString, TsMessage> tsMessages(const QString &lang)
{
    QMap<QString, TsMessage> out;
    QFile file(translationsDir() + QStringLiteral("/noorvale_%1.ts").arg(lang));
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&file);
    QString id;
    TsMessage m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("message")) {
                id = xml.attributes().value(QLatin1String("id")).toString();
                m = {};
                m.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (name == QLatin1String("source")) {
                m.source = xml.readElementText();
            } else if (name == QLatin1String("translation") && !m.numerus) {
                m.forms.append(xml.readElementText());
            } else if (name == QLatin1String("numerusform")) {
                m.forms.append(xml.readElementText());
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            out.insert(id, m);
        }
    }
    return out;
}

// lang → (id → text exactly as shown) from the C++ table the files were first written from.
inline QJsonObject textsBefore()
{
    QFile file(QStringLiteral(NOORVALE_SOURCE_DIR "/tests/app/i18n/texts-before-linguist.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace noorvale::testing
