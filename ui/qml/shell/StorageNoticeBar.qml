// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Noorvale

// What the user must know about their data, at the top centre above everything, until it no
// longer holds or they close it. The toast's colours: readable over any view in any theme.
Rectangle {
    id: bar
    objectName: "storageNotice"
    visible: StorageNotice.shown
    implicitWidth: Math.min(line.implicitWidth + close.implicitWidth + 44, 760)
    implicitHeight: Math.max(line.implicitHeight, close.implicitHeight) + 20
    radius: 12
    color: Theme.light ? "#0d2a20" : "#1a2536"
    border.width: 1
    border.color: Theme.goldRing
    Accessible.role: Accessible.AlertMessage
    Accessible.name: StorageNotice.text

    NvText {
        id: line
        objectName: "storageNoticeText"
        anchors.left: parent.left
        anchors.right: close.left
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: StorageNotice.text
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        color: "#ffffff"
        font.pixelSize: 13
        font.weight: Font.DemiBold
    }
    Button {
        id: close
        objectName: "storageNoticeClose"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: 28
        implicitHeight: 28
        hoverEnabled: true
        Accessible.name: "Close this notice"
        contentItem: NvText {
            text: "✕"
            color: "#ffffff"
            font.pixelSize: 13
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: 8
            color: close.hovered ? Qt.rgba(1, 1, 1, 0.16) : Qt.rgba(1, 1, 1, 0.08)
            FocusRing { control: close }
        }
        onClicked: StorageNotice.dismiss()
    }
}
