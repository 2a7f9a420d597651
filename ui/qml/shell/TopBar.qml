// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Noorvale

Rectangle {
    id: bar
    objectName: "topBar"
    implicitHeight: 44
    color: Theme.topBar

    // Every hover text shares one tooltip: in the program's face and at its text size, made after
    // the first frame rather than before it.
    function styleHoverTexts() {
        const tip = ToolTip.toolTip
        tip.font.family = Qt.binding(() => Theme.uiFamily)
        tip.font.pixelSize = Qt.binding(() => Theme.px(13))
    }
    Connections {
        target: bar.Window.window
        function onFrameSwapped() {
            bar.styleHoverTexts()
            enabled = false
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.hairline
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 18
        anchors.rightMargin: 12
        spacing: 10

        Row {
            objectName: "wordmark"
            LayoutMirroring.enabled: false
            NvText {
                text: "Noor"
                font.pixelSize: Theme.px(17)
                font.weight: Font.ExtraBold
                font.letterSpacing: 0.4
            }
            NvText {
                text: "vale"
                color: Theme.goldText
                font.pixelSize: Theme.px(17)
                font.weight: Font.ExtraBold
                font.letterSpacing: 0.4
            }
        }
        Item { Layout.fillWidth: true }

        PillButton {
            id: locBtn
            objectName: "locBtn"
            emoji: "📍"
            text: DashboardController.locLabel
            ToolTip.visible: hovered
            //% "Change location"
            ToolTip.text: qsTrId("tipChangeLocation")
            Accessible.description: ToolTip.text
            Layout.maximumWidth: 320
            onClicked: SettingsPanel.openSettings()
        }
        PillButton {
            id: btnSettingsGear
            objectName: "btnSettingsGear"
            emoji: "⚙️"
            text: ""
            //% "Settings"
            Accessible.name: qsTrId("navSettings")
            ToolTip.visible: hovered
            //% "Settings"
            ToolTip.text: qsTrId("navSettings")
            onClicked: SettingsPanel.openSettings()
        }
    }
}
