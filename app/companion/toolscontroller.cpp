// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/companion/toolscontroller.h"

#include "app/schedule/hijri.h"
#include "app/shell/shell.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>
#include <stdexcept>

namespace noorvale {

namespace {

const QStringList TABS = {"zakat", "hijri", "age", "qibla"};

// 12:00 local time of a typed date; nothing for an empty field or a text that is no date.
std::optional<QDate> dateOf(const QString &text)
{
    const QDate d = QDate::fromString(text.trimmed(), Qt::ISODate);
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

qint64 localNoon(const QDate &d) { return QDateTime(d, QTime(12, 0)).toMSecsSinceEpoch(); }

} // namespace

ToolsController::ToolsController(Host &host, Shell &shell, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_shell(shell)
{
    connect(&m_shell, &Shell::viewsChanged, this, &ToolsController::onViewsChanged);
}

QStringList ToolsController::tabs() const { return TABS; }

void ToolsController::openTools() { m_shell.openView(QString::fromLatin1(view)); }

// Each opening refreshes today's Hijri date; a calendar that cannot give one keeps the view shut.
void ToolsController::onViewsChanged()
{
    const bool shown = m_shell.isOpen(QString::fromLatin1(view));
    if (shown == m_shown)
        return;
    m_shown = shown;
    if (!shown)
        return;
    try {
        m_hToday = hijriText(m_host.now(), m_hijriAdjust());
    } catch (const std::runtime_error &) {
        m_shown = false;
        m_shell.closeView(QString::fromLatin1(view));
        return;
    }
    emit hijriChanged();
}

void ToolsController::selectTab(const QString &tab)
{
    if (!TABS.contains(tab) || tab == m_tab)
        return;
    m_tab = tab;
    emit tabChanged();
}

QString ToolsController::hijriText(qint64 ms, int adjustDays)
{
    const HijriDate h = hijriOf(ms, adjustDays);
    return QString::number(h.day) + QLatin1Char(' ') + QString::fromLatin1(HIJRI_MONTHS[std::size_t(h.month - 1)])
        + QLatin1Char(' ') + QString::number(h.year) + QStringLiteral(" AH");
}

void ToolsController::convertGregorian(const QString &text)
{
    const std::optional<QDate> d = dateOf(text);
    if (!d)
        return; // an empty field leaves the last result
    try {
        m_hResult = hijriText(localNoon(*d), m_hijriAdjust());
    } catch (const std::runtime_error &) {
        return;
    }
    emit hijriChanged();
}

void ToolsController::setAge(const QString &years, const QString &rest)
{
    m_ageYears = years;
    m_ageRest = rest;
    emit ageChanged();
}

void ToolsController::ageCalc(const QString &text)
{
    const std::optional<QDate> birthDate = dateOf(text);
    if (!birthDate) {
        setAge({}, QStringLiteral("Enter a date of birth."));
        return;
    }
    const qint64 nowMs = m_host.now();
    const QDate today = QDateTime::fromMSecsSinceEpoch(nowMs).date();
    if (*birthDate > today) {
        setAge({}, QStringLiteral("That date is in the future."));
        return;
    }
    HijriDate hb, hn;
    try {
        // Both dates by the same reckoning, so the adjustment moves the birthday with today.
        hb = hijriOf(localNoon(*birthDate), m_hijriAdjust());
        hn = hijriOf(nowMs, m_hijriAdjust());
    } catch (const std::runtime_error &) {
        return; // the line keeps its text
    }
    int hijriYears = hn.year - hb.year;
    if (hn.month < hb.month || (hn.month == hb.month && hn.day < hb.day))
        --hijriYears;
    int years = today.year() - birthDate->year();
    if (today.month() < birthDate->month() || (today.month() == birthDate->month() && today.day() < birthDate->day()))
        --years;
    setAge(QString::number(hijriYears),
           QStringLiteral(" Hijri years old (") + QString::number(years) + QStringLiteral(" Gregorian)"));
}

double ToolsController::numv(const QString &text)
{
    // As a number field reads: an optional sign, digits with one decimal point, an exponent.
    static const QRegularExpression number(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return 0;
    bool ok = false;
    const double v = m.captured(0).trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

QString ToolsController::amountText(double amount, const QLocale &locale)
{
    const double cents = std::round(amount * 100) / 100;
    QString s = locale.toString(cents, 'f', 2);
    const QString point = locale.decimalPoint();
    if (s.endsWith(QStringLiteral("00")) || s.endsWith(QLatin1Char('0'))) {
        const qsizetype at = s.lastIndexOf(point);
        if (at >= 0) {
            while (s.endsWith(QLatin1Char('0')))
                s.chop(1);
            if (s.endsWith(point))
                s.chop(point.size());
        }
    }
    return s;
}

void ToolsController::zCalc(const QString &cash, const QString &gold, const QString &invest, const QString &liab,
                            const QString &nisabText)
{
    const double total = numv(cash) + numv(gold) + numv(invest) - numv(liab);
    const double nisab = numv(nisabText);
    if (total <= 0) {
        m_zText = QStringLiteral("Enter your assets above.");
        m_zAmount.clear();
    } else if (nisab > 0 && total < nisab) {
        m_zText = QStringLiteral("No Zakat due — net wealth is below the Nisab you entered.");
        m_zAmount.clear();
    } else {
        m_zText = QStringLiteral("Zakat due: ");
        m_zAmount = amountText(total * 0.025, m_locale);
    }
    emit zakatChanged();
}

} // namespace noorvale
