// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/host.h"

#include <QObject>

namespace noorvale {

// The dashboard's Name of Allah: one of the 99 at random, another on every click, never the
// same position twice in a row (two entries share a transliteration, so positions are compared).
class NameOfAllahCard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString nameOfAllahAr READ nameOfAllahAr NOTIFY changed)
    Q_PROPERTY(QString nameOfAllahTr READ nameOfAllahTr NOTIFY changed)
    Q_PROPERTY(QString nameOfAllahEn READ nameOfAllahEn NOTIFY changed)
    Q_PROPERTY(int nameOfAllahIdx READ nameOfAllahIdx NOTIFY changed)
public:
    explicit NameOfAllahCard(Host &host, QObject *parent = nullptr);

    Q_INVOKABLE void renderNameOfAllah();

    int nameOfAllahIdx() const { return m_idx; } // 0-based; −1 before the first
    QString nameOfAllahAr() const;
    QString nameOfAllahTr() const;
    QString nameOfAllahEn() const;

signals:
    void changed();

private:
    Host &m_host;
    int m_idx = -1;
};

} // namespace noorvale
