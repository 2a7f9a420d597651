// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Noorvale

// The first-run agreement over the whole window; only Accept or Decline end it.
Item {
    id: gate
    objectName: "eula"
    visible: Gate.shown
    enabled: visible
    // Keyboard users start on the check box: Tab reaches Decline, then Accept.
    function takeFocus() { eulaCheck.forceActiveFocus() }
    Component.onCompleted: if (visible) takeFocus()

    Rectangle {
        anchors.fill: parent
        color: Theme.backdrop("gate")
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        }
    }

    Rectangle {
        anchors.centerIn: parent
        Accessible.role: Accessible.Dialog
        Accessible.name: "License agreement"
        width: Math.min(640, gate.width - 48)
        height: Math.min(content.implicitHeight + 56, gate.height * 0.92)
        radius: 18
        color: Theme.light ? "#ffffff" : Qt.tint(Theme.ground, Theme.dim(0.04))
        border.width: 1
        border.color: Theme.cardBorder

        ColumnLayout {
            id: content
            anchors.fill: parent
            anchors.margins: 28
            spacing: 12

            Eyebrow { text: "NOORVALE" }
            NvText {
                text: "License agreement"
                font.pixelSize: Theme.px(22)
                font.weight: Font.ExtraBold
            }
            NvText {
                text: "Please read and accept to continue."
                color: Theme.textMuted
            }
            ScrollView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: 320
                Layout.minimumHeight: 120
                ScrollBar.vertical: NvScrollBar {}
                background: Rectangle {
                    radius: 12
                    color: Theme.eulaBox
                    border.width: 1
                    border.color: Theme.hairline
                    FocusRing { control: eulaText; inset: -1; radius: 13 }
                }
                TextArea {
                    id: eulaText
                    objectName: "eulaText"
                    Accessible.name: "License agreement"
                    text: Gate.text
                    textFormat: TextEdit.PlainText
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    color: Theme.textSoft
                    selectionColor: Theme.goldRing
                    font.pixelSize: Theme.px(12)
                    padding: 14
                    background: null
                    LayoutMirroring.enabled: false
                    horizontalAlignment: TextEdit.AlignLeft
                }
            }
            NvCheckBox {
                id: eulaCheck
                objectName: "eulaCheck"
                text: "I have read and agree to the End User License Agreement"
                checked: Gate.checked
                onToggled: Gate.checked = checked
                Layout.fillWidth: true
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                Item { Layout.fillWidth: true }
                PillButton {
                    id: eulaDecline
                    objectName: "eulaDecline"
                    text: "Decline & quit"
                    onClicked: Gate.decline()
                }
                GoldButton {
                    id: eulaAccept
                    objectName: "eulaAccept"
                    text: "Accept & continue"
                    enabled: Gate.acceptEnabled
                    onClicked: Gate.accept()
                }
            }
        }
    }
}
