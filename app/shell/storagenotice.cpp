// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/storagenotice.h"

#include "app/core/toast.h"
#include "app/settings/settings.h"

namespace noorvale {

// Turns the settings' storage signals into one text made of two independent parts, one about
// reading and one about saving. A new signal replaces its own part and leaves the other alone.
// Recovery clears only the saving part, while dismiss() clears both; a later failure fills its
// part again and so brings the line back.
StorageNotice::StorageNotice(Settings &settings, Toast &toast, QObject *parent)
    : QObject(parent)
    , m_toast(toast)
{
    connect(&settings, &Settings::unreadableKept, this, [this](const QString &keptAs, bool nothingRead) {
        const QString what = nothingRead ? QStringLiteral("Your settings could not be read")
                                         : QStringLiteral("Part of your settings could not be read");
        const QString now = nothingRead ? QStringLiteral("Noorvale started with the default settings.")
                                        : QStringLiteral("Noorvale uses what it could read.");
        // An empty keptAs means that no copy could be put aside, and the text then says that
        // nothing is saved over the settings. Otherwise the name of the kept file goes into the
        // sentence.
        m_unreadable = keptAs.isEmpty()
            ? what + QStringLiteral(" and could not be kept aside, so Noorvale saves nothing over them. ") + now
            : what + QStringLiteral("; the file is kept as ") + keptAs + QStringLiteral(". ") + now;
        emit changed();
    });
    connect(&settings, &Settings::saveFailed, this, [this](const QString &reason) {
        m_saving = QStringLiteral("Changes cannot be saved (") + reason
            + QStringLiteral("): what you change now is lost when Noorvale closes.");
        emit changed();
    });
    // Said also when the line was closed: the last the user heard was that nothing is saved.
    connect(&settings, &Settings::saveRecovered, this, [this] {
        m_saving.clear();
        emit changed();
        m_toast.show(QStringLiteral("Changes are saved again"));
    });
}

QString StorageNotice::text() const
{
    // With one part empty the sum is just the other, and with both empty it is "", which makes
    // shown() false. The line break is needed only between two parts.
    if (m_unreadable.isEmpty() || m_saving.isEmpty())
        return m_unreadable + m_saving;
    return m_unreadable + QLatin1Char('\n') + m_saving;
}

void StorageNotice::dismiss()
{
    m_unreadable.clear();
    m_saving.clear();
    emit changed();
}

} // namespace noorvale
