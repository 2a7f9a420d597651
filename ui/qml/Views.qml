import QtQuick
import Noorvale.Core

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
    PlaceholderView { anchors.fill: parent; viewId: "toolsView"; closeId: "toolsClose"; title: I18n.strings.toolsTitle }
    PlaceholderView { anchors.fill: parent; viewId: "ramadanView"; closeId: "ramadanClose"; title: I18n.strings.ramadanTitle }
    PrayersView { anchors.fill: parent }
    DuaView { anchors.fill: parent }
    TasbihView { anchors.fill: parent }
    PlaceholderView { anchors.fill: parent; viewId: "calendarView"; closeId: "calClose"; title: I18n.strings.calModalTitle }
    SettingsView { anchors.fill: parent }
}
