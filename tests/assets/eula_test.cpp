/*
 * Reads the agreement from the path in NOORVALE_EULA_FILE and checks that it fits its dialog and
 * its build: limits on the number and width of lines, the program's name in the first line and the
 * current version somewhere in the text.
 */
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

QString eulaText()
{
    QFile file(QStringLiteral(NOORVALE_EULA_FILE));
    if (!file.open(QIODevice::ReadOnly)) {
        // Marks the test as failed but still lets the helper return; the empty text then stops the
        // caller at its first assertion.
        ADD_FAILURE() << "cannot read " << NOORVALE_EULA_FILE;
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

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
