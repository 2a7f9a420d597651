// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Noorvale

// The views, in their stacking order under the agreement gate and the toast. Each is made when it
// opens and given back when it closes: made at start-up, the eight of them took more than half of
// the time to the first frame, and what one had built stayed in memory after it closed.
Item {
    id: views
    objectName: "views"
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
        required property string file
        // A size of its own (not anchors), which the view gets before its bindings first run, so
        // that its text is not first laid out at no width at all.
        width: parent.width
        height: parent.height
        active: Shell.views[viewId] === true
        // A Loader keeps the component of its source while inactive, and with it the view's
        // compiled types: without a source they can be dropped from the engine's cache.
        source: active ? file : ""
        // Hidden while it is made: its layouts are first arranged once it is whole and shown (made
        // visible, a table measured its wrapped rows too early and kept their heights).
        visible: status === Loader.Ready
    }

    View { viewId: "guidesView"; file: "GuidesView.qml" }
    View { viewId: "toolsView"; file: "ToolsView.qml" }
    View { viewId: "ramadanView"; file: "RamadanView.qml" }
    View { viewId: "prayersView"; file: "PrayersView.qml" }
    View { viewId: "duaView"; file: "DuaView.qml" }
    View { viewId: "tasbihView"; file: "TasbihView.qml" }
    View { viewId: "calendarView"; file: "CalendarView.qml" }
    View { viewId: "settings"; file: "SettingsView.qml" }
    View { viewId: "mosqueView"; file: "MosqueView.qml" }
}
