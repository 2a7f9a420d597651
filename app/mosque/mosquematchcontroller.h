// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/host.h"
#include "app/shell/views.h"
#include "engine/timetablefit.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace noorvale {

class Clock;
class I18n;
class Settings;
class Shell;
class Toast;

// "Match my mosque's timetable": a month (or any run of days) of a mosque's published times,
// opened from a file or pasted, is fitted at the stored place; the settings found, how many times
// they reproduce and every time they do not are shown; "Use these settings" makes them the
// program's in one step (with the iqamah times the table has), and one undo puts back what they
// replaced. The dashboard then names the timetable for as long as those settings stay.
class MosqueMatchController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString matchText READ matchText WRITE setMatchText NOTIFY textChanged)
    // The user's name for the mosque ("Al-Noor Mosque").
    Q_PROPERTY(QString matchName READ matchName WRITE setMatchName NOTIFY textChanged)
    // One line when the text cannot be read or fitted; "" otherwise.
    Q_PROPERTY(QString matchError READ matchError NOTIFY fitted)
    Q_PROPERTY(bool matchFitted READ matchFitted NOTIFY fitted)
    // What was found: {key (the row's label id), value}, in the order shown.
    Q_PROPERTY(QVariantList matchFound READ matchFound NOTIFY fitted)
    Q_PROPERTY(int matchWithin READ matchWithin NOTIFY fitted)  // times within a minute
    Q_PROPERTY(int matchTotal READ matchTotal NOTIFY fitted)    // times given
    Q_PROPERTY(int matchDays READ matchDays NOTIFY fitted)
    Q_PROPERTY(int matchIqamah READ matchIqamah NOTIFY fitted)  // iqamah times in the table
    // The table as published, a row a date: {date, cells: [{text, outlier, tip}] Fajr to Isha}.
    Q_PROPERTY(QVariantList matchTable READ matchTable NOTIFY fitted)
    // Every time not within a minute, one line each; a daylight-saving block as one line.
    Q_PROPERTY(QStringList matchOutliers READ matchOutliers NOTIFY fitted)
    // "Al-Noor Mosque timetable, March 2027": how the dashboard will name it.
    Q_PROPERTY(QString matchSource READ matchSource NOTIFY fitted)
    Q_PROPERTY(bool canRestore READ canRestore NOTIFY restorableChanged)
    // The fixed iqamah times kept: {from, to, times ("Fajr 5:30 · Isha 20:15")}, in the order stored.
    Q_PROPERTY(QVariantList iqamahRanges READ iqamahRanges NOTIFY iqamahChanged)
    // What the last range added by hand gave: "" when it was kept without a problem, else why
    // it was refused, or on which of its days a time falls outside its prayer's time.
    Q_PROPERTY(QString iqamahNote READ iqamahNote NOTIFY iqamahChanged)
public:
    static constexpr const char *view = views::mosque;
    static constexpr qsizetype maxTextBytes = 1 << 20; // a timetable of ten years is a fraction of it

    MosqueMatchController(Desktop &desktop, Settings &settings, I18n &i18n, Clock &clock, Shell &shell, Toast &toast,
                          QObject *parent = nullptr);

    // The name of the timetable the times follow; "" when they follow none (or the user has
    // changed what was set for it since).
    static QString followed(const Settings &settings);

    Q_INVOKABLE void openMosque();
    // Reads a file the user picks into the text, then fits it.
    Q_INVOKABLE void chooseMatchFile();
    // The file's text (at most maxTextBytes) into the text, then the fit; false when unreadable.
    bool loadFile(const QString &path);
    Q_INVOKABLE void fitMatch();
    // The fitted settings, and the table's iqamah times, become the program's; one undo is kept.
    Q_INVOKABLE void useMatch();
    Q_INVOKABLE void restoreMatch();
    // A range typed by hand: dates YYYY-MM-DD, each time HH:MM or h:mm AM/PM or empty (none), in
    // the order Fajr, Dhuhr, Asr, Maghrib, Isha. False (iqamahNote says why) when it is not kept.
    Q_INVOKABLE bool addIqamahRange(const QString &from, const QString &to, const QStringList &times);
    Q_INVOKABLE void removeIqamahRange(int index);

    QString matchText() const { return m_text; }
    void setMatchText(const QString &text);
    QString matchName() const { return m_name; }
    void setMatchName(const QString &name);
    QString matchError() const { return m_error; }
    bool matchFitted() const { return m_fit.has_value(); }
    QVariantList matchFound() const { return m_found; }
    int matchWithin() const { return m_fit ? m_fit->within1Minute : 0; }
    int matchTotal() const { return m_fit ? m_fit->published : 0; }
    int matchDays() const { return m_fit ? m_fit->days : 0; }
    int matchIqamah() const;
    QVariantList matchTable() const { return m_table; }
    QStringList matchOutliers() const { return m_outliers; }
    QString matchSource() const;
    bool canRestore() const;
    QVariantList iqamahRanges() const;
    QString iqamahNote() const { return m_iqamahNote; }

    const std::optional<FitResult> &fit() const { return m_fit; }

signals:
    void textChanged();
    void fitted();
    void restorableChanged();
    void iqamahChanged();
    // The settings record changed here (an open settings panel shows its values anew).
    void applied();

private:
    void clear(const QString &error);
    void describe(); // the found settings and the outliers, in the current language
    QString period() const; // "March 2027", "March–April 2027"
    QString givenName() const; // the user's, or "My mosque"

    Desktop &m_desktop;
    Settings &m_settings;
    I18n &m_i18n;
    Clock &m_clock;
    Shell &m_shell;
    Toast &m_toast;

    QString m_text;
    QString m_name;
    QString m_error;
    PublishedTimetable m_published;
    std::optional<FitResult> m_fit;
    QVariantList m_found;
    QVariantList m_table;
    QStringList m_outliers;
    QString m_iqamahNote;
};

} // namespace noorvale
