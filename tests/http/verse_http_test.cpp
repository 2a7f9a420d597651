// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/companion/versecard.h"
#include "app/content/qurantext.h"
#include "app/noorvale.h"
#include "host/httpclient.h"
#include "localserver.h"
#include "support/fakehost.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <gtest/gtest.h>

using namespace noorvale;
using namespace noorvale::test;

namespace {

// Short enough that the trickled answer outlasts it, and far below the 30 s each test waits for
// the fetch to end.
constexpr int clientTimeoutMs = 1500;
// Verse 262 counted through the whole book is 2:255, as the 7 verses of surah 1 come first. The
// three editions are in the order in which throneVerse() lists its texts: Arabic, English,
// transliteration.
const QByteArray versePath = "/v1/ayah/262/editions/quran-uthmani,en.pickthall,en.transliteration";

// Virtual clock and storage, but the program's real HTTP client.
class RealHttpHost : public FakeHost
{
public:
    RealHttpHost() : FakeHost(0) {}
    void httpGet(const QUrl &url, std::function<void(const HttpReply &)> done) override
    {
        client.get(url, std::move(done));
    }
    HttpClient client{nullptr, clientTimeoutMs};
};

// Content-Length counts the bytes of the encoded body, not its characters, so Arabic text in UTF-8
// is framed correctly.
QByteArray response(const QByteArray &body, const QByteArray &status = "200 OK")
{
    return "HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// The service's answer for 2:255 as it sends it, the texts those of the built-in text unless
// given; before: put in front of the English text and the surah's name.
QByteArray throneVerse(const QString &arabic = {}, const QString &before = {})
{
    const QuranVerse v = *QuranText::verse(262);
    const QJsonObject surah{{"number", 2}, {"englishName", before + v.surah}};
    QJsonArray data;
    // Only a null arabic selects the built-in text; an empty but non-null string would be sent as
    // it is. The transliteration never gets the prefix.
    for (const QString &text : {arabic.isNull() ? v.ar : arabic, before + v.en, v.tr})
        data.append(QJsonObject{{"text", text}, {"surah", surah}, {"numberInSurah", 255}});
    return QJsonDocument(QJsonObject{{"code", 200}, {"status", "OK"}, {"data", data}}).toJson();
}

// name becomes the suffix of the generated test's name, so it must be unique and hold only
// letters, digits and underscores. status is the whole expected status line, and its first word
// also decides which checks run.
struct Case
{
    const char *name;
    Script script;
    const char *status;
};

class VerseService : public ::testing::TestWithParam<Case>
{};

} // namespace

TEST_P(VerseService, AnswersAreJudgedByTheirContent)
{
    LocalServer server;
    server.on(versePath, GetParam().script);
    // The port is known only once the server listens, so the address is passed on here, before the
    // app is created.
    qputenv("NOORVALE_VERSE_API", server.url("").toString().toUtf8());

    RealHttpHost host;
    const QJsonObject cachedOne = VerseCard::toJson(*QuranText::verse(1));
    // The cache starts with verse 1 alone, so a fallback can only show 1:1, and an accepted answer
    // brings the count to 2.
    host.storage["nv"] = QString::fromUtf8(
        QJsonDocument(QJsonObject{{"eula", true}, {"verses", QJsonArray{cachedOne}}}).toJson());
    // Scaled by VerseCount the second value is 261.5, which truncates to index 261, verse 262
    // counted from one. The added half keeps rounding from reaching a neighbouring verse.
    host.randoms = {0.0, (261 + 0.5) / QuranText::VerseCount}; // the Name card, then the verse
    Noorvale app(host);
    app.start();
    // The wait runs the event loop, which both the server's sockets and the client need to make
    // progress.
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.verse.stVerse() != "—"; }, 30000)) << "the fetch never ended";
    EXPECT_EQ(app.verse.stVerse(), GetParam().status);
    // (Qt's client sends a request once more when the server hangs up before answering.)
    ASSERT_GE(server.exchanges().size(), 1u);
    for (const auto &exchange : server.exchanges())
        EXPECT_TRUE(exchange->request.startsWith("GET " + versePath + " HTTP/1.1")) << exchange->request.toStdString();
    const QJsonArray stored = QJsonDocument::fromJson(host.storage["nv"].toUtf8()).object().value("verses").toArray();
    if (QByteArray(GetParam().status).startsWith("Online")) {
        EXPECT_EQ(app.verse.verseRef(), "Al-Baqarah (2:255)");
        // The fetched verse goes in front of the one already cached.
        ASSERT_EQ(stored.size(), 2);
        EXPECT_EQ(stored.at(0).toObject().value("ar").toString().toStdString(), QuranText::verse(262)->ar.toStdString());
    } else {
        EXPECT_EQ(app.verse.verseRef(), "Al-Fatihah (1:1)");
        // A rejected answer must leave the cache exactly as it was, with nothing added or dropped.
        EXPECT_EQ(stored, (QJsonArray{cachedOne}));
    }
    qunsetenv("NOORVALE_VERSE_API");
}

// serverError and notFound carry a perfectly good verse, so only the HTTP status can get them
// rejected. twoEditions is valid JSON with one text too few. neverEnding announces 100 bytes and
// sends one at first; the other 99 at 200 ms each would take about 20 s, yet no single pause
// reaches the client's 1500 ms.
INSTANTIATE_TEST_SUITE_P(
    Cases, VerseService,
    ::testing::Values(
        Case{"wellFormed", {.head = response(throneVerse())}, "Online · 2 cached"},
        Case{"notJson", {.head = response("<html>Service Unavailable</html>")}, "Offline · from cache"},
        Case{"errorObject", {.head = response(R"({"code":404,"status":"Not Found","data":"Not found"})")}, "Offline · from cache"},
        Case{"serverError", {.head = response(throneVerse(), "500 Internal Server Error")}, "Offline · from cache"},
        Case{"notFound", {.head = response(throneVerse(), "404 Not Found")}, "Offline · from cache"},
        // Zero-width space, isolates, a word joiner, a Hangul filler, a lone mark: nothing to read.
        Case{"onlyInvisible", {.head = response(throneVerse(QString::fromUtf8("\u200B\u2066\u2069 \u2060\u3164\u0651")))},
             "Offline · from cache"},
        Case{"twoEditions", {.head = response(R"({"data":[{"text":"a"},{"text":"b"}]})")}, "Offline · from cache"},
        Case{"fiveMegabytes", {.head = "HTTP/1.1 200 OK\r\nContent-Length: 5000000\r\n\r\n", .fillerBytes = 5000000}, "Offline · from cache"},
        Case{"neverEnding", {.head = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{", .trickleMs = 200, .close = false}, "Offline · from cache"},
        Case{"hangsUp", {.head = "", .close = true}, "Offline · from cache"}),
    [](const ::testing::TestParamInfo<Case> &param) { return std::string(param.param.name); });

// "\u202Eevil" would show as "live", and the reference "Al-Baqarah (2:255)" run backwards:
// direction controls in a reply never take effect; the verse's own letters stay exactly as sent.
TEST(VerseServiceText, DirectionControlsInAReplyNeverTakeEffect)
{
    LocalServer server;
    // A right-to-left override, a right-to-left isolate, and the right-to-left and Arabic letter
    // marks. The Arabic text also gets a closing U+202C, so controls are tried at both its ends.
    const QString controls = QString::fromUtf8("\u202E\u2067\u200F\u061C");
    const QString arabic = QuranText::verse(262)->ar;
    server.on(versePath, {.head = response(throneVerse(controls + arabic + QString::fromUtf8("\u202C"), controls))});
    qputenv("NOORVALE_VERSE_API", server.url("").toString().toUtf8());
    RealHttpHost host;
    // With no verses cached beforehand, the fetched one is the only entry, hence "1 cached" and
    // index 0 below.
    host.storage["nv"] = QStringLiteral("{\"eula\":true}");
    host.randoms = {0.0, (261 + 0.5) / QuranText::VerseCount};
    Noorvale app(host);
    app.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.verse.stVerse() != "—"; }, 30000)) << "the fetch never ended";
    EXPECT_EQ(app.verse.stVerse(), "Online · 1 cached");
    EXPECT_EQ(app.verse.verseRef(), "Al-Baqarah (2:255)");
    EXPECT_EQ(app.verse.verseEn(), QuranText::verse(262)->en);
    // Equality with the built-in text shows both that the controls are gone and that no letter or
    // vowel mark went with them.
    EXPECT_EQ(app.verse.verseAr().toStdString(), arabic.toStdString());
    const QJsonObject cached = QJsonDocument::fromJson(host.storage["nv"].toUtf8()).object().value("verses")[0].toObject();
    EXPECT_EQ(cached.value("surah"), "Al-Baqarah") << "stored as shown";
    // The environment outlives the test but the server does not; a later test would otherwise
    // inherit a dead address.
    qunsetenv("NOORVALE_VERSE_API");
}
