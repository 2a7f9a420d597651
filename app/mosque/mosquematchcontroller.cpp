// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mosque/mosquematchcontroller.h"

#include "app/calendar/calendarcontroller.h"
#include "app/core/toast.h"
#include "app/i18n/i18n.h"
#include "app/mosque/iqamahtimes.h"
#include "app/schedule/clock.h"
#include "app/schedule/timefmt.h"
#include "app/settings/methods.h"
#include "app/settings/prayers.h"
#include "app/settings/settings.h"
#include "app/shell/shell.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QPointer>

#include <algorithm>

namespace noorvale {

namespace {

using M = Settings::Member;

// What "Use these settings" sets, and so what its undo puts back.
constexpr M SET[] = {M::Method, M::Madhab, M::HighLatRule, M::Adjust, M::CustomAngles, M::TimesSource, M::IqamahTimes};
// Of those, what decides the times: while these stay as they were set, the times follow the table.
constexpr M DECIDING[] = {M::Method, M::Madhab, M::HighLatRule, M::Adjust, M::CustomAngles};

// An absent member is returned as null because inserting an undefined value into a QJsonObject
// drops the key. The undo record would then lose the member, and followed() could not match it
// with a stored null.
QJsonValue stored(const Settings &s, M member)
{
    const QJsonValue v = s.record().value(Settings::memberKey(member));
    return v.isUndefined() ? QJsonValue(QJsonValue::Null) : v;
}

// The 'g' format drops trailing zeros: 18.0 gives "18" and 17.5 gives "17.5".
QString number(double v) { return QString::number(v, 'g', 6); }

// Only the plus has to be added, since number() writes the minus itself: 2 gives "+2", -3 gives
// "-3" and 0 gives "0".
QString signedMinutes(double v) { return (v > 0 ? QStringLiteral("+") : QString()) + number(v); }


QString shortDate(const DateComponents &d) { return QString::number(d.day) + QLatin1Char(' ') + monthName(d.month).left(3); }

QString clock(int minutes) { return QString::fromStdString(clockText(minutes)); }

// The found rule as a choice: "auto" when it is the one the place gets anyway, so the times
// keep following the place's own rule.
const HighLatitudeChoice &fittedRule(const FitResult &f, const Location &l)
{
    // A rule that differs from the recommended one but has no row in the list also ends at the
    // first row.
    if (f.highLatitudeRule != recommendedHighLatitudeRule({l.lat, l.lon}))
        for (const HighLatitudeChoice &c : HIGH_LATITUDE_RULES)
            if (c.rule == f.highLatitudeRule)
                return c;
    return HIGH_LATITUDE_RULES.front();
}

} // namespace

MosqueMatchController::MosqueMatchController(Desktop &desktop, Settings &settings, I18n &i18n, Clock &clock, Shell &shell,
                                             Toast &toast, QObject *parent)
    : QObject(parent)
    , m_desktop(desktop)
    , m_settings(settings)
    , m_i18n(i18n)
    , m_clock(clock)
    , m_shell(shell)
    , m_toast(toast)
{
    // canRestore and iqamahRanges are read from the settings on each call and have no copy here,
    // so a change made anywhere in the settings has to be passed on as their notify signals.
    connect(&m_settings, &Settings::changed, this, [this](Settings::Member member) {
        if (Settings::touches(member, M::MatchUndo))
            emit restorableChanged();
        if (Settings::touches(member, M::IqamahTimes))
            emit iqamahChanged();
    });
    connect(&m_i18n, &I18n::languageChanged, this, [this] {
        // The found values are kept as finished, translated text, so they are built anew for the
        // new language. describe() dereferences m_fit, hence the test.
        if (m_fit) {
            describe();
            emit fitted();
        }
        emit iqamahChanged();
    });
}

// Works by comparison and keeps no flag: useMatch() stores a copy of the deciding settings beside
// the timetable's name, and the name is given only while the current settings equal that copy.
// Changing one of them hides the name, and setting it back shows it again.
QString MosqueMatchController::followed(const Settings &s)
{
    const QJsonObject source = s.timesSource();
    const QJsonObject set = source.value("settings").toObject();
    const QString name = source.value("name").toString().simplified();
    if (name.isEmpty() || set.isEmpty())
        return {};
    // The JSON values must be equal exactly. Iqamah times are not among the compared members, so
    // editing them leaves the timetable's name in place.
    for (const M member : DECIDING)
        if (set.value(Settings::memberKey(member)) != stored(s, member))
            return {};
    //% "%1 timetable, %2"
    return qtTrId("timesSourceName").arg(name, source.value("period").toString());
}

QString MosqueMatchController::givenName() const
{
    //% "My mosque"
    return m_name.simplified().isEmpty() ? qtTrId("mosqueDefaultName") : m_name.simplified();
}

void MosqueMatchController::openMosque() { m_shell.openView(QString::fromLatin1(view)); }

void MosqueMatchController::setMatchText(const QString &text)
{
    if (text == m_text)
        return;
    // The limit counts UTF-16 units here and bytes in loadFile(). UTF-8 never needs fewer bytes
    // than units, so a file's text that passed there is not cut here. An earlier fit stays shown
    // until fitMatch() runs again.
    m_text = text.left(maxTextBytes);
    emit textChanged();
}

void MosqueMatchController::setMatchName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name.left(120);
    emit textChanged();
    emit fitted(); // the source line shows the new name
}

void MosqueMatchController::chooseMatchFile()
{
    // The callback may run after this controller is gone. The QPointer is null by then, where a
    // plain captured this would dangle.
    QPointer<MosqueMatchController> self(this);
    m_desktop.chooseFile(QStringLiteral("Open a mosque's timetable"), QStringLiteral("Timetable"),
                         {QStringLiteral("*.csv"), QStringLiteral("*.tsv"), QStringLiteral("*.txt")},
                         [self](const ChosenFile &chosen) {
                             if (!self)
                                 return;
                             // An empty path from a chooser that did open changes nothing and
                             // shows no message.
                             if (!chosen.opened)
                                 self->m_toast.show(QStringLiteral("Couldn't open the file chooser"));
                             else if (!chosen.path.isEmpty())
                                 self->loadFile(chosen.path);
                         });
}

bool MosqueMatchController::loadFile(const QString &path)
{
    const QFileInfo info(path);
    const QString tooLarge = QStringLiteral("%1 is larger than 1 MiB: no timetable is that long").arg(info.fileName());
    QFile f(path);
    // The tests run from left to right, so a directory, a missing file or one that is too large is
    // refused without being opened. The next line tests the size again only to pick the message.
    if (!info.isFile() || info.size() > maxTextBytes || !f.open(QIODevice::ReadOnly)) {
        clear(info.isFile() && info.size() > maxTextBytes ? tooLarge : QStringLiteral("Couldn't read %1").arg(info.fileName()));
        return false;
    }
    // The file may have grown since it was looked at.
    const QByteArray bytes = f.read(maxTextBytes + 1);
    // Asking for one byte more than the limit tells a file of exactly 1048576 bytes, which is
    // accepted, from a longer one.
    if (bytes.size() > maxTextBytes) {
        clear(tooLarge);
        return false;
    }
    // The text must be set first, because fitMatch() reads m_text. The true returned below means
    // that the file was read; whether it could be fitted is told by matchError and matchFitted.
    setMatchText(QString::fromUtf8(bytes));
    fitMatch();
    return true;
}

// Drops everything that came from the last fit but keeps the text and the name the user gave. The
// one signal covers all the properties reset here, as they share it.
void MosqueMatchController::clear(const QString &error)
{
    m_error = error;
    m_published = {};
    m_fit.reset();
    m_found.clear();
    m_table.clear();
    m_outliers.clear();
    emit fitted();
}

void MosqueMatchController::fitMatch()
{
    PublishedTimetable published = readPublishedTimetable(m_text.toStdString());
    if (!published.error.empty()) {
        clear(QString::fromStdString(published.error));
        return;
    }
    if (published.days.size() < minFitDays) {
        clear(QStringLiteral("%1 days are too few: give at least %2 days of the timetable")
                  .arg(published.days.size())
                  .arg(minFitDays));
        return;
    }
    const Location l = m_settings.location();
    FitRequest request;
    request.place = {l.lat, l.lon};
    request.days = published.days;
    const QTimeZone zone = m_clock.zone();
    // The function holds its own copy of the zone, so it does not depend on the local variable.
    request.utcOffset = [zone](std::int64_t ms) { return timefmt::utcOffset(zone, ms); };
    // The presets go in in the order of METHODS because describe() and useMatch() use the result's
    // method number as an index into METHODS.
    for (const MethodChoice &m : METHODS)
        request.methods.push_back(m.preset());
    // This has to come before the two assignments below, since it empties both members. It also
    // announces the unfitted state, so listeners get fitted twice for a successful fit.
    clear({});
    m_published = std::move(published);
    m_fit = fitTimetable(request);
    describe();
    emit fitted();
}

// Turns m_fit into the text and rows the view shows. It needs a fit to be present, and it can run
// repeatedly on the same one, so the lists it appends to are emptied first.
void MosqueMatchController::describe()
{
    const FitResult &f = *m_fit;
    const Location l = m_settings.location();
    m_table.clear();
    m_outliers.clear();

    // The label is a string_view, which need not end in a null character, so its length is passed
    // along.
    QString method = QString::fromUtf8(METHODS[f.method].label.data(), qsizetype(METHODS[f.method].label.size()));
    QStringList own;
    // Values found in place of the preset's own follow the method's label in brackets, for example
    // "(Fajr 18°, Isha +90 min)".
    if (f.own.fajr)
        own << englishName(Prayer::Fajr) + QLatin1Char(' ') + number(*f.own.fajr) + QChar(0x00b0);
    if (f.own.isha)
        own << englishName(Prayer::Isha) + QLatin1Char(' ') + number(*f.own.isha) + QChar(0x00b0);
    if (f.own.ishaInterval)
        own << englishName(Prayer::Isha) + QStringLiteral(" +") + number(*f.own.ishaInterval) + QStringLiteral(" min");
    if (!own.isEmpty())
        method += QStringLiteral(" (") + own.join(QStringLiteral(", ")) + QLatin1Char(')');
    const HighLatitudeChoice &rule = fittedRule(f, l);
    QStringList adjust;
    // Only the obligatory prayers are listed, so an adjustment of sunrise is not shown here
    // although useMatch() stores it. Zeros are left out, and if nothing remains the row shows "0".
    for (const PrayerInfo &p : OBLIGATORY)
        if (const double minutes = adjustmentOf(f.adjustments, p.prayer); minutes != 0)
            adjust << m_i18n.t(nameKey(p.prayer)) + QLatin1Char(' ') + signedMinutes(minutes);
    m_found = {
        QVariantMap{{"key", "lblMethod"}, {"value", method}},
        QVariantMap{{"key", "lblMadhab"}, {"value", QString::fromUtf8(madhabChoice(toString(f.madhab)).label)}},
        QVariantMap{{"key", "highLatLbl"}, {"value", m_i18n.t(QString::fromUtf8(rule.labelKey))}},
        QVariantMap{{"key", "lblAdjust"}, {"value", adjust.isEmpty() ? QStringLiteral("0") : adjust.join(QStringLiteral(" · "))}},
    };

    for (const FitDay &day : f.residuals) {
        QVariantList cells;
        for (const PrayerInfo &p : PRAYERS) {
            const FitTime &t = day.times[static_cast<std::size_t>(p.prayer)];
            // A residual of exactly one minute still counts as a match, while two minutes, or a
            // published time with nothing computed to compare, is an outlier. A time that was not
            // published is never one; it gets an empty cell, which keeps the columns in line.
            const bool outlier = t.published && (!t.residual || std::abs(*t.residual) > 1);
            QString tip;
            // An outlier has a published time by the test above, but its computed time may be
            // absent and is then shown as a dash.
            if (outlier)
                tip = QStringLiteral("published %1, computed %2")
                          .arg(clock(*t.published), t.computed ? clock(*t.computed) : QStringLiteral("—"));
            cells.append(QVariantMap{{"text", t.published ? clock(*t.published) : QString()}, {"outlier", outlier}, {"tip", tip}});
        }
        m_table.append(QVariantMap{{"date", shortDate(day.date)}, {"cells", cells}});
    }
    // The sign of minutes gives the direction: -60 reads "an hour behind" and 30 reads "30 minutes
    // ahead of".
    for (const ClockShift &s : f.clockShifts)
        m_outliers << QStringLiteral("%1 – %2: the timetable is %3 the clock (daylight saving time followed late or not at all)")
                          .arg(shortDate(s.first), shortDate(s.last),
                               std::abs(s.minutes) == 60 ? QStringLiteral("an hour") + (s.minutes < 0 ? " behind" : " ahead of")
                                                         : QString::number(std::abs(s.minutes)) + (s.minutes < 0 ? " minutes behind" : " minutes ahead of"));
    for (const FitOutlier &o : f.outliers)
        if (!o.inClockShift)
            m_outliers << QStringLiteral("%1 %2: published %3, computed %4")
                              .arg(shortDate(o.date), englishName(o.prayer), clock(o.published),
                                   o.computed ? clock(*o.computed) : QStringLiteral("—"));
}

// Counts times and not days: 30 days with all five times give 150.
int MosqueMatchController::matchIqamah() const
{
    int n = 0;
    for (const PublishedDay &d : m_published.iqamah)
        for (const auto &t : d.minutes)
            n += t.has_value();
    return n;
}

QString MosqueMatchController::period() const
{
    // With no days minmax_element would return end iterators, which must not be dereferenced.
    if (m_published.days.empty())
        return {};
    // The earliest and latest dates are searched for, so the result does not depend on the order
    // of the days in the table.
    const auto [earliest, latest] =
        std::ranges::minmax_element(m_published.days, {}, [](const PublishedDay &d) { return daysFromCivil(d.date); });
    const DateComponents first = earliest->date, last = latest->date;
    if (first.year == last.year && first.month == last.month)
        return monthName(first.month) + QLatin1Char(' ') + QString::number(first.year);
    if (first.year == last.year)
        return monthName(first.month) + QChar(0x2013) + monthName(last.month) + QLatin1Char(' ') + QString::number(first.year);
    // Across a change of year both years are written, as in "December 2027–January 2028".
    return monthName(first.month) + QLatin1Char(' ') + QString::number(first.year) + QChar(0x2013) + monthName(last.month) + QLatin1Char(' ')
        + QString::number(last.year);
}

QString MosqueMatchController::matchSource() const
{
    if (!m_fit)
        return {};
    // The text id is the one followed() uses, so this preview and the later name read alike.
    return qtTrId("timesSourceName").arg(givenName(), period());
}

void MosqueMatchController::useMatch()
{
    if (!m_fit)
        return;
    const FitResult &f = *m_fit;
    // The old values have to be collected before anything is written. There is one level of undo:
    // using a second match replaces the record with the settings that the first match had set.
    QJsonObject undo;
    for (const M member : SET)
        undo.insert(Settings::memberKey(member), stored(m_settings, member));

    const QString methodId = QString::fromUtf8(METHODS[f.method].id.data(), qsizetype(METHODS[f.method].id.size()));
    const QString rule = QString::fromUtf8(fittedRule(f, m_settings.location()).id);
    // Starting from the stored object keeps any keys other than those of PRAYERS; the loop
    // overwrites those, zeros included, so no earlier adjustment of a listed prayer remains.
    QJsonObject adjust = m_settings.record().value(Settings::memberKey(M::Adjust)).toObject();
    for (const PrayerInfo &p : PRAYERS) // sunrise too: the table's is the engine's own
        adjust.insert(QLatin1String(p.key), adjustmentOf(f.adjustments, p.prayer));
    // Null is written when the fit has no values of its own, which clears custom angles left from
    // an earlier choice.
    QJsonValue angles = QJsonValue::Null;
    if (f.own.any()) {
        QJsonObject o{{"base", methodId}};
        if (f.own.fajr)
            o.insert("fajr", *f.own.fajr);
        if (f.own.isha)
            o.insert("isha", *f.own.isha);
        if (f.own.ishaInterval)
            o.insert("ishaInterval", *f.own.ishaInterval);
        angles = o;
    }
    // This one list is both written to the settings and copied into the source record, which is
    // what lets followed() find them equal. Its members must stay the same as DECIDING: one
    // missing here would read as undefined there, never equal null, and the timetable would never
    // be named.
    const QList<std::pair<M, QJsonValue>> deciding = {
        {M::Method, methodId}, {M::Madhab, QString::fromStdString(toString(f.madhab))}, {M::HighLatRule, rule},
        {M::Adjust, adjust},   {M::CustomAngles, angles},
    };
    QJsonObject set;
    for (const auto &[member, value] : deciding)
        set.insert(Settings::memberKey(member), value);
    QList<std::pair<M, QJsonValue>> values = deciding;
    values.append({M::TimesSource, QJsonObject{{"name", givenName()}, {"period", period()}, {"settings", set}}});
    if (!m_published.iqamah.empty()) {
        // The table's iqamah times after those kept before, so within its dates they win.
        QJsonArray ranges = m_settings.iqamahTimes();
        for (const QJsonValue &r : IqamahTimes::fromDays(m_published.iqamah).toJson())
            ranges.append(r);
        values.append({M::IqamahTimes, ranges});
    }
    values.append({M::MatchUndo, undo});
    // The new settings, the source record and the undo go in with one call, and the clock computes
    // only after that, from the complete set.
    m_settings.setMembers(values);
    m_clock.compute();
    emit applied();
    m_toast.show(QStringLiteral("Times now follow the %1 timetable, %2").arg(givenName(), period()));
}

bool MosqueMatchController::canRestore() const { return !m_settings.matchUndo().isEmpty(); }

void MosqueMatchController::restoreMatch()
{
    const QJsonObject undo = m_settings.matchUndo();
    if (undo.isEmpty())
        return;
    QList<std::pair<M, QJsonValue>> values;
    // The nulls that stored() recorded are put back as well. Iqamah times return as a whole, so
    // ranges added or removed since the match was used are undone too.
    for (const M member : SET)
        values.append({member, undo.value(Settings::memberKey(member))});
    // The undo is cleared in the same write, so it can be used once.
    values.append({M::MatchUndo, QJsonValue::Null});
    m_settings.setMembers(values);
    m_clock.compute();
    emit applied();
    m_toast.show(QStringLiteral("Your previous settings are back"));
}

QVariantList MosqueMatchController::iqamahRanges() const
{
    QVariantList out;
    // Unreadable stored ranges are left out by the constructor. removeIqamahRange() builds its
    // list in the same way, so a row's position here is the index to give it.
    const IqamahTimes kept(m_settings.iqamahTimes());
    for (const IqamahTimes::Range &r : kept.ranges()) {
        QStringList times;
        for (std::size_t i = 0; i < OBLIGATORY.size(); ++i)
            if (r.times[i])
                times << m_i18n.t(nameKey(OBLIGATORY[i].prayer)) + QLatin1Char(' ') + clock(*r.times[i]);
        out.append(QVariantMap{{"from", QString::fromStdString(isoDateText(r.from))},
                               {"to", QString::fromStdString(isoDateText(r.to))},
                               {"times", times.join(QStringLiteral(" · "))}});
    }
    return out;
}

bool MosqueMatchController::addIqamahRange(const QString &from, const QString &to, const QStringList &times)
{
    // Every refusal goes through here before anything has been stored, so a refused range leaves
    // the settings as they were.
    const auto refuse = [this](const QString &why) {
        m_iqamahNote = why;
        emit iqamahChanged();
        return false;
    };
    const QDate first = QDate::fromString(from.trimmed(), Qt::ISODate), last = QDate::fromString(to.trimmed(), Qt::ISODate);
    if (!first.isValid() || !last.isValid())
        return refuse(QStringLiteral("Give both dates as YYYY-MM-DD"));
    if (last < first)
        return refuse(QStringLiteral("The last day is before the first"));
    // This also bounds the loop below, which works out the prayer times of each day in the range.
    if (first.daysTo(last) > 366)
        return refuse(QStringLiteral("Give at most a year at a time"));
    IqamahTimes::Range range{{first.year(), first.month(), first.day()}, {last.year(), last.month(), last.day()}, {}};
    bool any = false;
    for (std::size_t i = 0; i < OBLIGATORY.size(); ++i) {
        // A list shorter than five is accepted, and its missing entries count as empty, meaning no
        // time for that prayer.
        const QString t = i < std::size_t(times.size()) ? times[qsizetype(i)].trimmed() : QString();
        if (t.isEmpty())
            continue;
        range.times[i] = parseClockTime(t.toStdString());
        if (!range.times[i])
            return refuse(QStringLiteral("\"%1\" for %2 is no time: give HH:MM or h:mm AM/PM")
                              .arg(t.left(20), englishName(OBLIGATORY[i].prayer)));
        any = true;
    }
    if (!any)
        return refuse(QStringLiteral("Give at least one prayer's iqamah time"));

    IqamahTimes kept(m_settings.iqamahTimes());
    // Added at the end, so on its dates the new range wins over those already kept.
    kept.add(range);
    // Each day of the range against the day's times: a time outside its prayer's is kept but said.
    const Location l = m_settings.location();
    const QTimeZone zone = m_clock.zone();
    QStringList outside;
    int more = 0;
    PrayerTimesRun run({l.lat, l.lon}, range.from, m_clock.params());
    // The date and the run must move on together, or a day's iqamah would be checked against
    // another day's prayer times.
    for (DateComponents d = range.from; daysFromCivil(d) <= daysFromCivil(range.to); d = nextDay(d), run.advance()) {
        const PrayerTimes &day = run.today();
        for (const PrayerInfo &p : OBLIGATORY) {
            // All kept ranges are asked, so a prayer left empty in the new range can still be
            // reported through an older one. No offset is given, as only fixed times are checked,
            // and without the next day's Fajr, Isha ends at this day's Fajr plus 24 hours.
            const IqamahTimes::Resolved r =
                kept.resolve(p.prayer, d, day.timeForPrayer(p.prayer), IqamahTimes::endOf(day, p.prayer), std::nullopt, zone);
            if (r.problem == IqamahTimes::Resolved::Problem::None)
                continue;
            // The first five problems are written out and the rest only counted: twelve give five
            // lines and "… and 7 more".
            if (outside.size() == 5)
                ++more;
            else
                outside << shortDate(d) + QStringLiteral(": ")
                        + IqamahTimes::problemText(r, p.prayer, [this](Instant t) { return m_clock.fmt(t); });
        }
    }
    // The note is set before the settings are written because that change is what emits
    // iqamahChanged, through the constructor's connection, and listeners then read the note.
    m_iqamahNote = outside.isEmpty() ? QString()
                                     : QStringLiteral("Kept, but not used where it falls outside the prayer's time:\n")
            + outside.join(QLatin1Char('\n')) + (more ? QStringLiteral("\n… and %1 more").arg(more) : QString());
    m_settings.setIqamahTimes(kept.toJson());
    return true;
}

void MosqueMatchController::removeIqamahRange(int index)
{
    IqamahTimes kept(m_settings.iqamahTimes());
    // The negative test must come first, since a negative index cast to size_t would become a huge
    // number.
    if (index < 0 || std::size_t(index) >= kept.ranges().size())
        return;
    kept.removeAt(std::size_t(index));
    // Cleared before the write for the same reason as in addIqamahRange(): the signal that follows
    // makes listeners read it.
    m_iqamahNote.clear();
    m_settings.setIqamahTimes(kept.toJson());
}

} // namespace noorvale
