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

    PlaceholderView { anchors.fill: parent; viewId: "guidesView"; closeId: "guidesClose"; title: I18n.strings.guidesTitle }
    ToolsView { anchors.fill: parent }
    RamadanView { anchors.fill: parent }
    PlaceholderView { anchors.fill: parent; viewId: "prayersView"; closeId: "prayersClose"; title: I18n.strings.prayersTitle }
    PlaceholderView { anchors.fill: parent; viewId: "duaView"; closeId: "duaClose"; title: I18n.strings.duaTitle }
    PlaceholderView { anchors.fill: parent; viewId: "tasbihView"; closeId: "tasbihClose"; title: I18n.strings.tasbihTitle }
    CalendarView { anchors.fill: parent }
    SettingsView { anchors.fill: parent }
}
