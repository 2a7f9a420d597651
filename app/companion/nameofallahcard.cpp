// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/companion/nameofallahcard.h"

#include "app/content/content.h"

#include <algorithm>
#include <cmath>

namespace noorvale {

NameOfAllahCard::NameOfAllahCard(Host &host, QObject *parent)
    : QObject(parent)
    , m_host(host)
{}

void NameOfAllahCard::renderNameOfAllah()
{
    const int size = int(NAMES99().size());
    if (size == 0)
        return;
    const auto draw = [&] { return std::clamp(int(std::floor(m_host.random() * size)), 0, size - 1); };
    int i = draw();
    // A random source stuck on one value must not hang the program: after a few tries, the next one.
    for (int tries = 0; size > 1 && i == m_idx; ++tries)
        i = tries < 64 ? draw() : (m_idx + 1) % size;
    m_idx = i;
    emit changed();
}

QString NameOfAllahCard::nameOfAllahAr() const { return m_idx < 0 ? QString() : NAMES99()[m_idx].ar; }
QString NameOfAllahCard::nameOfAllahTr() const { return m_idx < 0 ? QString() : NAMES99()[m_idx].tr; }
QString NameOfAllahCard::nameOfAllahEn() const { return m_idx < 0 ? QString() : NAMES99()[m_idx].en; }

} // namespace noorvale
