// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts

// A view whose content is not built yet: it opens and closes like the others and says so.
ViewLayer {
    id: view
    cardWidth: 560
    NvText {
        text: "This part of Noorvale is coming in a later update."
        color: Theme.textMuted
        font.pixelSize: Theme.px(14)
        Layout.fillWidth: true
        Layout.topMargin: 8
        Layout.bottomMargin: 8
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }
}
