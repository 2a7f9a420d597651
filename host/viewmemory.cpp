// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewmemory.h"

#include "app/shell/shell.h"

#include <QQmlEngine>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace noorvale {

namespace {

int openViews(const Shell &shell)
{
    int n = 0;
    const QVariantMap views = shell.views();
    for (auto it = views.cbegin(); it != views.cend(); ++it)
        n += it.value().toBool() ? 1 : 0;
    return n;
}

} // namespace

ViewMemory::ViewMemory(Shell &shell, QQmlEngine &engine, int laterMs, QObject *parent)
    : QObject(parent), m_shell(shell), m_engine(engine), m_open(openViews(shell))
{
    m_later.setSingleShot(true);
    m_later.setInterval(laterMs);
    connect(&m_later, &QTimer::timeout, this, &ViewMemory::giveBack);
    connect(&m_shell, &Shell::viewsChanged, this, [this] {
        const int open = openViews(m_shell);
        if (open < m_open)
            m_later.start();
        m_open = open;
    });
}

void ViewMemory::giveBack()
{
    m_engine.collectGarbage();
    // The closed view's types, no longer used, go from the cache; what only they held (their
    // functions' names and strings on the script heap) goes with the second collection.
    m_engine.trimComponentCache();
    m_engine.collectGarbage();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace noorvale
