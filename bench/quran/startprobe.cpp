// SPDX-License-Identifier: GPL-3.0-or-later
// Starts, lets the static initialisers run (the one registering the packed Quran text where it
// is linked in), checks the resource is there or not, and exits.
#include <QResource>

int main()
{
    return QResource(QStringLiteral(":/quran/quran.bin")).isValid() ? 10 : 20;
}
