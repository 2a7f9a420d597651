// SPDX-License-Identifier: GPL-3.0-or-later
// One-time: writes translations/noorvale_<lang>.ts and the golden of every text from the old
// C++ table, so the move to Qt Linguist can be checked text by text.
#include "app/i18n/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamWriter>

using namespace noorvale;

// Builds two outputs from the same table lookups, so that they can be compared. The English record
// supplies the list of ids, and a fixed list adds the texts that come from functions instead of
// the table. Each language then gets its texts collected into one JSON object and its own .ts file
// written. The JSON holds what was shown on screen, direction marks included, while the .ts holds
// the bare texts. It is written last, after every language has succeeded.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString out = app.arguments().value(1);
    const TranslationRecord english = I18N().value("en");
    QStringList keys = english.keys();
    // The direction is a property of the language, not a text to translate: it gets no message and
    // goes into the golden separately.
    keys.removeAll("dir");
    keys.sort();
    const QStringList extra = {"notifyOn", "notifyOff", "athanOn", "athanOff", "searching", "detecting", "ok", "cancel"};
    auto extraText = [](const QString &lang, const QString &id) {
        if (id == "notifyOn") return notifyStatusText(lang, true);
        if (id == "notifyOff") return notifyStatusText(lang, false);
        if (id == "athanOn") return athanStatusText(lang, true);
        if (id == "athanOff") return athanStatusText(lang, false);
        if (id == "searching") return searchingText(lang);
        if (id == "detecting") return detectingText(lang);
        if (id == "ok") return okText(lang);
        // Any id without a branch above ends here, so a new entry in the list needs its own branch
        // or it silently gets the cancel text.
        return cancelText(lang);
    };
    QJsonObject golden;
    for (const LanguageInfo &l : languages()) {
        // As the old layer showed a text: its own, else the English; a right-to-left mark before
        // a text of a right-to-left language that starts with a Latin letter.
        const TranslationRecord own = I18N().value(l.code);
        const bool rtl = own.value("dir") == "rtl";
        QJsonObject texts;
        texts.insert("dir", rtl ? "rtl" : "ltr");
        for (const QString &k : keys) {
            QString text = own.value(k).isEmpty() ? english.value(k) : own.value(k);
            // isRightToLeft goes by the first strongly directional character, so a text of digits
            // alone, such as "12", gets the mark too, as does an English fallback.
            if (rtl && !text.isEmpty() && !text.isRightToLeft())
                text.prepend(QChar(0x200F));
            texts.insert(k, text);
        }
        for (const QString &k : extra)
            texts.insert(k, extraText(l.code, k));
        golden.insert(l.code, texts);

        QFile ts(out + "/noorvale_" + l.code + ".ts");
        // QFile creates no folders, so the output directory must already exist. Stopping here
        // leaves the earlier languages' files in place.
        if (!ts.open(QIODevice::WriteOnly))
            return 1;
        QXmlStreamWriter w(&ts);
        w.setAutoFormatting(true);
        w.setAutoFormattingIndent(4);
        w.writeStartDocument();
        w.writeDTD("<!DOCTYPE TS>");
        w.writeStartElement("TS");
        w.writeAttribute("version", "2.1");
        w.writeAttribute("language", l.code);
        w.writeStartElement("context");
        w.writeTextElement("name", "");
        auto message = [&](const QString &id, const QString &source, QString text) {
            // The same English fallback as in the golden, but without the mark.
            if (text.isEmpty())
                text = source;
            w.writeStartElement("message");
            w.writeAttribute("id", id);
            w.writeTextElement("source", source);
            w.writeTextElement("translation", text);
            w.writeEndElement();
        };
        for (const QString &k : keys)
            message(k, english.value(k), own.value(k));
        for (const QString &k : extra)
            message(k, extraText("en", k), extraText(l.code, k));
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndDocument();
    }
    QFile g(out + "/golden.json");
    if (!g.open(QIODevice::WriteOnly))
        return 1;
    g.write(QJsonDocument(golden).toJson());
    return 0;
}
