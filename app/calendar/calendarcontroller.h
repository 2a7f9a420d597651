// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/host.h"
#include "app/shell/views.h"
#include "engine/civil.h"
#include "engine/prayertimes.h"

#include <QObject>
#include <QVariantList>

#include <vector>

namespace noorvale {

class I18n;
class Clock;
class Settings;
class Shell;
class Toast;

// One Gregorian month as a timetable: the window's calendar view, its printed page, the same
// page as a PDF file and the month's prayers as an iCalendar file. Nothing is cached: every
// drawing computes the month anew from the current settings.
class CalendarController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString calMonthLabel READ calMonthLabel NOTIFY rendered)
    Q_PROPERTY(QString calLocLine READ calLocLine NOTIFY rendered)
    Q_PROPERTY(QString printMeta READ printMeta NOTIFY rendered)
    Q_PROPERTY(QString printTitle READ printTitle NOTIFY rendered)
    Q_PROPERTY(QString printFoot READ printFoot CONSTANT)
    // Rows of {date, day, hijri, times (six strings, Fajr to Isha), iqamah (a string a column of
    // calIqamahHeads; "!" after a fixed time outside its prayer's), today, fri}.
    Q_PROPERTY(QVariantList calBody READ calBody NOTIFY rendered)
    // A column head for each prayer with a fixed iqamah in the month, in the order of the day.
    Q_PROPERTY(QStringList calIqamahHeads READ calIqamahHeads NOTIFY rendered)
    // The fixed iqamah times of the month that are not used, one a line; "" when there are none.
    Q_PROPERTY(QString calIqamahNote READ calIqamahNote NOTIFY rendered)
    Q_PROPERTY(int calY READ calY NOTIFY rendered)
    Q_PROPERTY(int calM READ calM NOTIFY rendered)
public:
    static constexpr const char *view = views::calendar;

    struct Row
    {
        DateComponents date;
        PrayerTimes times;
        QString hijri; // "14 Ram." of the civil date; empty when the calendar cannot say
        bool today = false;
        bool fri = false;
    };

    CalendarController(Host &host, Settings &settings, I18n &i18n, Clock &clock, Shell &shell, Toast &toast,
                       QObject *parent = nullptr);

    Q_INVOKABLE void openCalendar();
    Q_INVOKABLE void renderCalendar();
    Q_INVOKABLE void calPrev();
    Q_INVOKABLE void calNext();
    Q_INVOKABLE void calToday();
    Q_INVOKABLE void calPrint();
    // The printed page written to a PDF file the user names.
    Q_INVOKABLE void calSavePdf();
    // The month's five prayers as iCalendar events, in a file the user names.
    Q_INVOKABLE void calSaveIcs();

    // The printed page of the viewed month: an HTML document for QTextDocument.
    QString printHtml() const;
    // The month's iCalendar text, the same as noorvale-times --format ics gives.
    QByteArray icsText() const;
    // "Noorvale March 2025 Houston, Texas.pdf"
    QString suggestedFileName(const QString &extension) const;
    const std::vector<Row> &rows() const { return m_rows; }

    QString calMonthLabel() const { return m_monthLabel; }
    QString calLocLine() const { return m_locLine; }
    QString printMeta() const { return m_printMeta; }
    QString printTitle() const { return m_printTitle; }
    QString printFoot() const;
    QVariantList calBody() const { return m_body; }
    QStringList calIqamahHeads() const { return m_iqamahHeads; }
    QString calIqamahNote() const { return m_iqamahNote; }
    int calY() const { return m_year; }
    int calM() const { return m_month; }

signals:
    void rendered();

private:
    void prepareOpen();
    QString methodLabel() const;
    QString asrText() const; // "Asr: Standard" in the interface language's word for Asr

    Host &m_host;
    Settings &m_settings;
    I18n &m_i18n;
    Clock &m_clock;
    Shell &m_shell;
    Toast &m_toast;

    int m_year = 0; // the viewed month; 0 until the view is first opened
    int m_month = 0; // 1..12
    std::vector<Row> m_rows;
    QString m_monthLabel;
    QString m_locLine;
    QString m_printMeta;
    QString m_printTitle;
    QVariantList m_body;
    QStringList m_iqamahHeads;
    QString m_iqamahNote;
};

// English month names, January first.
extern const std::array<const char *, 12> MONTHS;
// MONTHS' name of a month 1–12.
QString monthName(int month);

} // namespace noorvale
