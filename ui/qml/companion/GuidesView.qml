// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Noorvale

// The Islamic Guides. Their content is English in every language, so it reads left to right.
ViewLayer {
    id: view
    viewId: "guidesView"
    closeId: "guidesClose"
    //% "Islamic Guides"
    title: qsTrId("guidesTitle")
    cardWidth: 680

    ColumnLayout {
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        Layout.fillWidth: true
        spacing: 14

        NvText {
            objectName: "guidesNote"
            //% "General overviews — madhabs differ on some details."
            text: qsTrId("guidesNote")
            color: Theme.textMuted
            font.pixelSize: Theme.px(12)
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            Layout.fillWidth: true
        }

        Flow {
            id: guideChips
            objectName: "guideChips"
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: Guides.chips
                Chip {
                    required property var modelData
                    objectName: "guideChip_" + modelData.index
                    emoji: modelData.icon
                    text: modelData.title
                    onClicked: Guides.chooseChip(modelData.index)
                }
            }
        }

        ColumnLayout {
            id: guideList
            objectName: "guideList"
            Layout.fillWidth: true
            spacing: 10

            RowLayout {
                spacing: 8
                Emoji { text: Guides.headingIcon; font.pixelSize: Theme.px(18) }
                NvText {
                    objectName: "guideHeading"
                    text: Guides.headingTitle
                    font.pixelSize: Theme.px(17)
                    font.weight: Font.ExtraBold
                }
            }

            Repeater {
                model: Guides.steps
                Card {
                    id: step
                    required property var modelData
                    objectName: "guideStep_" + modelData.number
                    Layout.fillWidth: true
                    padding: 12
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12
                        Rectangle {
                            objectName: "stepDisc"
                            implicitWidth: 26
                            implicitHeight: 26
                            radius: 13
                            color: Theme.goldStrong
                            Layout.alignment: Qt.AlignTop
                            NvText {
                                anchors.centerIn: parent
                                text: I18n.inDigits(String(step.modelData.number), I18n.digits)
                                color: Theme.textOnGold
                                font.pixelSize: Theme.px(12)
                                font.weight: Font.ExtraBold
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 3
                            NvText { text: step.modelData.title; font.weight: Font.ExtraBold; Layout.fillWidth: true; wrapMode: Text.WordWrap; elide: Text.ElideNone }
                            NvText {
                                text: step.modelData.text
                                color: Theme.textSoft
                                wrapMode: Text.WordWrap
                                elide: Text.ElideNone
                                Layout.fillWidth: true
                            }
                        }
                    }
                }
            }
        }
    }
}
