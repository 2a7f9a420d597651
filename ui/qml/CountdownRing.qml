// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Shapes
import QtQuick.Window
import Noorvale

// The progress ring around the countdown: a circle of radius 52 in a 120 × 120 drawing, drawn
// as far as the clock's progress (0 = empty, 1 = full).
Item {
    id: ring
    property real size: 150
    implicitWidth: size
    implicitHeight: size

    // Every change of the arc draws it anew, so it changes only by what can be seen: half a pixel
    // along the circumference (2π·52 in the drawing), some seconds apart between two prayers. A
    // jump of a few pixels or more (a new prayer, a new place) moves linearly over a second; a
    // continuous animation would redraw the window sixty times a second for nothing.
    readonly property real pixels: 326.7 * size / 120
    property real shown: Clock.ringProgress
    readonly property real target: Clock.ringProgress
    onTargetChanged: {
        const seen = Math.abs(target - shown) * pixels
        const onScreen = ring.visible && ring.Window.visibility !== Window.Hidden
                && ring.Window.visibility !== Window.Minimized
        if (seen >= 4 && onScreen) {
            anim.from = shown
            anim.to = target
            anim.restart()
        } else if (seen >= 0.5 || !onScreen) {
            anim.stop()
            shown = target
        } else {
            shown = shown // stays, no longer bound to the clock
        }
    }
    NumberAnimation {
        id: anim
        target: ring
        property: "shown"
        duration: 1000
        easing.type: Easing.Linear
    }

    // Drawn once into an image of its own and copied from there when the countdown inside it
    // changes: stroking the two circles again every second was most of what the idle window cost.
    Item {
        anchors.fill: parent
        layer.enabled: true
        Shape {
            anchors.fill: parent
            antialiasing: true
            transform: Scale { xScale: ring.size / 120; yScale: ring.size / 120 }
            ShapePath {
                strokeColor: Theme.track
                strokeWidth: 7
                fillColor: "transparent"
                PathAngleArc { centerX: 60; centerY: 60; radiusX: 52; radiusY: 52; startAngle: 0; sweepAngle: 360 }
            }
            ShapePath {
                strokeColor: Theme.gold
                strokeWidth: 7
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    centerX: 60; centerY: 60; radiusX: 52; radiusY: 52
                    startAngle: -90
                    sweepAngle: 360 * ring.shown
                }
            }
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 2
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            LayoutMirroring.enabled: false // an English label
            NvText {
                text: "NEXT · "
                color: Theme.goldText
                font.pixelSize: ring.size > 120 ? 10 : 9
                font.weight: Font.ExtraBold
                font.letterSpacing: 1
            }
            NvText {
                objectName: "nextName"
                text: DashboardExtras.nextName || Clock.nextName
                color: Theme.goldText
                font.pixelSize: ring.size > 120 ? 10 : 9
                font.weight: Font.ExtraBold
                font.letterSpacing: 1
            }
        }
        TabularText {
            objectName: "countdown"
            text: Clock.countdown
            pixelSize: ring.size > 140 ? 21 : ring.size > 120 ? 18 : 16
            weight: Font.ExtraBold
            anchors.horizontalCenter: parent.horizontalCenter
        }
        NvText {
            objectName: "nextAt"
            text: Clock.nextAt
            color: Theme.textMuted
            font.pixelSize: 11
            font.weight: Font.DemiBold
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
