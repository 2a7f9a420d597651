// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Noorvale

Item {
    id: sidebar
    objectName: "sidebar"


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
            spacing: 4

            Column {
                id: nav
                objectName: "nav"
                Layout.fillWidth: true
                spacing: 2
                Accessible.role: Accessible.List
                Accessible.name: I18n.strings.a11yNav
                Accessible.ignored: !enabled

                Repeater {
                    model: Shell.navItems
                    delegate: ItemDelegate {
                        id: navItem
                        required property var modelData
                        readonly property bool active: Shell.navActive === modelData.value
                        objectName: "nav_" + modelData.value
                        text: I18n.strings[modelData.key] // its name; the face below draws it
                        Accessible.selected: active
                        Accessible.onPressAction: press()
                        Accessible.ignored: !enabled
                        function press() { clicked() }
                        Keys.onReturnPressed: press()
                        Keys.onEnterPressed: press()
                        width: nav.width
                        height: 40
                        hoverEnabled: true
                        focusPolicy: Qt.StrongFocus // a list row by default; here Tab reaches every item
                        onClicked: Shell.navigate(modelData.value)
                        contentItem: Row {
                            spacing: 10
                            Emoji {
                                text: navItem.modelData.icon
                                font.pixelSize: Theme.px(15)
                                anchors.verticalCenter: parent.verticalCenter
                                opacity: navItem.active ? 1 : 0.8
                            }
                            NvText {
                                text: navItem.text
                                font.pixelSize: Theme.px(13)
                                font.weight: navItem.active ? Font.Bold : Font.DemiBold
                                color: navItem.active ? Theme.goldText : Theme.dim(0.6)
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                        background: Rectangle {
                            radius: 10
                            color: navItem.active ? Theme.goldSoft : navItem.hovered ? Theme.fill : "transparent"
                            FocusRing { control: navItem; inset: -1 }
                        }
                    }
                }
            }

            Item { Layout.preferredHeight: 14 }

            Card {
                objectName: "supportCard"
                Layout.fillWidth: true
                padding: 14
                spacing: 8
                Eyebrow {
                    text: I18n.strings.supportTitle
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                }
                NvText {
                    objectName: "supportBody"
                    text: I18n.strings.supportBody
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap // a word wider than the card (large text) breaks too
                    color: Theme.textSoft
                    font.pixelSize: Theme.px(12)
                    lineHeight: 1.25
                }
                GoldButton {
                    objectName: "supportBtn"
                    text: I18n.strings.supportBtn
                    font.pixelSize: Theme.px(12)
                    Layout.fillWidth: true
                    onClicked: Shell.openSupport()
                }
                NvText {
                    text: I18n.strings.supportNote
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textFaint
                    font.pixelSize: Theme.px(11)
                }
            }
        }
    }
}
