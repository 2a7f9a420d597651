// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>

namespace noorvale {

// The Daily Prayers reference: one chip per section and one for the other voluntary prayers.
// Every opening shows the first section.
class PrayerReference : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList chips READ chips CONSTANT) // {index, icon, title}; the last is the other prayers
    // The section shown; the chip count − 1 for the other voluntary prayers.
    Q_PROPERTY(int current READ current NOTIFY changed)
    Q_PROPERTY(QString headingIcon READ headingIcon NOTIFY changed)
    Q_PROPERTY(QString headingTitle READ headingTitle NOTIFY changed)
    Q_PROPERTY(QStringList cols READ cols NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)   // lists of three cells
    Q_PROPERTY(QVariantList others READ others CONSTANT)     // {name, description}
public:
    explicit PrayerReference(QObject *parent = nullptr);

    Q_INVOKABLE void openPrayers();
    Q_INVOKABLE void chooseChip(int index);

    QVariantList chips() const;
    int current() const { return m_current; }
    bool showsOthers() const;
    QString headingIcon() const;
    QString headingTitle() const;
    QString heading() const { return headingIcon() + QLatin1Char(' ') + headingTitle(); }
    QStringList cols() const;
    QVariantList rows() const;
    QVariantList others() const;

signals:
    void changed();

private:
    int m_current = 0;
};

} // namespace noorvale
