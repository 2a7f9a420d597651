// SPDX-License-Identifier: GPL-3.0-or-later
// The module's QML as Qt's own linter sees it: an unknown property, an unqualified name or a
// misspelt member is a fault that only shows when that line runs, so the linter must find none.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>

void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Debian's qml6-module-qt5compat-graphicaleffects lacks the type file of the module's private
// part, so importing the module (for the backdrop's blur) always draws this one pair of warnings.
bool isKnownPackagingWarning(const QString &file, const QString &message)
{
    static const QString missing = QStringLiteral("/Qt5Compat/GraphicalEffects/private/plugins.qmltypes");
    return QFileInfo(file).fileName() == QLatin1String("BackdropBlur.qml")
        && (message == QLatin1String("Warnings occurred while importing module \"Qt5Compat.GraphicalEffects\":")
            || (message.startsWith(QLatin1String("QML types file does not exist: ")) && message.endsWith(missing)));
}

} // namespace

TEST(QmlLint, TheModuleHasNoWarnings)
{
    const QDir module(QStringLiteral(NOORVALE_QML_MODULE_DIR));
    QStringList files;
    for (const QString &name : module.entryList({QStringLiteral("*.qml")}, QDir::Files, QDir::Name))
        files.append(module.filePath(name));
    ASSERT_EQ(files.size(), NOORVALE_QML_FILE_COUNT) << "the built module at " << NOORVALE_QML_MODULE_DIR;

    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString report = out.filePath(QStringLiteral("qmllint.json"));
    QProcess lint;
    lint.setProcessChannelMode(QProcess::MergedChannels);
    lint.start(QStringLiteral(NOORVALE_QMLLINT),
               QStringList{QStringLiteral("--json"), report, QStringLiteral("-I"), QStringLiteral(NOORVALE_QML_IMPORT_DIR)} + files);
    ASSERT_TRUE(lint.waitForFinished(180'000)) << NOORVALE_QMLLINT << " did not finish";
    ASSERT_EQ(lint.exitStatus(), QProcess::NormalExit) << lint.readAll().toStdString();

    QFile json(report);
    ASSERT_TRUE(json.open(QIODevice::ReadOnly)) << "no report from " << NOORVALE_QMLLINT << ": "
                                                << lint.readAll().toStdString();
    const QJsonArray linted = QJsonDocument::fromJson(json.readAll()).object().value(QLatin1String("files")).toArray();
    EXPECT_EQ(linted.size(), files.size());

    QStringList warnings;
    for (const QJsonValue &f : linted) {
        const QString file = f.toObject().value(QLatin1String("filename")).toString();
        for (const QJsonValue &w : f.toObject().value(QLatin1String("warnings")).toArray()) {
            const QJsonObject warning = w.toObject();
            const QString message = warning.value(QLatin1String("message")).toString();
            if (warning.value(QLatin1String("type")).toString() == QLatin1String("info")
                || isKnownPackagingWarning(file, message))
                continue;
            warnings.append(QStringLiteral("%1:%2:%3: %4")
                                .arg(QFileInfo(file).fileName())
                                .arg(warning.value(QLatin1String("line")).toInt())
                                .arg(warning.value(QLatin1String("column")).toInt())
                                .arg(message));
        }
    }
    EXPECT_EQ(warnings, QStringList());
}
