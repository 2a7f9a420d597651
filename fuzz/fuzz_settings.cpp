// SPDX-License-Identifier: GPL-3.0-or-later
// A stored settings record of any content: loading it, starting the program on it and running
// its clock, reminders and views for a while must neither crash nor hang.
#include "fuzzapp.h"

#include <cstddef>
#include <cstdint>

using namespace noorvale;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::ensureApplication();
    fuzz::App f(QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    Noorvale &app = *f.app;
    if (app.gate.shown()) { // the agreement, then the boot proper
        app.gate.setChecked(true);
        app.gate.accept();
    }
    app.settingsPanel.openSettings();
    app.settingsPanel.save();
    app.dashboard.toggleBell(QStringLiteral("asr"));
    app.player.playButton();
    // A minute and more of ticks and a date check, across Dhuhr at the default place.
    f.host.advance(65 * 1000);
    app.player.playButton();
    return 0;
}
