// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakehost.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>

namespace noorvale::test {

// Stands in for the host in memory, on a clock that moves only through setNow and advance. Timers
// wait in m_timers until advance runs their callbacks on the caller's stack, and HTTP requests
// wait until the test calls reply. Other calls answer at once, with results steered by fields the
// test sets beforehand, such as failWrites or confirmAnswers. What the program asked for is kept
// in lists the test reads back, and forgetRecords empties them between phases.
TimerId FakeHost::setTimeout(qint64 delayMs, std::function<void()> callback)
{
    const TimerId id = m_nextId++;
    m_timers.push_back({id, m_now + std::max<qint64>(delayMs, 0), 0, std::move(callback), 0, {}});
    return id;
}

TimerId FakeHost::setDeadline(qint64 delayMs, std::function<void()> onTime, std::function<void()> onLate)
{
    const TimerId id = m_nextId++;
    const qint64 due = m_now + std::max<qint64>(delayMs, 0);
    // The due time is stored twice: setNow may push the first copy forward, while the deadline
    // stays put so advance can tell how late the timer runs.
    m_timers.push_back({id, due, 0, std::move(onTime), due, std::move(onLate)});
    return id;
}

TimerId FakeHost::setInterval(qint64 periodMs, std::function<void()> callback)
{
    const TimerId id = m_nextId++;
    // At least 1 ms, because advance takes a period of 0 as a one-shot timer.
    const qint64 period = std::max<qint64>(periodMs, 1);
    m_timers.push_back({id, m_now + period, period, std::move(callback), 0, {}});
    return id;
}

// Jumps the clock without running anything. Timers passed over become due at the new time: one due
// at 5000 moves to 9000 after setNow(9000), one due at 12000 stays. An interval that missed
// several periods therefore runs once for them, at the next advance.
void FakeHost::setNow(qint64 ms)
{
    m_now = ms;
    for (Timer &t : m_timers)
        t.due = std::max(t.due, ms);
}

void FakeHost::clearTimer(TimerId id)
{
    std::erase_if(m_timers, [id](const Timer &t) { return t.id == id; });
}

std::vector<qint64> FakeHost::pendingDueTimes() const
{
    std::vector<qint64> due;
    for (const Timer &t : m_timers)
        due.push_back(t.due);
    std::sort(due.begin(), due.end());
    return due;
}

// Runs the timers due within the span in order of time, each seeing the clock at its own due time.
// The earliest is looked up afresh on each pass because a callback may add or clear timers, and a
// new one that falls within the span runs too.
void FakeHost::advance(qint64 ms)
{
    const qint64 target = m_now + ms;
    for (;;) {
        auto next = std::min_element(m_timers.begin(), m_timers.end(), [](const Timer &a, const Timer &b) {
            // Timers due at the same moment run in the order they were set.
            return a.due != b.due ? a.due < b.due : a.id < b.id;
        });
        if (next == m_timers.end() || next->due > target)
            break;
        m_now = std::max(m_now, next->due);
        // Copied, since the callback may change m_timers and so invalidate the iterator.
        std::function<void()> callback = next->callback;
        if (next->onLate && isLate(next->deadline, m_now))
            callback = next->onLate;
        // Rescheduled or erased before the call, so a callback can clear its own interval and a
        // nested advance doesn't run the same shot again.
        if (next->period > 0)
            next->due += next->period;
        else
            m_timers.erase(next);
        callback();
    }
    // A callback may have moved the clock past the target with setNow; it isn't pulled back.
    m_now = std::max(m_now, target);
}

std::optional<QString> FakeHost::storageGet(const QString &key)
{
    const auto it = storage.find(key);
    if (it == storage.end())
        return std::nullopt;
    return it->second;
}

bool FakeHost::storageSet(const QString &key, const QString &text)
{
    // Counts attempts, failed ones included.
    ++writes;
    m_lastWriteFailed = failWrites;
    if (failWrites)
        return false;
    storage[key] = text;
    return true;
}

// Copies the record under a dated name and leaves the original in place. The date is the fake
// clock's in UTC, so "nv" on 2025-06-21 gives "nv.json.unreadable-2025-06-21", and a second copy
// that day overwrites the first.
std::optional<QString> FakeHost::storageKeep(const QString &key)
{
    const auto it = storage.find(key);
    if (keepFails || it == storage.end())
        return std::nullopt;
    const QString name = key + QStringLiteral(".json.unreadable-")
        + QDateTime::fromMSecsSinceEpoch(m_now, QTimeZone::utc()).date().toString(Qt::ISODate);
    kept[name] = it->second;
    return name;
}

void FakeHost::httpGet(const QUrl &url, std::function<void(const HttpReply &)> done)
{
    requests.push_back({url, std::move(done), false});
    log(QStringLiteral("http:") + url.toString());
}

// Answers a request by its position in the list, at most once; further replies to it are ignored.
void FakeHost::reply(std::size_t index, const HttpReply &r)
{
    Request &req = requests.at(index);
    if (req.answered)
        return;
    req.answered = true;
    req.done(r);
}

// Reports the outcome through done before returning. A missing source fires the error handler
// first, a refused one only fails the start.
void FakeHost::audioPlay(std::function<void(const PlayOutcome &)> done)
{
    audio.plays.append(audio.source);
    audio.paused = false;
    log(QStringLiteral("play:") + audio.source);
    if (audio.missing.contains(audio.source)) {
        // A real element reports a file it cannot load twice: an error event and a refused start.
        if (audio.onError)
            audio.onError();
        done({false, QStringLiteral("NotSupportedError")});
        return;
    }
    if (audio.refused.contains(audio.source)) {
        done({false, audio.refuseReason});
        return;
    }
    done({true, {}});
}

void FakeHost::audioSetHandlers(std::function<void()> onEnded, std::function<void()> onError)
{
    audio.onEnded = std::move(onEnded);
    audio.onError = std::move(onError);
}

void FakeHost::audioEnded()
{
    log(QStringLiteral("ended:") + audio.source);
    if (audio.onEnded)
        audio.onEnded();
}

bool FakeHost::audioError()
{
    if (!audio.onError)
        return false;
    audio.onError();
    return true;
}

void FakeHost::playTones(const std::vector<Tone> &tones)
{
    toneCalls.push_back(tones);
    log(QStringLiteral("tones:%1").arg(tones.size()));
}

std::optional<QString> FakeHost::userRecording(const QString &voiceId)
{
    const auto it = userRecordings.find(voiceId);
    if (it == userRecordings.end())
        return std::nullopt;
    return it->second;
}

std::optional<QString> FakeHost::importUserRecording(const QString &voiceId, const QString &file)
{
    // Cleared first, so the error describes the latest import alone; an empty name or an .exe is
    // refused without a reason.
    m_lastImportError.clear();
    if (file.isEmpty() || file.endsWith(QStringLiteral(".exe")))
        return std::nullopt;
    if (!importError.isEmpty()) {
        m_lastImportError = importError;
        return std::nullopt;
    }
    // No file is touched, only the path is made up: "b.mp3" for "mustafa" becomes
    // "/data/recordings/mustafa.mp3".
    const QString stored = QStringLiteral("/data/recordings/") + voiceId + file.mid(file.lastIndexOf('.'));
    userRecordings[voiceId] = stored;
    return stored;
}

NotificationId FakeHost::sendNotification(const QString &title, const QString &body,
                                          const std::vector<NotificationAction> &actions,
                                          NotificationOptions options)
{
    // Ids are positions counted from 1, which leaves 0 to mean no notification;
    // withdrawNotification relies on this.
    const NotificationId id = notifications.size() + 1;
    notifications.push_back({m_now, title, body, actions, options, id, std::nullopt});
    log(QStringLiteral("notify:") + title);
    return id;
}

void FakeHost::withdrawNotification(NotificationId id)
{
    if (id == 0 || id > notifications.size() || notifications[id - 1].withdrawnAt)
        return;
    notifications[id - 1].withdrawnAt = m_now;
    log(QStringLiteral("withdraw:") + notifications[id - 1].title);
}

bool FakeHost::writeClipboard(const QString &text)
{
    if (clipboardFails)
        return false;
    clipboard = text;
    return true;
}

void FakeHost::printDocument(const QString &html, std::function<void(bool)> done)
{
    printed.append(html);
    done(true);
}

void FakeHost::savePdf(const QString &html, const QString &suggestedName, std::function<void(const SaveResult &)> done)
{
    // Recorded only if a place was chosen and no error set; the bytes kept are the HTML itself,
    // not a rendered PDF.
    if (saveOutcome.chosen && saveOutcome.error.isEmpty())
        saved.push_back({suggestedName, html.toUtf8()});
    done(saveOutcome);
}

void FakeHost::saveFile(const QByteArray &bytes, const QString &suggestedName, const QString &,
                        std::function<void(const SaveResult &)> done)
{
    if (saveOutcome.chosen && saveOutcome.error.isEmpty())
        saved.push_back({suggestedName, bytes});
    done(saveOutcome);
}

void FakeHost::confirm(const QString &text, const QString &okLabel, const QString &cancelLabel,
                       std::function<void(bool)> answer)
{
    confirmTexts.append(text);
    confirmButtons.append(okLabel + '|' + cancelLabel);
    // With no answer queued, the question is declined.
    bool ok = false;
    if (!confirmAnswers.empty()) {
        ok = confirmAnswers.front();
        confirmAnswers.pop_front();
    }
    answer(ok);
}

bool FakeHost::invokeCommand(const QString &name)
{
    static const QStringList known = {"quit_app", "minimize_window", "hide_to_tray"};
    if (!known.contains(name))
        return false;
    commands.append(name);
    log(QStringLiteral("command:") + name);
    return true;
}

std::optional<QByteArray> FakeHost::readAsset(const QString &path)
{
    const auto it = assets.find(path);
    if (it == assets.end())
        return std::nullopt;
    return it->second;
}

bool FakeHost::writeDataFile(const QString &name, const QByteArray &bytes)
{
    if (failDataFiles)
        return false;
    // Counts successful writes only, unlike the counter in storageSet.
    ++dataFileWrites;
    dataFiles[name] = bytes;
    log(QStringLiteral("file:") + name);
    return true;
}

double FakeHost::random()
{
    if (randoms.empty())
        return 0.5;
    const double r = randoms.front();
    randoms.pop_front();
    return r;
}

void FakeHost::forgetRecords()
{
    // Unanswered requests stay so they can still be answered, but their positions close up: if 0
    // was answered and 1 was not, the latter is now 0. The clock, timers, storage and audio
    // handlers are left alone.
    std::erase_if(requests, [](const Request &r) { return r.answered; });
    events.clear();
    notifications.clear();
    trayMenus.clear();
    toneCalls.clear();
    audio.plays.clear();
    audio.volumeLog.clear();
    urls.clear();
    printed.clear();
    saved.clear();
    confirmTexts.clear();
    confirmButtons.clear();
    commands.clear();
}

QStringList FakeHost::eventNames() const
{
    QStringList names;
    for (const auto &e : events)
        names.append(e.second);
    return names;
}

} // namespace noorvale::test
