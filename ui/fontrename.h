// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace noorvale {

// A WOFF 1.0 font as a plain OpenType font whose family is renamed. The font packages split one
// family into script subsets; Qt keeps only one face per family and style, so each further subset
// is loaded under a family of its own and chained to the first as its substitute.
std::optional<QByteArray> woffWithFamily(const QByteArray &woff, const QString &family);

} // namespace noorvale
