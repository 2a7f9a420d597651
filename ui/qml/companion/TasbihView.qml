// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Shapes
import QtQuick.Window
import Noorvale

// The tasbih counter. Space counts wherever the focus is, except in the target list and the
// sound check box, which keep Space for themselves; held down, every repeat counts.
ViewLayer {
    id: view
    viewId: "tasbihView"
    closeId: "tasbihClose"
    //% "Tasbih counter"
    title: qsTrId("tasbihTitle")
    cardWidth: 560

    Shortcut {
        sequence: "Space"
        context: Qt.WindowShortcut
        autoRepeat: true
        enabled: view.enabled && Popups.open === 0
                 && view.Window.activeFocusItem !== tasbihTargetSel
                 && view.Window.activeFocusItem !== tasbihSound
        onActivated: Tasbih.tasbihTick()
    }

    Flow {
        id: dhikrChips
        objectName: "dhikrChips"
        Layout.fillWidth: true
        spacing: 6
        Repeater {
            model: Tasbih.chips
            Chip {
                required property var modelData
                objectName: "dhikrChip_" + modelData.id
                text: modelData.tr
                chosen: Tasbih.phrase === modelData.id
                onClicked: Tasbih.choosePhrase(modelData.id)
            }
        }
    }

    ArabicText {
        id: dhikrAr
        objectName: "dhikrAr"
        text: Tasbih.dhikrAr
        font.pixelSize: Theme.px(32)
        color: Theme.goldText
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
        Layout.topMargin: 4
    }
    NvText {
        id: dhikrTr
        objectName: "dhikrTr"
        text: Tasbih.dhikrTr
        font.italic: true
        font.pixelSize: Theme.px(15)
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }
    NvText {
        id: dhikrEn
        objectName: "dhikrEn"
        text: Tasbih.dhikrEn
        color: Theme.textSoft
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        Layout.fillWidth: true
    }

    PlainButton {
        id: tasbihTap
        objectName: "tasbihTap"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 6
        implicitWidth: 200
        implicitHeight: 200
        hoverEnabled: true
        Accessible.name: Tasbih.count + " " + Tasbih.tasbihTarget
        onClicked: Tasbih.tasbihTick()
        background: Rectangle {
            radius: width / 2
            color: tasbihTap.pressed ? Theme.goldSoft : tasbihTap.hovered ? Theme.fillHover : Theme.fill
            FocusRing { control: tasbihTap; radius: width / 2 }
        }
        contentItem: Item {
            Shape {
                objectName: "tasbihRing"
                anchors.fill: parent
                antialiasing: true
                ShapePath {
                    strokeColor: Theme.track
                    strokeWidth: 10
                    fillColor: "transparent"
                    PathAngleArc { centerX: 100; centerY: 100; radiusX: 90; radiusY: 90; startAngle: 0; sweepAngle: 360 }
                }
                ShapePath {
                    strokeColor: Theme.gold
                    strokeWidth: 10
                    fillColor: "transparent"
                    capStyle: ShapePath.FlatCap
                    // Clockwise from the top; the drawn share is 1 − offset ÷ circumference.
                    PathAngleArc {
                        centerX: 100; centerY: 100; radiusX: 90; radiusY: 90
                        startAngle: -90
                        sweepAngle: 360 * Math.max(0, Math.min(1, 1 - Tasbih.ringOffset / 565.49))
                    }
                }
            }
            Column {
                anchors.centerIn: parent
                LayoutMirroring.enabled: false
                NvText {
                    objectName: "tasbihCount"
                    text: I18n.inDigits(String(Tasbih.count), I18n.digits)
                    font.pixelSize: Theme.px(52)
                    font.weight: Font.ExtraBold
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                NvText {
                    objectName: "tasbihTarget"
                    text: I18n.inDigits(Tasbih.tasbihTarget, I18n.digits)
                    color: Theme.textMuted
                    font.pixelSize: Theme.px(13)
                    anchors.horizontalCenter: parent.horizontalCenter
                }
            }
        }
    }

    NvText {
        objectName: "tasbihHint"
        //% "Click the circle, or press Space"
        text: qsTrId("tasbihHint")
        color: Theme.textMuted
        font.pixelSize: Theme.px(12)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        Layout.fillWidth: true
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 12
        NvComboBox {
            id: tasbihTargetSel
            objectName: "tasbihTargetSel"
            Layout.preferredWidth: 110
            model: Array.from(Tasbih.targetOptions, o => ({value: o.value, text: I18n.inDigits(o.text, I18n.digits)}))
            value: String(Tasbih.target)
            label: Tasbih.tasbihTarget
            onSelected: v => Tasbih.setTarget(parseInt(v))
        }
        PillButton {
            id: tasbihReset
            objectName: "tasbihReset"
            //% "Reset"
            text: qsTrId("resetCount")
            onClicked: Tasbih.resetCount()
        }
        NvCheckBox {
            id: tasbihSound
            objectName: "tasbihSound"
            //% "Tap sound"
            text: qsTrId("tapSound")
            checked: Tasbih.sound
            onToggled: Tasbih.setSound(checked)
        }
    }

    NvText {
        id: tasbihCycles
        objectName: "tasbihCycles"
        text: Tasbih.tasbihCycles
        color: Theme.goldText
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
        Layout.bottomMargin: 4
    }
}
