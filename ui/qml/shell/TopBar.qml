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
            ToolTip.text: "Change location"
            Accessible.description: ToolTip.text
            Layout.maximumWidth: 320
            onClicked: SettingsPanel.openSettings()
        }
        PillButton {
            id: btnSettingsGear
            objectName: "btnSettingsGear"
            emoji: "⚙️"
            text: ""
            Accessible.name: I18n.strings.navSettings
            ToolTip.visible: hovered
            ToolTip.text: I18n.strings.navSettings
            onClicked: SettingsPanel.openSettings()
        }
    }
}
