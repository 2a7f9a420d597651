// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Noorvale

// Top bar and the three columns; each column scrolls on its own.
Item {
    id: frame
    objectName: "frame"
    property int band: 0
    readonly property int leftWidth: [220, 190, 170][band]
    readonly property int rightWidth: [300, 260, 230][band]
    readonly property int gap: [20, 16, 12][band]

    TopBar {
        id: topBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
    }

    RowLayout {
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: frame.gap
        spacing: frame.gap

        Sidebar {
            Layout.preferredWidth: frame.leftWidth
            Layout.fillHeight: true
        }
        Dashboard {
            Layout.fillWidth: true
            Layout.fillHeight: true
            band: frame.band
        }
        RightColumn {
            Layout.preferredWidth: frame.rightWidth
            Layout.fillHeight: true
            band: frame.band
        }
    }
}
