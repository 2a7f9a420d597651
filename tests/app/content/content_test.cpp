// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/content/content.h"
#include "app/content/qurantext.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace noorvale;

namespace {

// Checks the built-in content tables (dhikr, duas, the ninety-nine names, prayer reference and
// guides) against copies written out in the tests, so a changed word, a moved entry or a dropped
// one fails. Most tests first assert that both tables have the same length, then walk them by one
// index, which makes order part of what is checked. The Arabic of dhikr, names and non-Qur'an duas
// also goes through a shared check for letters, vowel marks and normal form. Duas taken from the
// Qur'an are instead rebuilt from the edition's JSON files and compared with the built-in text.
struct Row2
{
    const char *a, *b;
};
struct Row3
{
    const char *a, *b, *c;
};

// The open check is non-fatal: on failure the test is marked failed and parsing goes on with empty
// input, which gives a null document. The path is streamed into the message so that the report
// names the file.
QJsonDocument readJson(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return QJsonDocument::fromJson(f.readAll());
}

// The package file of one edition: surahs[s - 1].verses[a - 1][field].
QString packageText(const char *file, const char *field, int surahNo, int ayah)
{
    // The cache lives for the whole process and is keyed by full path, so each file is parsed once
    // although the Qur'an test asks for single verses many times.
    static QHash<QString, QJsonArray> files;
    const QString path = QStringLiteral(NOORVALE_QURAN_JSON_DIR "/") + QLatin1String(file);
    // The insert has to come before the lookup below, because operator[] on a missing key would
    // create an empty array and return that.
    if (!files.contains(path))
        files.insert(path, readJson(path).array());
    return files[path][surahNo - 1].toObject()["verses"].toArray()[ayah - 1].toObject()[QLatin1String(field)].toString();
}

bool isArabicLetter(QChar c)
{
    // The main range stops at U+064A, right before the marks that start at U+064B, so no character
    // counts as both letter and vowel mark. Alef wasla (U+0671) and Farsi yeh (U+06CC) lie outside
    // that range and are admitted one by one.
    return (c.unicode() >= 0x0621 && c.unicode() <= 0x064A) || c.unicode() == 0x0671 || c.unicode() == 0x06CC;
}
bool isHaraka(QChar c) // fathatan .. sukun, and the dagger alif
{
    // U+0653 and U+0654 are left out on purpose of the rule below: they are allowed in a text, but
    // a word whose only mark is one of them still fails as unvocalised.
    return (c.unicode() >= 0x064B && c.unicode() <= 0x0652) || c.unicode() == 0x0670;
}

// Arabic letters only, and every word carrying vowel marks: an unvocalised or half-pasted
// text fails. Words are separated by spaces; the Arabic comma may end one.
void expectVocalisedArabic(const QString &text, const std::string &where)
{
    // A fatal assertion in a helper returns from the helper only. The calling test carries on with
    // its next entry, and the label in where tells which one failed.
    ASSERT_FALSE(text.isEmpty()) << where;
    // Every character is tested without stopping at the first bad one, and each is reported as a
    // hexadecimal code point, since a stray mark or invisible character could not be told from the
    // printed text.
    for (const QChar c : text)
        EXPECT_TRUE(isArabicLetter(c) || isHaraka(c) || c == u' ' || c == u'\u060C' || c == u'\u0653' || c == u'\u0654')
            << where << ": U+" << QString::number(c.unicode(), 16).toStdString();
    // The split keeps empty parts, so a leading, trailing or doubled space yields an empty word,
    // for which any_of is false, and both checks below fail. A comma standing alone between spaces
    // fails as well, having neither letter nor mark.
    for (const QString &word : text.split(u' ')) {
        EXPECT_TRUE(std::any_of(word.begin(), word.end(), isArabicLetter)) << where << ": " << word.toStdString();
        // One mark per word is enough. That lets a name end in a bare letter, as the pausal forms
        // in the names table do, while a word pasted without any marks is still caught.
        EXPECT_TRUE(std::any_of(word.begin(), word.end(), isHaraka)) << where << ": no vowel mark in " << word.toStdString();
    }
    // Normal form C fixes the order of marks on one letter: fatha sorts before shadda, so the same
    // pair typed the other way round looks identical but fails. It also composes pairs, so alef
    // followed by U+0653 has to be stored as the single letter U+0622.
    EXPECT_EQ(text, text.normalized(QString::NormalizationForm_C)) << where << ": marks out of canonical order";
}

} // namespace

TEST(Dhikr, ThePhrasesInTheirOrder)
{
    struct Row
    {
        const char *id, *ar, *tr, *en;
    };
    const Row expected[] = {
    {"subhanallah", "سُبْحَانَ اللَّهِ", "SubhanAllah", "Glory be to Allah"},
    {"alhamdulillah", "الْحَمْدُ لِلَّهِ", "Alhamdulillah", "Praise be to Allah"},
    {"allahuakbar", "اللَّهُ أَكْبَرُ", "Allahu Akbar", "Allah is Greatest"},
    {"astaghfirullah", "أَسْتَغْفِرُ اللَّهَ", "Astaghfirullah", "I seek forgiveness from Allah"},
    {"lailaha", "لَا إِلَٰهَ إِلَّا اللَّهُ", "La ilaha illallah", "There is no god but Allah"},
    };
    // Has to be fatal, because the loop indexes expected with the built-in table's length and
    // would run past its end if that table were longer.
    ASSERT_EQ(DHIKR().size(), std::size(expected));
    for (int i = 0; i < DHIKR().size(); ++i) {
        // Adds the index to each failure inside the loop, including those raised in the helper,
        // whose own line number is the same for all entries.
        SCOPED_TRACE(i);
        EXPECT_EQ(DHIKR()[i].id, expected[i].id);
        EXPECT_EQ(DHIKR()[i].ar, QString::fromUtf8(expected[i].ar));
        EXPECT_EQ(DHIKR()[i].tr, expected[i].tr);
        EXPECT_EQ(DHIKR()[i].en, expected[i].en);
        // The text already equals the row above at this point, so this guards the row too:
        // replacing both copies with an unvocalised phrase would still fail.
        expectVocalisedArabic(DHIKR()[i].ar, DHIKR()[i].id.toStdString());
    }
}

TEST(Duas, CategoriesInOrderWithTheirChipLabels)
{
    struct Row
    {
        const char *cat, *icon, *title, *chip, *kw;
    };
    // Each chip is the part of the title before " / ", or the whole title where there is no slash:
    // "Before / after eating" gives "Before", while "Anxiety, sadness or difficulty" stays as it
    // is. A new row has to follow that rule and sit at the same position as in the built-in list.
    const Row expected[] = {
    {"eating", "🍽️", "Before / after eating", "Before", "eating food bismillah"},
    {"sleep", "😴", "Before sleeping / after waking", "Before sleeping", "sleep waking wake bed"},
    {"bathroom", "🚽", "Entering / leaving the bathroom", "Entering", "bathroom toilet restroom"},
    {"home", "🏠", "Entering / leaving the home", "Entering", "home house entering leaving"},
    {"travel", "🚗", "Traveling / riding a vehicle", "Traveling", "travel vehicle car riding"},
    {"mosque", "🕌", "Entering / leaving the mosque", "Entering", "mosque masjid"},
    {"clothes", "👕", "Putting on new clothes", "Putting on new clothes", "clothes clothing garment"},
    {"rain", "🌧️", "When it rains", "When it rains", "rain weather"},
    {"forgiveness", "🤲", "Asking for forgiveness", "Asking for forgiveness", "forgiveness repentance sin"},
    {"anxiety", "😟", "Anxiety, sadness or difficulty", "Anxiety, sadness or difficulty", "anxiety sadness difficulty worry stress"},
    {"sick", "🤒", "Visiting someone who is sick", "Visiting someone who is sick", "sick illness health visiting"},
    {"marriage", "💍", "Marriage", "Marriage", "marriage wedding"},
    {"children", "👶", "For children", "For children", "children kids baby protection"},
    {"fast", "🌙", "Breaking the fast", "Breaking the fast", "fast fasting iftar ramadan"},
    {"adhkar", "🌅", "Morning and evening", "Morning and evening", "morning evening adhkar azkar"},
    {"journey", "🧭", "Starting a journey", "Starting a journey", "journey trip safar"},
    {"studying", "📖", "Before studying / learning", "Before studying", "study studying learning knowledge"},
    {"provision", "💰", "Asking for provision", "Asking for provision", "money provision rizq wealth"},
    {"protection", "🛡️", "Protection from harm", "Protection from harm", "protection harm safety evil eye"},
    {"graves", "⚰️", "Visiting graves", "Visiting graves", "graves cemetery death"},
    {"hajj", "🕋", "Hajj / Umrah (the Talbiyah)", "Hajj", "hajj umrah talbiyah pilgrimage"},
    };
    ASSERT_EQ(DUAS().size(), std::size(expected));
    for (int i = 0; i < DUAS().size(); ++i) {
        const DuaCategory &c = DUAS()[i];
        // Names the category in failures. It is the built-in one, so after a reordering it may
        // differ from the expected row being compared.
        SCOPED_TRACE(c.cat.toStdString());
        EXPECT_EQ(c.cat, expected[i].cat);
        EXPECT_EQ(c.icon, QString::fromUtf8(expected[i].icon));
        EXPECT_EQ(c.title, expected[i].title);
        EXPECT_EQ(c.kw, expected[i].kw);
        EXPECT_EQ(duaChipLabel(c.title), expected[i].chip);
        // The comparison with the table would accept a capital letter entered in both places; this
        // does not. Keywords are kept in lower case.
        EXPECT_EQ(c.kw, c.kw.toLower());
    }
    // Three chips read the same and are told apart by their icons.
    int entering = 0;
    // The comparison yields 0 or 1, so the sum counts the matching chips: bathroom, home and
    // mosque.
    for (const DuaCategory &c : DUAS())
        entering += duaChipLabel(c.title) == "Entering";
    EXPECT_EQ(entering, 3);
}

TEST(Duas, TheItemsWithTheirLabelsOpeningsAndSources)
{
    struct Row
    {
        // opens holds only the beginning of the transliteration, enough to recognise the
        // supplication, whereas when and src are compared in full.
        const char *cat, *when, *opens, *src;
    };
    // One row per item, with the category repeated for a second item: 21 categories, six of them
    // with two items, make 27 rows. Where a category has two, when tells them apart; a single item
    // has it empty.
    const Row expected[] = {
    {"eating", "Before eating", "Bismillah", "Abu Dawud, Tirmidhi"},
    {"eating", "After eating", "Alhamdu lillahil-ladhi at'amani hadha", "Abu Dawud, Tirmidhi"},
    {"sleep", "Before sleeping", "Bismika Allahumma amutu wa ahya", "Sahih al-Bukhari"},
    {"sleep", "After waking", "Alhamdu lillahil-ladhi ahyana ba'da ma amatana", "Sahih al-Bukhari"},
    {"bathroom", "Entering", "Allahumma inni a'udhu bika minal-khubthi", "Sahih al-Bukhari, Muslim"},
    {"bathroom", "Leaving", "Ghufranak", "Abu Dawud, Tirmidhi"},
    {"home", "Entering", "Bismillahi walajna", "Abu Dawud"},
    {"home", "Leaving", "Bismillah, tawakkaltu 'alallah", "Abu Dawud, Tirmidhi"},
    {"travel", "", "Subhanal-ladhi sakhkhara lana hadha", "Qur'an 43:13–14"},
    {"mosque", "Entering", "Allahumma-ftah li abwaba rahmatik", "Muslim"},
    {"mosque", "Leaving", "Allahumma inni as'aluka min fadlik", "Muslim"},
    {"clothes", "", "Alhamdu lillahil-ladhi kasani hadha", "Abu Dawud, Tirmidhi"},
    {"rain", "", "Allahumma sayyiban nafi'an", "Sahih al-Bukhari"},
    {"forgiveness", "", "Astaghfirullahal-'Adhimal-ladhi la ilaha illa Huwal-Hayyul-Qayyumu", "Abu Dawud, Tirmidhi"},
    {"anxiety", "", "Hasbiyallahu la ilaha illa Huwa", "Qur'an 9:129"},
    {"sick", "", "As'alullahal-'Adhima Rabbal-'Arshil-'Adhimi an yashfiyak", "Abu Dawud, Tirmidhi (×7)"},
    {"marriage", "", "Barak Allahu laka", "Abu Dawud, Tirmidhi"},
    {"children", "", "U'idhukuma bikalimatillahit-tammati", "Sahih al-Bukhari"},
    {"fast", "", "Dhahabaz-zama'u wabtallatil-'uruqu", "Abu Dawud"},
    {"adhkar", "Morning", "Asbahna wa asbahal-mulku lillah", "Muslim"},
    {"adhkar", "Evening", "Amsayna wa amsal-mulku lillah", "Muslim"},
    {"journey", "", "Allahumma antas-sahibu fis-safari", "Muslim"},
    {"studying", "", "Rabbi zidni 'ilma", "Qur'an 20:114"},
    {"provision", "", "Allahummak-fini bihalalika 'an haramik", "Tirmidhi"},
    {"protection", "", "Bismillahil-ladhi la yadhurru ma'as-mihi shay'un", "Abu Dawud, Tirmidhi (×3)"},
    {"graves", "", "Assalamu 'alaykum ahlad-diyari minal-mu'minina", "Sahih Muslim"},
    {"hajj", "", "Labbayk Allahumma labbayk", "Sahih al-Bukhari, Muslim"},
    };
    // Flattens the nested lists in display order so that one index runs through items and expected
    // rows together. The category travels with its item, which exposes an item that has slipped
    // into a neighbouring category although the overall order is unchanged.
    QList<std::pair<QString, DuaItem>> items;
    for (const DuaCategory &c : DUAS())
        for (const DuaItem &i : c.items)
            items.append({c.cat, i});
    ASSERT_EQ(items.size(), std::size(expected));
    for (int i = 0; i < items.size(); ++i) {
        const DuaItem &item = items[i].second;
        SCOPED_TRACE(std::to_string(i) + " " + items[i].first.toStdString());
        EXPECT_EQ(items[i].first, expected[i].cat);
        EXPECT_EQ(item.when, expected[i].when);
        // On a mismatch the whole transliteration is printed, since a failed startsWith by itself
        // would report only false.
        EXPECT_TRUE(item.tr.startsWith(QLatin1String(expected[i].opens))) << item.tr.toStdString();
        EXPECT_EQ(item.src, expected[i].src);
        EXPECT_FALSE(item.en.trimmed().isEmpty());
        // Reference and source have to agree both ways: an item has a quranRef exactly when its
        // source begins with "Qur'an". The branch below then requires the same reference in both,
        // so the source "Qur'an 43:13–14" needs the quranRef "43:13–14".
        EXPECT_EQ(item.quranRef.isEmpty(), !item.src.startsWith("Qur'an"));
        // Only items without a reference go through the vocalisation check. The Arabic of the
        // others is compared with the Qur'an file in the next test, which is the stricter rule for
        // them.
        if (item.quranRef.isEmpty())
            expectVocalisedArabic(item.ar, item.src.toStdString());
        else
            EXPECT_EQ(item.src, "Qur'an " + item.quranRef);
        // One line each: the copy joins the three parts with blank lines.
        for (const QString &part : {item.ar, item.tr, item.en})
            EXPECT_FALSE(part.contains(u'\n') || part.startsWith(u' ') || part.endsWith(u' '));
    }
    // Separate from the row count above, which only fixes the total: a third item in one category
    // fails here even when a matching row has been added.
    for (const DuaCategory &c : DUAS())
        EXPECT_TRUE(c.items.size() == 1 || c.items.size() == 2) << c.cat.toStdString();
}

TEST(Duas, SupplicationsFromTheQuranAreTheBuiltInVersesByteForByte)
{
    // The data file names the verses and carries no Arabic or English of its own for them.
    const QJsonArray raw = readJson(QStringLiteral(NOORVALE_CONTENT_DIR "/duas.json"))["DUAS"].toArray();
    int fromQuran = 0;
    for (const QJsonValue &c : raw) {
        for (const QJsonValue &v : c["items"].toArray()) {
            const QJsonObject item = v.toObject();
            // The "quran" key marks an item that refers to verses. Others have their own Arabic
            // and English in the file and are of no concern here.
            if (!item.contains("quran"))
                continue;
            ++fromQuran;
            EXPECT_FALSE(item.contains("ar") || item.contains("en")) << c["cat"].toString().toStdString();
        }
    }
    // Matches the number of cases below. A further verse reference in the data file fails here, as
    // a reminder that it needs a case of its own.
    EXPECT_EQ(fromQuran, 3);

    // cat, the verses, and the word each supplication begins with in its first verse.
    struct Case
    {
        const char *cat;
        // fromWord and enFromWord count the words to skip, that is, 0-based positions after
        // splitting at spaces. They differ because the English reaches the same point after a
        // different number of words.
        int surahNo, firstAyah, lastAyah, fromWord, enFromWord;
    };
    // For travel, verse 13 loses its first 11 Arabic and 24 English words and verse 14 is taken
    // whole. The other two cases stay within one verse and use its tail only.
    for (const Case &k : {Case{"travel", 43, 13, 14, 11, 24}, Case{"anxiety", 9, 129, 129, 3, 8},
                          Case{"studying", 20, 114, 114, 14, 30}}) {
        SCOPED_TRACE(k.cat);
        const auto c = std::find_if(DUAS().begin(), DUAS().end(), [&](const DuaCategory &d) { return d.cat == k.cat; });
        // Fatal because the iterator is dereferenced next. It ends the whole test, so the cases
        // after a missing category are not reached.
        ASSERT_NE(c, DUAS().end());
        const DuaItem &item = c->items.front();
        QStringList ar, en;
        for (int a = k.firstAyah; a <= k.lastAyah; ++a) {
            QStringList arWords = packageText("quran.json", "text", k.surahNo, a).split(u' ');
            QStringList enWords = packageText("quran_en.json", "translation", k.surahNo, a).split(u' ');
            // Only the first verse is cut. The supplication begins partway through it and runs to
            // the end of the last verse, so later verses keep all their words.
            if (a == k.firstAyah) {
                arWords = arWords.mid(k.fromWord);
                enWords = enWords.mid(k.enFromWord);
                // The supplication starts where the package's word-by-word transliteration shows
                // the same word as ours.
                const QString theirs = packageText("quran_transliteration.json", "transliteration", k.surahNo, a)
                                           .split(u' ')
                                           .value(k.fromWord);
                // Three letters, ignoring case, are compared because the two romanisations need
                // not spell the rest of the word alike. The check confirms that fromWord points at
                // the word our transliteration opens with, independently of the Arabic comparison
                // below.
                EXPECT_TRUE(item.tr.startsWith(theirs.left(3), Qt::CaseInsensitive))
                    << theirs.toStdString() << " / " << item.tr.toStdString();
            }
            ar.append(arWords.join(u' '));
            en.append(enWords.join(u' '));
        }
        // Words are rejoined with the single space they were split at, and verses with one space
        // as well, so the built-in text must have exactly one space between verses 13 and 14.
        // Converting to std::string compares the UTF-8 bytes.
        EXPECT_EQ(item.ar.toStdString(), ar.join(u' ').toStdString()); // byte for byte
        // The English is held to a looser rule than the Arabic: each verse part has to occur
        // somewhere in our text, once its double quotes are removed. The wording between or around
        // the parts is left free. The part is taken by value because removing the quotes changes
        // it.
        for (QString part : en) {
            part.remove(u'"');
            EXPECT_TRUE(item.en.contains(part)) << item.en.toStdString() << " lacks " << part.toStdString();
        }
        // Cutting a verse in the middle can leave a quotation mark without its partner, hence none
        // are kept in our text, and it has to close with a full stop.
        EXPECT_FALSE(item.en.contains(u'"'));
        EXPECT_TRUE(item.en.endsWith(u'.'));
    }
}

TEST(Duas, SearchLooksAtKeywordsAndTitlesOnly)
{
    // searchDuas returns indexes into DUAS(). Turning them into a comma-joined list of category
    // names checks the hits, their order and the absence of duplicates in one comparison.
    const auto cats = [](const QString &text) {
        QStringList out;
        for (int i : searchDuas(text))
            out.append(DUAS()[i].cat);
        return out.join(u',');
    };
    EXPECT_EQ(cats("toilet"), "bathroom");
    // The home category's second item also opens with "Bismillah", but only in its
    // transliteration. The single hit comes from the keyword of the eating category.
    EXPECT_EQ(cats("bismillah"), "eating");
    // A part of a word is enough to match, here from "Entering" in three titles. Home has the word
    // in its keywords as well and must still be listed once, and the hits follow the table's
    // order.
    EXPECT_EQ(cats("enter"), "bathroom,home,mosque");
    // Case is ignored, and the next line adds that spaces around the search text are too.
    EXPECT_EQ(cats("RAMADAN"), "fast");
    EXPECT_EQ(cats("  Ramadan "), "fast");
    EXPECT_EQ(cats("hajj"), "hajj");
    // Only inside a translation ("The thirst has gone…"): not found.
    EXPECT_TRUE(std::any_of(DUAS().begin(), DUAS().end(), [](const DuaCategory &c) {
        // Proves first that the word does occur in a translation. Without this, the empty result
        // expected below would also hold if the text had merely been reworded.
        return std::any_of(c.items.begin(), c.items.end(), [](const DuaItem &i) { return i.en.contains("thirst"); });
    }));
    EXPECT_EQ(cats("thirst"), "");
    // An empty search means no filter, so all categories come back, and text made of spaces counts
    // as empty.
    EXPECT_EQ(searchDuas("").size(), DUAS().size());
    EXPECT_EQ(searchDuas("   ").size(), DUAS().size());
}

TEST(Duas, TheRainCategoryHasOneUnlabelledItem)
{
    const auto rain = std::find_if(DUAS().begin(), DUAS().end(), [](const DuaCategory &c) { return c.cat == "rain"; });
    ASSERT_NE(rain, DUAS().end());
    // The exact count is asserted before front() is called, which is undefined on an empty list.
    ASSERT_EQ(rain->items.size(), 1);
    EXPECT_TRUE(rain->items.front().when.isEmpty());
}

// The file says its hadith supplications are in Hisn al-Muslim's wording: the book's asking for
// forgiveness names Allah "al-'Azim" before "alladhi", in all three texts.
TEST(Duas, AskingForForgivenessIsInTheBooksWording)
{
    const auto cat = std::find_if(DUAS().begin(), DUAS().end(), [](const DuaCategory &c) { return c.cat == "forgiveness"; });
    ASSERT_NE(cat, DUAS().end());
    ASSERT_EQ(cat->items.size(), 1);
    const DuaItem &item = cat->items.front();
    // The general item test checks only the characters and marks of this Arabic text, not its
    // words. This line and the next pin its opening and its ending.
    EXPECT_TRUE(item.ar.startsWith(QStringLiteral("أَسْتَغْفِرُ اللَّهَ الْعَظِيمَ الَّذِي لَا إِلَٰهَ إِلَّا هُوَ"))) << item.ar.toStdString();
    EXPECT_TRUE(item.ar.endsWith(QStringLiteral("الْحَيُّ الْقَيُّومُ وَأَتُوبُ إِلَيْهِ"))) << item.ar.toStdString();
    EXPECT_TRUE(item.tr.startsWith(QStringLiteral("Astaghfirullahal-'Adhim"))) << item.tr.toStdString();
    EXPECT_TRUE(item.en.startsWith(QStringLiteral("I seek the forgiveness of Allah the Almighty,"))) << item.en.toStdString();
}

TEST(Names, NinetyNineInTheirOrderWithTheTellingEntriesExact)
{
    // The list index plus one is the traditional position, and the tests below rely on it.
    // "Al-Majid" appears twice, at 49 and 66, and that is intended.
    const char *order[] = {"Allah", "Ar-Rahman", "Ar-Raheem", "Al-Malik", "Al-Quddus", "As-Salam", "Al-Mu'min", "Al-Muhaymin", "Al-'Aziz", "Al-Jabbar", "Al-Mutakabbir", "Al-Khaliq", "Al-Bari'", "Al-Musawwir", "Al-Ghaffar", "Al-Qahhar", "Al-Wahhab", "Ar-Razzaq", "Al-Fattah", "Al-'Alim", "Al-Qabid", "Al-Basit", "Al-Khafid", "Ar-Rafi'", "Al-Mu'izz", "Al-Mudhill", "As-Sami'", "Al-Basir", "Al-Hakam", "Al-'Adl", "Al-Latif", "Al-Khabir", "Al-Halim", "Al-'Azim", "Al-Ghafur", "Ash-Shakur", "Al-'Ali", "Al-Kabir", "Al-Hafiz", "Al-Muqit", "Al-Hasib", "Al-Jalil", "Al-Karim", "Ar-Raqib", "Al-Mujib", "Al-Wasi'", "Al-Hakim", "Al-Wadud", "Al-Majid", "Al-Ba'ith", "Ash-Shahid", "Al-Haqq", "Al-Wakil", "Al-Qawiyy", "Al-Matin", "Al-Waliyy", "Al-Hamid", "Al-Muhsi", "Al-Mubdi'", "Al-Mu'id", "Al-Muhyi", "Al-Mumit", "Al-Hayy", "Al-Qayyum", "Al-Wajid", "Al-Majid", "Al-Wahid", "As-Samad", "Al-Qadir", "Al-Muqtadir", "Al-Muqaddim", "Al-Mu'akhkhir", "Al-Awwal", "Al-Akhir", "Az-Zahir", "Al-Batin", "Al-Wali", "Al-Muta'ali", "Al-Barr", "At-Tawwab", "Al-Muntaqim", "Al-'Afuww", "Ar-Ra'uf", "Malik-ul-Mulk", "Dhul-Jalali wal-Ikram", "Al-Muqsit", "Al-Jami'", "Al-Ghani", "Al-Mughni", "Al-Mani'", "Ad-Darr", "An-Nafi'", "An-Nur", "Al-Hadi", "Al-Badi'", "Al-Baqi", "Al-Warith", "Ar-Rashid", "As-Sabur"};
    ASSERT_EQ(NAMES99().size(), 99);
    ASSERT_EQ(std::size(order), 99u);
    // The loop can use a plain 99 because both lengths have been asserted. Failures print i + 1,
    // the position as people count it.
    for (int i = 0; i < 99; ++i)
        EXPECT_EQ(NAMES99()[i].tr, order[i]) << i + 1;

    struct Row
    {
        int position;
        const char *ar, *tr, *en;
    };
    // Full rows for entries that are easily confused or irregular: both "Al-Majid" names,
    // "Al-Waliyy" beside "Al-Wali", the names of several words, and the ends of the list. Position
    // is 1-based, so 66 reads index 65.
    const Row telling[] = {
    {1, "الله", "Allah", "The Greatest Name"},
    {2, "الرَّحْمَن", "Ar-Rahman", "The Most Compassionate"},
    {49, "الْمَجِيد", "Al-Majid", "The Glorious"},
    {56, "الْوَلِيّ", "Al-Waliyy", "The Protecting Friend"},
    {66, "الْمَاجِد", "Al-Majid", "The Illustrious, The Noble"},
    {77, "الْوَالِي", "Al-Wali", "The Governor"},
    {84, "مَالِكُ الْمُلْك", "Malik-ul-Mulk", "The Owner of All Sovereignty"},
    {85, "ذُو الْجَلَالِ وَالْإِكْرَام", "Dhul-Jalali wal-Ikram", "The Lord of Majesty and Generosity"},
    {99, "الصَّبُور", "As-Sabur", "The Most Patient"},
    };
    for (const Row &r : telling) {
        const NameOfAllah &n = NAMES99()[r.position - 1];
        EXPECT_EQ(n.ar, QString::fromUtf8(r.ar)) << r.position;
        EXPECT_EQ(n.tr, r.tr) << r.position;
        EXPECT_EQ(n.en, r.en) << r.position;
    }

    // Told apart by position: only the two Al-Majid entries share a transliteration, and no two
    // share an Arabic form or a meaning.
    QSet<QString> ar, tr, en;
    // A set drops repeats, so its size is the number of distinct values. One shared
    // transliteration among 99 names leaves 98, while Arabic forms and meanings must all differ.
    for (const NameOfAllah &n : NAMES99()) {
        ar.insert(n.ar);
        tr.insert(n.tr);
        en.insert(n.en);
    }
    EXPECT_EQ(ar.size(), 99);
    EXPECT_EQ(tr.size(), 98);
    EXPECT_EQ(en.size(), 99);
    // Indexes 48 and 65 are positions 49 and 66. Their Arabic spelling separates them, so code
    // that looks a name up by transliteration alone cannot.
    EXPECT_NE(NAMES99()[48].ar, NAMES99()[65].ar);

    // Every name but the first (given bare) carries its vowel marks.
    for (int i = 1; i < 99; ++i)
        expectVocalisedArabic(NAMES99()[i].ar, NAMES99()[i].tr.toStdString());
}

TEST(PrayerReference, SectionsAndOtherVoluntaryPrayersWordForWord)
{
    struct Section
    {
        const char *id, *icon, *title;
        std::vector<const char *> cols;
        // Nested vectors are used because the sections differ in their number of rows, from two
        // for Friday to eight for the night prayers.
        std::vector<std::vector<const char *>> rows;
    };
    const Section expected[] = {
    {"daily", "🕌", "Daily", {"Prayer", "Fard", "Common Sunnah / Additional"}, {{"Fajr", "2", "2 Sunnah before"}, {"Dhuhr", "4", "4 Sunnah before + 2 after"}, {"Asr", "4", "4 Sunnah before"}, {"Maghrib", "3", "2 Sunnah after"}, {"Isha", "4", "2 Sunnah after + 3 Witr"}}},
    {"friday", "🕋", "Friday", {"Prayer", "Rak'ahs", "Details"}, {{"Jumu'ah", "2 Fard", "Replaces Dhuhr; preceded by Khutbah"}, {"Sunnah before/after", "2–4", "Varies by madhhab"}}},
    {"night", "🌙", "Night & Voluntary", {"Prayer", "Rak'ahs", "When"}, {{"Witr", "1, 3, 5, etc.", "After Isha → before Fajr"}, {"Tahajjud", "2+", "Night, preferably after sleeping"}, {"Qiyam al-Layl", "2+", "Night"}, {"Duha", "2–8", "After sunrise → before Dhuhr"}, {"Ishraq", "2", "After sunrise"}, {"Tahiyyat al-Masjid", "2", "Upon entering mosque"}, {"Istikhara", "2", "When seeking guidance"}, {"Tawbah", "2", "Repentance"}}},
    {"ramadan", "🌙", "Ramadan", {"Prayer", "Rak'ahs", "When"}, {{"Taraweeh", "8 or 20", "After Isha during Ramadan"}, {"Tahajjud/Qiyam", "2+", "Especially during the last 10 nights"}, {"Laylat al-Qadr", "No specific number", "Voluntary prayer during the Night of Decree"}}},
    {"eid", "✨", "Eid & Special", {"Prayer", "Rak'ahs", "When"}, {{"Eid al-Fitr", "2", "Morning of Eid"}, {"Eid al-Adha", "2", "Morning of Eid"}, {"Janazah", "4 Takbirs", "Funeral prayer; no ruku/sujud"}, {"Istisqa", "2", "Prayer for rain"}, {"Kusuf/Khusuf", "2", "Solar/lunar eclipse"}}},
    };
    ASSERT_EQ(PRAYER_SECTIONS().size(), std::size(expected));
    for (int i = 0; i < PRAYER_SECTIONS().size(); ++i) {
        const PrayerSection &s = PRAYER_SECTIONS()[i];
        SCOPED_TRACE(s.id.toStdString());
        EXPECT_EQ(s.id, expected[i].id);
        EXPECT_EQ(s.icon, QString::fromUtf8(expected[i].icon));
        EXPECT_EQ(s.title, expected[i].title);
        // Three is a fixed rule for headings and for each row below, as the loops read cells 0 to
        // 2 without a further check.
        ASSERT_EQ(s.cols.size(), 3);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(s.cols[c], expected[i].cols[c]);
        // Stops the test before a longer built-in section could index past the expected rows.
        ASSERT_EQ(s.rows.size(), expected[i].rows.size());
        for (int r = 0; r < s.rows.size(); ++r) {
            ASSERT_EQ(s.rows[r].size(), 3);
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(s.rows[r][c], QString::fromUtf8(expected[i].rows[r][c]));
        }
    }

    // Here a is the name and b the description, both compared in full.
    const Row2 other[] = {
    {"Salat al-Hajah", "traditionally associated with asking Allah for assistance."},
    {"Salat al-Tasbih", "a disputed/variously graded voluntary prayer; not universally practiced."},
    {"Tahiyyat al-Wudu", "2 rak'ahs after making wudu, as a voluntary prayer."},
    };
    ASSERT_EQ(OTHER_VOLUNTARY().size(), std::size(other));
    for (int i = 0; i < OTHER_VOLUNTARY().size(); ++i) {
        EXPECT_EQ(OTHER_VOLUNTARY()[i].name, other[i].a);
        EXPECT_EQ(OTHER_VOLUNTARY()[i].description, other[i].b);
    }
}

TEST(Guides, SevenGuidesWithTheirStepsCharacterForCharacter)
{
    // Here a is the id, b the icon and c the title. The order has to match both the built-in
    // guides and the blocks of steps below.
    const Row3 guides[] = {
    {"wudu", "💧", "Wudu"},
    {"ghusl", "🚿", "Ghusl"},
    {"salah", "🕌", "How to pray Salah"},
    {"jumuah", "🕋", "Jumu'ah"},
    {"travel", "✈️", "Travel prayer"},
    {"fasting", "🌙", "Fasting"},
    {"hajj", "🕋", "Hajj & Umrah"},
    };
    struct Step
    {
        const char *guide;
        // Counts from 1 and starts again with each guide, unlike the position in the flat list.
        int no;
        const char *title, *text;
    };
    const Step steps[] = {
    {"wudu", 1, "Intention (niyyah)", "Intend in the heart to perform wudu for the sake of Allah."},
    {"wudu", 2, "Bismillah", "Begin with \"Bismillah\"."},
    {"wudu", 3, "Wash hands", "Three times, up to the wrists, right hand first."},
    {"wudu", 4, "Rinse mouth", "Three times."},
    {"wudu", 5, "Rinse nose", "Sniff water in, blow out — three times."},
    {"wudu", 6, "Wash face", "Three times, hairline to chin, ear to ear."},
    {"wudu", 7, "Wash arms", "Three times each to the elbows, right then left."},
    {"wudu", 8, "Wipe head", "Once, front to back and returning."},
    {"wudu", 9, "Wipe ears", "Once, with wet fingers."},
    {"wudu", 10, "Wash feet", "Three times each to the ankles, right then left."},
    {"ghusl", 1, "Intention", "Intend to remove major impurity."},
    {"ghusl", 2, "Wash hands", "Three times."},
    {"ghusl", 3, "Wash private areas", "Clean thoroughly."},
    {"ghusl", 4, "Perform wudu", "A complete wudu as before Salah."},
    {"ghusl", 5, "Pour over the head", "Three times, to the roots of the hair."},
    {"ghusl", 6, "Pour over the whole body", "Right side then left, every part reached."},
    {"salah", 1, "Full rak'ah reference", "See \"🕌 Prayers\" in the sidebar for every prayer's rak'ah count — daily, Friday, night, Ramadan, Eid and more."},
    {"salah", 2, "The structure", "Niyyah & Takbir → Qiyam (Al-Fatihah + a passage) → Ruku → standing → Sujud ×2 with a brief sit between → repeat per rakat → Tashahhud → Taslim."},
    {"jumuah", 1, "Ghusl recommended", "A ritual bath before heading to the mosque."},
    {"jumuah", 2, "Arrive early", "Extra reward for early attendance in the hadith literature."},
    {"jumuah", 3, "Listen to the khutbahs", "Sit quietly through both sermons."},
    {"jumuah", 4, "2 rakat in congregation", "Replaces that day's Dhuhr; obligatory on resident adult men able to attend."},
    {"travel", 1, "Qasr — shortening", "4-rakat prayers (Dhuhr, Asr, Isha) may shorten to 2 while traveling. Fajr and Maghrib are unchanged."},
    {"travel", 2, "Jam' — combining", "Dhuhr+Asr, or Maghrib+Isha, may be prayed together at the time of either."},
    {"travel", 3, "Distance/duration varies", "Thresholds differ between schools of thought — ask your local scholar."},
    {"fasting", 1, "Intention", "Intend to fast, any time before dawn."},
    {"fasting", 2, "Suhoor", "Pre-dawn meal before Fajr — recommended, close to Fajr is better."},
    {"fasting", 3, "The fast", "Fajr to Maghrib: no food, drink or marital relations; guard tongue and behavior."},
    {"fasting", 4, "Iftar", "Break promptly at Maghrib — traditionally dates and water, then prayer, then the meal."},
    {"fasting", 5, "Exemptions", "Illness, travel, menstruation, pregnancy/nursing, old age — usually qada or fidya; ask a scholar."},
    {"hajj", 1, "High-level only", "Learn the details from an accredited guide or Hajj/Umrah prep course before traveling."},
    {"hajj", 2, "Ihram", "Ritual consecration at the Miqat, with intention, in prescribed simple garments."},
    {"hajj", 3, "Tawaf", "Circling the Kaaba seven times."},
    {"hajj", 4, "Sa'i", "Walking Safa↔Marwah seven times."},
    {"hajj", 5, "Umrah ends here", "After Tawaf, Sa'i and cutting/shaving the hair."},
    {"hajj", 6, "Hajj-specific (Dhul-Hijjah)", "Arafat, Muzdalifah overnight, stoning at Mina, sacrifice, final Tawaf — each with its own sequence."},
    };
    ASSERT_EQ(GUIDES().size(), std::size(guides));
    // Runs through the flat list of steps across all guides and is not reset between them, so
    // guides with different numbers of steps need no nested table.
    size_t next = 0;
    for (int g = 0; g < GUIDES().size(); ++g) {
        const Guide &guide = GUIDES()[g];
        SCOPED_TRACE(guide.id.toStdString());
        EXPECT_EQ(guide.id, guides[g].a);
        EXPECT_EQ(guide.icon, QString::fromUtf8(guides[g].b));
        EXPECT_EQ(guide.title, guides[g].c);
        for (int s = 0; s < guide.steps.size(); ++s, ++next) {
            // Guards the lookups below when the built-in guides hold more steps than the list.
            ASSERT_LT(next, std::size(steps));
            // With the number check below, this shows where the two lists drift apart. If wudu had
            // only nine steps, the first ghusl step would meet the row for wudu 10, and both guide
            // and number would fail.
            EXPECT_EQ(guide.id, steps[next].guide);
            EXPECT_EQ(s + 1, steps[next].no);
            EXPECT_EQ(guide.steps[s].title, QString::fromUtf8(steps[next].title));
            EXPECT_EQ(guide.steps[s].text, QString::fromUtf8(steps[next].text));
        }
    }
    // Catches steps missing at the very end, which the loop cannot see: without the last hajj step
    // it would finish cleanly with next at 35 instead of 36.
    EXPECT_EQ(next, std::size(steps));
}
