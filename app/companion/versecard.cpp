// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/companion/versecard.h"

#include "app/core/services.h"
#include "app/core/toast.h"
#include "app/i18n/i18n.h"
#include "app/settings/settings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace noorvale {

namespace {
// The English edition the service is asked for, and whom its credit names.
const QString serviceTranslator = QStringLiteral("M. M. Pickthall");

// A whole number within [low, high]; anything else (a string, 2.5, NaN) is none.
std::optional<int> wholeIn(const QJsonValue &v, int low, int high)
{
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    // The range test is a negation because every comparison with NaN is false, so NaN is refused
    // here. It has to come before the cast, which is undefined for a double that does not fit an
    // int.
    if (!(d >= low && d <= high) || std::floor(d) != d)
        return std::nullopt;
    return static_cast<int>(d);
}

// Service text as every view takes it; nothing when there is nothing to see.
std::optional<QString> textOf(const QJsonValue &v)
{
    if (!v.isString())
        return std::nullopt;
    const QString s = services::cleanText(v.toString());
    if (!services::hasVisibleText(s) || s.size() > VerseCard::maxTextLength)
        return std::nullopt;
    return s;
}

// The service's display name: the host of its configured address.
QString serviceName()
{
    const QString host = QUrl(services::verseBase()).host();
    return host.isEmpty() ? services::verseBase() : host;
}
} // namespace

// Building the card starts no request and no timer; start() or nextVerse() does. The references
// are kept, so the five objects must outlive the card.
VerseCard::VerseCard(Host &host, Network &network, Settings &settings, I18n &i18n, Toast &toast, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_network(network)
    , m_settings(settings)
    , m_i18n(i18n)
    , m_toast(toast)
{
    // The translation line follows the interface language.
    connect(&m_i18n, &I18n::languageChanged, this, [this] {
        // The argument is m_shown itself, so showVerse() assigns it to itself, which std::optional
        // and QString allow. The status line is left as it was.
        if (m_shown)
            showVerse(m_shown, m_shownBuiltIn);
    });
}

// The interval's callback holds a bare this, so it has to be cancelled before the object goes.
// Pending requests are not cancelled; the QPointer in nextVerse() covers those.
VerseCard::~VerseCard() { m_host.clearTimer(m_timer); }

QString VerseCard::requestPath(int n)
{
    // parseReply() reads the answer by position, so changing the order here means changing the
    // indexes there.
    return QStringLiteral("/v1/ayah/") + QString::number(n)
        + QStringLiteral("/editions/quran-uthmani,en.pickthall,en.transliteration");
}

std::optional<QuranVerse> VerseCard::parseReply(int n, const HttpReply &reply)
{
    // An error page is no answer, however verse-like its body.
    if (!reply.ok || (reply.status != 0 && (reply.status < 200 || reply.status > 299)))
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(reply.body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonValue data = doc.object().value(QLatin1String("data"));
    if (!data.isArray() || data.toArray().size() != 3)
        return std::nullopt;
    const QJsonArray entries = data.toArray();
    const QJsonObject arabic = entries.at(0).toObject();
    const QJsonObject surah = arabic.value(QLatin1String("surah")).toObject();
    const auto ar = textOf(arabic.value(QLatin1String("text")));
    const auto en = textOf(entries.at(1).toObject().value(QLatin1String("text")));
    const auto tr = textOf(entries.at(2).toObject().value(QLatin1String("text")));
    const auto name = textOf(surah.value(QLatin1String("englishName")));
    const auto surahNo = wholeIn(surah.value(QLatin1String("number")), 1, QuranText::SurahCount);
    // This is only a coarse limit; verseNumber() below settles whether the pair exists. 1:8 passes
    // here but gives 0 there, which matches no requested verse. It also gives 0 when the packed
    // text did not load, and then each reply is refused.
    const auto ayah = wholeIn(arabic.value(QLatin1String("numberInSurah")), 1, 286);
    if (!ar || !en || !tr || !name || name->size() > 100 || !surahNo || !ayah)
        return std::nullopt;
    // An answer about another verse than the one asked for is no answer.
    if (QuranText::verseNumber(*surahNo, *ayah) != n)
        return std::nullopt;
    return QuranVerse{n, *ar, *en, *tr, *name, *surahNo, *ayah};
}

std::optional<QuranVerse> VerseCard::fromJson(const QJsonValue &value)
{
    const QJsonObject o = value.toObject();
    const auto n = wholeIn(o.value(QLatin1String("n")), 1, QuranText::VerseCount);
    const auto ar = textOf(o.value(QLatin1String("ar")));
    const auto en = textOf(o.value(QLatin1String("en")));
    const auto tr = textOf(o.value(QLatin1String("tr")));
    const auto name = textOf(o.value(QLatin1String("surah")));
    const auto surahNo = wholeIn(o.value(QLatin1String("surahNo")), 1, QuranText::SurahCount);
    const auto ayah = wholeIn(o.value(QLatin1String("ayah")), 1, 286);
    if (!n || !ar || !en || !tr || !name || !surahNo || !ayah)
        return std::nullopt;
    return QuranVerse{*n, *ar, *en, *tr, *name, *surahNo, *ayah};
}

QJsonObject VerseCard::toJson(const QuranVerse &v)
{
    // The keys must stay those fromJson() reads; a renamed key would make cache() drop the records
    // already stored.
    return QJsonObject{{"n", v.n},         {"ar", v.ar},           {"en", v.en},    {"tr", v.tr},
                       {"surah", v.surah}, {"surahNo", v.surahNo}, {"ayah", v.ayah}};
}

// The look-behind also refuses a digit, so that a match cannot begin inside a number: in "(12)"
// the 1 follows "(" and the 2 follows a digit, and the text stays whole.
QString VerseCard::withoutFootnoteMarks(const QString &text)
{
    // A marker is a number closed by ")" that no "(" opens: "Kursi-Nya96)", "hidup, 51) tetapi".
    static const QRegularExpression marker(QStringLiteral("(?<![(\\d])\\d+\\)"));
    static const QRegularExpression spaces(QStringLiteral(" {2,}"));
    QString s = text;
    s.remove(marker);
    s.replace(spaces, QStringLiteral(" "));
    return s.trimmed();
}

QList<QuranVerse> VerseCard::cache() const
{
    // Stored order is kept and unusable records are left out, so verseIdx is a position in this
    // list, not in the settings array.
    QList<QuranVerse> list;
    for (const QJsonValue &v : m_settings.verses())
        if (const auto verse = fromJson(v))
            list.append(*verse);
    return list;
}

void VerseCard::start()
{
    // This has to come first: when working offline nextVerse() sets the card before it returns,
    // and the cached verse would then replace it.
    showCached();
    nextVerse();
}

void VerseCard::showCached()
{
    const QList<QuranVerse> c = cache();
    if (!c.isEmpty())
        showVerse(c.first(), false);
}

void VerseCard::nextVerse()
{
    // The rotation runs from the first fetch on, so a request that never ends cannot stop it.
    if (!m_timer)
        restartTimer();
    // A random value of 0 gives verse 1 and 0.5 gives 1 + 3118 = 3119. A value of exactly 1 would
    // give 6237, which the clamp brings back to 6236.
    const int n = 1 + static_cast<int>(std::floor(m_host.random() * QuranText::VerseCount));
    const int verse = std::clamp(n, 1, QuranText::VerseCount);
    if (m_settings.offline()) {
        showOffline(verse);
        return;
    }
    const QUrl url(services::verseBase() + requestPath(verse));
    // The reply can arrive after the card is gone, hence the guarded pointer. The callback keeps
    // the number asked for, so that an answer is checked against its own request even when another
    // has started since.
    QPointer<VerseCard> self(this);
    m_network.httpGet(url, [self, verse](const HttpReply &reply) {
        if (self)
            self->finish(verse, reply);
    });
}

void VerseCard::finish(int n, const HttpReply &reply)
{
    if (const std::optional<QuranVerse> v = parseReply(n, reply)) {
        // The new verse goes first and an older copy of it is left out. With 60 others stored, 59
        // are carried over and the last falls away.
        QJsonArray verses{toJson(*v)};
        for (const QuranVerse &old : cache()) {
            if (verses.size() >= cacheSize)
                break;
            if (old.n != v->n)
                verses.append(toJson(old));
        }
        m_settings.setVerses(verses);
        showVerse(v, false);
        m_status = QStringLiteral("Online · ") + QString::number(verses.size()) + QStringLiteral(" cached");
    } else {
        const QList<QuranVerse> c = cache();
        if (!c.isEmpty()) {
            // The stored index may lie beyond a cache that has shrunk, so it is clamped before the
            // step: with 5 records, 9 becomes 4 and wraps to 0, while 0 moves to 1.
            const int idx = (std::clamp(m_settings.verseIdx(), 0, int(c.size()) - 1) + 1) % int(c.size());
            m_settings.setVerseIdx(idx);
            showVerse(c.at(idx), false);
            m_status = QStringLiteral("Offline · from cache");
        } else if (const std::optional<QuranVerse> local = builtIn ? builtIn(n) : std::nullopt) {
            showVerse(local, true);
            m_status = QStringLiteral("Offline · built-in");
        } else {
            // With no verse set, copyVerse() and the language handler do nothing while this
            // message is on the card.
            m_shown.reset();
            m_ref = QStringLiteral("Connect to the internet once to load verses");
            m_arabic.clear();
            m_translation.clear();
            m_english.clear();
            m_note.clear();
            m_status = QStringLiteral("Waiting for connection");
        }
    }
    // showVerse() has already signalled, but before m_status was set; this second signal carries
    // the status, and is the only one for the connection message.
    emit changed();
    restartTimer();
}

// Working offline, the built-in text serves: nothing is asked of the service.
void VerseCard::showOffline(int n)
{
    // The order is the reverse of finish(): built-in text first, then the newest cached verse.
    // With neither, the card keeps what it shows.
    if (const std::optional<QuranVerse> local = builtIn ? builtIn(n) : std::nullopt) {
        showVerse(local, true);
        m_status = QStringLiteral("Working offline · built-in");
    } else if (const QList<QuranVerse> c = cache(); !c.isEmpty()) {
        showVerse(c.first(), false);
        m_status = QStringLiteral("Working offline · from cache");
    }
    emit changed();
    restartTimer();
}

void VerseCard::showVerse(const std::optional<QuranVerse> &v, bool builtInText)
{
    if (!v)
        return;
    m_shown = v;
    m_shownBuiltIn = builtInText;
    m_ref = v->surah + QStringLiteral(" (") + QString::number(v->surahNo) + QLatin1Char(':')
        + QString::number(v->ayah) + QLatin1Char(')');
    m_arabic = v->ar;
    m_translation = v->tr;

    // The translation in the interface language where the built-in text has one.
    QString translator = builtInText ? QuranText::translator(QStringLiteral("en")) : serviceTranslator;
    m_english = v->en;
    m_enLang = QStringLiteral("en");
    const QString lang = m_i18n.lang();
    bool packaged = builtInText;
    if (lang != QLatin1String("en") && QuranText::translationLanguages().contains(lang)) {
        // translation() falls back to English for a language it lacks, so the code it returns is
        // compared before the text is taken. Without a match the verse's own English stays.
        if (const auto t = QuranText::translation(v->n, lang); t && t->lang == lang) {
            m_english = withoutFootnoteMarks(t->text);
            m_enLang = lang;
            translator = t->translator;
            packaged = true;
        }
    }
    const QString translit = builtInText ? QuranText::transliterationSource() : serviceName();
    m_note = QStringLiteral("Translation: ") + translator + QStringLiteral(" · Transliteration: ") + translit;
    if (packaged)
        m_note += QStringLiteral(" · ") + QuranText::packageCredit();
    emit changed();
}

void VerseCard::copyVerse()
{
    // The verse on the card, with the translation line as shown.
    if (!m_shown)
        return;
    const QString text = m_arabic + QLatin1Char('\n') + m_translation + QLatin1Char('\n') + m_english + QStringLiteral("\n— Quran ")
        + QString::number(m_shown->surahNo) + QLatin1Char(':') + QString::number(m_shown->ayah);
    if (m_host.writeClipboard(text))
        m_toast.show(QStringLiteral("Verse copied"));
}

void VerseCard::restartTimer()
{
    // Clearing first keeps a single interval running however often this is called. A non-zero
    // m_timer tells nextVerse() that the rotation has begun.
    m_host.clearTimer(m_timer);
    m_timer = m_host.setInterval(periodMs, [this] { nextVerse(); });
}

} // namespace noorvale
