// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/companion/toolscontroller.h"

#include "app/companion/numberinput.h"
#include "app/schedule/hijri.h"
#include "app/shell/shell.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>
#include <stdexcept>

namespace noorvale {

namespace {

// Runs the calculators behind the tools view: Zakat, Hijri conversion and age. Each takes the
// typed text as it stands, parses it, stores result texts in members and sends the signal for its
// own group, so a message about bad input travels the same way as a result. The Hijri adjustment
// and the number conventions are fetched anew for each calculation. Calendar failures arrive as
// exceptions and are caught here, before they can reach the view.
const QStringList TABS = {"zakat", "hijri", "age", "qibla"};

// A typed date: nothing typed, a date, a complete but impossible one ("2025-02-30"), or a text
// that is no date (yet).
struct TypedDate
{
    enum class Kind { Empty, Date, Impossible, Other } kind;
    QDate date;
};

// Sorts the text by shape first and by calendar second. "2025-2-3" lacks the two-digit parts and
// is Other, while "2025-02-30" has the right shape and is Impossible because QDate rejects it.
TypedDate dateOf(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {TypedDate::Kind::Empty, {}};
    static const QRegularExpression shape(QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})$)"));
    const QRegularExpressionMatch m = shape.match(t);
    if (!m.hasMatch())
        return {TypedDate::Kind::Other, {}};
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return d.isValid() ? TypedDate{TypedDate::Kind::Date, d} : TypedDate{TypedDate::Kind::Impossible, {}};
}

QString notADate(const QString &text) { return QStringLiteral("“%1” is not a date").arg(text.trimmed()); }

// A number as the messages show it: digits, a point, no grouping.
QString plain(double v) { return QLocale::c().toString(v, 'f', QLocale::FloatingPointShortest); }

// Noon lies well away from both ends of the day, so a clock change around midnight cannot move the
// moment to a neighbouring date.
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
    // The signal covers all views, so only a change in whether this one is open counts. Without
    // the check, opening another view would work out the date again.
    if (shown == m_shown)
        return;
    m_shown = shown;
    if (!shown)
        return;
    try {
        m_hToday = hijriText(m_host.now(), m_hijriAdjust());
    } catch (const std::runtime_error &) {
        // Reset before the close, so that a viewsChanged sent during it finds nothing new and does
        // not run this again.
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
    // Months count from 1 and the name table from 0. A runtime_error from hijriOf passes through
    // to the callers, which catch it.
    const HijriDate h = hijriOf(ms, adjustDays);
    return QString::number(h.day) + QLatin1Char(' ') + QString::fromLatin1(HIJRI_MONTHS[std::size_t(h.month - 1)])
        + QLatin1Char(' ') + QString::number(h.year) + QStringLiteral(" AH");
}

void ToolsController::convertGregorian(const QString &text)
{
    const TypedDate d = dateOf(text);
    switch (d.kind) {
    case TypedDate::Kind::Empty:
        return; // an empty field leaves the last result
    case TypedDate::Kind::Other:
        m_hResult.clear(); // still being typed: no result beside a text it does not belong to
        break;
    case TypedDate::Kind::Impossible:
        m_hResult = notADate(text);
        break;
    case TypedDate::Kind::Date:
        try {
            m_hResult = hijriText(localNoon(d.date), m_hijriAdjust());
        } catch (const std::runtime_error &) {
            return;
        }
        break;
    }
    emit hijriChanged();
}

// The two parts are replaced together under one signal. A message goes in the second part with the
// years left empty, so an old number cannot stand beside it.
void ToolsController::setAge(const QString &years, const QString &rest)
{
    m_ageYears = years;
    m_ageRest = rest;
    emit ageChanged();
}

void ToolsController::ageCalc(const QString &text)
{
    const TypedDate typed = dateOf(text);
    if (typed.kind == TypedDate::Kind::Empty) {
        setAge({}, QStringLiteral("Enter a date of birth."));
        return;
    }
    if (typed.kind != TypedDate::Kind::Date) {
        setAge({}, notADate(text) + QStringLiteral(": type it as YYYY-MM-DD."));
        return;
    }
    const std::optional<QDate> birthDate = typed.date;
    const qint64 nowMs = m_host.now();
    const QDate today = QDateTime::fromMSecsSinceEpoch(nowMs).date();
    // Today itself is accepted and gives an age of 0.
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
    // The difference in years is one too many until the birthday is reached. Born on 15-9-1410, on
    // 14-9-1446 the difference is 36 and the age 35.
    int hijriYears = hn.year - hb.year;
    if (hn.month < hb.month || (hn.month == hb.month && hn.day < hb.day))
        --hijriYears;
    // The same rule by the Gregorian calendar. Someone born on 29 February 2004 is 20 on 28
    // February 2025 and turns 21 on 1 March.
    int years = today.year() - birthDate->year();
    if (today.month() < birthDate->month() || (today.month() == birthDate->month() && today.day() < birthDate->day()))
        --years;
    setAge(QString::number(hijriYears),
           QStringLiteral(" Hijri years old (") + QString::number(years) + QStringLiteral(" Gregorian)"));
}

QString ToolsController::amountText(double amount, const QLocale &locale)
{
    const double cents = std::round(amount * 100) / 100;
    QString s = locale.toString(cents, 'f', 2);
    const QString point = locale.decimalPoint();
    if (s.endsWith(QStringLiteral("00")) || s.endsWith(QLatin1Char('0'))) {
        const qsizetype at = s.lastIndexOf(point);
        if (at >= 0) {
            // The loop stops at the first character that is not a zero, so it cannot pass the
            // decimal separator into the whole part. 1,200.00 loses two zeros and then its point,
            // giving 1,200, while 12.50 becomes 12.5.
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
    struct Field
    {
        const char *id, *name;
        const QString &text;
        double value = 0;
    };
    // The order matters: the sum below picks the fields by position, with liabilities fourth and
    // the Nisab last. The ids are what m_zBad reports.
    Field fields[] = {{"zCash", "Cash & savings", cash},
                      {"zGold", "Gold/silver value", gold},
                      {"zInvest", "Investments", invest},
                      {"zLiab", "Liabilities due now", liab},
                      {"zNisab", "Today's Nisab value", nisabText}};
    const QList<QLocale> conventions = m_conventions();
    QString problem;
    m_zBad.clear();
    for (Field &f : fields) {
        const NumberInput n = parseNumber(f.text, conventions);
        f.value = n.value;
        // An empty field passes here with a value of 0, so unused fields can be left blank.
        if (n.kind != NumberInput::Kind::NotANumber && n.kind != NumberInput::Kind::Ambiguous)
            continue;
        m_zBad.append(QLatin1String(f.id));
        // Every bad field is listed in m_zBad, but only the first one gets its message shown.
        if (!problem.isEmpty())
            continue;
        const QString shown = f.text.trimmed();
        // The three-argument arg() fills all places in one pass, so a typed text that itself
        // contains "%2" is shown as typed.
        problem = QLatin1String(f.name) + QStringLiteral(": ")
            + (n.kind == NumberInput::Kind::NotANumber
                   ? QStringLiteral("“%1” is not a number.").arg(shown)
                   : QStringLiteral("“%1” could mean %2 or %3.")
                         .arg(shown, plain(n.value), plain(n.other)));
    }
    const double total = fields[0].value + fields[1].value + fields[2].value - fields[3].value;
    // A Nisab left empty or entered as 0 turns the threshold test off, and any positive total then
    // gets an amount. A total exactly equal to the Nisab is also due, since only a smaller one is
    // turned away.
    const double nisab = fields[4].value;
    if (!problem.isEmpty()) {
        // Nothing is worked out from a field that was not understood.
        m_zText = problem;
        m_zAmount.clear();
    } else if (total <= 0) {
        m_zText = QStringLiteral("Enter your assets above.");
        m_zAmount.clear();
    } else if (nisab > 0 && total < nisab) {
        m_zText = QStringLiteral("No Zakat due — net wealth is below the Nisab you entered.");
        m_zAmount.clear();
    } else {
        m_zText = QStringLiteral("Zakat due: ");
        // One fortieth of the net total: 10,000 gives 250.
        m_zAmount = amountText(total * 0.025, m_locale);
    }
    emit zakatChanged();
}

} // namespace noorvale
