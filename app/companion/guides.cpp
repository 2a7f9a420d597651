// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/companion/guides.h"

#include "app/content/content.h"

namespace noorvale {

// Shows one guide at a time from the GUIDES table. Choosing a chip stores its position and sends
// one signal, after which the heading and the steps are read afresh from the table.
Guides::Guides(QObject *parent)
    : QObject(parent)
{}

QVariantList Guides::chips() const
{
    QVariantList out;
    for (int i = 0; i < GUIDES().size(); ++i)
        out.append(QVariantMap{{"index", i}, {"icon", GUIDES()[i].icon}, {"title", GUIDES()[i].title}});
    return out;
}

void Guides::openGuides() { chooseChip(0); }

void Guides::chooseChip(int index)
{
    // A position outside the table leaves the current guide in place.
    if (index < 0 || index >= GUIDES().size())
        return;
    m_current = index;
    emit changed();
}

// An empty table leaves m_current at 0, which is already past its end, hence the check before
// indexing.
QString Guides::headingIcon() const { return m_current < GUIDES().size() ? GUIDES()[m_current].icon : QString(); }

QString Guides::headingTitle() const { return m_current < GUIDES().size() ? GUIDES()[m_current].title : QString(); }

QVariantList Guides::steps() const
{
    QVariantList out;
    if (m_current >= GUIDES().size())
        return out;
    const QList<GuideStep> &steps = GUIDES()[m_current].steps;
    for (int i = 0; i < steps.size(); ++i)
        out.append(QVariantMap{{"number", i + 1}, {"title", steps[i].title}, {"text", steps[i].text}});
    return out;
}

} // namespace noorvale
