// SPDX-License-Identifier: GPL-3.0-or-later
#include "guidesview.h"

#include "content.h"

namespace noorvale {

// Turns the GUIDES() table into chip, heading and step values for a view. openGuides() goes
// through chooseChip(), so selecting the first guide announces changed() just as picking a chip
// does.
GuidesView::GuidesView(QObject *parent)
    : QObject(parent)
{}

QVariantList GuidesView::chips() const
{
    QVariantList out;
    for (int i = 0; i < GUIDES().size(); ++i)
        out.append(QVariantMap{{"index", i}, {"icon", GUIDES()[i].icon}, {"title", GUIDES()[i].title}});
    return out;
}

void GuidesView::openGuides() { chooseChip(0); }

void GuidesView::chooseChip(int index)
{
    // An index outside the table leaves the selection as it was and emits nothing.
    if (index < 0 || index >= GUIDES().size())
        return;
    m_current = index;
    emit changed();
}

QString GuidesView::headingIcon() const { return m_current < GUIDES().size() ? GUIDES()[m_current].icon : QString(); }

QString GuidesView::headingTitle() const { return m_current < GUIDES().size() ? GUIDES()[m_current].title : QString(); }

QVariantList GuidesView::steps() const
{
    QVariantList out;
    if (m_current >= GUIDES().size())
        return out;
    const QList<GuideStep> &steps = GUIDES()[m_current].steps;
    // The number is the list position plus one, so the step at index 0 shows as 1.
    for (int i = 0; i < steps.size(); ++i)
        out.append(QVariantMap{{"number", i + 1}, {"title", steps[i].title}, {"text", steps[i].text}});
    return out;
}

} // namespace noorvale
