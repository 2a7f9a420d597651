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
        Accessible.role: Accessible.Dialog
        Accessible.name: layer.title
        Accessible.ignored: !enabled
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
                spoken: false // the dialog's name
                font.pixelSize: Theme.px(19)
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
            // A card scrolled to its end stays at its end when what it holds grows or shrinks (a line
            // shown by a change, larger text): its last line, Save in Settings, is never left half
            // under the edge; one scrolled elsewhere keeps its place, within the new bounds. (Within
            // a few pixels of the end counts.)
            property bool atEnd: false
            property real seenContentHeight: 0 // the sizes atEnd was judged with
            property real seenHeight: 0
            function keepEnd() {
                seenContentHeight = contentHeight
                seenHeight = height
                const end = Math.max(0, contentHeight - height)
                if (atEnd || contentY > end)
                    contentY = end
            }
            // Only a scroll moves atEnd: Qt's own nudge of contentY after a resize comes first and
            // would take a card at its end for one scrolled away.
            onContentYChanged: if (contentHeight === seenContentHeight && height === seenHeight)
                                   atEnd = contentHeight > height && contentY >= contentHeight - height - 12
            onContentHeightChanged: keepEnd()
            onHeightChanged: keepEnd()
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
