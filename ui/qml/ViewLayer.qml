// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Noorvale

// A view over the whole window: a dimmed backdrop (clicks on it do nothing) and one centred card,
// at most 92 % of the window high, that scrolls inside.
Item {
    id: layer
    property string viewId
    property string title
    property string closeId
    property string backdropKind: "view"
    property real cardWidth: 640
    default property alias content: body.data
    visible: Shell.views[viewId] === true
    // Only the view on top takes the keyboard and the pointer.
    enabled: visible && Shell.topView === viewId && !Gate.shown
    objectName: viewId

    // Opening (or coming back on top) moves the keyboard into the card; Tab then walks its controls.
    function takeFocus() { card.forceActiveFocus() }

    Rectangle {
        anchors.fill: parent
        color: Theme.backdrop(layer.backdropKind)
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        }
    }

    FocusScope {
        id: card
        anchors.centerIn: parent
        width: Math.min(layer.cardWidth, layer.width - 48)
        height: Math.min(20 + header.height + 12 + body.implicitHeight + 20, layer.height * 0.92)

        Rectangle {
            anchors.fill: parent
            radius: 18
            color: Theme.light ? "#ffffff" : Qt.tint(Theme.ground, Theme.dim(0.04))
            border.width: 1
            border.color: Theme.cardBorder
        }

        RowLayout {
            id: header
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 20
            anchors.bottomMargin: 0
            NvText {
                text: layer.title
                font.pixelSize: 19
                font.weight: Font.ExtraBold
                Layout.fillWidth: true
            }
            CloseButton {
                objectName: layer.closeId
                onClicked: Shell.closeView(layer.viewId)
            }
        }

        Flickable {
            id: flick
            anchors.top: header.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 20
            anchors.topMargin: 12
            contentHeight: body.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: NvScrollBar {
            // In the gap beside the column, never over its cards (mirrored with the layout).
            parent: flick.parent
            anchors.top: flick.top
            anchors.bottom: flick.bottom
            anchors.left: flick.right
            anchors.leftMargin: 6
        }
            ColumnLayout {
                id: body
                width: card.width - 40 // the Flickable's, known before its anchors apply
                spacing: 14
            }
        }
    }
}
