#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

namespace noorvale {

class Host;

struct Location
{
    QString name;
    double lat = 0;
    double lon = 0;
    QString tz;
};

// The one settings record of the running program. Stored as one JSON text under the key "nv";
// members the program does not know are carried along and written back by every save. Values are
// never validated on load: each reader converts leniently at the moment of use, and a number that
// is out of range counts as missing, so a hand-edited record cannot break anything.
class Settings : public QObject
{
    Q_OBJECT
public:
    explicit Settings(Host &host, QObject *parent = nullptr);

    static QJsonObject defaults();
    static Location defaultLocation();
    static constexpr const char *storageKey = "nv";

    // Reads the stored record (once, at start). Unreadable text gives the defaults and stays stored
    // until the next save replaces it.
    void load();
    // Writes the whole record; a failing write is ignored (the record in memory stays authoritative).
    void save();

    const QJsonObject &record() const { return m_s; }
    QJsonValue value(const QString &member) const { return m_s.value(member); }
    // set + save, the one way every writer changes the record.
    void update(const QString &member, const QJsonValue &value);
    // Several members at once, with one save.
    void replace(const QJsonObject &record);

    bool eula() const;
    QString theme() const;
    QString lang() const;
    bool hour24() const;
    QString method() const;
    QString madhab() const;
    Location location() const;
    // The stored adjustment of a prayer in minutes; 0 when absent, not a number or beyond a day.
    double adjust(const QString &key) const;
    // Muted only when the member is exactly false.
    bool prayerEnabled(const QString &key) const;
    QString reciter() const;
    QString reciterPer(const QString &key) const; // "" when absent or empty
    bool athan() const;
    bool dua() const;
    bool notify() const;
    double volume() const; // percent, 0..100 as stored; 70 for anything else
    QJsonObject tasbih() const;
    // Whether the city search also asks the geocoding service: on unless stored exactly false.
    bool searchOnline() const;
    void setSearchOnline(bool on);

    // JavaScript-like truthiness, for flags stored as anything.
    static bool truthy(const QJsonValue &v);

signals:
    void changed(const QString &member);

private:
    QString string(const char *member) const;
    Host &m_host;
    QJsonObject m_s;
};

} // namespace noorvale
