import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Noorvale.Core

Item {
    id: right
    objectName: "rightColumn"
    property int band: 0

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: NvScrollBar {
            // In the gap beside the column, never over its cards (mirrored with the layout).
            parent: flick.parent
            anchors.top: flick.top
            anchors.bottom: flick.bottom
            anchors.left: flick.right
            anchors.leftMargin: 2
        }

        ColumnLayout {
            id: column
            width: parent.width
            spacing: right.band === 2 ? 12 : 16

            QiblahCard { Layout.fillWidth: true }

            Card {
                id: nameOfAllahCard
                objectName: "nameOfAllahCard"
                Layout.fillWidth: true
                Eyebrow { text: I18n.strings.nameOfAllahTitle }
                NvText {
                    text: "The Names of Allah will appear here."
                    color: Theme.textMuted
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                }
            }

            CalendarCard { Layout.fillWidth: true }
            StatusCard { Layout.fillWidth: true; Layout.bottomMargin: 8 }
        }
    }
}
