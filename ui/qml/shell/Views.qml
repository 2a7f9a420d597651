// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Noorvale

// The views, in their stacking order under the agreement gate and the toast.
Item {
    id: views
    property int band: 0

    function takeFocus(viewId) {
        for (let i = 0; i < children.length; ++i)
            if (children[i].viewId === viewId)
                children[i].takeFocus()
    }

    GuidesView { anchors.fill: parent }
    ToolsView { anchors.fill: parent }
    RamadanView { anchors.fill: parent }
    PrayersView { anchors.fill: parent }
    DuaView { anchors.fill: parent }
    TasbihView { anchors.fill: parent }
    CalendarView { anchors.fill: parent }
    SettingsView { anchors.fill: parent }
    MosqueView { anchors.fill: parent }
}
