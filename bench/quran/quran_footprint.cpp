// SPDX-License-Identifier: GPL-3.0-or-later
// What the built-in Quran text costs the program.
//
//   build/bin/noorvale-quran-footprint [starts]
//
// Resident memory (VmRSS) at start, after the first verse, after a day of verses and after every
// verse in every language; the time of the first and of later verses; and the start-up time of
// two programs that do nothing, one with the packed text linked in, started in turns.

#include "app/content/qurantext.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace noorvale;

extern char **environ;

namespace {

// Resident memory in MiB: all, heap and other anonymous pages, pages mapped from files.
struct Rss
{
    double all = -1, anon = -1, file = -1;
};

Rss rssMiB()
{
    Rss r;
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return r;
    const auto value = [](const QByteArray &line) {
        return line.mid(line.indexOf(':') + 1).trimmed().split(' ').front().toDouble() / 1024.0;
    };
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            r.all = value(line);
        else if (line.startsWith("RssAnon:"))
            r.anon = value(line);
        else if (line.startsWith("RssFile:"))
            r.file = value(line);
    }
    return r;
}

void printRss(const char *what, const Rss &r, const Rss &base)
{
    std::printf("  %-40s %6.2f  (%+.2f: heap %+.2f, file %+.2f)\n", what, r.all, r.all - base.all, r.anon - base.anon,
                r.file - base.file);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Wall time of one start to exit, in milliseconds; -1 if it did not exit with `expected`.
// `faults` receives the child's page faults.
double startMs(const QByteArray &path, int expected, long &faults)
{
    char *argv[] = {const_cast<char *>(path.constData()), nullptr};
    QElapsedTimer t;
    t.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, path.constData(), nullptr, nullptr, argv, environ) != 0)
        return -1;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    faults = usage.ru_minflt + usage.ru_majflt;
    const double ms = double(t.nsecsElapsed()) / 1e6;
    return WIFEXITED(status) && WEXITSTATUS(status) == expected ? ms : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Rss atStart = rssMiB();
    const int starts = argc > 1 ? std::max(10, atoi(argv[1])) : 300;

    QElapsedTimer t;
    t.start();
    const auto first = QuranText::verse(262);
    const auto firstTranslation = QuranText::translation(262, QStringLiteral("ur"));
    const double firstMs = double(t.nsecsElapsed()) / 1e6;
    if (!first || !firstTranslation) {
        std::fprintf(stderr, "the built-in text is not usable\n");
        return 1;
    }
    const Rss afterFirst = rssMiB();

    // A day of the verse of the moment: one every three minutes, with a translation.
    std::vector<double> perVerse;
    QRandomGenerator rng(20250301);
    for (int i = 0; i < 480; ++i) {
        const int n = 1 + int(rng.bounded(QuranText::VerseCount));
        t.restart();
        const auto v = QuranText::verse(n);
        const auto tr = QuranText::translation(n, QStringLiteral("fr"));
        perVerse.push_back(double(t.nsecsElapsed()) / 1e3);
        if (!v || !tr)
            return 1;
    }
    const Rss afterDay = rssMiB();

    // Worst case: every verse in every language, so every page of the packed text was read.
    for (int n = 1; n <= QuranText::VerseCount; ++n) {
        (void)QuranText::verse(n);
        for (const QString &lang : QuranText::translationLanguages())
            (void)QuranText::translation(n, lang);
    }
    const Rss afterAll = rssMiB();

    std::printf("resident memory (VmRSS, MiB)\n");
    std::printf("  %-40s %6.2f\n", "at start", atStart.all);
    printRss("after the first verse (+Urdu)", afterFirst, atStart);
    printRss("after 480 random verses (+French)", afterDay, atStart);
    printRss("after all 6236 verses in every language", afterAll, atStart);
    std::printf("time\n");
    std::printf("  first verse with its translation         %6.2f ms\n", firstMs);
    std::printf("  later verse with its translation, median %6.0f us (max %.0f us)\n", median(perVerse),
                *std::max_element(perVerse.begin(), perVerse.end()));

    const QByteArray dir = QCoreApplication::applicationDirPath().toLocal8Bit();
    const QByteArray with = dir + "/noorvale-startprobe-with", without = dir + "/noorvale-startprobe-without";
    std::vector<double> a, b, fa, fb;
    for (int i = 0; i < starts; ++i) { // in turns, so drifts of the machine hit both alike
        long f1 = 0, f2 = 0;
        const double ms1 = startMs(without, 20, f1), ms2 = startMs(with, 10, f2);
        fa.push_back(double(f1));
        fb.push_back(double(f2));
        if (ms1 < 0 || ms2 < 0) {
            std::fprintf(stderr, "start-up probes missing or wrong\n");
            return 1;
        }
        a.push_back(ms1);
        b.push_back(ms2);
    }
    std::printf("start-up of an empty QtCore program, median of %d starts each\n", starts);
    std::printf("  without the packed text                  %6.3f ms, %.0f page faults (size %lld bytes)\n", median(a),
                median(fa), static_cast<long long>(QFile(QString::fromLocal8Bit(without)).size()));
    std::printf("  with the packed text                     %6.3f ms, %.0f page faults (size %lld bytes)\n", median(b),
                median(fb), static_cast<long long>(QFile(QString::fromLocal8Bit(with)).size()));
    return 0;
}
