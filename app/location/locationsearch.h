// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/host.h"
#include "app/location/cities/citysource.h"
#include "app/settings/settings.h"

#include <QJsonObject>
#include <QObject>
#include <QVariantList>

namespace noorvale {

class Clock;
class Settings;
class Toast;

// Finding the place: a city search (the built-in cities at once, then the geocoding service,
// debounced, newest query wins), typed coordinates, and detection from the network address. Either
// way the new place replaces the old one whole, is saved at once and recomputes everything.
// Replies are untrusted: anything malformed takes the failure path, and names are kept as plain,
// trimmed text without control characters.
class LocationSearch : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool resultsShown READ resultsShown NOTIFY resultsChanged)
    Q_PROPERTY(QVariantList results READ results NOTIFY resultsChanged)
    Q_PROPERTY(QString message READ message NOTIFY resultsChanged)
    // Why typed numbers are not coordinates ("Latitude 91 is out of range (-90 to 90)"), above the rows.
    Q_PROPERTY(QString hint READ hint NOTIFY resultsChanged)
    // Off: only the built-in cities are searched, and no request is sent while typing.
    Q_PROPERTY(bool searchOnline READ searchOnline WRITE setSearchOnline NOTIFY searchOnlineChanged)
    // The current place's time zone, and every zone to choose instead ({value, text}).
    Q_PROPERTY(QString zone READ zone NOTIFY zoneChanged)
    Q_PROPERTY(QVariantList zones READ zones NOTIFY zoneChanged)
    // A detection waits for its reply; the button then shows detectLabel.
    Q_PROPERTY(bool detecting READ detecting NOTIFY detectingChanged)
    Q_PROPERTY(QString detectLabel READ detectLabel NOTIFY detectingChanged)
public:
    static constexpr qint64 debounceMs = 300;
    static constexpr qsizetype maxNameLength = 200;
    static constexpr int builtInRows = 5;
    // The list lies over the panel: built-in and online rows together stay within the window.
    static constexpr int maxRows = 8;
    // An online match this close to a built-in row of the same name is that row again.
    static constexpr double sameCityKm = 25;

    LocationSearch(Network &network, Timers &timers, Settings &settings, Clock &clock, Toast &toast,
                   QObject *parent = nullptr);
    ~LocationSearch() override;

    // The built-in cities; none (the default) lists online matches only. Not owned.
    void setCitySource(const CitySource *source) { m_cities = source; }

    // Every input event of the search field.
    Q_INVOKABLE void input(const QString &text);
    // A click on row i of the list.
    Q_INVOKABLE void choose(int index);
    // "detect from network".
    Q_INVOKABLE void detect();
    // Another time zone for the current place (typed coordinates take the nearest city's, which
    // may be across a border); at once, like a new place. Names the system cannot resolve are refused.
    Q_INVOKABLE void setZone(const QString &tz);

    // "São Paulo" → "S%C3%A3o%20Paulo": every byte but A–Z a–z 0–9 - _ . ! ~ * ' ( ) escaped.
    static QByteArray encodeComponent(const QString &text);
    // Service text as every view takes it (services::cleanText), on one line with its spaces
    // folded, at most maxNameLength characters.
    static QString cleanText(const QString &text);
    // A zone name the system's zone database resolves, as given; else "UTC".
    static QString knownZone(const QString &name);
    // A built-in city as the place it is stored as: "Istanbul, Istanbul" (its region, else its
    // country, after the name).
    static Location placeOf(const City &city);

    bool resultsShown() const { return m_shown; }
    QVariantList results() const { return m_rows; }
    QString message() const { return m_message; }
    QString hint() const { return m_hint; }
    bool searchOnline() const;
    void setSearchOnline(bool on);
    QString zone() const;
    QVariantList zones() const;
    bool detecting() const { return m_detecting; }
    QString detectLabel() const;

signals:
    void resultsChanged();
    void fieldCleared(); // the field is emptied after a choice (not an input event)
    void detectingChanged();
    void searchOnlineChanged();
    void zoneChanged();

private:
    void send(const QString &query, quint64 generation);
    // The online search is on and the user does not work offline.
    bool asksOnline() const;
    void showReply(const HttpReply &reply);
    void showRows(const QString &message);
    void listCoordinates(double lat, double lon);
    QString t(const QString &key) const;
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
    std::vector<City> m_builtIn; // the built-in cities listed first, to leave out online repeats
    QString m_message;
    QString m_hint;
    const CitySource *m_cities = nullptr;
    bool m_detecting = false;
};

} // namespace noorvale
