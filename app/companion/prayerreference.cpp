// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/companion/prayerreference.h"

#include "app/content/content.h"

namespace noorvale {

// Presents the prayer sections as chips, with one extra chip after them for the other voluntary
// prayers. The current position alone decides what the heading, columns and rows return. The
// getters index the table without a check of their own, so they depend on chooseChip keeping that
// position in range.
PrayerReference::PrayerReference(QObject *parent)
    : QObject(parent)
{}

QVariantList PrayerReference::chips() const
{
    QVariantList out;
    const QList<PrayerSection> &sections = PRAYER_SECTIONS();
    for (int i = 0; i < sections.size(); ++i)
        out.append(QVariantMap{{"index", i}, {"icon", sections[i].icon}, {"title", sections[i].title}});
    out.append(QVariantMap{{"index", int(sections.size())}, {"icon", QStringLiteral("🤲")}, {"title", QStringLiteral("Other")}});
    return out;
}

void PrayerReference::openPrayers() { chooseChip(0); }

void PrayerReference::chooseChip(int index)
{
    // The size itself is accepted: with 5 sections, 0 to 4 are sections and 5 is the extra chip.
    if (index < 0 || index > PRAYER_SECTIONS().size())
        return;
    m_current = index;
    emit changed();
}

bool PrayerReference::showsOthers() const { return m_current == PRAYER_SECTIONS().size(); }

QString PrayerReference::headingIcon() const
{
    return showsOthers() ? QStringLiteral("🤲") : PRAYER_SECTIONS()[m_current].icon;
}

QString PrayerReference::headingTitle() const
{
    return showsOthers() ? QStringLiteral("Other Voluntary Salah") : PRAYER_SECTIONS()[m_current].title;
}

QStringList PrayerReference::cols() const { return showsOthers() ? QStringList() : PRAYER_SECTIONS()[m_current].cols; }

QVariantList PrayerReference::rows() const
{
    QVariantList out;
    // QVariant(r) keeps each row as one nested list of cells. The extra chip has no table, so its
    // rows stay empty.
    if (!showsOthers())
        for (const QStringList &r : PRAYER_SECTIONS()[m_current].rows)
            out.append(QVariant(r));
    return out;
}

QVariantList PrayerReference::others() const
{
    QVariantList out;
    for (const VoluntaryPrayer &p : OTHER_VOLUNTARY())
        out.append(QVariantMap{{"name", p.name}, {"description", p.description}});
    return out;
}

} // namespace noorvale
