// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace noorvale::services {

// Base addresses of the outside services: build settings, overridden at run time by
// NOORVALE_VERSE_API, NOORVALE_GEOCODING_API and NOORVALE_IPLOCATION_API (the end-to-end tests
// point the program at a local server this way). No trailing slash.
QString verseBase();
QString geocodingBase();
QString ipLocationBase();

// Text from a service's reply (or a stored copy of one), as every view shows it: without the
// characters that reorder what follows them (bidirectional embeddings, overrides, isolates and
// marks) or hide in it (other format characters), control characters and line or paragraph
// separators turned into spaces. The joiners (U+200C, U+200D) stay: Arabic-script spelling uses
// them. Nothing else changes, so a verse keeps its exact letters.
QString cleanText(const QString &text);
// Whether the text has something to see: a letter, digit, punctuation or symbol, not only
// spaces, marks with nothing to sit on, invisible characters or blank fillers.
bool hasVisibleText(const QString &text);

} // namespace noorvale::services
