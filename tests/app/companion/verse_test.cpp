// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/companion/versecard.h"
#include "app/content/qurantext.h"
#include "appfixture.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <functional>

#include <gtest/gtest.h>

using namespace noorvale;
using namespace noorvale::test;

namespace {

// Follows the verse card from request to display, cache, storage and clipboard, with the fixture's
// host in place of network, clock and random source. A number pushed to host.randoms picks the
// verse, nextVerse() sends the request, and the test answers it by its index. A good answer goes
// to the head of the cache and is saved; a failed one falls back to the cache, then to the
// built-in text, then to a notice. The end of a request starts the wait of VerseCard::periodMs
// before the next. With the start request left pending, the first one a test sends itself is
// request 1.
const qint64 start = at("America/Chicago", 2025, 6, 21, 12, 0);
// These tests answer the fetch at start themselves: it is request 0.
constexpr auto pending = AppFixture::StartFetch::Pending;

// The random number that makes the card ask for verse n.
double randomFor(int n) { return (n - 1 + 0.5) / QuranText::VerseCount; }

// A service answer for verse n, its texts those of the built-in text (the service sends the
// same verses; no verse is written out here).
QByteArray answer(int n)
{
    // A number without a verse gives an empty body instead of a reply.
    const std::optional<QuranVerse> v = QuranText::verse(n);
    if (!v)
        return {};
    const QJsonObject surah{{"number", v->surahNo}, {"englishName", v->surah}, {"name", "ignored"}};
    // The three entries stand in the order of the editions in the request path: Arabic, English,
    // transliteration.
    const QJsonArray data{QJsonObject{{"text", v->ar}, {"surah", surah}, {"numberInSurah", v->ayah}},
                          QJsonObject{{"text", v->en}, {"surah", surah}, {"numberInSurah", v->ayah}},
                          QJsonObject{{"text", v->tr}, {"surah", surah}, {"numberInSurah", v->ayah}}};
    return QJsonDocument(QJsonObject{{"code", 200}, {"data", data}}).toJson(QJsonDocument::Compact);
}

// n must be a verse of the built-in text, 1 to QuranText::VerseCount, since the optional is used
// unchecked.
QJsonObject cached(int n) { return VerseCard::toJson(*QuranText::verse(n)); }

// The first number becomes the head of the cache, the place of the newest verse.
QJsonArray cacheOf(std::initializer_list<int> ns)
{
    QJsonArray a;
    for (int n : ns)
        a.append(cached(n));
    return a;
}

// Reads the cache in memory; storedNumbers reads the one in storage, and the two are compared
// separately.
QList<int> numbers(const VerseCard &card)
{
    QList<int> out;
    for (const QuranVerse &v : card.cache())
        out.append(v.n);
    return out;
}

// An element that is no verse object would appear as 0, which is no verse number.
QList<int> storedNumbers(const AppFixture &f)
{
    QList<int> out;
    for (const QJsonValue &v : f.stored().value("verses").toArray())
        out.append(v.toObject().value("n").toInt());
    return out;
}

// The verse a request asks for, read from its path.
int requested(const FakeHost::Request &r)
{
    // The pattern covers the whole path, so a changed edition or an extra part gives 0, which no
    // test expects as a verse.
    static const QRegularExpression path(QStringLiteral("^/v1/ayah/(\\d+)/editions/quran-uthmani,en\\.pickthall,en\\.transliteration$"));
    const QRegularExpressionMatch m = path.match(r.url.path());
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Answers request i, counted from 0 in the order of sending, with the very verse it asked for.
void answerRight(FakeHost &host, std::size_t i) { host.replyBody(i, answer(requested(host.requests.at(i)))); }

// Asks for verse n with the Next button.
void next(AppFixture &f, int n)
{
    // The number has to be there before the call that draws it. For verse 262 it is 261.5 / 6236,
    // about 0.0419: times 6236 and cut to a whole number that is 261, plus one 262.
    f.host.randoms.push_back(randomFor(n));
    f.app->verse.nextVerse();
}

} // namespace

TEST(Verse, RequestsEveryVerseAlikeWithTheFixedPathAndEditions)
{
    AppFixture f(start, {{"eula", true}}, pending);
    ASSERT_EQ(f.host.requests.size(), 1u); // the fetch at start
    // Both ends of the random range are tried: 0 must give the first verse and not a verse 0, and
    // 0.99999999 × 6236 = 6235.9999 must give the last and not one beyond it.
    const std::vector<std::pair<double, int>> cases = {{0.0, 1}, {0.99999999, 6236}, {randomFor(262), 262}};
    for (const auto &[random, n] : cases) {
        f.host.randoms.push_back(random);
        f.app->verse.nextVerse();
        const FakeHost::Request &r = f.host.requests.back();
        EXPECT_EQ(requested(r), n) << r.url.toString().toStdString();
        EXPECT_EQ(r.url.toString(), "https://api.alquran.cloud/v1/ayah/" + QString::number(n)
                                        + "/editions/quran-uthmani,en.pickthall,en.transliteration");
    }
}

TEST(Verse, FirstStartWithoutNetworkOrBuiltInTextWaitsAndRetriesEveryThreeMinutes)
{
    AppFixture f(start, {{"eula", true}}, pending);
    VerseCard &card = f.app->verse;
    // Takes the built-in text away, so that with an empty cache a failure leaves nothing to show.
    // Until the answer comes the card shows only its placeholders.
    card.builtIn = nullptr;
    EXPECT_EQ(card.verseRef(), "—");
    EXPECT_EQ(card.verseAr(), "…");
    EXPECT_EQ(card.stVerse(), "—");
    f.host.replyFailure(0);
    EXPECT_EQ(card.verseRef(), "Connect to the internet once to load verses");
    EXPECT_EQ(card.verseAr(), "");
    EXPECT_EQ(card.verseTr(), "");
    EXPECT_EQ(card.verseEn(), "");
    EXPECT_EQ(card.stVerse(), "Waiting for connection");

    // Without a verse on the card, copying writes nothing and shows no toast.
    card.copyVerse();
    EXPECT_EQ(f.host.clipboard, "");
    EXPECT_FALSE(f.app->toast.shown());

    // The wait counts from the failure. One millisecond short of it there must be no new request,
    // and the next millisecond must bring one.
    f.host.advance(VerseCard::periodMs - 1);
    EXPECT_EQ(f.host.requests.size(), 1u);
    f.host.advance(1);
    ASSERT_EQ(f.host.requests.size(), 2u);
    f.host.replyFailure(1);
    f.host.advance(VerseCard::periodMs);
    EXPECT_EQ(f.host.requests.size(), 3u);
    EXPECT_TRUE(f.stored().value("verses").toArray().isEmpty());
}

TEST(Verse, FirstStartWithoutNetworkShowsAVerseOfTheBuiltInText)
{
    AppFixture f(start, {{"eula", true}}, pending);
    VerseCard &card = f.app->verse;
    f.host.replyFailure(0);
    // The verse of the start request is left to chance, so a second request for a known verse is
    // made to fail as well.
    next(f, 262);
    f.host.replyFailure(1);
    // Verse 262 of the whole text is 2:255, since the first surah has 7 verses and 7 + 255 = 262.
    const QuranVerse v = *QuranText::verse(262);
    EXPECT_EQ(card.verseRef(), "Al-Baqarah (2:255)");
    EXPECT_EQ(card.verseAr().toStdString(), v.ar.toStdString());
    EXPECT_EQ(card.verseTr(), v.tr);
    EXPECT_EQ(card.verseEn(), v.en);
    EXPECT_EQ(card.stVerse(), "Offline · built-in");
    EXPECT_TRUE(card.verseNote().contains(QuranText::translator("en")));
    EXPECT_TRUE(card.verseNote().contains(QuranText::packageCredit()));
    EXPECT_TRUE(card.cache().isEmpty()); // the built-in text is not a fetched verse

    card.copyVerse();
    EXPECT_EQ(f.host.clipboard, v.ar + "\n" + v.tr + "\n" + v.en + "\n— Quran 2:255");
}

TEST(Verse, AFetchedVerseGoesToTheHeadOnceAndTheSixtyFirstDropsTheOldest)
{
    // A full cache with the newest first: verse 1 at the head, verse 60 the oldest.
    QJsonArray sixty;
    for (int n = 1; n <= 60; ++n)
        sixty.append(cached(n));
    AppFixture f(start, {{"eula", true}, {"verses", sixty}, {"verseIdx", 7}}, pending);
    VerseCard &card = f.app->verse;
    EXPECT_EQ(card.verseRef(), "Al-Fatihah (1:1)"); // the newest cached, at once
    // Starting shows the head of the cache whatever the stored index says, and does not write the
    // index back.
    EXPECT_EQ(f.stored().value("verseIdx").toInt(), 7);

    // Fetching a cached verse moves it to the head; the count stays.
    f.host.replyFailure(0);
    // Verse 30 is already cached, so its arrival must leave 60 entries and not make 61.
    next(f, 30);
    answerRight(f.host, 1);
    QList<int> expected{30};
    for (int n = 1; n <= 60; ++n)
        if (n != 30)
            expected.append(n);
    EXPECT_EQ(storedNumbers(f), expected);
    // The fetched verse is at the head and on display, so the index goes to 0 and is saved along
    // with the list.
    EXPECT_EQ(f.stored().value("verseIdx").toInt(), 0);
    EXPECT_EQ(card.stVerse(), "Online · 60 cached");
    EXPECT_EQ(card.verseRef(), QuranText::surahName(2) + " (2:23)");

    // A new one drops the last.
    next(f, 262);
    answerRight(f.host, 2);
    const QList<int> now = storedNumbers(f);
    ASSERT_EQ(now.size(), 60);
    EXPECT_EQ(now.first(), 262);
    // Verse 262 makes 61 entries and the last one goes. That was 60, so 59 closes the list.
    EXPECT_EQ(now.last(), 59);
    EXPECT_FALSE(now.contains(60));
    EXPECT_EQ(card.stVerse(), "Online · 60 cached");
}

TEST(Verse, OfflineTheCachedVersesTakeTurnsWithoutASaveOfTheirOwn)
{
    AppFixture f(start, {{"eula", true}, {"verses", cacheOf({10, 20, 30})}, {"verseIdx", 0}}, pending);
    VerseCard &card = f.app->verse;
    const auto refOf = [](int n) {
        const QuranVerse v = *QuranText::verse(n);
        return v.surah + " (" + QString::number(v.surahNo) + ":" + QString::number(v.ayah) + ")";
    };
    EXPECT_EQ(card.verseRef(), refOf(10));
    const int writes = f.host.writes;
    std::size_t i = 0;
    // The card starts on the first of the three. Each failure moves one place on and wraps at the
    // end: index 1 is verse 20, 2 is 30, and 0 is 10 again.
    for (int n : {20, 30, 10}) {
        f.host.replyFailure(i++);
        EXPECT_EQ(card.verseRef(), refOf(n));
        EXPECT_EQ(card.stVerse(), "Offline · from cache");
        // Lets the timer send the next request, the one the next round fails.
        f.host.advance(VerseCard::periodMs);
    }
    EXPECT_EQ(f.host.writes, writes);
    // Three moves have brought the index round to 0; the fourth failure takes it to 1.
    EXPECT_EQ(f.app->settings.verseIdx(), 0);
    // The index reaches storage with the next save of anything.
    f.host.replyFailure(i);
    // Setting the record to its own value changes nothing in it but causes a save, and the index
    // goes along.
    f.app->settings.setTasbih(f.app->settings.tasbih());
    EXPECT_EQ(f.stored().value("verseIdx").toInt(), 1);

    // With a single verse the next place is the same one again, so the card keeps showing it.
    AppFixture one(start, {{"eula", true}, {"verses", cacheOf({262})}}, pending);
    for (std::size_t k = 0; k < 3; ++k) {
        one.host.replyFailure(k);
        EXPECT_EQ(one.app->verse.verseRef(), "Al-Baqarah (2:255)");
        one.host.advance(VerseCard::periodMs);
    }
}

TEST(Verse, AtStartTheKeptVerseShowsAtOnceAndTheFetchWaitsForTheFirstFrame)
{
    // Built by hand and not by AppFixture, because afterFirstFrame has to be set between building
    // the application and starting it. The host is declared first and so outlives the application
    // that uses it.
    FakeHost host(start);
    host.storage["nv"] = QString::fromUtf8(
        QJsonDocument(QJsonObject{{"eula", true}, {"verses", cacheOf({262})}}).toJson(QJsonDocument::Compact));
    Noorvale app(host);
    std::vector<std::function<void()>> waiting;
    // Keeps the work instead of running it, so the test decides when the first frame has passed.
    app.afterFirstFrame = [&waiting](std::function<void()> work) { waiting.push_back(std::move(work)); };
    app.start();
    EXPECT_EQ(app.verse.verseRef(), "Al-Baqarah (2:255)");
    EXPECT_TRUE(host.requests.empty());
    ASSERT_EQ(waiting.size(), 1u);
    // Plays the first frame: only now may the request go out.
    waiting.front()();
    ASSERT_EQ(host.requests.size(), 1u);
    EXPECT_TRUE(host.requests.front().url.path().startsWith(QLatin1String("/v1/ayah/")));
    // The rotation runs from that fetch on, as from one made at once.
    host.replyFailure(0);
    host.advance(VerseCard::periodMs);
    EXPECT_EQ(host.requests.size(), 2u);
}

TEST(Verse, CopyOfTheThroneVerseGivesFourLinesAndAToast)
{
    AppFixture f(start, {{"eula", true}}, pending);
    f.host.replyFailure(0);
    next(f, 262);
    answerRight(f.host, 1);
    const QuranVerse v = *QuranText::verse(262);
    f.app->verse.copyVerse();
    EXPECT_EQ(f.host.clipboard.toStdString(), (v.ar + "\n" + v.tr + "\n" + v.en + "\n— Quran 2:255").toStdString());
    EXPECT_EQ(f.app->toast.text(), "Verse copied");
    EXPECT_TRUE(f.app->toast.shown());

    // The first toast has to run out, or the check after the failed copy would still see it.
    f.host.advance(Toast::durationMs + 1);
    f.host.clipboardFails = true;
    f.app->verse.copyVerse();
    EXPECT_FALSE(f.app->toast.shown());
}

TEST(Verse, ARequestSlowerThanThreeMinutesLetsTheNextOneStartAndEachAppliesItsOwn)
{
    AppFixture f(start, {{"eula", true}}, pending);
    f.host.randoms.push_back(randomFor(262));
    // The timer sends the second request although the first has no answer yet. The random number
    // pushed above is meant for this one.
    f.host.advance(VerseCard::periodMs);
    ASSERT_EQ(f.host.requests.size(), 2u); // the first is still on its way
    ASSERT_EQ(requested(f.host.requests[1]), 262);
    // The two requests have to ask for different verses, or the cache would end with one entry and
    // the order could not be seen.
    ASSERT_NE(requested(f.host.requests[0]), 262);
    answerRight(f.host, 1);
    answerRight(f.host, 0);
    // The answers come in reverse, and the one that arrives last goes to the head, even though its
    // request was the older.
    EXPECT_EQ(storedNumbers(f), (QList<int>{requested(f.host.requests[0]), 262}));
    // Each end restarted the one timer: three minutes after the last answer, one more request.
    f.host.advance(VerseCard::periodMs - 1);
    EXPECT_EQ(f.host.requests.size(), 2u);
    f.host.advance(1);
    // Exactly one more: a timer for each answer would have sent two requests at this moment.
    EXPECT_EQ(f.host.requests.size(), 3u);
}

TEST(Verse, MalformedRepliesChangeNothingButTheStatus)
{
    const QByteArray good = answer(262);
    // A well-formed reply for a verse nobody asked for, used in the table below: it has to be
    // refused by its numbers alone.
    QJsonObject wrongVerse = QJsonDocument::fromJson(answer(263)).object(); // 2:256 for 2:255
    // Gives a copy of the good reply with one change. The array taken from the object is a copy
    // too, so it has to be put back before the text is made.
    const auto edited = [&](const std::function<void(QJsonArray &)> &edit) {
        QJsonObject o = QJsonDocument::fromJson(good).object();
        QJsonArray data = o.value("data").toArray();
        edit(data);
        o.insert("data", data);
        return QJsonDocument(o).toJson(QJsonDocument::Compact);
    };
    // Replaces one field of entry i: 0 is the Arabic, 1 the translation. The entry is also a copy
    // and goes back into the array.
    const auto entry = [](QJsonArray &d, int i, const char *key, const QJsonValue &v) {
        QJsonObject e = d[i].toObject();
        e.insert(key, v);
        d[i] = e;
    };
    // Each row breaks one rule: the text must be JSON with exactly three entries, whose texts are
    // strings and not empty and whose surah and ayah have the right type and are those asked for.
    // The last two rows are replies of over five million bytes.
    const std::vector<std::pair<const char *, QByteArray>> replies = {
        {"not JSON", "<html>busy</html>"},
        {"cut short", good.left(good.size() / 2)},
        {"null", "null"},
        {"an array", "[]"},
        {"data not a list", R"({"code":200,"data":"Too many requests"})"},
        {"two entries", edited([](QJsonArray &d) { d.removeLast(); })},
        {"four entries", edited([](QJsonArray &d) { d.append(d[0]); })},
        {"text a number", edited([&](QJsonArray &d) { entry(d, 0, "text", 5); })},
        {"empty translation", edited([&](QJsonArray &d) { entry(d, 1, "text", ""); })},
        {"no surah", edited([&](QJsonArray &d) { entry(d, 0, "surah", QJsonValue()); })},
        {"ayah zero", edited([&](QJsonArray &d) { entry(d, 0, "numberInSurah", 0); })},
        {"ayah a string", edited([&](QJsonArray &d) { entry(d, 0, "numberInSurah", "255"); })},
        {"another verse", QJsonDocument(wrongVerse).toJson()},
        {"5 MB of text", edited([&](QJsonArray &d) { entry(d, 1, "text", QString(5 << 20, QChar('x'))); })},
        {"5 MB of nothing", QByteArray(5 << 20, ' ')},
    };
    for (const auto &[what, body] : replies) {
        SCOPED_TRACE(what);
        // Each reply meets a fresh application with two cached verses, so one wrongly accepted
        // shows as a changed list.
        AppFixture f(start, {{"eula", true}, {"verses", cacheOf({1, 2})}}, pending);
        const QJsonArray before = f.stored().value("verses").toArray();
        f.host.randoms.push_back(randomFor(262));
        f.app->verse.nextVerse();
        f.host.replyBody(1, body);
        EXPECT_EQ(f.app->verse.stVerse(), "Offline · from cache");
        // Storage and memory are checked separately, since either could change without the other.
        EXPECT_EQ(f.stored().value("verses").toArray(), before);
        EXPECT_EQ(numbers(f.app->verse), (QList<int>{1, 2}));
    }
    // The same reply, well formed, is taken.
    AppFixture f(start, {{"eula", true}}, pending);
    // The counterpart to the table: the unedited reply is accepted, so the refusals above come
    // from the edits.
    next(f, 262);
    f.host.replyBody(1, good);
    EXPECT_EQ(f.app->verse.stVerse(), "Online · 1 cached");
}

TEST(Verse, AStoredCacheThatIsNotAListOfVersesCountsAsEmptyOrLosesOnlyItsBadElements)
{
    AppFixture bad(start, {{"eula", true}, {"verses", "not a list"}, {"verseIdx", "x"}}, pending);
    // Without the built-in text the status tells whether the cache is empty; with it the card
    // would have a verse to show all the same.
    bad.app->verse.builtIn = nullptr;
    bad.host.replyFailure(0);
    EXPECT_EQ(bad.app->verse.stVerse(), "Waiting for connection");

    QJsonObject broken = cached(5);
    // A complete verse but for its number, which lies beyond the last one.
    broken.insert("n", 99999);
    AppFixture mixed(start, {{"eula", true}, {"verses", QJsonArray{7, broken, cached(3), QJsonValue()}}, {"verseIdx", 40}}, pending);
    EXPECT_EQ(numbers(mixed.app->verse), QList<int>{3});
    mixed.host.replyFailure(0);
    // The stored index of 40 lies far outside the one verse that is left, and the failure still
    // has to land on that verse.
    EXPECT_EQ(mixed.app->verse.verseRef(), "Al-Fatihah (1:3)");
}

TEST(Verse, TheTranslationLineFollowsTheInterfaceLanguageWhereTheBuiltInTextHasOne)
{
    AppFixture f(start, {{"eula", true}, {"lang", "id"}}, pending);
    next(f, 262);
    answerRight(f.host, 1);
    VerseCard &card = f.app->verse;
    const QString indonesian = QuranText::translation(262, "id")->text;
    // Makes sure that the raw text has marks; without them the comparison below could not show
    // that they are removed.
    ASSERT_TRUE(indonesian.contains(QRegularExpression("\\d\\)"))); // the package's footnote marks
    EXPECT_EQ(card.verseEnLang(), "id");
    EXPECT_EQ(card.verseEn(), VerseCard::withoutFootnoteMarks(indonesian));
    EXPECT_TRUE(card.verseNote().contains(QuranText::translator("id")));
    // The cache keeps the English text of the service whatever the interface language, so a change
    // of language needs no new request.
    EXPECT_EQ(f.stored().value("verses").toArray().at(0).toObject().value("en").toString(), QuranText::verse(262)->en);

    f.app->i18n.applyLang("ar"); // no Arabic translation: English, from the service
    EXPECT_EQ(card.verseEnLang(), "en");
    EXPECT_EQ(card.verseEn(), QuranText::verse(262)->en);
    EXPECT_TRUE(card.verseNote().contains("Pickthall"));
}

TEST(Verse, FootnoteMarksOfTheIndonesianTranslationAreDroppedForDisplay)
{
    // A mark is a number with a closing bracket but no opening one, so "(2)" stays. One that
    // stands between spaces takes a space with it: "hidup, 51) tetapi" keeps a single one.
    const std::pair<const char *, const char *> cases[] = {
        {"Kursi-Nya96) meliputi", "Kursi-Nya meliputi"},
        {"hidup, 51) tetapi", "hidup, tetapi"},
        {"(Muhammad)49) seperti", "(Muhammad) seperti"},
        {"Waṣīlah300) dan Ḥām.301)", "Waṣīlah dan Ḥām."},
        {"ayat (2) dan (3)", "ayat (2) dan (3)"},
        {"no marks at all", "no marks at all"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(VerseCard::withoutFootnoteMarks(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
    // Not a digit or a marker left in the whole built-in Indonesian text.
    int checked = 0;
    // Every seventh verse is enough of a sample: 1, 8, 15 and so on up to 6231, 891 in all.
    for (int n = 1; n <= QuranText::VerseCount; n += 7, ++checked) {
        const QString shown = VerseCard::withoutFootnoteMarks(QuranText::translation(n, "id")->text);
        ASSERT_FALSE(shown.contains(QRegularExpression("\\d"))) << n << ": " << shown.toStdString();
    }
    // Guards against a loop that ends early or never runs and so would pass without checking
    // anything.
    EXPECT_GT(checked, 800);
}
