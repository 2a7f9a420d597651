// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/companion/duas.h"

#include "app/content/content.h"
#include "app/core/toast.h"

namespace noorvale {

// Serves the supplication view from the DUAS table. Opening the view, typing a search or picking a
// chip each yields a list of category positions, from which renderDuaList builds the nested rows
// and announces them. Every category shown carries its position in the full table, so a copy
// request from a filtered list still finds the right entry.
Duas::Duas(Host &host, Toast &toast, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_toast(toast)
{}

QVariantList Duas::chips() const
{
    QVariantList out;
    for (int i = 0; i < DUAS().size(); ++i)
        out.append(QVariantMap{{"index", i}, {"icon", DUAS()[i].icon}, {"label", duaChipLabel(DUAS()[i].title)}});
    return out;
}

void Duas::renderDuaList(const QList<int> &categories)
{
    QVariantList list;
    for (int i : categories) {
        const DuaCategory &c = DUAS()[i];
        QVariantList items;
        for (const DuaItem &item : c.items)
            items.append(QVariantMap{{"when", item.when}, {"ar", item.ar}, {"tr", item.tr}, {"en", item.en}, {"src", item.src}});
        list.append(QVariantMap{{"index", i}, {"cat", c.cat}, {"icon", c.icon}, {"title", c.title}, {"items", items}});
    }
    m_list = list;
    emit listChanged();
}

void Duas::openDua()
{
    if (!m_search.isEmpty()) {
        m_search.clear();
        emit searchChanged();
    }
    renderDuaList(searchDuas(QString()));
}

void Duas::closeDua()
{
    // Closing an empty or already closed view sends no signal.
    if (m_list.isEmpty())
        return;
    m_list = QVariantList();
    emit listChanged();
}

void Duas::chooseChip(int category)
{
    if (category >= 0 && category < DUAS().size())
        renderDuaList({category});
}

void Duas::search(const QString &text)
{
    // Only the signal depends on the text having changed. The list is rebuilt either way, because
    // a chip may have replaced it since the last search.
    if (m_search != text) {
        m_search = text;
        emit searchChanged();
    }
    renderDuaList(searchDuas(text));
}

QString Duas::copyText(int category, int item)
{
    // An empty result is how copyDua learns that there is nothing to copy.
    if (category < 0 || category >= DUAS().size() || item < 0 || item >= DUAS()[category].items.size())
        return {};
    const DuaItem &d = DUAS()[category].items[item];
    return d.ar + QStringLiteral("\n\n") + d.tr + QStringLiteral("\n\n") + d.en;
}

void Duas::copyDua(int category, int item)
{
    const QString text = copyText(category, item);
    if (!text.isEmpty() && m_host.writeClipboard(text))
        m_toast.show(QStringLiteral("Copied to clipboard"));
}

} // namespace noorvale
