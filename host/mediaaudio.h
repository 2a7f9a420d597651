// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/host.h"

#include <QMediaPlayer>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QAudioOutput;

namespace noorvale {

// The program's one player for recordings: a QMediaPlayer and its output, kept for the program's
// lifetime (the player is only replaced after a source failed). Every callback runs later on
// the event loop, never inside the call that caused it.
class MediaAudio : public QObject
{
    Q_OBJECT
public:
    // assetRoot: where asset paths resolve, ":/assets/" in the program (Qt resources);
    // tests may pass a directory path ending in '/'.
    explicit MediaAudio(QString assetRoot = QStringLiteral(":/assets/"), QObject *parent = nullptr);

    void setSource(const QString &source); // asset path or absolute file path; "" = none
    QString source() const;
    void setVolume(double volume); // 0..1, applied at once (also while playing)
    void setMuted(bool muted);
    void play(std::function<void(const PlayOutcome &)> done); // done called once, asynchronously
    void pause();
    void rewind();
    void setHandlers(std::function<void()> onEnded, std::function<void()> onError);

private:
    void makePlayer();
    void ensurePlayer();
    void settle();
    void finishPending(const PlayOutcome &outcome);
    void reply(std::function<void(const PlayOutcome &)> done, const PlayOutcome &outcome);
    void raise(bool ended);
    static QString errorName(QMediaPlayer::Error error);

    QMediaPlayer *m_player = nullptr; // replaced after a failure, see setSource
    QAudioOutput *m_output = nullptr; // made on first use: the media backend costs memory all day
    float m_volume = 1;
    bool m_muted = false;
    QString m_assetRoot;
    QString m_source;
    quint64 m_generation = 0; // bumped per source, so late events of an old source are dropped
    QString m_failure; // the error name once the current source failed; it is raised once
    std::vector<std::function<void(const PlayOutcome &)>> m_pending; // play requests not yet answered
    std::function<void()> m_onEnded;
    std::function<void()> m_onError;
};

} // namespace noorvale
