// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Window
import Noorvale

// The one window: the frame (top bar and three columns), the views layered over it, the agreement
// gate and the toast above everything.
Window {
    id: main
    objectName: "main"
    title: "Noorvale"
    width: 1280
    height: 820
    minimumWidth: 1024
    minimumHeight: 700
    color: Theme.ground

    // Width bands: above 1180, up to 1180, up to 1040.
    readonly property int band: width > 1180 ? 0 : width > 1040 ? 1 : 2

    // The layer that takes the keyboard: the gate, else the view on top, else ("") the frame.
    // Everything under it is disabled, so neither Tab nor a key press reaches it.
    readonly property string top: Gate.shown ? "eula" : Shell.topView
    property Item frameFocus: null // where focus was in the frame, to go back there
    // Once the change has settled (the layer shown, the one beneath disabled).
    onTopChanged: focusLater.restart()
    Timer {
        id: focusLater
        interval: 0
        onTriggered: main.focusTop()
    }
    function focusTop() {
        if (top === "eula")
            gate.takeFocus()
        else if (top !== "")
            views.takeFocus(top)
        else if (frameFocus && frameFocus.visible && frameFocus.enabled)
            frameFocus.forceActiveFocus()
        else
            frame.forceActiveFocus()
    }
    onActiveFocusItemChanged: {
        const item = activeFocusItem
        if (!item)
            return
        let inFrame = false
        for (let p = item; p; p = p.parent)
            if (p === frame) { inFrame = true; break }
        if (inFrame && item !== frame)
            frameFocus = item
        reveal(item)
    }
    // Scrolls every column or view around a focused item so that it is on screen. An item as tall
    // as the view or taller (the agreement's text, which is the content of its own view) is left
    // where the reader has it: scrolling to show it whole would jump to its end.
    function reveal(item) {
        for (let p = item.parent; p; p = p.parent) {
            if (p.flickableDirection === undefined || !p.contentItem || item.height >= p.height)
                continue
            const y = item.mapToItem(p.contentItem, 0, 0).y
            const max = Math.max(0, p.contentHeight - p.height)
            if (y < p.contentY)
                p.contentY = Math.max(0, Math.min(y - 12, max))
            else if (y + item.height > p.contentY + p.height)
                p.contentY = Math.max(0, Math.min(y + item.height - p.height + 12, max))
        }
    }

    Item {
        id: root
        objectName: "root"
        anchors.fill: parent
        LayoutMirroring.enabled: I18n.rtl
        LayoutMirroring.childrenInherit: true

        Image {
            objectName: "pattern"
            anchors.fill: parent
            source: "images/pattern.png"
            fillMode: Image.Tile
            opacity: Theme.patternOpacity
            smooth: false
        }

        Frame {
            id: frame
            anchors.fill: parent
            band: main.band
            enabled: main.top === ""
        }

        // The frame blurred behind a view or the gate. The software renderer cannot blur, so there
        // the dimmed backdrop alone does the work.
        Loader {
            objectName: "backdropBlur"
            anchors.fill: frame
            active: GraphicsInfo.api !== GraphicsInfo.Software
                    && (Gate.shown || Shell.anyViewOpen)
            source: "BackdropBlur.qml"
            onLoaded: item.source = frame
        }

        Views {
            id: views
            anchors.fill: parent
            band: main.band
        }

        EulaGate {
            id: gate
            anchors.fill: parent
        }

        ToastLine {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
        }

        StorageNoticeBar {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 12
            width: implicitWidth
        }
    }

    Shortcut {
        sequence: "Escape"
        context: Qt.ApplicationShortcut
        enabled: Popups.open === 0 // an open list takes the Escape itself
        onActivated: Shell.escape()
    }
}
