import QtQuick
import QtQuick.Window
import Noorvale.Core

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
        }

        // The frame blurred behind a view or the gate. The software renderer cannot blur, so there
        // the dimmed backdrop alone does the work.
        Loader {
            objectName: "backdropBlur"
            anchors.fill: frame
            active: GraphicsInfo.api !== GraphicsInfo.Software
                    && (Gate.shown || Object.keys(Shell.views).some(v => Shell.views[v] === true))
            source: "BackdropBlur.qml"
            onLoaded: item.source = frame
        }

        Views {
            anchors.fill: parent
            band: main.band
        }

        EulaGate {
            anchors.fill: parent
        }

        ToastLine {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
        }
    }

    Shortcut {
        sequence: "Escape"
        context: Qt.ApplicationShortcut
        onActivated: Shell.escape()
    }
}
