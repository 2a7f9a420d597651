#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace {

QString eulaText()
{
    QFile file(QStringLiteral(NOORVALE_EULA_FILE));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << NOORVALE_EULA_FILE;
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

struct Topic
{
    const char *what;
    const char *pattern; // case-insensitive; line breaks count as spaces
};

// What a user must be told before accepting, each in words a reader would look for.
const Topic topics[] = {
    {"free software", R"(free software)"},
    {"free of charge", R"(free of charge)"},
    {"use, copy and share", R"(use it, copy it and share it)"},
    {"no account", R"(no account)"},
    {"the support contribution is optional", R"(support contribution.*never required)"},
    {"no warranty", R"(without warranty of any kind)"},
    {"provided as is", R"("as is")"},
    {"no liability, as far as the law allows", R"(extent the law allows.*not liable)"},
    {"missed prayers", R"(missed .*prayers)"},
    {"times are calculations", R"(prayer times are astronomical calculations)"},
    {"the local mosque's timetable can differ", R"(differ from your local mosque)"},
    {"confirm with the mosque or authority",
     R"(confirm the times with your local mosque or religious authority)"},
    {"Asr rule", R"(Asr rule)"},
    {"high latitudes", R"(high latitudes)"},
    {"Qiblah is a calculation", R"(Qiblah bearing)"},
    {"Hijri dates are calculations", R"(Hijri \(Umm al-Qura\) dates)"},
    {"city search goes to a geocoding service", R"(city search, to a public geocoding service)"},
    {"IP location on request", R"("detect from network".*IP-location service)"},
    {"the IP address is seen", R"(IP address)"},
    {"verse requests", R"(random Quran verse.*verse service)"},
    {"no analytics or tracking", R"(no analytics and no tracking)"},
    {"where settings are kept", R"(~/\.local/share/Noorvale/nv\.json)"},
    {"placeholder recordings", R"(synthesized placeholder)"},
    {"own recordings allowed", R"(your own recording)"},
    {"accepting", R"(ticking the box and clicking "Accept & continue")"},
    {"declining quits", R"("Decline & quit".*exit)"},
};

void PrintTo(const Topic &topic, std::ostream *out)
{
    *out << topic.what;
}

class EulaTopic : public ::testing::TestWithParam<Topic>
{
};

TEST_P(EulaTopic, IsCovered)
{
    const QString text = eulaText().simplified();
    const QRegularExpression pattern(QString::fromUtf8(GetParam().pattern),
                                     QRegularExpression::CaseInsensitiveOption);
    ASSERT_TRUE(pattern.isValid());
    EXPECT_TRUE(pattern.match(text).hasMatch()) << GetParam().what;
}

// Test names from the topic: "no warranty" -> NoWarranty.
std::string topicName(const ::testing::TestParamInfo<Topic> &info)
{
    std::string name;
    bool upper = true;
    for (const char *c = info.param.what; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            name += upper ? char(std::toupper(static_cast<unsigned char>(*c))) : *c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Topics, EulaTopic, ::testing::ValuesIn(topics), topicName);

TEST(Eula, IsShortPlainTextForThisVersion)
{
    const QString text = eulaText();
    ASSERT_FALSE(text.isEmpty());
    const QStringList lines = text.split('\n');
    EXPECT_GE(lines.size(), 40);
    EXPECT_LE(lines.size(), 71); // 70 lines and the final newline
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_LE(lines[i].size(), 90) << "line " << i + 1 << " is too wide for the dialog";
    EXPECT_TRUE(lines.first().contains("Noorvale", Qt::CaseInsensitive)) << qPrintable(lines.first());
    EXPECT_TRUE(text.contains(QStringLiteral(NOORVALE_VERSION))) << "the agreement names another version";
}

} // namespace
