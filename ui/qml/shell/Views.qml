// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Noorvale

// The views, in their stacking order under the agreement gate and the toast. Each is made when it
// opens and given back when it closes: made at start-up, the eight of them took more than half of
// the time to the first frame, and what one had built stayed in memory after it closed.
Item {
    id: views
    property int band: 0

    function takeFocus(viewId) {
        for (let i = 0; i < children.length; ++i) {
            const view = children[i].item
            if (view && view.viewId === viewId)
                view.takeFocus()
        }
    }

    component View: Loader {
        required property string viewId
        // A size of its own (not anchors), which the view gets before its bindings first run, so
        // that its text is not first laid out at no width at all.
        width: parent.width
        height: parent.height
        active: Shell.views[viewId] === true
        // Hidden while it is made: its layouts are first arranged once it is whole and shown (made
        // visible, a table measured its wrapped rows too early and kept their heights).
        visible: status === Loader.Ready
    }

    View { viewId: "guidesView"; source: "GuidesView.qml" }
    View { viewId: "toolsView"; source: "ToolsView.qml" }
    View { viewId: "ramadanView"; source: "RamadanView.qml" }
    View { viewId: "prayersView"; source: "PrayersView.qml" }
    View { viewId: "duaView"; source: "DuaView.qml" }
    View { viewId: "tasbihView"; source: "TasbihView.qml" }
    View { viewId: "calendarView"; source: "CalendarView.qml" }
    View { viewId: "settings"; source: "SettingsView.qml" }
    View { viewId: "mosqueView"; source: "MosqueView.qml" }
}
