// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/gate.h"

#include "app/core/host.h"
#include "app/settings/settings.h"
#include "app/shell/shell.h"

namespace noorvale {

// Holds a continuation back until the agreement is accepted. run() calls it at once if acceptance
// is already stored, else keeps it and shows the text; setChecked(true) then unlocks accept(),
// which stores the acceptance, hides the gate and continues, while decline() quits through the
// shell.
Gate::Gate(Storage &assets, Settings &settings, Shell &shell, QObject *parent)
    : QObject(parent)
    , m_storage(assets)
    , m_settings(settings)
    , m_shell(shell)
{}

void Gate::run(std::function<void()> done)
{
    if (m_settings.eula()) {
        done();
        return;
    }
    m_done = std::move(done);
    m_shown = true;
    const std::optional<QByteArray> text = m_storage.readAsset(QStringLiteral("eula.txt"));
    m_text = text && !text->isEmpty() ? QString::fromUtf8(*text) : QStringLiteral("License text unavailable.");
    emit changed();
}

void Gate::setChecked(bool checked)
{
    if (!m_shown || m_checked == checked)
        return;
    m_checked = checked;
    emit changed();
}

void Gate::accept()
{
    if (!acceptEnabled())
        return;
    m_settings.setEula(true);
    m_shown = false;
    emit changed();
    // The callback leaves m_done before it runs, so a nested call finds nothing to run twice.
    if (auto done = std::exchange(m_done, {}))
        done();
}

void Gate::decline()
{
    if (m_shown)
        m_shell.exitApp();
}

} // namespace noorvale
