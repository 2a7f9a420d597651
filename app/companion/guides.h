// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QVariantList>

namespace noorvale {

// The Islamic Guides: one chip per guide, its steps numbered from 1. Every opening shows the first.
class Guides : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList chips READ chips CONSTANT) // {index, icon, title}
    Q_PROPERTY(int current READ current NOTIFY changed)
    Q_PROPERTY(QString headingIcon READ headingIcon NOTIFY changed)
    Q_PROPERTY(QString headingTitle READ headingTitle NOTIFY changed)
    Q_PROPERTY(QVariantList steps READ steps NOTIFY changed) // {number, title, text}
public:
    explicit Guides(QObject *parent = nullptr);

    Q_INVOKABLE void openGuides();
    Q_INVOKABLE void chooseChip(int index);

    QVariantList chips() const;
    int current() const { return m_current; }
    QString headingIcon() const;
    QString headingTitle() const;
    QString heading() const { return headingIcon() + QLatin1Char(' ') + headingTitle(); }
    QVariantList steps() const;

signals:
    void changed();

private:
    int m_current = 0;
};

} // namespace noorvale
