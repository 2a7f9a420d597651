// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/content/qurantext.h"
#include "app/core/host.h"

#include <QJsonArray>
#include <QObject>

#include <functional>
#include <optional>

namespace noorvale {

class I18n;
class Settings;
class Toast;

// The dashboard's verse of the moment: a random verse from the verse service every three minutes,
// the last 60 fetched kept in the settings record for when the network is gone, and the built-in
// text for a first start without any network. Replies are untrusted: anything but a well-formed
// answer for the verse asked for counts as a failed fetch.
class VerseCard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString verseRef READ verseRef NOTIFY changed)
    Q_PROPERTY(QString verseAr READ verseAr NOTIFY changed)
    Q_PROPERTY(QString verseTr READ verseTr NOTIFY changed)
    Q_PROPERTY(QString verseEn READ verseEn NOTIFY changed)
    Q_PROPERTY(QString verseNote READ verseNote NOTIFY changed)
    // Language of verseEn ("en", "fr" …), so the card can set its direction.
    Q_PROPERTY(QString verseEnLang READ verseEnLang NOTIFY changed)
    Q_PROPERTY(QString stVerse READ stVerse NOTIFY changed)
public:
    static constexpr qint64 periodMs = 180000;
    static constexpr int cacheSize = 60;
    // Longest text taken from a reply; the longest verse is a few thousand characters.
    static constexpr int maxTextLength = 20000;

    VerseCard(Host &host, Network &network, Settings &settings, I18n &i18n, Toast &toast, QObject *parent = nullptr);
    ~VerseCard() override;

    // The service's path for verse n, with the three editions in their fixed order.
    static QString requestPath(int n);
    // The record a reply describes, or nothing when the reply is not a well-formed answer for n.
    static std::optional<QuranVerse> parseReply(int n, const HttpReply &reply);
    // One element of the stored cache, or nothing when it is not a usable verse record.
    static std::optional<QuranVerse> fromJson(const QJsonValue &v);
    static QJsonObject toJson(const QuranVerse &v);
    // The built-in Indonesian translation carries footnote numbers ("Kursi-Nya96)"); they point
    // at notes the program does not have.
    static QString withoutFootnoteMarks(const QString &text);

    // Where a failed fetch with an empty cache finds a verse; tests switch it off to see the
    // program without its built-in text.
    std::function<std::optional<QuranVerse>(int n)> builtIn = [](int n) { return QuranText::verse(n); };

    // Shows the newest cached verse, then fetches (the end of the start sequence).
    void start();
    void showCached();
    Q_INVOKABLE void nextVerse();
    Q_INVOKABLE void copyVerse();

    QString verseRef() const { return m_ref; }
    QString verseAr() const { return m_arabic; }
    QString verseTr() const { return m_translation; }
    QString verseEn() const { return m_english; }
    QString verseNote() const { return m_note; }
    QString verseEnLang() const { return m_enLang; }
    QString stVerse() const { return m_status; }

    QList<QuranVerse> cache() const;

signals:
    void changed();

private:
    void finish(int n, const HttpReply &reply);
    void showOffline(int n);
    void showVerse(const std::optional<QuranVerse> &v, bool builtInText);
    void restartTimer();

    Host &m_host;
    Network &m_network;
    Settings &m_settings;
    I18n &m_i18n;
    Toast &m_toast;
    TimerId m_timer = 0;
    std::optional<QuranVerse> m_shown;
    bool m_shownBuiltIn = false;

    QString m_ref = QStringLiteral("—");
    QString m_arabic = QStringLiteral("…");
    QString m_translation = QStringLiteral("…");
    QString m_english = QStringLiteral("…");
    QString m_note;
    QString m_enLang = QStringLiteral("en");
    QString m_status = QStringLiteral("—");
};

} // namespace noorvale
