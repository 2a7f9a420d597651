// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Noorvale

// The Daily Prayers reference. Its content is English in every language, so it reads left to right.
ViewLayer {
    id: view
    viewId: "prayersView"
    closeId: "prayersClose"
    title: I18n.strings.prayersTitle
    cardWidth: 680

    // One row of a table: three cells, the first in bold; the head row in small muted caps.
    component Cells: RowLayout {
        id: cellsRow
        property var cells: []
        property bool head: false
        Layout.fillWidth: true
        spacing: 12
        Repeater {
            model: cellsRow.cells
            NvText {
                required property var modelData
                required property int index
                text: cellsRow.head ? modelData.toUpperCase() : modelData
                color: cellsRow.head || index > 0 ? Theme.textMuted : Theme.text
                font.pixelSize: Theme.px(cellsRow.head ? 10 : 13)
                font.weight: cellsRow.head ? Font.ExtraBold : index === 0 ? Font.Bold : Font.Medium
                font.letterSpacing: cellsRow.head ? 1 : 0
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                Layout.fillWidth: true
                Layout.preferredWidth: [30, 22, 48][index]
                Layout.topMargin: 8
                Layout.bottomMargin: 8
            }
        }
    }

    ColumnLayout {
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        Layout.fillWidth: true
        spacing: 14

        NvText {
            objectName: "prayersNote"
            text: "A rak'ah reference — schools of thought differ on some voluntary-prayer details."
            color: Theme.textMuted
            font.pixelSize: Theme.px(12)
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            Layout.fillWidth: true
        }

        Flow {
            id: prayersChips
            objectName: "prayersChips"
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: PrayerReference.chips
                Chip {
                    required property var modelData
                    objectName: "prayersChip_" + modelData.index
                    emoji: modelData.icon
                    text: modelData.title
                    onClicked: PrayerReference.chooseChip(modelData.index)
                }
            }
        }

        ColumnLayout {
            id: prayersBody
            objectName: "prayersBody"
            Layout.fillWidth: true
            spacing: 10

            RowLayout {
                spacing: 8
                Emoji { text: PrayerReference.headingIcon; font.pixelSize: Theme.px(18) }
                NvText {
                    objectName: "prayersHeading"
                    text: PrayerReference.headingTitle
                    font.pixelSize: Theme.px(17)
                    font.weight: Font.ExtraBold
                }
            }

            // The section's table; empty for the other voluntary prayers.
            ColumnLayout {
                objectName: "prayersTable"
                visible: PrayerReference.cols.length > 0
                Layout.fillWidth: true
                spacing: 0
                Cells { cells: PrayerReference.cols; head: true }
                Repeater {
                    model: PrayerReference.rows
                    ColumnLayout {
                        id: tableRow
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: 0
                        Rectangle { color: Theme.hairline; implicitHeight: 1; Layout.fillWidth: true }
                        Cells { cells: tableRow.modelData }
                    }
                }
            }

            Repeater {
                model: PrayerReference.current === PrayerReference.chips.length - 1 ? PrayerReference.others : []
                Card {
                    id: other
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 4
                    padding: 12
                    NvText { text: other.modelData.name; font.weight: Font.ExtraBold; Layout.fillWidth: true }
                    NvText {
                        text: other.modelData.description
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
