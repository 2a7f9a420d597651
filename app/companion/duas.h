// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/host.h"

#include <QObject>
#include <QVariantList>

namespace noorvale {

class Toast;

// The Daily Dua view: category chips, a search by situation, and the supplications of the
// categories shown, each copied to the clipboard with one click.
class Duas : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList chips READ chips CONSTANT) // {index, icon, label}
    // {index, cat, icon, title, items: [{when, ar, tr, en, src}]} per category shown
    Q_PROPERTY(QVariantList duaList READ duaList NOTIFY listChanged)
    Q_PROPERTY(QString duaSearch READ duaSearch NOTIFY searchChanged)
public:
    Duas(Host &host, Toast &toast, QObject *parent = nullptr);

    // Every opening starts over: all categories, an empty search.
    Q_INVOKABLE void openDua();
    // Closed, the view's list is given back: the next opening makes it anew.
    void closeDua();
    Q_INVOKABLE void chooseChip(int category);
    Q_INVOKABLE void search(const QString &text);
    Q_INVOKABLE void copyDua(int category, int item);

    QVariantList chips() const;
    QVariantList duaList() const { return m_list; }
    QString duaSearch() const { return m_search; }
    // What the clipboard gets for one supplication.
    static QString copyText(int category, int item);

signals:
    void listChanged();
    void searchChanged();

private:
    void renderDuaList(const QList<int> &categories);

    Host &m_host;
    Toast &m_toast;
    QVariantList m_list;
    QString m_search;
};

} // namespace noorvale
