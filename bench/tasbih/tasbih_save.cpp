// SPDX-License-Identifier: GPL-3.0-or-later
// What one tasbih tap costs: the count goes up and the whole settings record is written to disk
// atomically (new file, flush, rename), with the verse cache full (60 verses) so the record is as
// large as it gets in use. Taps come at keyboard repeat speed, 30 a second for a minute.
#include "app/companion/versecard.h"
#include "app/content/qurantext.h"
#include "app/noorvale.h"
#include "host/filestorage.h"
#include "support/fakehost.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace noorvale;

namespace {
// Virtual time, but the program's own file storage.
class DiskHost : public test::FakeHost
{
public:
    explicit DiskHost(const QString &dir) : m_files(dir) {}
    std::optional<QString> storageGet(const QString &key) override { return m_files.get(key); }
    bool storageSet(const QString &key, const QString &text) override { return m_files.set(key, text); }
    QString storageError() const override { return m_files.error(); }
    std::optional<QString> storageKeep(const QString &key) override { return m_files.keep(key); }

private:
    FileStorage m_files;
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) + QStringLiteral("/tasbih-XXXXXX") : QString());
    if (!dir.isValid())
        return 1;
    DiskHost host(dir.path());
    QJsonArray verses;
    for (int n = 1; n <= 60; ++n)
        verses.append(VerseCard::toJson(*QuranText::verse(n * 97)));
    FileStorage(dir.path()).set(QStringLiteral("nv"), QString::fromUtf8(QJsonDocument(QJsonObject{
        {"eula", true}, {"verses", verses}, {"tasbih", QJsonObject{{"target", 1000}}}}).toJson(QJsonDocument::Compact)));

    Noorvale core(host);
    core.start();
    const qint64 recordBytes = QFileInfo(dir.filePath(QStringLiteral("nv.json"))).size();

    const int taps = 30 * 60;
    std::vector<double> ms;
    ms.reserve(taps);
    QElapsedTimer all;
    all.start();
    for (int i = 0; i < taps; ++i) {
        QElapsedTimer t;
        t.start();
        core.tasbih.tasbihTick();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        host.advance(33); // the next repeat, 1/30 s later
    }
    const double total = double(all.nsecsElapsed()) / 1e6;
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[std::min(ms.size() - 1, std::size_t(q * double(ms.size())))]; };
    const int stored = QJsonDocument::fromJson(FileStorage(dir.path()).get(QStringLiteral("nv")).value_or(QString()).toUtf8())
                           .object().value("tasbih").toObject().value("count").toInt();
    std::printf("record %lld bytes; %d taps: median %.2f ms, 90%% %.2f ms, 99%% %.2f ms, max %.2f ms per tap; "
                "%.0f ms in all; stored count %d (cycles of 1000)\n",
                static_cast<long long>(recordBytes), taps, at(0.5), at(0.9), at(0.99), ms.back(), total, stored);
    return stored == taps % 1000 ? 0 : 1;
}
