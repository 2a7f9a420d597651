// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Noorvale

// The Daily Dua view: a search by situation, one chip per category, and the supplications.
ViewLayer {
    id: view
    viewId: "duaView"
    closeId: "duaClose"
    title: I18n.strings.duaTitle
    cardWidth: 720

    // The supplications' texts are English and Arabic in every language: the layout stays left to
    // right, the Arabic lines align right.
    ColumnLayout {
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        Layout.fillWidth: true
        spacing: 14

        TextField {
            id: duaSearch
            objectName: "duaSearch"
            Layout.fillWidth: true
            placeholderText: "Search by situation…"
            Accessible.name: placeholderText
            Accessible.ignored: parent !== null && !parent.enabled
            placeholderTextColor: Theme.textFaint
            color: Theme.text
            font.pixelSize: Theme.px(13)
            selectByMouse: true
            inputMethodHints: Qt.ImhNoPredictiveText
            onTextEdited: Duas.search(text)
            Connections {
                target: Duas
                function onSearchChanged() { if (duaSearch.text !== Duas.duaSearch) duaSearch.text = Duas.duaSearch }
            }
            background: Rectangle {
                implicitHeight: 38
                radius: 10
                color: Theme.input
                border.width: 1
                border.color: duaSearch.activeFocus ? Theme.focusRing : Theme.hairline
                FocusRing { control: duaSearch; radius: 12 }
            }
        }

        Flow {
            id: duaChips
            objectName: "duaChips"
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                // Read on the first opening: the table (and the verses it takes from the built-in
                // text) is not loaded at start-up.
                model: view.visible ? Duas.chips : []
                PillButton {
                    required property var modelData
                    objectName: "duaChip_" + modelData.index
                    emoji: modelData.icon
                    text: modelData.label
                    onClicked: Duas.chooseChip(modelData.index)
                }
            }
        }

        ColumnLayout {
            id: duaList
            objectName: "duaList"
            Layout.fillWidth: true
            spacing: 12
            Repeater {
                model: Duas.duaList
                Card {
                    id: category
                    required property var modelData
                    objectName: "duaCard_" + modelData.cat
                    Layout.fillWidth: true
                    RowLayout {
                        spacing: 8
                        Layout.fillWidth: true
                        Emoji { text: category.modelData.icon }
                        NvText {
                            text: category.modelData.title
                            font.pixelSize: Theme.px(15)
                            font.weight: Font.ExtraBold
                            Layout.fillWidth: true
                            wrapMode: Text.WordWrap
                            elide: Text.ElideNone
                        }
                    }
                    Repeater {
                        model: category.modelData.items
                        ColumnLayout {
                            id: item
                            required property var modelData
                            required property int index
                            objectName: "dua_" + category.modelData.cat + "_" + index
                            Layout.fillWidth: true
                            spacing: 6
                            Rectangle {
                                visible: item.index > 0
                                color: Theme.hairline
                                implicitHeight: 1
                                Layout.fillWidth: true
                                Layout.topMargin: 4
                                Layout.bottomMargin: 4
                            }
                            NvText {
                                objectName: "when"
                                visible: item.modelData.when !== ""
                                text: item.modelData.when.toUpperCase()
                                color: Theme.goldText
                                font.pixelSize: Theme.px(11)
                                font.weight: Font.ExtraBold
                                font.letterSpacing: 1.1
                                Layout.fillWidth: true
                            }
                            ArabicText {
                                objectName: "ar"
                                text: item.modelData.ar
                                font.pixelSize: Theme.px(24)
                                Layout.fillWidth: true
                            }
                            NvText {
                                objectName: "tr"
                                text: item.modelData.tr
                                font.italic: true
                                color: Theme.textSoft
                                wrapMode: Text.WordWrap
                                elide: Text.ElideNone
                                LayoutMirroring.enabled: false
                                Layout.fillWidth: true
                            }
                            NvText {
                                objectName: "en"
                                text: item.modelData.en
                                wrapMode: Text.WordWrap
                                elide: Text.ElideNone
                                LayoutMirroring.enabled: false
                                Layout.fillWidth: true
                            }
                            RowLayout {
                                Layout.fillWidth: true
                                NvText {
                                    objectName: "src"
                                    text: item.modelData.src
                                    color: Theme.textMuted
                                    font.pixelSize: Theme.px(11)
                                    Layout.fillWidth: true
                                }
                                PillButton {
                                    objectName: "copy"
                                    text: I18n.strings.copy
                                    font.pixelSize: Theme.px(11)
                                    topPadding: 4
                                    bottomPadding: 4
                                    onClicked: Duas.copyDua(category.modelData.index, item.index)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
