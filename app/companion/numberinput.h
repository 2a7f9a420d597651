// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QString>

namespace noorvale {

// An amount typed into a number field. People write "1,000.50", "1.000,50", "1 000,50" or
// "1000,50", Arabic-Indic digits too: a comma or a point is read as whatever makes the text a
// number; where either reading would do ("1,000"), the conventions decide (the interface
// language's and the system's, in that order). When they disagree the text is Ambiguous and
// both readings are given. Exponents, currency signs and words are not numbers.
struct NumberInput
{
    enum class Kind { Empty, Number, Ambiguous, NotANumber };
    Kind kind = Kind::Empty;
    double value = 0; // Number; Ambiguous: the reading of the first convention
    double other = 0; // Ambiguous: the other reading
};

NumberInput parseNumber(const QString &text, const QList<QLocale> &conventions);

} // namespace noorvale
