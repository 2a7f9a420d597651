#pragma once

#include "host.h"
#include "settings.h"

#include <QJsonObject>
#include <QObject>
#include <QVariantList>

namespace noorvale {

class Clock;
class Settings;
class Toast;

// Finding the place: a city search against the geocoding service (debounced, newest query wins)
// and detection from the network address. Either way the new place replaces the old one whole, is
// saved at once and recomputes everything. Replies are untrusted: anything malformed takes the
// failure path, and names are kept as plain, trimmed text without control characters.
class LocationSearch : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool resultsShown READ resultsShown NOTIFY resultsChanged)
    Q_PROPERTY(QVariantList results READ results NOTIFY resultsChanged)
    Q_PROPERTY(QString message READ message NOTIFY resultsChanged)
    // A detection waits for its reply; the button then shows detectLabel.
    Q_PROPERTY(bool detecting READ detecting NOTIFY detectingChanged)
    Q_PROPERTY(QString detectLabel READ detectLabel NOTIFY detectingChanged)
public:
    static constexpr qint64 debounceMs = 300;
    static constexpr qsizetype maxNameLength = 200;

    LocationSearch(Network &network, Timers &timers, Settings &settings, Clock &clock, Toast &toast,
                   QObject *parent = nullptr);
    ~LocationSearch() override;

    // Every input event of the search field.
    Q_INVOKABLE void input(const QString &text);
    // A click on row i of the list.
    Q_INVOKABLE void choose(int index);
    // "detect from network".
    Q_INVOKABLE void detect();

    // "São Paulo" → "S%C3%A3o%20Paulo": every byte but A–Z a–z 0–9 - _ . ! ~ * ' ( ) escaped.
    static QByteArray encodeComponent(const QString &text);
    // Trimmed, without control characters, at most maxNameLength characters.
    static QString cleanText(const QString &text);
    // A zone name the system's zone database resolves, as given; else "UTC".
    static QString knownZone(const QString &name);

    bool resultsShown() const { return m_shown; }
    QVariantList results() const { return m_rows; }
    QString message() const { return m_message; }
    bool detecting() const { return m_detecting; }
    QString detectLabel() const;

signals:
    void resultsChanged();
    void fieldCleared(); // the field is emptied after a choice (not an input event)
    void detectingChanged();

private:
    void send(const QString &query, quint64 generation);
    void showReply(const HttpReply &reply);
    void showMessage(const QString &message);
    void hide();
    void setLocation(const Location &location);
    void setDetecting(bool detecting);

    Network &m_network;
    Timers &m_timers;
    Settings &m_settings;
    Clock &m_clock;
    Toast &m_toast;
    TimerId m_debounce = 0;
    quint64 m_generation = 0; // the query the list may show; older replies are dropped
    bool m_shown = false;
    QVariantList m_rows;
    QList<Location> m_matches; // the locations the rows stand for
    QString m_message;
    bool m_detecting = false;
};

} // namespace noorvale
