// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace noorvale {

// The fixed content of the companion views. Each table is a JSON file under app/content/
// (embedded as a resource, with a note on where its texts come from), read once on first use.
// A table whose file cannot be read is empty and logged; the tests read every one.

struct Dhikr
{
    QString id, ar, tr, en;
};

struct DuaItem
{
    QString when; // empty where the item has no label
    QString ar;   // full vowel marks; for a verse of the Quran, the built-in text byte for byte
    QString tr;
    QString en;
    QString src;
    // For a supplication from the Quran: "43:13–14"; empty otherwise.
    QString quranRef;
};

struct DuaCategory
{
    QString cat, icon, title;
    QString kw; // lower-case search words, space-separated
    QList<DuaItem> items;
};

struct NameOfAllah
{
    QString ar, tr, en;
};

struct PrayerSection
{
    QString id, icon, title;
    QStringList cols;        // three column heads
    QList<QStringList> rows; // three cells each
};

struct VoluntaryPrayer
{
    QString name, description;
};

struct GuideStep
{
    QString title, text;
};

struct Guide
{
    QString id, icon, title;
    QList<GuideStep> steps;
};

const QList<Dhikr> &DHIKR();
const QList<DuaCategory> &DUAS();
const QList<NameOfAllah> &NAMES99(); // position 1 first
const QList<PrayerSection> &PRAYER_SECTIONS();
const QList<VoluntaryPrayer> &OTHER_VOLUNTARY();
const QList<Guide> &GUIDES();

// A category's chip: its title up to the first " / ", and of that the part before the first " (".
QString duaChipLabel(const QString &title);

// Positions in DUAS() of the categories a search finds: every one for a blank text, else those
// whose `kw` or lower-case title holds the trimmed, lower-case text. Supplication texts are not
// searched.
QList<int> searchDuas(const QString &text);

} // namespace noorvale
