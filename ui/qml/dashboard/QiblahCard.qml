// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Shapes
import QtQuick.Layouts
import Noorvale

// Bearing of the Kaaba from true north, a fixed dial whose needle turns, and the distance.
Card {
    id: card
    objectName: "qiblahCard"

    RowLayout {
        Layout.fillWidth: true
        ColumnLayout {
            spacing: 0
            Layout.fillWidth: true
            Eyebrow { text: I18n.strings.qiblahTitle }
            NvText {
                text: I18n.strings.qiblahSub
                color: Theme.textMuted
                font.pixelSize: Theme.px(11)
            }
        }
        Emoji { text: "🕋"; font.pixelSize: Theme.px(18) }
    }

    Item {
        id: dial
        objectName: "dial"
        Layout.alignment: Qt.AlignHCenter
        readonly property real scale: Math.min(card.width - 2 * card.padding, 200) / 200
        implicitWidth: 200 * scale
        implicitHeight: 200 * scale
        LayoutMirroring.enabled: false // east stays on the right

        Item {
            width: 200
            height: 200
            transform: Scale { xScale: dial.scale; yScale: dial.scale }

            Rectangle {
                x: 6; y: 6; width: 188; height: 188
                radius: 94
                color: "transparent"
                border.width: 1.2
                border.color: Theme.goldRing
            }
            // A tick every 10°, longer and heavier every 30°, from the rim inwards.
            Item {
                id: ticks
                objectName: "ticks"
                anchors.fill: parent
                Repeater {
                    model: 36
                    Rectangle {
                        required property int index
                        readonly property bool major: index % 3 === 0
                        readonly property real inner: major ? 85 : 90
                        x: 100 + inner * Math.cos(angle)
                        y: 100 + inner * Math.sin(angle) - height / 2
                        readonly property real angle: (index * 10 - 90) * Math.PI / 180
                        width: 94 - inner
                        height: major ? 1.6 : 1.0
                        transformOrigin: Item.Left
                        rotation: index * 10 - 90
                        antialiasing: true
                        color: major ? Theme.goldText : Theme.dim(0.3) // (gold on the light card is too faint)
                    }
                }
            }
            Repeater {
                model: [{ t: "N", x: 100, y: 24 }, { t: "E", x: 176, y: 100 }, { t: "S", x: 100, y: 176 }, { t: "W", x: 24, y: 100 }]
                NvText {
                    required property var modelData
                    text: modelData.t
                    x: modelData.x - width / 2
                    y: modelData.y - height / 2
                    color: modelData.t === "N" ? Theme.goldText : Theme.textMuted
                    font.pixelSize: Theme.px(12)
                    font.weight: Font.ExtraBold
                }
            }
            Item {
                id: needle
                objectName: "needle"
                anchors.fill: parent
                rotation: Qiblah.needle
                transformOrigin: Item.Center
                Shape {
                    anchors.fill: parent
                    antialiasing: true
                    ShapePath {
                        fillColor: Theme.gold
                        strokeColor: "transparent"
                        startX: 100; startY: 34
                        PathLine { x: 107; y: 100 }
                        PathLine { x: 93; y: 100 }
                        PathLine { x: 100; y: 34 }
                    }
                    ShapePath {
                        fillColor: Theme.dim(0.25)
                        strokeColor: "transparent"
                        startX: 100; startY: 166
                        PathLine { x: 107; y: 100 }
                        PathLine { x: 93; y: 100 }
                        PathLine { x: 100; y: 166 }
                    }
                }
                Emoji {
                    text: "🕋"
                    font.pixelSize: Theme.px(14)
                    x: 100 - width / 2
                    y: 14
                    rotation: -needle.rotation
                }
            }
            Rectangle {
                x: 94; y: 94; width: 12; height: 12; radius: 6
                color: Theme.ground
                border.width: 2
                border.color: Theme.gold
            }
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        NvText {
            objectName: "qBearing"
            text: Qiblah.qBearing
            font.pixelSize: Theme.px(26)
            font.weight: Font.ExtraBold
        }
        NvText {
            text: "from true north"
            color: Theme.textMuted
            font.pixelSize: Theme.px(11)
            Layout.bottomMargin: 4
        }
        Row {
            LayoutMirroring.enabled: false // one English phrase
            NvText {
                objectName: "qDist"
                text: Qiblah.qDist
                color: Theme.textSoft
                font.pixelSize: Theme.px(12)
                font.weight: Font.Bold
            }
            NvText {
                text: " to Makkah"
                color: Theme.textMuted
                font.pixelSize: Theme.px(12)
            }
        }
    }
}
