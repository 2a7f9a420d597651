// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/host.h"
#include "app/shell/views.h"

#include <QLocale>
#include <QObject>

#include <functional>
#include <QStringList>

namespace noorvale {

class Shell;

// The Islamic Tools view: its tabs, the Hijri converter, the age in Hijri and Gregorian years,
// and the Zakat calculator. The Hijri tools work in the computer's own clock and zone. The
// active tab and the result lines last as long as the program runs; nothing is stored.
class ToolsController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString activeTab READ activeTab NOTIFY tabChanged)
    Q_PROPERTY(QStringList tabs READ tabs CONSTANT)
    Q_PROPERTY(int tabIndex READ tabIndex NOTIFY tabChanged) // of the active tab in tabs
    Q_PROPERTY(QString hToday READ hToday NOTIFY hijriChanged)
    Q_PROPERTY(QString hResult READ hResult NOTIFY hijriChanged)
    // The age line: the Hijri years (shown in the accent colour) and the rest, or a message alone.
    Q_PROPERTY(QString ageYears READ ageYears NOTIFY ageChanged)
    Q_PROPERTY(QString ageRest READ ageRest NOTIFY ageChanged)
    Q_PROPERTY(QString ageResult READ ageResult NOTIFY ageChanged)
    // The Zakat line: a text and, when Zakat is due, the amount (accent colour) after it.
    Q_PROPERTY(QString zResultText READ zResultText NOTIFY zakatChanged)
    Q_PROPERTY(QString zAmount READ zAmount NOTIFY zakatChanged)
    Q_PROPERTY(QString zResult READ zResult NOTIFY zakatChanged)
    // The Zakat fields whose text was not a number at the last calculation: objectName → true.
    // A plain variant, as I18n's strings: QML looks fields up by name.
    Q_PROPERTY(QVariant zBad READ zBad NOTIFY zakatChanged)
public:
    static constexpr const char *view = views::tools;

    ToolsController(Host &host, Shell &shell, QObject *parent = nullptr);

    Q_INVOKABLE void openTools();
    Q_INVOKABLE void selectTab(const QString &tab);
    // A date field's text as typed: "YYYY-MM-DD", or empty for nothing. An impossible date
    // ("2025-02-30") is answered with a message; a text still being typed clears the result.
    Q_INVOKABLE void convertGregorian(const QString &date);
    Q_INVOKABLE void ageCalc(const QString &birth);
    // Each field is read by parseNumber in the conventions given by setNumberConventions; a field
    // that is not a number is named in the result line, and nothing is calculated.
    Q_INVOKABLE void zCalc(const QString &cash, const QString &gold, const QString &invest, const QString &liab,
                           const QString &nisab);
    // The conventions numbers are typed in, asked at each use (none set: the system's).
    void setNumberConventions(std::function<QList<QLocale>()> conventions) { m_conventions = std::move(conventions); }

    // "15 Ramadan 1446 AH"
    static QString hijriText(qint64 ms, int adjustDays);
    // The user's Hijri adjustment in days, asked at each use (none set: 0).
    void setHijriAdjust(std::function<int()> days) { m_hijriAdjust = std::move(days); }
    // 2,500 · 3.09 · 125: the locale's grouping, at most two decimals, no trailing zeros.
    static QString amountText(double amount, const QLocale &locale);
    void setLocale(const QLocale &locale) { m_locale = locale; }

    QString activeTab() const { return m_tab; }
    QStringList tabs() const;
    int tabIndex() const { return int(tabs().indexOf(m_tab)); }
    QString hToday() const { return m_hToday; }
    QString hResult() const { return m_hResult; }
    QString ageYears() const { return m_ageYears; }
    QString ageRest() const { return m_ageRest; }
    QString ageResult() const { return m_ageYears + m_ageRest; }
    QString zResultText() const { return m_zText; }
    QString zAmount() const { return m_zAmount; }
    QString zResult() const { return m_zText + m_zAmount; }
    QStringList zBadFields() const { return m_zBad; }
    QVariant zBad() const
    {
        QVariantMap bad;
        for (const QString &id : m_zBad)
            bad.insert(id, true);
        return bad;
    }

signals:
    void tabChanged();
    void hijriChanged();
    void ageChanged();
    void zakatChanged();

private:
    void onViewsChanged();
    void setAge(const QString &years, const QString &rest);

    Host &m_host;
    Shell &m_shell;
    std::function<int()> m_hijriAdjust = [] { return 0; };
    std::function<QList<QLocale>()> m_conventions = [] { return QList<QLocale>{QLocale::system()}; };
    QLocale m_locale = QLocale::system();
    bool m_shown = false;
    QString m_tab = QStringLiteral("zakat");
    QString m_hToday;
    QString m_hResult;
    QString m_ageYears;
    QString m_ageRest;
    QString m_zText;
    QString m_zAmount;
    QStringList m_zBad;
};

} // namespace noorvale
